// The Zoltara forms against golden pages written from their rows and columns: a grid of
// 137 columns at 17 characters per inch, invoices numbered and marked printed before
// their sheets, items carried over at 20 units.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Zoltara.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class Zoltara : public NotaSaidaFixture {
protected:
    // `itens` rows of product 101, a batch of 1 kg each, at 10,00.
    void notaZoltara(int seq, int numero, int itens, const char* situacao = "G")
    {
        nota(seq, numero, 1500, situacao);
        for (int i = 0; i < itens; ++i)
            item(seq, 1, 1, 10);
        sql(QStringLiteral("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_pedido, peso, "
                           "id_item_saida_produto) SELECT id_item_saida_produto, 50, 1, id_item_saida_produto "
                           "FROM talvo_ven.item_saida_produto WHERE sequencial_nota_saida = %1")
                .arg(seq));
        icms(seq, 1500, 180);
    }

    static void cabecalho(PaginaEsperada& p, const QString& n)
    {
        p.em(3, 104, "X").em(3, 130, n).em(8, 24, "VENDA DE PRODUCAO DO ESTA").em(8, 50, "5101");
        p.em(11, 24, "1- MERCADO CENTRAL LTDA").em(11, 101, "11.222.333/0001-81").em(11, 126, "14/12/2026");
        p.em(13, 24, "RUA A 10").em(13, 81, "CENTRO").em(13, 109, "01001-000").em(13, 126, "15/12/2026");
        p.em(15, 24, "SAO PAULO").em(15, 75, "1133334444").em(15, 92, "SP").em(15, 102, "110042490114");
    }

    static void produto(PaginaEsperada& p, int l, const QString& peso, const QString& total)
    {
        p.em(l, 24, "    101").em(l, 33, "PICANHA BOVINA RESFRIADA").em(l, 60, "  1").em(l, 65, "PC").em(l, 89, "000");
        p.em(l, 93, "KG").em(l, 95, peso).em(l, 107, "     10,00").em(l, 122, total).em(l, 133, "  12%");
    }

    static void comuns(PaginaEsperada& p, const QString& n)
    {
        p.em(50, 64, "DIVERSAS").em(50, 83, "5001").em(51, 55, "Ref. Pedido Nº ");
        p.em(53, 78, "CODIGO DO POSTO FISCAL: 0457").em(59, 78, "3-JOAO VENDAS").em(64, 124, n);
    }
};

// 21 rows: the first sheet carries after 20 units, the second brings the amount over.
TEST_F(Zoltara, TheFormIsWidenedAndItsItemsCarriedOverAtTwentyUnits)
{
    notaZoltara(1, 0, 21);
    titulo(1, 11, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 750);
    titulo(1, 12, QStringLiteral("5001-2"), QStringLiteral("2027-02-14"), 750);
    janela().clausula_in = QStringLiteral("1");
    layouts::ImprimeNotaSaidaZoltara(variavel());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& folha1 = jobs[0]->job.pages[0];
    EXPECT_EQ(folha1.columns, 137);
    EXPECT_EQ(folha1.lines, 68);
    EXPECT_EQ(folha1.pitch, S17cpp);
    EXPECT_EQ(folha1.lpp, Oito);

    PaginaEsperada p1(68), p2(68);
    cabecalho(p1, "4712");
    p1.em(16, 45, "Titulo : 4712-1  VENC : 14/01/2027 Valor : 750");
    for (int i = 0; i < 20; ++i)
        produto(p1, 19 + i, "    21,000", "     210,00");
    p1.em(39, 32, "A TRANSPORTAR....    4.200,00");
    for (int c : {24, 52, 72, 94, 115})
        p1.em(41, c, "******");
    for (int c : {24, 52, 94, 115})
        p1.em(43, c, "******");
    p1.em(46, 24, "****************").em(46, 95, "*******").em(46, 114, "********");
    p1.em(48, 24, "****************").em(48, 81, "*******").em(48, 114, "*********");
    p1.em(50, 30, "***").em(50, 46, "*****").em(50, 102, "*******").em(50, 119, "*******");
    comuns(p1, "4712");
    confere(folha1, p1);

    cabecalho(p2, "4712");
    p2.em(19, 32, "DE TRANSPORTE .....  4.200,00");
    produto(p2, 20, "    21,000", "     210,00");
    p2.em(41, 24, "       1.500,00").em(41, 41, "         180,00").em(41, 72, "           0,00");
    p2.em(41, 94, "           0,00").em(41, 105, "             1.500,00");
    p2.em(43, 24, "           0,00").em(43, 52, "0,00").em(43, 94, "0,00").em(43, 105, "             1.500,00");
    p2.em(46, 24, "TRANSPORTES RAPIDO LTDA").em(46, 91, "1").em(46, 95, "ABC1234").em(46, 109, "SP");
    p2.em(46, 114, "22333444000155");
    p2.em(48, 24, "AV B 200").em(48, 81, "CAMPINAS").em(48, 114, "123456789");
    p2.em(50, 30, "12").em(50, 46, "CAIXAS").em(50, 102, "  310,500").em(50, 119, "  300,000");
    comuns(p2, "4712");
    confere(jobs[0]->job.pages[1], p2);
}

// Counter at 4711: three new invoices print 4712 to 4714 and are marked printed before
// their sheets; one already printed keeps its number and is not written.
TEST_F(Zoltara, NewInvoicesAreNumberedAndMarkedBeforeTheirSheets)
{
    notaZoltara(1, 0, 1);
    notaZoltara(2, 1, 1);
    notaZoltara(3, 2, 1);
    notaZoltara(4, 3, 1, "I");
    sql("UPDATE talvo_mat.nota_saida SET serie = '9' WHERE sequencial_nota_saida <= 4");
    janela().clausula_in = QStringLiteral("4,3,2,1");
    layouts::ImprimeNotaSaidaZoltara(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 4u);
    QStringList numeros;
    for (const Page& pagina : jobs[0]->job.pages)
        numeros << pageLines(pagina)[2].mid(129);
    EXPECT_EQ(numeros, (QStringList{"4712", "4713", "4714", "3"}));
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, serie, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida <= 4 ORDER BY 1"),
              "1|I|1|4712;2|I|1|4713;3|I|1|4714;4|I|9|3");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4714");
}

// Discount rows count two units: one product and 30 discounts (31 rows, two sheets
// counted) carry three times. Every carry ejects, the last to a sheet holding only the
// header and the closing cells.
TEST_F(Zoltara, EveryCarryEjectsAlsoPastTheSheetsCountedUpFront)
{
    notaZoltara(1, 0, 1);
    sql("UPDATE talvo_ven.item_saida_produto SET sequencial_item_pedido = 1");
    for (int i = 1; i <= 30; ++i)
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, "
                           "tipo, percentual, valor) VALUES (%1, 1, 'CO', 1, 2)")
                .arg(i));
    janela().clausula_in = QStringLiteral("1");
    layouts::ImprimeNotaSaidaZoltara(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 4u);
    const auto linhas = [&](int pagina) { return pageLines(jobs[0]->job.pages[size_t(pagina)]); };
    // Sheet 1: the product and 9 discounts (19 units), the 10th discount reaches 21.
    EXPECT_EQ(linhas(0)[28].mid(32, 18), "DESCONTO CONCEDIDO");
    EXPECT_EQ(linhas(0)[29].mid(31), "A TRANSPORTAR....    10,00");
    // Sheets 2 and 3: the amount brought over, then 10 discounts (20 units, one more than a
    // sheet holds after an amount brought over); the third sheet's carry comes after the
    // last row, past the two sheets counted up front.
    for (int folha : {1, 2}) {
        EXPECT_EQ(linhas(folha)[18].mid(31), "DE TRANSPORTE .....  10,00") << folha;
        EXPECT_EQ(linhas(folha)[28].mid(32, 18), "DESCONTO CONCEDIDO") << folha;
        EXPECT_EQ(linhas(folha)[29].mid(31), "A TRANSPORTAR....    10,00") << folha;
        EXPECT_EQ(linhas(folha)[40].mid(23, 6), "******") << folha;
    }
    // Sheet 4: the header and the closing cells only.
    for (int l = 18; l < 38; ++l)
        EXPECT_EQ(linhas(3)[l].trimmed(), "") << l + 1;
    EXPECT_EQ(linhas(3)[40].mid(23, 15), "       1.500,00");
}

TEST_F(Zoltara, AnEmptySelectionPrintsNothing)
{
    notaZoltara(1, 0, 1);
    janela().clausula_in.clear();
    layouts::ImprimeNotaSaidaZoltara(variavel());
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

// The second edition: the rural property's address and CNPJ, the moved columns and the
// IPI columns; cells sharing columns show the later one.
TEST_F(Zoltara, TheSecondEditionPrintsThePropertyAndTheIpiColumns)
{
    notaZoltara(1, 0, 1);
    sql("UPDATE talvo_ven.item_saida_produto SET aliquota_ipi = 5, valor_ipi = 10.5");
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, descricao, cnpj, inscricao_estadual, "
        "endereco, bairro, cep, cidade, uf, telefone) VALUES (1, 'FAZENDA BOA VISTA', '55666777000188', '998877', "
        "'ESTRADA VICINAL 5', 'ZONA RURAL', '14000-000', 'FRANCA', 'SP', '1633330000')");
    sql("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = 1 WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'F'");
    janela().clausula_in = QStringLiteral("1");
    layouts::ImprimeNotaSaidaZoltaraNovo(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    const QStringList linhas = pageLines(jobs[0]->job.pages[0]);
    PaginaEsperada p(20);
    p.em(11, 24, "1- MERCADO CENTRAL LTDA").em(11, 101, "55.666.777/0001-88").em(11, 126, "14/12/2026");
    p.em(13, 24, "ESTRADA VICINAL 5").em(13, 81, "ZONA RURAL").em(13, 109, "14000-000").em(13, 126, "15/12/2026");
    p.em(15, 24, "FRANCA").em(15, 75, "1633330000").em(15, 92, "SP").em(15, 102, "998877");
    p.em(19, 24, "    101").em(19, 33, "PICANHA BOVINA RESFRIADA").em(19, 60, "  1").em(19, 65, "PC").em(19, 80, "000");
    p.em(19, 88, "KG").em(19, 89, "     1,000").em(19, 96, "     10,00").em(19, 111, "      10,00");
    p.em(19, 123, "12%").em(19, 127, " 5%").em(19, 129, "    10,50");
    for (int l : {11, 13, 15, 19})
        EXPECT_EQ(semBrancosFinais(linhas[l - 1]).toStdString(), semBrancosFinais(p.l[l - 1]).toStdString()) << l;
}

} // namespace
} // namespace talvo::test
