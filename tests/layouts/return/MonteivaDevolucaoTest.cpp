// The Monteiva firm's one-page return forms (Morvale, Casteno, Monteiva) against golden
// pages written from the forms' rows and columns, their 20-line limit, and the hand-over
// by the window's current return of every Monteiva entry.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Continuo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Praxedo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Ruvel.h"
#include "platform/oracle/Engine.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// `texto` right-aligned in `largura` columns, as the forms' aligned cells print it.
QString direita(const QString& texto, int largura)
{
    return texto.rightJustified(largura, u' ');
}

// Fixes the session clock for the printed hour and adds the invoices and the expected reference
// block that several tests need.
class MonteivaDevolucao : public DevolucaoFixture {
protected:
    // The base set-up runs first, as the next statement already works through db.
    void SetUp() override
    {
        DevolucaoFixture::SetUp();
        // The forms print the hour, and the golden pages expect "08:30:12" from this value. With a
        // running clock they would differ from run to run.
        db->connection().session().fixedNow = QDateTime(QDate(2026, 12, 15), QTime(8, 30, 12));
    }
    // Invoices 13 to 17 of the customer, for returns that go back to many.
    void maisNotas()
    {
        // n is at once the key, the day of issue and the end of the number, so 13 gives invoice
        // 5013 of 13/11/2026. It has to keep two digits for the date literal to be valid.
        for (int n = 13; n <= 17; ++n)
            sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                               "codigo_empresa, serie, situacao, sequencial_categoria_pedido, data_emissao) VALUES (%1, %2, "
                               "1, 1, '1', 'I', 1, DATE '2026-11-%1')")
                    .arg(n)
                    .arg(5000 + n));
    }
    // Puts the title on linha and the invoices on the rows after it: linha 55 with five invoices
    // fills rows 55 to 60. quantas may not pass 7, the number of texts in the table.
    static void referencias(PaginaEsperada& p, int linha, int coluna, int quantas)
    {
        p.em(linha, coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
        // Listed by invoice number, not by date. The first two are the fixture's invoices, the
        // other five those of maisNotas.
        const char* notas[] = {"5011 EMITIDA EM: 20/11/2026", "5012 EMITIDA EM: 21/11/2026", "5013 EMITIDA EM: 13/11/2026",
                               "5014 EMITIDA EM: 14/11/2026", "5015 EMITIDA EM: 15/11/2026", "5016 EMITIDA EM: 16/11/2026",
                               "5017 EMITIDA EM: 17/11/2026"};
        for (int i = 0; i < quantas; ++i)
            p.em(linha + 1 + i, coluna, QStringLiteral("NOTA FISCAL Nro. ") + QLatin1String(notas[i]));
    }
};

// Company 4: the substitution tax, a discount, a note observation of 250 characters in
// three slices, five of seven referenced invoices, the number again on row 66 and the
// second product list from row 72, where the discount leaves its row empty.
TEST_F(MonteivaDevolucao, MorvalePrintsTheSecondProductListAndFiveReferencedInvoices)
{
    // Has to come before the links to invoices 13 to 17 made below.
    maisNotas();
    devolucao(1, 4801);
    // Together with invoice 11, which devolucao ties to the return, these make seven references
    // for a form that lists five.
    for (int n = 12; n <= 17; ++n)
        notaReferenciada(1, n);
    // Inserted against the order of the page, where product 101 comes before 202.
    item(1, 11, 2, 5, 25, 20);
    item(1, 11, 1, 2, 100, 10);
    icms(1, 1100, 132);
    // This second tax row carries the substitution tax, 18% of 200 = 36. It must fill its own two
    // cells, 200,00 and 36,00, without disturbing the 1.100,00 and 132,00 that come from icms.
    sql("INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
        "codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) "
        "VALUES (19, 1, 9, 1202, 200, 18, 36)");
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'PR', 5, 30)");
    // A discount of the kind the forms leave out.
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (2, 11, 'ES', 1, 9)");
    // Each letter fills one slice of this form: 122 + 122 + 6 = 250. The letter changes exactly
    // where a row should break, so a wrong width shows up as mixed letters in a row.
    const QString observacao = QString(122, u'A') + QString(122, u'B') + QStringLiteral("CCCCCC");
    sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 1").arg(observacao));
    seleciona({1});
    layouts::ImprimeNotaDevolucaoMonteivaMorvale(nullptr, &rd);
    EXPECT_EQ(sink.setupCount, 1);
    // The company is taken from the form called, so the run must not open any dialog.
    EXPECT_EQ(contexto.dialogos, 0);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& folha = jobs[0]->job.pages[0];
    // This sheet is longer than the general Monteiva form's: 96 rows of 150 columns against 86 of
    // 160.
    EXPECT_EQ(folha.lines, 96);
    EXPECT_EQ(folha.columns, 150);
    EXPECT_EQ(folha.lpp, Oito);
    EXPECT_EQ(folha.pitch, S20cpp);

    PaginaEsperada p(96);
    // The place of the "XX" mark is peculiar to each form. TheCurrentReturnsCompanyChoosesTheForm
    // relies on it and knows this one as "3,100".
    p.em(3, 100, "XX").em(3, 120, "004801", expandido);
    p.em(8, 5, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(8, 48, "1202");
    p.em(11, 5, "11 - MERCADO CENTRAL").em(11, 92, "11.222.333/0001-81").em(11, 123, "14/12/2026");
    p.em(13, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 104, "01001-000").em(13, 123, "15/12/2026");
    p.em(15, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 83, "SP").em(15, 92, "110042490114").em(15, 123, "08:30:12");
    // The blanks belong to the aligned cells: "    101" is seven wide from column 6 and ends on
    // column 12.
    p.em(22, 6, "    101").em(22, 16, "PICANHA BOVINA RESFRIADA").em(22, 68, "    002").em(22, 78, "000").em(22, 82, "KG");
    p.em(22, 91, "100,000").em(22, 104, "     10,00").em(22, 122, "  1.000,00").em(22, 134, "12,0");
    p.em(23, 6, "    202").em(23, 16, "HAMBURGUER BOVINO CX").em(23, 68, "    005").em(23, 78, "000").em(23, 82, "CX");
    p.em(23, 91, " 25,000").em(23, 104, "     20,00").em(23, 122, "    100,00").em(23, 134, "12,0");
    // Only the 'PR' discount is expected; the 'ES' one takes no row. Row 25 then stays blank
    // before the observations.
    p.em(24, 16, "DESCONTO PROMOCIONAL.....:  5.00%").em(24, 122, "     30,00");
    p.em(26, 16, QString(122, u'A')).em(27, 16, QString(122, u'B')).em(28, 16, "CCCCCC");
    // Base and tax of the ordinary tax, then base and tax of the substitution tax, each pair from
    // its own row of tributacao_entrada.
    p.em(43, 21, "1.100,00").em(43, 46, "132,00").em(43, 75, "200,00").em(43, 101, "36,00").em(43, 126, "1.500,00");
    p.em(45, 21, "45,50").em(45, 46, "0,00").em(45, 75, "12,25").em(45, 101, "0,00").em(45, 126, "1.545,50");
    p.em(48, 5, "TRANSPORTES RAPIDO LTDA").em(48, 89, "1").em(48, 92, "ABC1234", comp12).em(48, 120, "22333444000155");
    p.em(50, 5, "AV B 200").em(50, 74, "CAMPINAS").em(50, 102, "SP").em(50, 120, "123456789");
    p.em(52, 11, "7").em(52, 32, "CAIXAS").em(52, 100, "  310,500").em(52, 120, "  300,000");
    // Title on 55, invoices 5011 to 5015 on 56 to 60. 5016 and 5017 are tied to the return but are
    // left out.
    referencias(p, 55, 5, 5);
    p.em(66, 118, "004801", expandido);
    // The second list repeats code, description, weight, price and total of the two products only.
    // The volumes, unit and tax rate of the first list are not repeated.
    p.em(72, 9, "    101").em(72, 17, "PICANHA BOVINA RESFRIADA").em(72, 101, "100,000").em(72, 108, "     10,00");
    p.em(72, 122, "  1.000,00");
    p.em(73, 9, "    202").em(73, 17, "HAMBURGUER BOVINO CX").em(73, 101, " 25,000").em(73, 108, "     20,00");
    p.em(73, 122, "    100,00");
    confere(folha, p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
    // Printing moves the company's counter on to the number of the return just printed. The
    // Casteno test shows the same counter left at 4711.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4801");
}

// Company 5: a person's number, no substitution tax ("0,00" on row 39), seven referenced
// invoices of nine places; a printed return keeps its row and the counter as they were.
TEST_F(MonteivaDevolucao, CastenoPrintsSevenReferencedInvoicesAndLeavesAPrintedReturnAlone)
{
    maisNotas();
    // Applies to every customer; the type decides how the number is punctuated on the form.
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'");
    // Status "I" is the one printing itself leaves, so this return enters the run as already
    // printed.
    devolucao(2, 4802, "I");
    // Written by hand because the run is not expected to store the number of a printed return. The
    // check at the end compares against this value.
    sql("UPDATE talvo_ven.devolucao_cliente SET numero_nota_entrada = 4802 WHERE id_devolucao_cliente = 2");
    for (int n = 12; n <= 17; ++n)
        notaReferenciada(2, n);
    item(2, 11, 1, 2, 100, 10);
    // No substitution tax row is added here, and the form must print zeros in those cells instead
    // of leaving them blank.
    icms(2, 1000, 120);
    seleciona({2});
    layouts::ImprimeNotaDevolucaoMonteivaCasteno(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 150);

    PaginaEsperada p(96);
    p.em(2, 85, "XX").em(2, 120, "004802", expandido);
    p.em(7, 5, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(7, 47, "1202");
    // On this form the left column sits one row above the cells to its right: the name on row 10,
    // number and date on row 11. The address, city and carrier rows are staggered in the same way.
    p.em(10, 5, "11 - MERCADO CENTRAL").em(11, 88, "123.456.789-01").em(11, 123, "14/12/2026");
    p.em(12, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 103, "01001-000").em(13, 123, "15/12/2026");
    p.em(14, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 81, "SP").em(15, 92, "110042490114").em(15, 123, "08:30:12");
    p.em(21, 6, "    101").em(21, 16, "PICANHA BOVINA RESFRIADA").em(21, 72, "    002").em(21, 83, "000").em(21, 87, "KG");
    p.em(21, 91, "100,000").em(21, 100, "     10,00").em(21, 118, "  1.000,00").em(21, 133, "12,0");
    // The base and tax given to icms, then 0,00 twice for the missing substitution tax.
    p.em(39, 21, "1.000,00").em(39, 46, "120,00").em(39, 75, "0,00").em(39, 101, "0,00").em(39, 126, "1.500,00");
    p.em(41, 21, "45,50").em(41, 46, "0,00").em(41, 75, "12,25").em(41, 101, "0,00").em(41, 126, "1.545,50");
    p.em(44, 5, "TRANSPORTES RAPIDO LTDA").em(45, 89, "1").em(45, 91, "ABC1234", comp12).em(45, 120, "22333444000155");
    p.em(46, 5, "AV B 200").em(47, 74, "CAMPINAS").em(47, 102, "SP").em(47, 120, "123456789");
    p.em(48, 11, "2").em(48, 32, "CAIXAS").em(49, 100, "  310,500").em(49, 120, "  300,000");
    // All seven invoices fit, on rows 52 to 58, so 5016 and 5017 appear here though the Morvale
    // form drops them.
    referencias(p, 51, 5, 7);
    p.em(66, 118, "004802", expandido);
    confere(jobs[0]->job.pages[0], p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 2"),
              "I|4802");
    // The counter keeps its starting value. Were it moved, it would read 4802.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
}

// The general form: classification column, a granted discount without value, a note
// observation in 141-character slices and six of seven referenced invoices.
TEST_F(MonteivaDevolucao, MonteivaPrintsSixReferencedInvoicesAndTheClassification)
{
    maisNotas();
    devolucao(3, 4803);
    // Seven references with devolucao's own; the form stops after the sixth, 5016.
    for (int n = 12; n <= 17; ++n)
        notaReferenciada(3, n);
    // The two products come back from different invoices, 11 and 12, and must still appear
    // together in one list.
    item(3, 11, 1, 2, 100, 10);
    item(3, 12, 2, 5, 25, 20);
    icms(3, 1100, 132);
    // The discount belongs to invoice 12, so discounts are gathered from each invoice the return
    // goes back to. With a value of 0 only the text is printed.
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 12, 'CO', 2.5, 0)");
    // The slice here is 141 characters. The letters fill it to the last place and "FIM" must fall
    // alone on the next row.
    sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 3")
            .arg(QString(141, u'O') + QStringLiteral("FIM")));
    seleciona({3});
    // This entry looks at the company of the current return before it prints. Return 3 goes back
    // to invoices of company 1, neither 4 nor 5, so the general form is kept.
    contexto.corrente = 3;
    layouts::ImprimeNotaDevolucaoMonteiva(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 86);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 160);

    PaginaEsperada p(86);
    p.em(4, 117, "004803", expandido).em(6, 116, "XX");
    // The description is printed condensed, unlike on the Morvale and Casteno forms, and its code
    // follows at column 51.
    p.em(12, 1, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(12, 51, "1202");
    p.em(16, 1, "11 - MERCADO CENTRAL").em(16, 96, "11.222.333/0001-81").em(16, 140, "14/12/2026");
    p.em(19, 1, "RUA A 10").em(19, 83, "CENTRO").em(19, 112, "01001-000").em(19, 140, "15/12/2026");
    p.em(21, 1, "SAO PAULO").em(21, 61, "1133334444").em(21, 89, "SP").em(21, 96, "110042490114").em(21, 140, "08:30:12");
    // The four-digit classification at column 69 stands between the volumes and the tax situation.
    // The other two forms have no such column.
    p.em(33, 1, "    101").em(33, 11, "PICANHA BOVINA RESFRIADA").em(33, 60, "    002").em(33, 69, "0201").em(33, 76, "000");
    p.em(33, 84, "KG").em(33, 97, "100,000").em(33, 113, "     10,00").em(33, 135, "  1.000,00").em(33, 148, "12,0");
    p.em(34, 1, "    202").em(34, 11, "HAMBURGUER BOVINO CX").em(34, 60, "    005").em(34, 69, "1602").em(34, 76, "000");
    p.em(34, 84, "CX").em(34, 97, " 25,000").em(34, 113, "     20,00").em(34, 135, "    100,00").em(34, 148, "12,0");
    p.em(35, 11, "DESCONTO CONCEDIDO.......:  2.50%");
    // Row 36 stays blank between the discount and the first slice.
    p.em(37, 11, QString(141, u'O')).em(38, 11, "FIM");
    p.em(56, 19, "1.100,00").em(56, 50, "132,00").em(56, 85, "0,00").em(56, 115, "0,00").em(56, 145, "1.500,00");
    p.em(59, 19, "45,50").em(59, 54, "0,00").em(59, 85, "12,25").em(59, 115, "0,00").em(59, 145, "1.545,50");
    p.em(63, 2, "TRANSPORTES RAPIDO LTDA").em(63, 95, "1").em(63, 100, "ABC1234", comp12).em(63, 126, "22333444000155");
    p.em(65, 2, "AV B 200").em(65, 90, "CAMPINAS").em(65, 120, "SP").em(65, 126, "123456789");
    p.em(68, 11, "7").em(68, 20, "CAIXAS").em(68, 120, "  310,500").em(68, 146, "  300,000");
    // Title on row 72, the six invoices on rows 73 to 78.
    referencias(p, 72, 2, 6);
    confere(jobs[0]->job.pages[0], p);
}

// Twenty counted lines print; a twenty-first (here a note observation slice) stops the
// run with the message: the earlier return of the run keeps its update and its page, the
// stopped one neither.
TEST_F(MonteivaDevolucao, TwentyLinesPrintATwentyFirstStopsTheRun)
{
    // The three entries share one signature, so a single body can check the same limit for each
    // form.
    const struct {
        void (*imprime)(void*, void*);
        const char* forma;
    } casos[] = {{layouts::ImprimeNotaDevolucaoMonteivaMorvale, "Morvale"},
                 {layouts::ImprimeNotaDevolucaoMonteivaCasteno, "Casteno"},
                 {layouts::ImprimeNotaDevolucaoMonteiva, "Monteiva"}};
    devolucao(1, 4801);
    // Return 1 stays under the limit and must be printed and updated before return 2 stops the
    // run.
    for (int i = 0; i < 19; ++i)
        item(1, 11, 1, 1, 10, 10);
    devolucao(2, 4802);
    for (int i = 0; i < 20; ++i)
        item(2, 11, 1, 1, 10, 10);
    // One more counted row on top of the twenty products makes return 2 the one that goes over.
    sql("UPDATE talvo_mat.nota_entrada SET observacoes = 'VOLTOU' WHERE sequencial_nota_entrada = 2");
    // Return 1 has to come before the one that stops. In the opposite order there would be no
    // earlier page whose survival could be checked.
    seleciona({1, 2});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        // The previous form left return 1 as printed. Without the reset its "I" below could be a
        // leftover and prove nothing about the form under test.
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL");
        sink.deliveries.clear();
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The run ends with the silent abort after the message is answered, not with an ordinary
        // return, even though one page was good.
        EXPECT_THROW(c.imprime(nullptr, &rd), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_FALSE(rd.jobOpen());
        // The abort still delivers the job, holding the page of return 1 alone.
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(trabalhos()[0]->job.pages.size(), 1u);
        // The update is made per return: 1 has its new status, 2 is untouched. rows separates
        // records with ";".
        EXPECT_EQ(rows("SELECT id_devolucao_cliente, situacao FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
                  "1|I;2|A");
    }
}

// Which form prints: the "XX" mark's place on the first page of the job.
QString forma(const Page& pagina)
{
    // Searches from the top and takes the first hit. Indexes start at 0 and the forms count from
    // 1, so index 2 and 99 give "3,100". A page without the mark gives an empty text, which
    // matches none of the forms.
    const QStringList linhas = pageLines(pagina);
    for (int i = 0; i < linhas.size(); ++i)
        if (const qsizetype c = linhas[i].indexOf(QStringLiteral("XX")); c >= 0)
            return QStringLiteral("%1,%2").arg(i + 1).arg(c + 1);
    return {};
}

// The window's current return decides: companies 4 and 5 go to their plants' forms for
// the whole selection (the general forms then stop silently, the continuous entry
// returns), any other company, none, and a company query that fails (with its warning
// where the form shows one) print on the entry's own form; Monteiva passes the failure on.
TEST_F(MonteivaDevolucao, TheCurrentReturnsCompanyChoosesTheForm)
{
    // Row and column of the mark, the same places the golden pages give it in "XX" cells. They
    // must differ between forms, or the test could not tell them apart.
    const QString morvale = "3,100", casteno = "2,85", monteiva = "6,116", praxedo = "3,112", ruvel = "2,115";
    // Retorna is a normal end, Aborta the silent abort after another form has printed, Falha an
    // error that reaches the caller before anything is printed.
    enum Fim { Retorna, Aborta, Falha };
    // An empty company stands for a current return that goes back to no invoice. aviso tells
    // whether the warning must appear, and its absence is checked just as strictly.
    const struct {
        void (*imprime)(void*, void*);
        const char* empresa; // of the current return's invoice; "X": reading the current return fails
        QString forma;
        Fim fim;
        bool aviso;
    } casos[] = {
        {layouts::ImprimeNotaDevolucaoMonteivaContinuo, "4", morvale, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaContinuo, "5", casteno, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaContinuo, "7", casteno, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaContinuo, "", casteno, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaContinuo, "X", casteno, Retorna, true},
        {layouts::ImprimeNotaDevolucaoMonteiva, "4", morvale, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteiva, "5", casteno, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteiva, "7", monteiva, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteiva, "", monteiva, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteiva, "X", {}, Falha, false},
        {layouts::ImprimeNotaDevolucaoMonteivaPraxedo, "4", morvale, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteivaPraxedo, "5", casteno, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteivaPraxedo, "7", praxedo, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaPraxedo, "X", praxedo, Retorna, true},
        {layouts::ImprimeNotaDevolucaoMonteivaRuvel, "4", morvale, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteivaRuvel, "5", casteno, Aborta, false},
        {layouts::ImprimeNotaDevolucaoMonteivaRuvel, "", ruvel, Retorna, false},
        {layouts::ImprimeNotaDevolucaoMonteivaRuvel, "X", ruvel, Retorna, true},
    };
    // Return 1 is current; return 2 of company 1 is printed with it. Return 3 has no
    // returned invoice.
    sql("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, serie, "
        "situacao, sequencial_categoria_pedido, data_emissao) VALUES (21, 5021, 1, 4, '1', 'I', 1, DATE '2026-11-22')");
    // The link made by devolucao is replaced by one to invoice 21. Changing the company of 21 then
    // affects return 1 alone, while return 2 goes on pointing to invoice 11 of company 1.
    devolucao(1, 4801);
    sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
    notaReferenciada(1, 21);
    // Being of company 1, this return would not by itself lead to the plants' forms. Its page
    // therefore shows that the current return decides for the whole selection.
    devolucao(2, 4802);
    item(2, 11, 1, 2, 100, 10);
    devolucao(3, 4803);
    sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 3");
    // Return 3 is never selected; it only serves as the current return without an invoice.
    seleciona({1, 2});
    // The returns are not reset between cases, so after the first printing they enter as printed.
    // That does not matter here, as a printed return prints again.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.forma.toStdString() << " company " << c.empresa);
        sink.deliveries.clear();
        // "X" also takes return 1: the return exists, but reading it is made to fail.
        contexto.corrente = *c.empresa ? 1 : 3;
        contexto.falhaCorrente = QLatin1String(c.empresa) == u"X";
        // Skipped for "" and "X", which are not company codes and must not reach the table.
        if (*c.empresa && !contexto.falhaCorrente)
            sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = '%1' WHERE sequencial_nota_saida = 21")
                    .arg(QLatin1String(c.empresa)));
        ui::testing::ScriptedAnswerer respostas;
        // An answer is queued only where a message is expected; the count after the run shows that
        // no other came up.
        if (c.aviso)
            respostas.answerMessage(ui::mrOk);
        switch (c.fim) {
        case Retorna:
            c.imprime(nullptr, &rd);
            break;
        case Aborta:
            EXPECT_THROW(c.imprime(nullptr, &rd), ui::SilentAbort);
            break;
        case Falha:
            // Any exception but the silent abort passes. A silent abort is caught inside, reported
            // as a failure of its own, and then also leaves the outer check without an exception.
            EXPECT_ANY_THROW(
                try { c.imprime(nullptr, &rd); } catch (const ui::SilentAbort&) { ADD_FAILURE() << "silent abort"; });
            // The failure comes before the form starts: no job and no printer set-up. The second
            // check depends on the reset that ends each printed case.
            EXPECT_TRUE(trabalhos().empty());
            EXPECT_EQ(sink.setupCount, 0);
            continue;
        }
        ASSERT_EQ(respostas.messages().size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(respostas.messages()[0].text, "Nota Fiscal não encontrada para impressão.");
            EXPECT_EQ(respostas.messages()[0].caption, ".:: Advertência ::.");
            EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
        }
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        // Both returns share one job, a page each, also where the entry handed over to a plant's
        // form.
        ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
        EXPECT_EQ(forma(jobs[0]->job.pages[0]), c.forma);
        EXPECT_EQ(forma(jobs[0]->job.pages[1]), c.forma);
        // Cleared for the case that expects no set-up at all, since the earlier cases do set up
        // the printer.
        sink.setupCount = 0;
    }
}

} // namespace
} // namespace talvo::test
