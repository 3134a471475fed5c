// The Tremora, Tremora company-6 and TremoraDuo stand-alone forms against golden pages
// written from their rows and columns: the confirmation, the item area carried over with
// "A TRANSPORTAR" and "DE TRANSPORTE", asterisks on a carried page, the lower blocks on
// the last page, and further pages whenever a page is full.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tremora.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_TremoraDuo.h"
#include "platform/textprint/TRDprint.h"
#include "platform/textprint/SetupDialog.h"
#include "platform/ui/Guard.h"
#include "platform/textprint/Destination.h"
#include "tests/support/DestinoImpressao.h"
#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QPushButton>

#include <optional>

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

// Runs the Tremora forms on tables filled by each test and compares the captured pages with
// expected ones, cell by cell or by selected rows. A test inserts invoices and items, selects the
// invoices, queues the answer for the print dialog and only then starts the form. The captured job
// gives the pages, and a query shows whether the invoices went from G to I. The main form passes a
// selection with company 6 on to that company's form and then ends with SilentAbort, so tests on
// that path expect the exception as well as the printed job.
const char* const kCabecalhoTributacao = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

class NotaAvulsaTremora : public NotaAvulsaPlanta {
protected:
    // Adds company 6 to the base data for the tests that give an invoice to it through the third
    // argument of avulsa.
    void SetUp() override
    {
        NotaAvulsaPlanta::SetUp();
        sql("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa) VALUES (6, 'VALMIRA', 1058, 1)");
    }
    // Product items (TIPO 'P') of the fixture's values, 315,00 each.
    void produtos(int seq, int quantos, int primeiro = 1)
    {
        for (int i = primeiro; i < primeiro + quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        // Only rows still without a tipo become products, so a test can set another tipo on an
        // item first and call produtos afterwards without losing it. The update isn't limited to
        // seq: untyped items of other invoices are marked too.
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    // Queues the answer that the form's print dialog will pick up, so it has to be called before
    // the form and again for each further run.
    void confirma() { respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1}); }
    // Reads the first captured job only; the tests assert that there is exactly one before they
    // rely on it.
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

// Expected on every sheet of the invoice, the carried ones included. The number is padded to six
// digits, and the nature code has a dot after its first digit.
void cabecalhoTremora(PaginaEsperada& p)
{
    p.em(4, 106, "XX", comp12).em(4, 144, "007001", comp12);
    p.em(9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 49, "5.101");
    p.em(12, 2, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 148, "14/12/2026");
    p.em(14, 4, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
    p.em(16, 4, "SAO PAULO").em(16, 66, "1133334444").em(16, 95, "SP").em(16, 106, "110042490114");
}

// The total is 10,50 times 30,0000, which is 315,00; the 002 in column 87 takes no part in it. The
// carry sums in these tests are multiples of this 315,00.
void itemTremora(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 2, "    101").em(linha, 12, QStringLiteral("PICANHA %1").arg(n)).em(linha, 58, " 10,50").em(linha, 70, "A");
    p.em(linha, 75, "000").em(linha, 81, "KG").em(linha, 87, "    002").em(linha, 100, "   30,0000").em(linha, 120, "    315,00");
    p.em(linha, 136, "12,0").em(linha, 142, "0,0").em(linha, 150, "    0,00");
}

// 13 items: 12 on page 1 (rows 20 to 31), "A TRANSPORTAR" with their sum on row 32, the
// asterisks and the number at the foot; page 2 with the header, "DE TRANSPORTE" on row
// 21, item 13 on row 22 and the lower blocks.
TEST_F(NotaAvulsaTremora, TheTremoraFormCarriesItsItemsToASecondPage)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', observacoes_adicionais = 'ENTREGAR PELA MANHA' "
        "WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME RICMS'");
    produtos(1, 13);
    icms(1, 1000, 120);
    seleciona({1});
    confirma();
    TRDprint rd;
    layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 166);
    EXPECT_EQ(paginas()[0].lpp, Seis);
    // The main form opens the set-up window once per run, unlike the company 6 and TremoraDuo
    // forms, whose tests expect 0.
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p1(66);
    cabecalhoTremora(p1);
    for (int i = 1; i <= 12; ++i)
        itemTremora(p1, 19 + i, i);
    // Twelve items of 315,00 make 3.780,00. The line sits directly below the last item row, 31,
    // and item 13 is not yet in the sum.
    p1.em(32, 28, "A TRANSPORTAR....    3.780,00");
    // These are the same rows and columns in which the last page prints its ten totals, so the
    // asterisks show that the amounts are still to come.
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    // The cell in column 102 is starred here although the last page prints nothing there: the
    // asterisks don't depend on whether the invoice has a value for the cell.
    p1.em(44, 2, QString(16, u'*')).em(44, 98, "**").em(44, 102, "********").em(44, 128, "********");
    p1.em(46, 2, QString(16, u'*')).em(46, 82, QString(16, u'*')).em(46, 120, "***").em(46, 128, "*********");
    p1.em(48, 12, "***").em(48, 20, "*****").em(48, 116, "*******").em(48, 142, "*******");
    p1.em(62, 142, "007001", expandido);
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalhoTremora(p2);
    p2.em(21, 10, "DE TRANSPORTE .....  3.780,00");
    itemTremora(p2, 22, 13);
    p2.em(32, 6, "ICMS CONFORME RICMS");
    p2.em(35, 2, "ENTREGA NA DOCA 3");
    p2.em(39, 12, "1.000,00").em(39, 44, "120,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.500,00");
    p2.em(41, 12, "0,00").em(41, 44, "0,00").em(41, 80, "0,00").em(41, 110, "0,00").em(41, 138, "1.500,00");
    p2.em(44, 2, "TRANSPORTES RAPIDO LTDA").em(44, 98, "1").em(44, 128, "22333444000155");
    p2.em(46, 2, "AV B 200").em(46, 82, "CAMPINAS").em(46, 120, "SP").em(46, 128, "123456789");
    p2.em(48, 12, "12").em(48, 20, "CAIXAS").em(48, 116, "310,500").em(48, 142, "300,000");
    p2.em(50, 2, kCabecalhoTributacao);
    // The line comes from the icms(1, 1000, 120) call above: 120,00 on a base of 1.000,00 is the
    // rate of 12,00.
    p2.em(51, 2, "   5101").em(51, 11, "    1.000,00").em(51, 24, "VENDA                 ").em(51, 49, "      120,00")
        .em(51, 66, "12,00");
    p2.em(53, 2, "ENTREGAR PELA MANHA");
    // The legend explains the letter printed in column 70 of the item rows by pairing it with its
    // classification number.
    p2.em(57, 2, "A-02013000");
    p2.em(61, 30, "Cliente: 11 - MERCADO CENTRAL").em(61, 95, "Valor Total: 1.500,00").em(62, 142, "007001", expandido);
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// A text row (no TIPO 'P', a zero quantity or more than 200 characters) prints its code
// and its text in pieces of 140 only, and its value is not carried.
TEST_F(NotaAvulsaTremora, TextRowsPrintTheirTextOnlyAndCarryNothing)
{
    struct Caso {
        const char* nome;
        const char* alteracao;
        int tamanho;
    };
    // Each case meets just one of the three conditions. The first two stay at 150 characters,
    // below the length limit, and 201 is the shortest text that is over it. In the zero-quantity
    // case the row still has no tipo at this point, and produtos later marks it P, so the quantity
    // alone makes it a text row.
    for (const Caso c : {Caso{"tipo", "tipo = 'S'", 150}, Caso{"quantidade", "quantidade = 0", 150},
                         Caso{"longa", "tipo = 'P'", 201}}) {
        SCOPED_TRACE(c.nome);
        // Leftovers of the previous case are removed by hand, items before their invoice, and the
        // old delivery is dropped so that the job count starts from zero again.
        sql("DELETE FROM talvo_mat.item_nota_servico");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sink.deliveries.clear();
        avulsa(1, 7001);
        const QString texto = QString(140, u'T') + QString(c.tamanho - 140, u'U');
        servico(1, 101, texto);
        // The update has no WHERE clause, so it must run while the text item is the only one;
        // after produtos it would change the twelve products as well.
        sql(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET %1").arg(QLatin1String(c.alteracao)));
        produtos(1, 12);
        seleciona({1});
        confirma();
        TRDprint rd;
        layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 2u);
        const QStringList p1 = pageLines(paginas()[0]);
        // Column 1 is blank, the code fills columns 2 to 8, and the text starts in column 12.
        // Comparing the whole row proves that no unit, quantity or value is printed beside it.
        EXPECT_EQ(semBrancosFinais(p1.value(19)), QStringLiteral(" ") + "    101" + "   " + QString(140, u'T'));
        EXPECT_EQ(semBrancosFinais(p1.value(20)), QString(11, u' ') + QString(c.tamanho - 140, u'U'));
        EXPECT_EQ(p1.value(21).mid(11, 9), "PICANHA 1");
        EXPECT_EQ(p1.value(30).mid(11, 10), "PICANHA 10");
        // The text takes rows 20 and 21, which leaves ten rows for products: 10 times 315,00 is
        // 3.150,00. If the text item's own value were carried, this would read 3.465,00.
        EXPECT_EQ(semBrancosFinais(p1.value(31)), QString(27, u' ') + "A TRANSPORTAR....    3.150,00");
        const QStringList p2 = pageLines(paginas()[1]);
        EXPECT_EQ(semBrancosFinais(p2.value(20)), QString(9, u' ') + "DE TRANSPORTE .....  3.150,00");
        EXPECT_EQ(p2.value(21).mid(11, 10), "PICANHA 11");
        EXPECT_EQ(p2.value(22).mid(11, 10), "PICANHA 12");
    }
}

// Descriptions of three rows make more page breaks than twelve items would: every full
// page still opens the next one, with its carry lines once (not repeated below the item
// area). The piece printed right after a break is not counted on its new page.
TEST_F(NotaAvulsaTremora, EveryFullPageOpensANewOneWhateverTheItemCount)
{
    avulsa(1, 7001);
    // Each description of 120 characters fills three rows of 40, so the twelve items need 36 rows.
    // The dots make the later pieces easy to tell from the first, which holds the item's name.
    for (int i = 1; i <= 12; ++i)
        servico(1, 101, QStringLiteral("ITEM%1").arg(i).leftJustified(120, u'.'));
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P'");
    seleciona({1});
    confirma();
    TRDprint rd;
    layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 4u);
    struct Quebra {
        int linha;
        const char* total;
    };
    // Page 1 holds eleven pieces on rows 20 to 30, so its carry is on row 31. Page 2 starts with
    // an uncounted piece on row 22 and also ends after eleven, with the carry on row 33. Page 3
    // takes twelve, up to row 33, and carries on row 34; the last two pieces go to page 4. An
    // item's value counts from its first piece, so item 4 is already in the first sum: 4 times
    // 315,00 is 1.260,00.
    const Quebra quebras[] = {{31, "1.260,00"}, {33, "2.520,00"}, {34, "3.780,00"}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p + 1);
        const QStringList linhas = pageLines(paginas()[size_t(p)]);
        // Counting the matching rows, not just looking for one, catches a carry line that is
        // printed a second time further down.
        EXPECT_EQ(linhas.filter(QStringLiteral("A TRANSPORTAR")).size(), p < 3 ? 1 : 0);
        EXPECT_EQ(linhas.filter(QStringLiteral("DE TRANSPORTE")).size(), p > 0 ? 1 : 0);
        if (p < 3)
            EXPECT_EQ(semBrancosFinais(linhas.value(quebras[p].linha - 1)),
                      QString(27, u' ') + "A TRANSPORTAR....    " + quebras[p].total);
        if (p > 0)
            EXPECT_EQ(semBrancosFinais(linhas.value(20)), QString(9, u' ') + "DE TRANSPORTE .....  " + quebras[p - 1].total);
    }
    // Item 4's third piece, item 8's second and item 12's second open pages 2, 3 and 4.
    EXPECT_EQ(pageLines(paginas()[1]).value(21).mid(11, 40), QString(40, u'.'));
    EXPECT_EQ(pageLines(paginas()[2]).value(21).mid(11, 40), QString(40, u'.'));
    EXPECT_EQ(pageLines(paginas()[3]).value(21).mid(11, 40), QString(40, u'.'));
    EXPECT_EQ(pageLines(paginas()[3]).value(60).mid(29, 29), "Cliente: 11 - MERCADO CENTRAL");
}

// A cancelled print dialog ends the run with nothing printed or written; on the company-6
// path the main form still ends silently.
TEST_F(NotaAvulsaTremora, ACancelledConfirmationWritesNothing)
{
    avulsa(1, 7001, 1);
    avulsa(2, 7002, 6);
    produtos(1, 1);
    for (const bool seis : {false, true}) {
        SCOPED_TRACE(seis);
        // Adding invoice 2, which belongs to company 6, is what sends the second pass down that
        // company's path.
        seleciona(seis ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{1});
        // The answer is queued inside the loop because each run opens the dialog again.
        respostas.answerPrint(std::nullopt);
        TRDprint rd;
        // The exception doesn't mean that something was printed: the main form ends this way after
        // handing over, even when the dialog was cancelled.
        if (seis)
            EXPECT_THROW(layouts::ImprimeNotaAvulsaTremora(nullptr, &rd), ui::SilentAbort);
        else
            layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
        EXPECT_TRUE(trabalhos().empty());
        EXPECT_EQ(sink.setupCount, 0);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"), "G;G");
    }
    respostas.answerPrint(std::nullopt);
    TRDprint rd;
    // The selection is still invoices 1 and 2 from the last pass. This form has no hand-over for
    // company 6, so it returns normally.
    layouts::ImprimeNotaAvulsaTremoraDuo(nullptr, &rd);
    EXPECT_TRUE(trabalhos().empty());
}

// The form marks its note printed as it lays it out: with no printer the confirmed
// set-up fails before anything is written, a cancelled dialog or set-up writes nothing;
// printed to a PDF file, the file holds the form and the note is printed.
TEST_F(NotaAvulsaTremora, TheNoteIsMarkedPrintedOnlyForAFormThatComesOut)
{
    avulsa(1, 7001);
    produtos(1, 1);
    seleciona({1});
    const QString pdf = QString::fromStdString(tempDir()) + QStringLiteral("/nota_avulsa_tremora.pdf");
    const struct {
        const char* caso;
        // An empty optional stands for the cancelled dialog. A default PrintChoice is a confirmed
        // dialog that names neither a printer nor a file.
        std::optional<ui::PrintChoice> escolha;
        bool configura; // the set-up confirmed, or cancelled
        const char* erro;
        const char* situacao;
    } casos[] = {
        {"no printer", ui::PrintChoice{}, true,
         "Nenhuma impressora padrão está configurada nesta estação. Escolha a impressora na configuração da impressão.",
         "G"},
        {"dialog cancelled", std::nullopt, false, "", "G"},
        {"set-up cancelled", ui::PrintChoice{}, false, "", "G"},
        {"a PDF file", ui::PrintChoice{QString(), 1, pdf}, true, "", "I"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(pdf);
        // The state and the file are reset before each case, so that neither can carry over from
        // the one before.
        sql("UPDATE talvo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 1");
        DestinoImpressao destino;
        // No case has a printer, not even the PDF one, which shows that printing to a file works
        // without any.
        destino.semImpressora();
        respostas.answerPrint(c.escolha);
        // The set-up window is only driven when the dialog was confirmed, because a cancelled
        // dialog ends the run before that window opens.
        if (c.escolha)
            respostas.driveModal<TRDprintSetup>([&c](TRDprintSetup& setup) {
                setup.findChild<QPushButton*>(c.configura ? QStringLiteral("B_OK") : QStringLiteral("B_Cancelar"))->click();
            });
        TRDprint rd;
        QString erro;
        // A PrintError leaves its message in erro. A silent end and a normal return both leave it
        // empty, and the file and the invoice's state then tell them apart.
        try {
            layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
        } catch (const PrintError& e) {
            erro = e.message();
        } catch (const ui::SilentAbort&) {
        }
        EXPECT_EQ(erro.toStdString(), c.erro);
        // However the run ended, the print object must not be left with an open job.
        EXPECT_FALSE(rd.jobOpen());
        EXPECT_EQ(QFile::exists(pdf), c.escolha && !c.escolha->file.isEmpty());
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1").toStdString(), c.situacao);
    }
}

// A selection whose greatest company is 6 prints whole on company 6's form, without the
// set-up window: due dates, ICMS-group observations right below a one-item list, the
// IPI value unaligned, the rates in "#0".
TEST_F(NotaAvulsaTremora, CompanySixPrintsTheWholeSelectionOnItsForm)
{
    avulsa(1, 7001, 6);
    avulsa(2, 7002, 1);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME RICMS'");
    produtos(1, 1);
    produtos(2, 1);
    // Both titles of invoice 1 fall due on the same day, while invoice 2 has a single title, so
    // the two pages show both shapes of the due-date line.
    titulo(1, 1, "1-1", "2027-01-10", 700);
    titulo(1, 2, "1-2", "2027-01-10", 800);
    titulo(2, 3, "2-1", "2027-02-10", 1500);
    icms(1, 1000, 120);
    seleciona({1, 2});
    confirma();
    TRDprint rd;
    // The main form stops itself after the other form has printed. Were it to go on, the selection
    // would come out a second time and there would be more than one job.
    EXPECT_THROW(layouts::ImprimeNotaAvulsaTremora(nullptr, &rd), ui::SilentAbort);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(sink.setupCount, 0);
    // The test doesn't fix the order of the two invoices, so it finds the page of 7001 by the
    // number on row 4 from column 144.
    const int primeira = pageLines(paginas()[0]).value(3).mid(143, 6) == "007001" ? 0 : 1;

    PaginaEsperada p(66);
    p.em(4, 108, "XX", comp12).em(4, 144, "007001", comp12);
    p.em(9, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 50, "5.101");
    p.em(12, 5, "11 - MERCADO CENTRAL").em(12, 105, "11.222.333/0001-81").em(12, 148, "14/12/2026");
    p.em(14, 5, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
    p.em(16, 5, "SAO PAULO").em(16, 66, "1133334444").em(16, 96, "SP").em(16, 106, "110042490114");
    // This form has its own item columns: the description starts in column 22 instead of 12, and
    // the rates print as 12 and 0 where the main form has 12,0 and 0,0.
    p.em(20, 6, "    101").em(20, 22, "PICANHA 1").em(20, 63, "A").em(20, 67, "000").em(20, 75, "KG").em(20, 82, "    002");
    p.em(20, 97, "   30,0000").em(20, 112, "    315,00").em(20, 135, "12").em(20, 142, "0").em(20, 150, "0,00");
    p.em(22, 6, "ICMS CONFORME RICMS");
    p.em(39, 12, "1.000,00").em(39, 44, "120,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.500,00");
    p.em(41, 12, "0,00").em(41, 44, "0,00").em(41, 80, "0,00").em(41, 110, "0,00").em(41, 138, "1.500,00");
    p.em(44, 4, "TRANSPORTES RAPIDO LTDA").em(44, 100, "1").em(44, 128, "22333444000155");
    p.em(46, 4, "AV B 200").em(46, 84, "CAMPINAS").em(46, 122, "SP").em(46, 128, "123456789");
    p.em(48, 12, "12").em(48, 22, "CAIXAS").em(48, 118, "310,500").em(48, 144, "300,000");
    p.em(51, 3, kCabecalhoTributacao);
    p.em(52, 2, "   5101").em(52, 11, "    1.000,00").em(52, 24, "VENDA                 ").em(52, 49, "      120,00")
        .em(52, 66, "12,00");
    p.em(54, 3, "ENTREGAR PELA MANHA");
    // The shared due date of the two titles prints once, after a blank and a slash. With a single
    // title the date follows the label directly, as the other invoice's page shows below.
    p.em(56, 5, "Data Vencimento:  / 10/01/2027");
    p.em(57, 3, "A-02013000");
    p.em(62, 31, "Cliente: 11 - MERCADO CENTRAL").em(62, 96, "Valor Total: 1.500,00").em(62, 142, "007001", expandido);
    confere(paginas()[size_t(primeira)], p);
    // Invoice 7002 belongs to company 1 and still gets the due-date line, which the main form's
    // golden page doesn't have: the form is chosen for the selection, not for each invoice.
    EXPECT_EQ(pageLines(paginas()[size_t(1 - primeira)]).value(55).mid(4, 27), "Data Vencimento: 10/02/2027");
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"), "I;I");
}

// Company 6's ICMS-group observations: a group flagged for the decree regime applies to
// a client flagged for it only; where they start depends on the items' rows.
TEST_F(NotaAvulsaTremora, CompanySixObservationsFollowTheRegimeAndTheItemRows)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME RICMS'");
    struct Caso {
        int grupo, cliente, itens;
        int linha; // 0: not printed
    };
    // With one item the text starts on row 22, with two on row 23, and with three it moves down to
    // row 35. Only a flagged group with an unflagged client suppresses it; an unflagged group
    // applies to both kinds of client.
    for (const Caso c : {Caso{0, 0, 1, 22}, Caso{1, 1, 2, 23}, Caso{1, 0, 1, 0}, Caso{0, 1, 3, 35}}) {
        SCOPED_TRACE(c.grupo * 100 + c.cliente * 10 + c.itens);
        sql("DELETE FROM talvo_mat.item_nota_servico");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql(QStringLiteral("UPDATE talvo_ven.grupo_icms SET regime_ricms_decreto_49113 = %1").arg(c.grupo));
        sql(QStringLiteral("UPDATE talvo_fin.cliente SET regime_ricms_decreto_49113 = %1").arg(c.cliente));
        sink.deliveries.clear();
        avulsa(1, 7001, 6);
        produtos(1, c.itens);
        seleciona({1});
        confirma();
        TRDprint rd;
        // The company's form is called directly here, so there is no SilentAbort to expect.
        layouts::ImprimeNotaAvulsaTremoraEmpresa6(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(paginas()[0]);
        // indexOf gives -1 when no row matches, and adding 1 turns that into the 0 of the table;
        // otherwise the sum is the row number. The pattern is anchored at both ends, so the row
        // may hold nothing but the text, starting in column 6.
        EXPECT_EQ(linhas.indexOf(QRegularExpression(QStringLiteral("^     ICMS CONFORME RICMS$"))) + 1, c.linha);
    }
}

// From the nature of operation on, each row lies five below its place on the Tremora form, for
// example 14 instead of 9. The number stays on row 4, and the XX mark moves to row 8.
void cabecalhoDuo(PaginaEsperada& p)
{
    p.em(4, 144, "007001", comp12).em(8, 102, "XX", comp12);
    p.em(14, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(14, 49, "5.101");
    p.em(17, 2, "11 - MERCADO CENTRAL").em(17, 104, "11.222.333/0001-81").em(17, 148, "14/12/2026");
    p.em(19, 4, "RUA A 10").em(19, 79, "CENTRO").em(19, 124, "01001-000").em(19, 148, "15/12/2026");
    p.em(21, 4, "SAO PAULO").em(21, 66, "1133334444").em(21, 95, "SP").em(21, 106, "110042490114");
}

// The columns differ from the Tremora item, and the line ends with the 12,0 rate: the two cells
// that follow it there have no counterpart here.
void itemDuo(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 2, "    101").em(linha, 12, QStringLiteral("PICANHA %1").arg(n)).em(linha, 72, " 10,50").em(linha, 83, "A");
    p.em(linha, 88, "000").em(linha, 94, "KG").em(linha, 99, "    002").em(linha, 119, "   30,0000").em(linha, 145, "    315,00");
    p.em(linha, 156, "12,0");
}

// TremoraDuo, 11 items of company 6 (no hand-over): ten on page 1 (rows 24 to 33), the
// carry on row 34; page 2 brings it forward on row 25, item 11 on row 26; with taxation
// lines the additional observation takes rows 59 to 62 (280 of its 300 characters),
// the legend printing over its second row.
TEST_F(NotaAvulsaTremora, TheTremoraDuoFormCarriesItsItemsToASecondPage)
{
    avulsa(1, 7001, 6);
    // Each run of 70 characters has its own letter, so a wrong break shows at once. The 20 T's are
    // the part beyond four rows and must not appear on the page.
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', observacoes_adicionais = '"
        + QString(70, u'P') + QString(70, u'Q') + QString(70, u'R') + QString(70, u'S') + QString(20, u'T')
        + "' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME RICMS'");
    produtos(1, 11);
    icms(1, 1000, 120);
    seleciona({1});
    confirma();
    TRDprint rd;
    layouts::ImprimeNotaAvulsaTremoraDuo(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 166);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(66);
    cabecalhoDuo(p1);
    for (int i = 1; i <= 10; ++i)
        itemDuo(p1, 23 + i, i);
    // Ten items of 315,00 make 3.150,00; this form takes two items fewer per page than the Tremora
    // form.
    p1.em(34, 28, "A TRANSPORTAR....    3.150,00");
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    p1.em(47, 2, QString(16, u'*')).em(47, 98, "**").em(47, 102, "********").em(47, 128, "********");
    p1.em(49, 2, QString(16, u'*')).em(49, 82, QString(16, u'*')).em(49, 120, "***").em(49, 128, "*********");
    p1.em(51, 12, "***").em(51, 20, "*****").em(51, 116, "*******").em(51, 142, "*******");
    p1.em(63, 144, "007001", expandido);
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalhoDuo(p2);
    p2.em(25, 10, "DE TRANSPORTE .....  3.150,00");
    itemDuo(p2, 26, 11);
    p2.em(35, 6, "ICMS CONFORME RICMS");
    p2.em(38, 2, "ENTREGA NA DOCA 3");
    p2.em(42, 12, "1.000,00").em(42, 44, "120,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
    p2.em(44, 12, "0,00").em(44, 44, "0,00").em(44, 80, "0,00").em(44, 110, "0,00").em(44, 138, "1.500,00");
    p2.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 98, "1").em(47, 128, "22333444000155");
    p2.em(49, 2, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
    p2.em(51, 12, "12").em(51, 20, "CAIXAS").em(51, 116, "310,500").em(51, 142, "300,000");
    p2.em(53, 2, kCabecalhoTributacao);
    p2.em(54, 2, "   5101").em(54, 11, "    1.000,00").em(54, 24, "VENDA                 ").em(54, 49, "      120,00")
        .em(54, 66, "12,00");
    p2.em(59, 2, QString(70, u'P')).em(60, 2, QString(70, u'Q')).em(61, 2, QString(70, u'R')).em(62, 2, QString(70, u'S'));
    // This must come after the observation rows, because the legend's ten characters replace the
    // first ten Q's of row 60.
    p2.em(60, 2, "A-02013000");
    p2.em(63, 144, "007001", expandido);
    p2.em(64, 30, "Cliente: 11 - MERCADO CENTRAL").em(64, 95, "Valor Total: 1.500,00");
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// The legend holds eight entries, four a row on rows 57 and 58; a ninth is left out.
TEST_F(NotaAvulsaTremora, TheLegendHoldsEightEntries)
{
    for (int i = 1; i <= 9; ++i) {
        // Nine classifications, each used by one product of its own (codes 301 to 309), give nine
        // different legend entries. The single i fills each %1, so the first entry reads
        // C1-02010001.
        sql(QStringLiteral("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
                           "VALUES (%1, 'C%1', '0201000%1')")
                .arg(i));
        sql(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, "
                           "codigo_unidade_medida, sequencial_grupo_icms) VALUES (%1, %2, 'CORTE', %3, 'KG', 1)")
                .arg(10 + i)
                .arg(300 + i)
                .arg(i));
    }
    avulsa(1, 7001);
    // Nine one-row items stay below the twelve that fit on a page, so the whole legend is on the
    // first and only page.
    for (int i = 1; i <= 9; ++i)
        servico(1, 300 + i, QStringLiteral("CORTE %1").arg(i));
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P'");
    seleciona({1});
    confirma();
    TRDprint rd;
    layouts::ImprimeNotaAvulsaTremora(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(paginas()[0]);
    QStringList entradas;
    for (const int linha : {57, 58})
        for (const int coluna : {2, 18, 34, 50})
            entradas << linhas.value(linha - 1).mid(coluna - 1, 11);
    // The fourth entry starts in column 50 and is 11 characters long, so the row ends in column
    // 60. A longer row would mean that a further entry had been printed to its right.
    EXPECT_EQ(semBrancosFinais(linhas.value(57)).size(), 60);
    EXPECT_EQ(entradas.filter(QRegularExpression(QStringLiteral("^C[1-9]-0201000[1-9]$"))).size(), 8);
    // Eight valid entries could still include a repeated one, so they are counted again without
    // duplicates. Which of the nine is left out is not fixed here.
    entradas.removeDuplicates();
    EXPECT_EQ(entradas.size(), 8);
}

} // namespace
} // namespace talvo::test
