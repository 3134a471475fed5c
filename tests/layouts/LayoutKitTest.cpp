// The layouts' shared kit: the two text printers, the masks, the form check and the
// guard that takes a failed document out of its job.

#include "layouts/common/LayoutKit.h"

#include "platform/plugin/PrintForm.h"
#include "platform/textprint/Sink.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvo::test {
namespace {

using namespace layouts;
using textprint::CaptureSink;
using textprint::ScopedPrintSink;
using textprint::TRDprint;

// A page of 10 by 30 with what `imprime` places on it.
QStringList pagina(const std::function<void(TRDprint&)>& imprime)
{
    // The sink is installed before the job opens and the page size is set before Abrir, so the
    // output is captured on a grid of 10 rows by 30 columns. The lines are read after Fechar.
    CaptureSink sink;
    ScopedPrintSink instalado(sink);
    TRDprint rd;
    rd.TamanhoQteLinhas = 10;
    rd.TamanhoQteColunas = 30;
    rd.Abrir();
    imprime(rd);
    rd.Fechar();
    return sink.lines();
}

TEST(LayoutKit, LineBreakingPrintsOnePiecePerCarriageReturnAndCountsThem)
{
    // Printing starts at row 2, column 2, so the first expected row is empty and text carries one
    // leading blank. The row and the count rise by one per carriage return: "A\r\nB\r\nC" has two,
    // so the row ends at 4 with a count of 2, and C stands on row 4 uncounted. A lone line feed
    // still drops AINDA to the next row but leaves the row at 2 and the count at 0. Two returns in
    // a row leave a blank row, and accents are lost in print.
    const struct {
        QString texto;
        int linhaFinal, corpo;
        QStringList esperado;
    } casos[] = {
        {QStringLiteral("SEM QUEBRA\nAINDA"), 2, 0, {"", " SEM QUEBRA", " AINDA"}},
        {QStringLiteral("A\r\nB\r\nC"), 4, 2, {"", " A", " B", " C"}},
        {QStringLiteral("AÇÃO\r\r\nFIM\r\n"), 5, 3, {"", " ACAO", "", " FIM"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        int linha = 2, corpo = 0;
        const QStringList linhas = pagina([&](TRDprint& rd) { ImprimeQuebrandoLinhas(rd, c.texto, linha, 2, &corpo); });
        EXPECT_EQ(linha, c.linhaFinal);
        EXPECT_EQ(corpo, c.corpo);
        // Past the end of the list value() yields an empty string, so the rows below the expected
        // text must be blank too.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(semBrancosFinais(linhas.value(i)), c.esperado.value(i)) << "line " << i + 1;
    }
}

TEST(LayoutKit, PiecesJoinTheLinesAndStopAtTheirCount)
{
    // From row 1, column 3, the text is cut into pieces of 8, at most 3 of them. The line break
    // becomes one blank, giving "ABCDEF G", "HIJKLMNO" and "PQRSTUVW"; XYZ is dropped, and the row
    // ends at 1 + 3 = 4.
    int linha = 1, corpo = 0;
    const QStringList linhas = pagina([&](TRDprint& rd) {
        ImprimeEmPedacos(rd, QStringLiteral("ABCDEF\r\nGHIJKLMNOPQRSTUVWXYZ"), linha, 3, 8, 3, &corpo);
    });
    EXPECT_EQ(linha, 4);
    EXPECT_EQ(corpo, 3);
    EXPECT_EQ(linhas.mid(0, 4), (QStringList{"  ABCDEF G", "  HIJKLMNO", "  PQRSTUVW", ""}));
    // A text shorter than the width still takes one row, and the counter argument may be left out.
    linha = 5;
    pagina([&](TRDprint& rd) { ImprimeEmPedacos(rd, QStringLiteral("CURTO"), linha, 1, 8, 3); });
    EXPECT_EQ(linha, 6);
}

TEST(LayoutKit, TaxNumbersTakeTheirMaskByPersonType)
{
    EXPECT_EQ(DocumentoCliente("J", "11222333000181"), "11.222.333/0001-81");
    // Digits beyond the mask are cut: 16 become 14 here, and 13 become 11 below, where an empty
    // person type takes the same mask as "F".
    EXPECT_EQ(DocumentoCliente("J", "1122233300018199"), "11.222.333/0001-81");
    EXPECT_EQ(DocumentoCliente("F", "12345678909"), "123.456.789-09");
    EXPECT_EQ(DocumentoCliente("", "1234567890999"), "123.456.789-09");
    // A short number keeps the mask's separators with nothing between them.
    EXPECT_EQ(DocumentoCliente("J", "1122"), "11.22./-");
    EXPECT_EQ(DocumentoCliente("J", "45.678.912/0001-55"), "45.678.912/0001-55");
    EXPECT_EQ(Cfop(" 5101 "), "5.101");
    EXPECT_EQ(Cfop("6101.1"), "6.101.1");
    // The width pads on the left but does not cut, so six characters stay whole in a field of
    // five.
    EXPECT_EQ(RetRec("12", 5), "   12");
    EXPECT_EQ(RetRec("123456", 5), "123456");
    EXPECT_EQ(Mascara("###,###,##0.00", 1234.5, 10), "  1.234,50");
}

// A window named F_Outra whose lookups find nothing: the null query and printer lead to the
// missing-component messages.
class FormaFalsa : public plugin::PrintForm {
public:
    QString formName() const override { return QStringLiteral("F_Outra"); }
    QVariant field(const QString&) const override { return {}; }
    bool setField(const QString&, const QVariant&) override { return false; }
    db::Query* query(const QString&) const override { return nullptr; }
    textprint::TRDprint* printer(const QString&) const override { return nullptr; }
};

TEST(LayoutKit, ARoutineRefusesAFormOfAnotherWindow)
{
    // Returns the message of what was thrown, or an empty string if nothing was, so a check that
    // fails to throw cannot match an expected text.
    const auto erro = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    FormaFalsa falsa;
    plugin::PrintForm* variavel = &falsa;
    EXPECT_EQ(erro([&] { FormaChamadora(&variavel, "F_Nota_Faturada"); }),
              "Esta impressão é feita a partir de F_Nota_Faturada, não de F_Outra.");
    // The window name is compared without regard to case, and the caller gets back the very form
    // it passed in.
    EXPECT_EQ(&FormaChamadora(&variavel, "f_outra"), &falsa);
    plugin::PrintForm* nenhuma = nullptr;
    EXPECT_EQ(erro([&] { FormaChamadora(&nenhuma, "F_Nota_Faturada"); }),
              "A impressão foi chamada sem o formulário F_Nota_Faturada.");
    EXPECT_EQ(erro([&] { Consulta(falsa, "Q_Imprime_Nota"); }), "F_Outra não possui o componente Q_Imprime_Nota.");
    EXPECT_EQ(erro([&] { Componente(falsa, "RDprint"); }), "F_Outra não possui o componente RDprint.");
}

// One job of three documents of two pages each: the third fails on its second page.
TEST(LayoutKit, AFailedDocumentLeavesTheJobWithTheDocumentsBeforeIt)
{
    for (const bool silencioso : {false, true}) {
        SCOPED_TRACE(silencioso ? "silent stop" : "error");
        CaptureSink sink;
        ScopedPrintSink instalado(sink);
        TRDprint rd;
        rd.TamanhoQteLinhas = 3;
        rd.TamanhoQteColunas = 10;
        rd.Abrir();
        bool passou = false;
        try {
            for (int doc = 1; doc <= 3; ++doc)
                ImprimeDocumento(rd, [&] {
                    // The break before documents two and three is inside the guarded call, so the
                    // page it opens for the third is removed along with that document.
                    if (doc > 1)
                        rd.Novapagina();
                    rd.Imp(1, 1, QStringLiteral("DOC %1 A").arg(doc));
                    rd.Novapagina();
                    rd.Imp(1, 1, QStringLiteral("DOC %1 B").arg(doc));
                    if (doc == 3)
                        silencioso ? ui::Abort() : throw std::runtime_error("falha");
                });
        } catch (const ui::SilentAbort&) {
            // The flag is set only when the exception leaving the guard is of the kind that was
            // raised.
            passou = silencioso;
        } catch (const std::runtime_error&) {
            passou = !silencioso;
        }
        EXPECT_TRUE(passou);
        // Nothing here calls Fechar, so it is the guard that closes and delivers the job.
        EXPECT_FALSE(rd.jobOpen());
        ASSERT_EQ(sink.deliveries.size(), 1u);
        EXPECT_EQ(textprint::jobText(sink.deliveries[0].job).remove(u' '),
                  QStringLiteral("DOC1A\n\n\n\f\nDOC1B\n\n\n\f\nDOC2A\n\n\n\f\nDOC2B\n\n"));
    }
}

// A job per document: the failing one's job closes empty.
TEST(LayoutKit, AFailedFirstDocumentClosesAnEmptyJob)
{
    CaptureSink sink;
    ScopedPrintSink instalado(sink);
    TRDprint rd;
    EXPECT_THROW(ImprimeDocumento(rd,
                                  [&] {
                                      rd.Abrir();
                                      rd.Imp(1, 1, QStringLiteral("X"));
                                      rd.Novapagina();
                                      rd.Imp(1, 1, QStringLiteral("Y"));
                                      throw std::runtime_error("falha");
                                  }),
                 std::runtime_error);
    // Two pages were begun, yet the job is delivered with a single page that has no cells.
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_FALSE(sink.deliveries[0].job.hasCells());
    EXPECT_EQ(sink.deliveries[0].job.pages.size(), 1u);
}

} // namespace
} // namespace talvo::test
