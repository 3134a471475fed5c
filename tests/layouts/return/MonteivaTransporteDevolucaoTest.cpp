// The Monteiva Praxedo and Ruvel return forms carried over to a second page, against
// golden pages written from the forms' rows and columns: the carry lines, the asterisks
// of the page left, the header again, the last-row rule with the note's observations.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Praxedo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Ruvel.h"
#include "platform/oracle/Engine.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Pads on the left as the aligned cells do: "202" in 7 columns gets four blanks in front. A text
// wider than the cell comes back whole, not cut.
QString direita(const QString& texto, int largura)
{
    return texto.rightJustified(largura, u' ');
}

// Every test prints return 1 and only adds rows, discounts or observations to it. The static
// helpers hold the parts a carried return repeats: the header on each page, asterisks on the page
// left, the closing on the last.
class MonteivaTransporte : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        DevolucaoFixture::SetUp();
        db->connection().session().fixedNow = QDateTime(QDate(2026, 12, 15), QTime(8, 30, 12));
        devolucao(1, 4801);
        // These fixed amounts are what the closing rows print, whatever the number of boxes: the
        // tests with 20 and 25 boxes also expect 240,00 and 28,80.
        icms(1, 240, 28.8);
        // Return 1 goes back to an invoice of company 1, so the entries stay on their own form and
        // do not hand over to that of company 4 or 5.
        contexto.corrente = 1;
        seleciona({1});
    }
    // Product 2 at 10,00: one box of one kilogram.
    void caixas(int quantas)
    {
        // Equal items are not merged: each call gives one printed row worth 10,00. A carried total
        // is therefore ten times the number of products on the page.
        for (int i = 0; i < quantas; ++i)
            item(1, 11, 2, 1, 1, 10);
    }

    // Goes on every page, the second included. The number is printed twice, on row 1 and again
    // near the foot on row 81.
    static void cabecalhoPraxedo(PaginaEsperada& p)
    {
        p.em(1, 147, "004801", expandido).em(3, 112, "XX");
        p.em(9, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp20).em(9, 48, "1202");
        p.em(13, 3, "11 - MERCADO CENTRAL").em(13, 104, "11.222.333/0001-81").em(13, 150, "14/12/2026");
        p.em(16, 3, "RUA A 10").em(16, 90, "CENTRO").em(16, 119, "01001-000").em(16, 150, "15/12/2026");
        p.em(19, 3, "SAO PAULO").em(19, 66, "1133334444").em(19, 95, "SP").em(19, 103, "110042490114");
        p.em(19, 150, "08:30:12");
        p.em(81, 147, "004801", expandido);
    }
    // One box at the given row, with the aligned cells padded to full width: the total starts at
    // column 110 and ends on 119.
    static void caixaPraxedo(PaginaEsperada& p, int l)
    {
        p.em(l, 1, direita("202", 7)).em(l, 10, "HAMBURGUER BOVINO CX").em(l, 53, direita("001", 8)).em(l, 64, "1602");
        p.em(l, 70, "000").em(l, 75, "CX").em(l, 79, direita("1,000", 10)).em(l, 88, direita("10,00", 10));
        p.em(l, 110, direita("10,00", 10)).em(l, 132, "12,0");
    }
    // Covers the totals and carrier cells of a page that is continued, so no figure is printed
    // before the last one.
    static void asteriscosPraxedo(PaginaEsperada& p)
    {
        const QString a = QStringLiteral("********");
        // The first cell starts at 18 on this row and at 19 on row 56, hence the two separate
        // column lists.
        for (int c : {18, 45, 80, 110, 145})
            p.em(53, c, a);
        for (int c : {19, 45, 80, 110, 145})
            p.em(56, c, a);
        // Narrow cells get fewer asterisks: one for the single-character cell at 92, two for the
        // state at 119.
        p.em(60, 2, a).em(60, 92, "*").em(60, 98, a).em(60, 133, a);
        p.em(62, 3, a).em(62, 80, a).em(62, 119, "**").em(62, 133, a);
        for (int c : {5, 23, 117, 145})
            p.em(65, c, a);
    }
    // Belongs to the last page only. volumes counts the boxes of the whole return, not those of
    // the page it stands on.
    static void fechamentoPraxedo(PaginaEsperada& p, const QString& volumes)
    {
        p.em(53, 18, "240,00").em(53, 45, "28,80").em(53, 80, "0,00").em(53, 110, "0,00").em(53, 145, "1.500,00");
        p.em(56, 19, "45,50").em(56, 45, "0,00").em(56, 80, "12,25").em(56, 110, "0,00").em(56, 145, "1.545,50");
        p.em(60, 3, "TRANSPORTES RAPIDO LTDA").em(60, 92, "1").em(60, 98, "ABC1234", comp12).em(60, 133, "22333444000155");
        p.em(62, 3, "AV B 200").em(62, 80, "CAMPINAS").em(62, 119, "SP").em(62, 133, "123456789");
        p.em(65, 11, volumes).em(65, 23, "CAIXAS").em(65, 117, "  310,500").em(65, 145, "  300,000");
        p.em(68, 3, "ENTRADA DEVOLUCAO REFERENTE A:").em(69, 3, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    }

    // The Ruvel header has its own rows, and its second number is on row 83 instead of 81.
    static void cabecalhoRuvel(PaginaEsperada& p)
    {
        p.em(2, 115, "XX").em(3, 147, "004801", expandido);
        p.em(9, 3, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(9, 55, "1202");
        p.em(12, 3, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 150, "14/12/2026");
        p.em(14, 3, "RUA A 10").em(14, 90, "CENTRO").em(14, 119, "01001-000").em(14, 150, "15/12/2026");
        p.em(16, 3, "SAO PAULO").em(16, 64, "1133334444").em(16, 93, "SP").em(16, 103, "110042490114");
        p.em(16, 150, "08:30:12");
        p.em(83, 147, "004801", expandido);
    }
    static void caixaRuvel(PaginaEsperada& p, int l)
    {
        p.em(l, 2, direita("202", 7)).em(l, 14, "HAMBURGUER BOVINO CX").em(l, 61, direita("001", 8)).em(l, 71, "1602");
        p.em(l, 79, "000").em(l, 89, "CX").em(l, 100, direita("1,000", 10)).em(l, 120, direita("10,00", 10));
        p.em(l, 140, direita("10,00", 10)).em(l, 153, "12,0");
    }
};

// 1 discount and 24 products: the discount sorts first by its description; the first
// page holds rows 28 to 51 and closes on row 52 with the 23 products' total (the
// discount is not carried); the second brings it on row 28 and holds the last product.
TEST_F(MonteivaTransporte, PraxedoCarriesTheTwentyFifthRowToASecondPage)
{
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'PR', 5, 30)");
    // 24 products and the discount make 25 rows, one more than the 24 a page holds.
    caixas(24);
    layouts::ImprimeNotaDevolucaoMonteivaPraxedo(nullptr, &rd);
    EXPECT_EQ(sink.setupCount, 1);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    for (const Page& pagina : jobs[0]->job.pages) {
        EXPECT_EQ(pagina.lines, 88);
        EXPECT_EQ(pagina.columns, 165);
        EXPECT_EQ(pagina.lpp, Oito);
    }

    PaginaEsperada p1(88);
    cabecalhoPraxedo(p1);
    // The discount's value has a cell of its own from column 135, apart from the product totals at
    // 110.
    p1.em(28, 10, "DESCONTO PROMOCIONAL.....:  5.00%").em(28, 135, direita("30,00", 10));
    // 23 products on rows 29 to 51, which with the discount above them fill the page's 24 rows.
    for (int l = 29; l <= 51; ++l)
        caixaPraxedo(p1, l);
    // 23 x 10,00 = 230,00. Taking in the discount of 30,00 would give 200,00 or 260,00 instead.
    p1.em(52, 10, "A TRANSPORTAR....           230,00");
    asteriscosPraxedo(p1);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(88);
    cabecalhoPraxedo(p2);
    // The carried total takes the first row, so the products of a continued page start one row
    // lower, on 29.
    p2.em(28, 10, "DE TRANSPORTE....           230,00");
    caixaPraxedo(p2, 29);
    // All 24 boxes are counted here although this page shows a single one.
    fechamentoPraxedo(p2, "24");
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
}

// 20 rows and a note observation of 700 characters (5 slices): the 20th row and the
// observations would pass the 24 lines, so they go to a new page together.
TEST_F(MonteivaTransporte, PraxedoMovesTheLastRowWithTheObservationsThatWouldNotFit)
{
    caixas(20);
    // 700 characters in slices of 141: four full ones, 4 x 141 = 564, and a rest of 136. The
    // change of letter marks where the fifth must begin.
    sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 1")
            .arg(QString(564, u'O') + QString(136, u'P')));
    layouts::ImprimeNotaDevolucaoMonteivaPraxedo(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);

    PaginaEsperada p1(88);
    cabecalhoPraxedo(p1);
    // 20 products + 5 slices = 25, over the 24 rows. The page therefore ends after the 19th
    // product on row 46, though there was room for the 20th.
    for (int l = 28; l <= 46; ++l)
        caixaPraxedo(p1, l);
    // The carry line follows the last row printed and is not tied to row 52. It brings 19 x 10,00
    // = 190,00.
    p1.em(47, 10, "A TRANSPORTAR....           190,00");
    asteriscosPraxedo(p1);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(88);
    cabecalhoPraxedo(p2);
    p2.em(28, 10, "DE TRANSPORTE....           190,00");
    caixaPraxedo(p2, 29);
    // The slices come directly under the moved product, with no blank row between, and fill rows
    // 30 to 34.
    p2.em(30, 10, QString(141, u'O')).em(31, 10, QString(141, u'O')).em(32, 10, QString(141, u'O'));
    p2.em(33, 10, QString(141, u'O')).em(34, 10, QString(136, u'P'));
    fechamentoPraxedo(p2, "20");
    confere(jobs[0]->job.pages[1], p2);
}

// The form's 25 lines less one: 24 rows from 27 to 50 and the carry line on 51, above
// the first totals row its asterisks fill; the form number after the volumes once, on
// the last page; ten referenced invoices all listed.
TEST_F(MonteivaTransporte, RuvelCarriesAboveTheTotalsAndListsTenReferencedInvoices)
{
    // Invoice 11 is tied by devolucao, 12 here, and 13 to 20 are created and tied in the loop: ten
    // in all.
    notaReferenciada(1, 12);
    for (int n = 13; n <= 20; ++n) {
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                           "codigo_empresa, serie, situacao, sequencial_categoria_pedido, data_emissao) VALUES (%1, %2, 1, 1, "
                           "'1', 'I', 1, DATE '2026-11-%1')")
                .arg(n)
                .arg(5000 + n));
        notaReferenciada(1, n);
    }
    // One box more than the 24 rows before the carry line, so the last one goes to the second
    // page.
    caixas(25);
    layouts::ImprimeNotaDevolucaoMonteivaRuvel(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 165);

    const QString a = QStringLiteral("********");
    PaginaEsperada p1(88);
    cabecalhoRuvel(p1);
    for (int l = 27; l <= 50; ++l)
        caixaRuvel(p1, l);
    // 24 x 10,00 = 240,00. The line starts at column 10, left of the descriptions at 14.
    p1.em(51, 10, "A TRANSPORTAR....           240,00");
    // On this form both totals rows have their cells in the same five columns, so one list serves
    // for both.
    for (int l : {52, 54})
        for (int c : {19, 50, 85, 115, 145})
            p1.em(l, c, a);
    p1.em(58, 3, a).em(58, 99, "*").em(58, 107, a).em(58, 133, a);
    p1.em(60, 3, a).em(60, 96, a).em(60, 126, "**").em(60, 133, a);
    // The volume and kind cells take five asterisks, the two weights eight.
    p1.em(62, 11, "*****").em(62, 23, "*****").em(62, 125, a).em(62, 149, a);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(88);
    cabecalhoRuvel(p2);
    p2.em(27, 10, "DE TRANSPORTE....           240,00");
    caixaRuvel(p2, 28);
    // This 240,00 is the tax base given to icms. It equals the carried total by coincidence; the
    // 25 boxes add up to 250,00.
    p2.em(52, 19, "240,00").em(52, 50, "28,80").em(52, 85, "0,00").em(52, 115, "0,00").em(52, 145, "1.500,00");
    p2.em(54, 19, "45,50").em(54, 50, "0,00").em(54, 85, "12,25").em(54, 115, "0,00").em(54, 145, "1.545,50");
    p2.em(58, 3, "TRANSPORTES RAPIDO LTDA").em(58, 99, "1").em(58, 107, "ABC1234", comp12).em(58, 133, "22333444000155");
    p2.em(60, 3, "AV B 200").em(60, 96, "CAMPINAS").em(60, 126, "SP").em(60, 133, "123456789");
    p2.em(62, 11, "25").em(62, 23, "CAIXAS").em(62, 125, "  310,500").em(62, 149, "  300,000");
    p2.em(64, 3, "ENTRADA DEVOLUCAO REFERENTE A:");
    p2.em(65, 3, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    p2.em(66, 3, "NOTA FISCAL Nro. 5012 EMITIDA EM: 21/11/2026");
    // Continues under 5012 on row 66: n = 13 falls on row 67 and n = 20 on row 74.
    for (int n = 13; n <= 20; ++n)
        p2.em(54 + n, 3, QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: %2/11/2026").arg(5000 + n).arg(n));
    // Shares row 69 with the reference to invoice 5015, far to its right. The list must not push
    // it down or overwrite it.
    p2.em(69, 108, "004801");
    confere(jobs[0]->job.pages[1], p2);
}

} // namespace
} // namespace talvo::test
