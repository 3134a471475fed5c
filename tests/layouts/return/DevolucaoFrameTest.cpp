// The return frame's routines: the observation printer, the right-aligner, the company of
// the window's current return and the start of a job.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/DevolucaoFrame.h"
#include "platform/textprint/Destination.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;
using layouts::ImprimeObservacao;

class DevolucaoFrame : public DevolucaoFixture {
protected:
    // What one call prints from row 5, column 8, and the row it leaves.
    QStringList observacao(const QString& texto, int& linha)
    {
        rd.TamanhoQteLinhas = 20;
        rd.TamanhoQteColunas = 40;
        rd.Abrir();
        rd.Imp(1, 1, QStringLiteral("-"));
        ImprimeObservacao(rd, texto, linha, 8);
        rd.Fechar();
        return pageLines(sink.deliveries.back().job.pages[0]).mid(4, 3);
    }
};

TEST_F(DevolucaoFrame, ImprimeObservacaoPrintsOnePieceACarriageReturn)
{
    struct Caso {
        QString texto;
        QStringList linhas; // rows 5 to 7, trailing blanks cut
        int linhaFinal;
    };
    const Caso casos[] = {
        {QStringLiteral("CARNE SEM AÇÚCAR"), {QStringLiteral("       CARNE SEM ACUCAR"), {}, {}}, 5},
        {QStringLiteral("PRIMEIRA\r\nSEGUNDA"), {QStringLiteral("       PRIMEIRA"), QStringLiteral("       SEGUNDA"), {}}, 6},
        {QString(), {{}, {}, {}}, 5},
        // A text that ends with its carriage return leaves the row after its last piece.
        {QStringLiteral("UM\r\nDOIS\r\n"), {QStringLiteral("       UM"), QStringLiteral("       DOIS"), {}}, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        int linha = 5;
        const QStringList obtidas = observacao(c.texto, linha);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(semBrancosFinais(obtidas.value(i)).toStdString(), c.linhas[i].toStdString()) << "row " << 5 + i;
        EXPECT_EQ(linha, c.linhaFinal);
    }
}

TEST_F(DevolucaoFrame, AlinhaDireitaNeverCuts)
{
    EXPECT_EQ(layouts::AlinhaDireita(QStringLiteral("12"), 5), "   12");
    EXPECT_EQ(layouts::AlinhaDireita(QStringLiteral("123456"), 5), "123456");
}

// The company of the window's current return: found, none, and a failing query, which
// passes on or, where the layout asks for it, shows the warning and reads as 0.
TEST_F(DevolucaoFrame, TheCurrentReturnsCompanyDecidesTheHandOver)
{
    devolucao(1, 4801);
    sql("UPDATE talvo_mat.nota_saida SET codigo_empresa = 4 WHERE sequencial_nota_saida = 11");
    contexto.corrente = 1;
    EXPECT_EQ(layouts::EmpresaDevolucaoCorrente(contexto, false), 4);
    contexto.corrente = 55;
    EXPECT_EQ(layouts::EmpresaDevolucaoCorrente(contexto, true), 0);
    EXPECT_TRUE(respostas.messages().empty());

    contexto.corrente = 1;
    // The returned invoices' table gone: the query fails.
    sql("DROP TABLE talvo_ven.devolucao_cliente_nota");
    EXPECT_ANY_THROW(layouts::EmpresaDevolucaoCorrente(contexto, false));
    EXPECT_TRUE(respostas.messages().empty());
    respostas.answerMessage(ui::mrOk);
    EXPECT_EQ(layouts::EmpresaDevolucaoCorrente(contexto, true), 0);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Nota Fiscal não encontrada para impressão.");
    EXPECT_EQ(respostas.messages()[0].caption, ".:: Advertência ::.");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
}

// A cancelled dialog opens nothing; a cancelled set-up drops the job and ends silently.
TEST_F(DevolucaoFrame, ACancelledStartOpensNothing)
{
    contexto.confirma = false;
    EXPECT_FALSE(layouts::IniciaTrabalho(rd, contexto, layouts::Inicio::DialogoESetup, {72, 83, Seis, S10cpp}));
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(sink.setupCount, 0);

    contexto.confirma = true;
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(layouts::IniciaTrabalho(rd, contexto, layouts::Inicio::Setup, {66, 160, Seis, S20cpp}), ui::SilentAbort);
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(contexto.dialogos, 1);
}

} // namespace
} // namespace talvo::test
