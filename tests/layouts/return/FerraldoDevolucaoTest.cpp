// The Ferraldo return invoice against golden pages written from the form's rows and
// columns: 11 records a page carried over three pages, the shared row 37, the customer's
// name that widens the page, discounts, the SUFRAMA record, the tax observations and a
// foreign customer.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Ferraldo.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Checks the Ferraldo return form by building, cell by cell, the page it should print and
// comparing that with the pages of the print job. SetUp adds an order, operation and fiscal class
// rows to the base fixture's data; the static helpers write parts of the form into a
// PaginaEsperada. A test stores a return, selects it, calls imprime and hands the job's pages to
// confere. Helpers can touch the same cells, and a later write replaces an earlier one, so the
// order in which a test calls them is part of the expected result.
class FerraldoDevolucao : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        // The base must run first: the updates below change nota_saida and produto rows that this
        // list does not insert. The last one pairs product 1 with class 1 (0201) and product 2
        // with class 2 (1602).
        DevolucaoFixture::SetUp();
        for (const char* s : {
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "sequencial_categoria_pedido) VALUES (50, 5001, 1, 1, 1)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                 "VALUES (501, 50, 1)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                 "VALUES (502, 50, 2)",
                 "UPDATE talvo_mat.nota_saida SET sequencial_pedido = 50",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, "
                 "codigo_natureza_reversa) VALUES (5101, 'VENDA DE PRODUCAO', 'S', 1202)",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) "
                 "VALUES (1, '0201')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao) "
                 "VALUES (2, '1602')",
                 "UPDATE talvo_ven.produto SET id_classificacao_fiscal = sequencial_produto",
             })
            sql(QString::fromUtf8(s));
    }
    void imprime() { layouts::ImprimeNotaDevolucaoFerraldo(nullptr, &rd); }

    static void cabecalho(PaginaEsperada& p, const QString& razao, bool estrangeiro = false)
    {
        p.em(6, 61, "XX").em(6, 70, "004801", expandido);
        p.em(11, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(11, 28, "1.202", comp20);
        // A long name runs under the cells to its right, which are written after it and so replace
        // its characters from columns 53 and 73.
        p.em(14, 2, razao.left(94), comp17).em(14, 53, estrangeiro ? "00.000.000/0000-00" : "11.222.333/0001-81");
        p.em(14, 73, "14/12/2026");
    }
    static void endereco(PaginaEsperada& p)
    {
        p.em(16, 2, "RUA A 10", comp17).em(16, 49, "CENTRO", comp17).em(16, 62, "01001-000").em(16, 73, "15/12/2026");
        p.em(18, 2, "SAO PAULO").em(18, 38, "1133334444", comp17).em(18, 49, "SP").em(18, 53, "110042490114");
    }
    static void canhoto(PaginaEsperada& p, const QString& razao)
    {
        // The stub cuts the name at 60 characters, not 94, and its total has no thousands point:
        // 1545,50 here, 1.545,50 in row 49.
        p.em(69, 24, razao.left(60), comp17).em(69, 57, "   1545,50").em(69, 71, "004801", expandido);
    }
    static void continuacao(PaginaEsperada& p, const QString& folha)
    {
        const QString dez(10, u'*'), vinte(20, u'*');
        // The text has 56 characters, columns 8 to 63, the same span as a carry-out label with its
        // 43 dots. Written after such a line in row 37, it covers the label and leaves the total
        // aligned to column 74.
        p.em(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        // The asterisks fill the rows where fechamento puts totals, carrier and volumes, so a page
        // takes one helper or the other.
        for (int l : {47, 49})
            for (int c : {2, 20, 36, 50, 67})
                p.em(l, c, dez);
        p.em(52, 2, vinte).em(52, 53, dez).em(52, 63, "**").em(52, 67, dez);
        p.em(54, 2, vinte).em(54, 44, vinte).em(54, 63, "**").em(54, 67, dez);
        p.em(56, 2, "**");
        for (int c : {15, 33, 44, 57, 71})
            p.em(56, c, dez);
        p.em(65, 13, folha);
    }
    static void hamburguer(PaginaEsperada& p, int l, bool aliquota = true)
    {
        p.em(l, 2, "  202", comp12).em(l, 8, "HAMBURGUER BOVINO CX", comp12).em(l, 31, " 1202", comp12);
        p.em(l, 36, "1602", comp12).em(l, 40, "000", comp12).em(l, 44, "CX", comp12).em(l, 45, "       1,000", comp12);
        p.em(l, 55, "    10,00", comp12).em(l, 65, "     10,00", comp12);
        if (aliquota)
            p.em(l, 76, "12", comp12);
    }
    static void fechamento(PaginaEsperada& p, const QString& volumes)
    {
        // These totals come from the stored return, not from adding up the item rows: both tests
        // expect 1.500,00 with different items.
        p.ate(47, 12, "1.100,00").ate(47, 29, "132,00").ate(47, 79, "1.500,00");
        p.ate(49, 12, "45,50").ate(49, 45, "12,25").ate(49, 59, "0,00").ate(49, 79, "1.545,50");
        p.em(52, 2, "TRANSPORTES RAPIDO LTDA").em(52, 50, "1").em(52, 53, "ABC1234", comp12).em(52, 65, "22.333.444/0001-55");
        p.em(54, 2, "AV B 200").em(54, 44, "CAMPINAS").em(54, 63, "SP").em(54, 66, "123456789");
        p.em(56, 6, volumes).em(56, 19, "CAIXAS").ate(56, 79, "300,00");
        p.em(59, 2, "ENTRADA DEVOLUCAO REFERENTE A:").em(60, 2, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    }
};

// 23 records make three pages: 11 on the first, the carry-in line and 11 on the second,
// whose carry-out line shares row 37 with the authorisation text (the text wins its
// columns, the carried total stays), the carry-in line and the last record on the third.
TEST_F(FerraldoDevolucao, TwentyThreeRecordsAreCarriedOverThreePages)
{
    // With the "11 - " prefix the name has 5 + 16 + 80 = 101 characters, long enough to be cut
    // both in the heading (94) and in the stub (60).
    const QString nome = QStringLiteral("MERCADO CENTRAL ") + QString(80, u'X');
    sql(QStringLiteral("UPDATE talvo_ven.entidade SET nome = '%1' WHERE id_entidade = 1").arg(nome));
    const QString razao = QStringLiteral("11 - ") + nome;
    const QString observacao = QString(70, u'A') + QString(70, u'B') + QString(10, u'C');
    sql(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET observacao = '%1' WHERE sequencial_item_grupo_icms = 1")
            .arg(observacao));
    devolucao(1, 4801);
    icms(1, 1100, 132);
    item(1, 11, 1, 2, 100, 10);
    // One kilogram item, these 21 boxed ones and the discount below make the 23 records.
    for (int i = 0; i < 21; ++i)
        item(1, 11, 2, 1, 1, 10);
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'SF', 7, 15)");
    seleciona({1});
    imprime();
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_EQ(sink.setupCount, 1);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 3u);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 72);
    // The name starts in column 2 and keeps 94 characters, so it ends in column 95, which becomes
    // the page width.
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 95);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S10cpp);
    EXPECT_EQ(jobs[0]->job.pages[0].lpp, Seis);

    const QString pontos(43, u'.');
    PaginaEsperada p1(72);
    cabecalho(p1, razao);
    endereco(p1);
    // The product name is cut to 20 characters before the suffix; the boxed product's name has
    // exactly 20 and prints whole.
    p1.em(25, 2, "  101", comp12).em(25, 8, "PICANHA BOVINA RESFR - 002", comp12).em(25, 31, " 1202", comp12);
    p1.em(25, 36, "0201", comp12).em(25, 40, "000", comp12).em(25, 44, "KG", comp12).em(25, 45, "     100,000", comp12);
    p1.em(25, 55, "    10,00", comp12).em(25, 65, "  1.000,00", comp12).em(25, 76, "12", comp12);
    for (int l = 26; l <= 35; ++l)
        hamburguer(p1, l);
    // The carried amount is the sum so far: 100 x 10,00 plus ten items of 10,00 gives 1.100,00.
    // That it equals the ICMS base is a coincidence.
    p1.em(36, 8, "A TRANSPORTAR" + pontos).ate(36, 74, "1.100,00");
    continuacao(p1, "Folha 01 / 03 - Continua...");
    canhoto(p1, razao);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(72);
    cabecalho(p2, razao);
    endereco(p2);
    p2.em(25, 8, "DE TRANSPORTE" + pontos).ate(25, 74, "1.100,00");
    // The carry-in line takes row 25, so the 11 records move down one row and push the carry-out
    // line to row 37. Eleven more items of 10,00 bring it to 1.210,00.
    for (int l = 26; l <= 36; ++l)
        hamburguer(p2, l);
    p2.em(37, 8, "A TRANSPORTAR" + pontos).ate(37, 74, "1.210,00");
    // Must follow the carry-out line above, because in row 37 the authorisation text has to
    // replace the label.
    continuacao(p2, "Folha 02 / 03 - Continua...");
    canhoto(p2, razao);
    confere(jobs[0]->job.pages[1], p2);

    PaginaEsperada p3(72);
    cabecalho(p3, razao);
    endereco(p3);
    p3.em(25, 8, "DE TRANSPORTE" + pontos).ate(25, 74, "1.210,00");
    p3.em(26, 8, "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)", comp12).ate(26, 74, "15,00", comp12);
    // This 23 is the volume count, 2 from the first item plus 21 of one each, and not the number
    // of records.
    fechamento(p3, "23");
    p3.em(65, 13, "Folha 03 / 03");
    // The observation rows follow the one invoice: 70, 70 and 10 characters.
    p3.em(62, 2, QString(70, u'A'), comp17).em(63, 2, QString(70, u'B'), comp17).em(64, 2, QString(10, u'C'), comp17);
    canhoto(p3, razao);
    confere(jobs[0]->job.pages[2], p3);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
}

// A foreign SUFRAMA customer at a rural property: fixed texts for its numbers, its gross
// weight, the SUFRAMA record after the discount, no ICMS rate, and no observation when
// the products' total is the ICMS base.
TEST_F(FerraldoDevolucao, AForeignSuframaCustomerAtARuralProperty)
{
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'E', suframa = '123456789', "
        "data_validade_suframa = DATE '2027-01-01'");
    // The category is reached through the order that SetUp links to the invoice; order 50 names
    // category 1.
    sql("UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1");
    // A marker text: if the form printed the observation, the page comparison would fail on it.
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'NAO SAI'");
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, "
        "inscricao_produtor) VALUES (7, 'FAZENDA SANTA FE', 'RURAL', 'BAURU', '17000-000', 'SP', 'PR-9')");
    contexto.propriedade = 7;
    devolucao(1, 4801);
    // The base equals the products' total of 1.500,00, which suppresses the observation. The other
    // test has 1.100,00 against 1.500,00 and prints it.
    icms(1, 1500, 180);
    item(1, 11, 2, 1, 1, 10);
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'PR', 5, 30)");
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    PaginaEsperada p(72);
    cabecalho(p, QStringLiteral("11 - MERCADO CENTRAL"), true);
    p.em(16, 2, "FAZENDA SANTA FE", comp17).em(16, 49, "RURAL", comp17).em(16, 62, "17000-000").em(16, 73, "15/12/2026");
    // The property supplies the city and state but the phone stays the customer's. ISENTO takes
    // the place of the property's PR-9 because the customer is foreign.
    p.em(18, 2, "BAURU").em(18, 38, "1133334444", comp17).em(18, 49, "SP").em(18, 53, "ISENTO");
    hamburguer(p, 25, false);
    p.em(26, 8, "DESCONTO PROMOCIONAL.....:  5.00%", comp12).ate(26, 74, "30,00", comp12);
    p.em(27, 8, "Cod. Suframa: 123456789", comp12);
    fechamento(p, "1");
    // Replaces the base and tax that fechamento has just written, so it must come after it; the
    // new figures have the same width and leave nothing of the old ones behind.
    p.ate(47, 12, "1.500,00").ate(47, 29, "180,00").ate(56, 65, "310,50");
    p.em(69, 24, "11 - MERCADO CENTRAL", comp17).em(69, 57, "   1545,50").em(69, 71, "004801", expandido);
    confere(jobs[0]->job.pages[0], p);
}

} // namespace
} // namespace talvo::test
