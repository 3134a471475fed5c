// The Brandoa return form against golden pages written from the form's rows and columns:
// 17 records a page, 16 once a carried total opens it, "Folha nn / T" and the stub on
// every page, the kinds of record and the carrier's number.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Brandoa.h"
#include "tests/support/PaginaEsperada.h"

#include <algorithm>
#include <vector>

namespace talvo::test {
namespace {

using namespace textprint;

// Pads on the left, as numeric cells are expected: direita("202", 7) is four blanks and 202. A
// text longer than the width is kept whole, not cut.
QString direita(const QString& texto, int largura)
{
    return texto.rightJustified(largura, u' ');
}

// The expected pages are put together from the static helpers: heading, one row per record, then
// the foot. The foot comes in two forms, continuacao for a page with another after it and
// fechamento for the last. continuacao adds the stub itself; after fechamento the test has to add
// the sheet label and canhoto.
class BrandoaDevolucao : public DevolucaoFixture {
protected:
    void imprime() { layouts::ImprimeNotaDevolucaoBrandoa(nullptr, &rd); }
    // Replaces return 1 by a new one with the given number of equal box records, so a test can
    // print several sizes in turn. Rows are deleted from the items up to the return, and the entry
    // note and its taxes go too, since devolucao and icms insert them again.
    void novaDevolucao(int caixas)
    {
        sql("DELETE FROM talvo_ven.devolucao_cliente_item WHERE id_devolucao_cliente_nota = 111");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        devolucao(1, 4801);
        icms(1, 150, 18);
        // One box at 10,00, so a page's running total is ten times the records printed so far.
        for (int i = 0; i < caixas; ++i)
            item(1, 11, 2, 1, 1, 10);
        seleciona({1});
    }
    // Only the column of the emission date varies: 146 on a first page, 148 on the ones after it.
    // The rest of the heading is repeated unchanged on every sheet.
    static void cabecalho(PaginaEsperada& p, int colunaEmissao)
    {
        p.em(3, 119, "XX").em(3, 144, "004801", expandido);
        p.em(8, 1, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(8, 56, "1202");
        p.em(11, 1, "11 - MERCADO CENTRAL").em(11, 104, "11.222.333/0001-81").em(11, colunaEmissao, "14/12/2026");
        p.em(13, 1, "RUA A 10").em(13, 80, "CENTRO").em(13, 124, "01001-000").em(13, 146, "15/12/2026");
        p.em(15, 1, "SAO PAULO").em(15, 66, "1133334444").em(15, 97, "SP").em(15, 106, "110042490114");
    }
    // The row of one record made by novaDevolucao: a product sold by the unit, with the count at
    // column 94 and 1 x 10,00 as its value.
    static void caixa(PaginaEsperada& p, int l)
    {
        p.em(l, 2, direita("202", 7)).em(l, 14, "HAMBURGUER BOVINO CX").em(l, 55, direita("1,000", 12)).em(l, 77, "000");
        p.em(l, 85, "CX").em(l, 94, direita("001", 7)).em(l, 106, direita("10,00", 10)).em(l, 126, direita("10,00", 10));
        p.em(l, 140, "12,0");
    }
    // Foot of a page that is not the last: asterisks stand where the closing page has amounts,
    // carrier and volumes, so that those figures appear on one sheet only.
    static void continuacao(PaginaEsperada& p, const char* folha)
    {
        p.em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        // The same two rows and five columns in which fechamento expects the tax and total
        // amounts.
        for (int l : {42, 44})
            for (int c : {12, 44, 80, 110, 138})
                p.em(l, c, "******");
        p.em(47, 2, "****************").em(47, 94, "**").em(47, 102, "********").em(47, 128, "********");
        p.em(49, 2, "****************").em(49, 82, "****************").em(49, 120, "***").em(49, 128, "*********");
        p.em(51, 5, "***").em(51, 20, "*****").em(51, 116, "*******").em(51, 142, "*******");
        p.em(59, 2, folha);
        canhoto(p);
    }
    // Closing cells of the last page. The amounts do not follow from the records, being the same
    // for 18 and for 34 of them; the base 150,00 and tax 18,00 are those given to icms. Only the
    // volumes vary: they are the sum of the item quantities.
    static void fechamento(PaginaEsperada& p, const char* volumes)
    {
        p.em(42, 12, "150,00").em(42, 44, "18,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
        p.em(44, 12, "45,50").em(44, 44, "0,00").em(44, 80, "12,25").em(44, 110, "0,00").em(44, 138, "1.545,50");
        p.em(47, 1, "TRANSPORTES RAPIDO LTDA").em(47, 94, "1").em(47, 102, "ABC1234", comp12).em(47, 128, "22.333.444/0001-55");
        p.em(49, 1, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
        p.em(51, 5, volumes).em(51, 20, "CAIXAS").em(51, 116, "310,50").em(51, 142, "300,00");
        p.em(54, 23, "ENTRADA DEVOLUCAO REFERENTE A:").em(55, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    }
    // The total value is printed on the stub of continued pages as well, although their amount
    // cells hold asterisks.
    static void canhoto(PaginaEsperada& p)
    {
        p.em(63, 40, "Cliente: 11 - MERCADO CENTRAL").em(63, 105, "Valor Total: 1.545,50").em(63, 144, "004801", expandido);
    }
};

// 18 records: the first page holds 17 on rows 19 to 35 and closes on row 36 with their
// total, the continued-page cells, "Folha 01 / 02 - Continua..." and the stub; the second
// has the emission date at column 148, the total brought on row 19 and the 18th record
// on row 20, then the closing cells. Each page is as wide as its furthest cell.
TEST_F(BrandoaDevolucao, EighteenRecordsTakeTwoPages)
{
    devolucao(1, 4801);
    icms(1, 150, 18);
    // A record by weight, 100 at 10,00, placed first so that the carried total is not just a
    // multiple of ten boxes.
    item(1, 11, 1, 2, 100, 10);
    for (int i = 0; i < 17; ++i)
        item(1, 11, 2, 1, 1, 10);
    seleciona({1});
    imprime();
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_EQ(sink.setupCount, 0);
    const auto jobs = trabalhos();
    // The checks on sizes are ASSERTs because the lines after them index into the jobs and pages.
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 66);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S20cpp);
    EXPECT_EQ(jobs[0]->job.pages[0].lpp, Seis);
    // The date of ten characters at column 146 ends at 155; on the second page it starts at 148
    // and ends at 157.
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 155);
    EXPECT_EQ(jobs[0]->job.pages[1].columns, 157);

    PaginaEsperada p1(66);
    cabecalho(p1, 146);
    // For a product by the kilogram the weight stands at both 55 and 91, and the value comes from
    // it: 100,000 x 10,00 = 1.000,00, with the quantity 2 not entering.
    p1.em(19, 2, direita("101", 7)).em(19, 14, "PICANHA BOVINA RESFRIADA - 002").em(19, 55, direita("100,000", 12));
    p1.em(19, 77, "000").em(19, 85, "KG").em(19, 91, direita("100,000", 12)).em(19, 106, direita("10,00", 10));
    p1.em(19, 126, direita("1.000,00", 10)).em(19, 140, "12,0");
    for (int l = 20; l <= 35; ++l)
        caixa(p1, l);
    // One record of 1.000,00 and sixteen of 10,00, on rows 19 to 35, make 1.160,00.
    p1.em(36, 28, "A TRANSPORTAR....    1.160,00");
    continuacao(p1, "Folha 01 / 02 - Continua...");
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2, 148);
    p2.em(19, 10, "DE TRANSPORTE .....  1.160,00");
    caixa(p2, 20);
    // Volumes count quantities, not records: 2 of the first product and 17 boxes make 19, although
    // there are 18 records.
    fechamento(p2, "19");
    p2.em(59, 2, "Folha 02 / 02");
    canhoto(p2);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
}

// 34 records: 17, 16 after the carried total, and the last one on a third page, each
// page closing with its running total and its label.
TEST_F(BrandoaDevolucao, ThirtyFourRecordsTakeThreePages)
{
    novaDevolucao(34);
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 3u);
    PaginaEsperada p1(66);
    cabecalho(p1, 146);
    for (int l = 19; l <= 35; ++l)
        caixa(p1, l);
    // Seventeen records of 10,00.
    p1.em(36, 28, "A TRANSPORTAR....    170,00");
    continuacao(p1, "Folha 01 / 03 - Continua...");
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2, 148);
    p2.em(19, 10, "DE TRANSPORTE .....  170,00");
    for (int l = 20; l <= 35; ++l)
        caixa(p2, l);
    // The total runs on from the page before: 170,00 carried in and sixteen records of 10,00 give
    // 330,00.
    p2.em(36, 28, "A TRANSPORTAR....    330,00");
    continuacao(p2, "Folha 02 / 03 - Continua...");
    confere(jobs[0]->job.pages[1], p2);

    PaginaEsperada p3(66);
    cabecalho(p3, 148);
    // The carried total takes row 19 here too, so the only record left moves down to row 20.
    p3.em(19, 10, "DE TRANSPORTE .....  330,00");
    caixa(p3, 20);
    fechamento(p3, "34");
    p3.em(59, 2, "Folha 03 / 03");
    canhoto(p3);
    confere(jobs[0]->job.pages[2], p3);
}

// Records a page and the sheet labels: 17 one page without a label, 18 and 33 two pages
// (17 and 1, 17 and 16), 34 three ("Folha 01 / 03 - Continua..." to "Folha 03 / 03").
TEST_F(BrandoaDevolucao, TheRecordsOfEachPageAndTheirLabels)
{
    // The sizes lie on both sides of each page limit: 17 fills the first page and 18 opens a
    // second, 33 = 17 + 16 fills that one and 34 opens a third.
    const struct {
        int registros;
        std::vector<int> porPagina;
    } casos[] = {{17, {17}}, {18, {17, 1}}, {33, {17, 16}}, {34, {17, 16, 1}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.registros);
        // The jobs of the case before would otherwise still be there, and the check for exactly
        // one job would fail from the second case on.
        sink.deliveries.clear();
        novaDevolucao(c.registros);
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        // The list returned by trabalhos() is temporary, but its elements are pointers, so the
        // reference stays good until the deliveries are cleared for the next case.
        const auto& paginas = trabalhos()[0]->job.pages;
        ASSERT_EQ(paginas.size(), c.porPagina.size());
        const int total = int(paginas.size());
        for (int i = 0; i < total; ++i) {
            SCOPED_TRACE(i);
            const QStringList linhas = pageLines(paginas[size_t(i)]);
            // Each record prints its description on one line, so lines with that word count
            // records; the heading and the carried totals do not contain it.
            EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                                    [](const QString& l) { return l.contains(QStringLiteral("HAMBURGUER")); }),
                      c.porPagina[size_t(i)]);
            // The lines count from 0, so index 58 is row 59, where the label goes.
            const QString folha = linhas.value(58).trimmed();
            if (total == 1)
                EXPECT_EQ(folha, "");
            else if (i + 1 < total)
                EXPECT_EQ(folha.toStdString(), QStringLiteral("Folha %1 / %2 - Continua...")
                                                   .arg(i + 1, 2, 10, QChar('0'))
                                                   .arg(total, 2, 10, QChar('0'))
                                                   .toStdString());
            else
                EXPECT_EQ(folha.toStdString(), QStringLiteral("Folha %1 / %1").arg(total, 2, 10, QChar('0')).toStdString());
            // Index 62 is row 63, the stub, and mid(143, 6) starts at column 144.
            EXPECT_EQ(linhas.value(62).mid(143, 6), "004801");
        }
    }
}

// A product by the kilogram (weight twice, quantity after the description), one of
// another unit with quantity 0 (nothing at column 94), a discount at 14 and 126 that adds
// nothing, a person's number, 456 of a 500-character observation, four of five invoices,
// the stub's 60 characters.
TEST_F(BrandoaDevolucao, TheKindsOfRecordTheObservationAndTheStub)
{
    // n serves as key, as the end of the invoice number and as the day: 13 gives invoice 5013 of
    // 13/11/2026. Invoices 11 and 12 are not created here.
    for (int n = 13; n <= 15; ++n)
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                           "codigo_empresa, serie, situacao, sequencial_categoria_pedido, data_emissao) VALUES (%1, %2, 1, "
                           "1, '1', 'I', 1, DATE '2026-11-%1')")
                .arg(n)
                .arg(5000 + n));
    // Eleven digits with person type F are expected in the mask of a person, 123.456.789-01, in
    // place of the firm's number in cabecalho.
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'");
    // Long enough to be cut on the stub but not in the heading: "Cliente: 11 - " takes 14 of the
    // 60 characters, which leaves 46 for the name, up to the P of PAULISTA.
    sql("UPDATE talvo_ven.entidade SET nome = 'MERCADO CENTRAL DE ABASTECIMENTO DO INTERIOR PAULISTA' WHERE id_entidade = 1");
    devolucao(1, 4801);
    // With invoice 11 this makes five references. Four fit on rows 55 to 58; a fifth would fall on
    // row 59, the row of the sheet label.
    for (int n = 12; n <= 15; ++n)
        notaReferenciada(1, n);
    icms(1, 150, 18);
    item(1, 11, 1, 2, 100, 10);
    // The weight of 5 still prints at column 55, but a product by the unit takes its value from
    // the quantity, so 0 x 10,00 gives 0,00.
    item(1, 11, 2, 0, 5, 10);
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'CO', 2.5, 7)");
    // Three stretches of 152 characters, one letter each, fill rows 37 to 39 and make 456; the 44
    // Ds bring the text to 500 and must not appear. The letters show at once if a break is off by
    // one.
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 1")
            .arg(QString(152, u'A') + QString(152, u'B') + QString(152, u'C') + QString(44, u'D')));
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);

    PaginaEsperada p(66);
    p.em(3, 119, "XX").em(3, 144, "004801", expandido);
    p.em(8, 1, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(8, 56, "1202");
    p.em(11, 1, "11 - MERCADO CENTRAL DE ABASTECIMENTO DO INTERIOR PAULISTA").em(11, 104, "123.456.789-01");
    p.em(11, 146, "14/12/2026");
    p.em(13, 1, "RUA A 10").em(13, 80, "CENTRO").em(13, 124, "01001-000").em(13, 146, "15/12/2026");
    p.em(15, 1, "SAO PAULO").em(15, 66, "1133334444").em(15, 97, "SP").em(15, 106, "110042490114");
    p.em(19, 2, direita("101", 7)).em(19, 14, "PICANHA BOVINA RESFRIADA - 002").em(19, 55, direita("100,000", 12));
    p.em(19, 77, "000").em(19, 85, "KG").em(19, 91, direita("100,000", 12)).em(19, 106, direita("10,00", 10));
    p.em(19, 126, direita("1.000,00", 10)).em(19, 140, "12,0");
    p.em(20, 2, direita("202", 7)).em(20, 14, "HAMBURGUER BOVINO CX").em(20, 55, direita("5,000", 12)).em(20, 77, "000");
    p.em(20, 85, "CX").em(20, 106, direita("10,00", 10)).em(20, 126, direita("0,00", 10)).em(20, 140, "12,0");
    // The discount takes a row of its own after the records. The totals below are the same as in
    // the tests without it.
    p.em(21, 14, "DESCONTO CONCEDIDO.......:  2.50%").em(21, 126, direita("7,00", 10));
    p.em(37, 1, QString(152, u'A')).em(38, 1, QString(152, u'B')).em(39, 1, QString(152, u'C'));
    p.em(42, 12, "150,00").em(42, 44, "18,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
    p.em(44, 12, "45,50").em(44, 44, "0,00").em(44, 80, "12,25").em(44, 110, "0,00").em(44, 138, "1.545,50");
    p.em(47, 1, "TRANSPORTES RAPIDO LTDA").em(47, 94, "1").em(47, 102, "ABC1234", comp12).em(47, 128, "22.333.444/0001-55");
    p.em(49, 1, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
    // Quantities 2 and 0 add up to 2 volumes; the record with quantity 0 adds none.
    p.em(51, 5, "2").em(51, 20, "CAIXAS").em(51, 116, "310,50").em(51, 142, "300,00");
    p.em(54, 23, "ENTRADA DEVOLUCAO REFERENTE A:");
    p.em(55, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026").em(56, 23, "NOTA FISCAL Nro. 5012 EMITIDA EM: 21/11/2026");
    p.em(57, 23, "NOTA FISCAL Nro. 5013 EMITIDA EM: 13/11/2026").em(58, 23, "NOTA FISCAL Nro. 5014 EMITIDA EM: 14/11/2026");
    p.em(63, 40, "Cliente: 11 - MERCADO CENTRAL DE ABASTECIMENTO DO INTERIOR P");
    p.em(63, 105, "Valor Total: 1.545,50").em(63, 144, "004801", expandido);
    confere(jobs[0]->job.pages[0], p);
}

// The carrier's number: a firm's masked, a person's masked, "." and a number without
// digits as they are, no carrier "O PROPRIO" and nothing.
TEST_F(BrandoaDevolucao, TheCarriersNumber)
{
    // linha47 joins what is expected on row 47 as name|number, so a missing number shows as
    // nothing after the bar. Type E, neither firm nor person, leaves the eleven digits without a
    // mask.
    const struct {
        const char* cgc;
        const char* tipo;
        bool semTransportadora;
        const char* linha47;
    } casos[] = {
        {"22333444000155", "J", false, "TRANSPORTES RAPIDO LTDA|22.333.444/0001-55"},
        {"12345678901", "F", false, "TRANSPORTES RAPIDO LTDA|123.456.789-01"},
        {"12345678901", "E", false, "TRANSPORTES RAPIDO LTDA|12345678901"},
        {".", "J", false, "TRANSPORTES RAPIDO LTDA|."},
        {"ISENTO", "J", false, "TRANSPORTES RAPIDO LTDA|ISENTO"},
        {"", "J", true, "O PROPRIO|"},
    };
    // One return without items serves all cases. It is printed again each time, with only the data
    // of its carrier changed in between.
    devolucao(1, 4801);
    seleciona({1});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cgc);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_ven.transportadora SET cgc = '%1'").arg(QLatin1String(c.cgc)));
        // Entity 2 is the carrier's; entity 1 is the customer's.
        sql(QStringLiteral("UPDATE talvo_ven.entidade SET tipo_entidade = '%1' WHERE id_entidade = 2").arg(QLatin1String(c.tipo)));
        // Written in every case, so the link to carrier 5 does not depend on what the case before
        // had set. NULL leaves the note without a carrier.
        sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET sequencial_transportadora = %1 WHERE sequencial_nota_entrada = 1")
                .arg(c.semTransportadora ? QStringLiteral("NULL") : QStringLiteral("5")));
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        const QString linha = pageLines(trabalhos()[0]->job.pages[0]).value(46);
        // Columns 1 to 93 hold the name and those from 128 on the number. What lies between, the 1
        // at column 94 and the plate at 102, is left out of the comparison.
        EXPECT_EQ((linha.left(93).trimmed() + u'|' + linha.mid(127).trimmed()).toStdString(), c.linha47);
    }
}

} // namespace
} // namespace talvo::test
