// The Morvale and Casteno outgoing invoices against golden pages written from the forms'
// rows and columns: titles two a row, the SIF line, the ICMS summary, the price list,
// the legend, the driver and the stub; the body limit and the SUFRAMA form.

#include "tests/layouts/NotaSaidaFixture.h"

#include "frame/Extenso.h"
#include "frame/U_Utilitarios.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Casteno.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Morvale.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

class MonteivaPlantas : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'");
        sql("UPDATE talvo_fis.empresa SET sif = 1234");
        sql("UPDATE talvo.config_talvo SET tabela_pauta = 3");
        sql("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome) VALUES (2, 'CARLOS MOTORISTA')");
        sql("UPDATE talvo_ven.romaneio SET codigo_motorista = 2 WHERE sequencial_romaneio = 7");
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (202200, 'B', '02022000')");
        // Both products priced above the invoice's 10,00 in the price table; another
        // table's price stays out.
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 12)");
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 2, 11)");
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (4, 2, 99)");
    }

    // Two products, a discount, a body observation of two lines, the group observation,
    // freight, `titulos` titles of 300,00 and the ICMS line.
    void notaCompleta(int seq, int titulos)
    {
        nota(seq, 0);
        item(seq, 1, 100, 10);
        item(seq, 2, 50, 10);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = 45.5, observacoes_corpo = 'ENTREGAR' || CHR(13) || "
                           "CHR(10) || 'PELA MANHA' WHERE sequencial_nota_saida = %1")
                .arg(seq));
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, "
                           "tipo, percentual, valor) VALUES (%1, %1, 'PR', 2, 30)")
                .arg(seq));
        for (int t = 1; t <= titulos; ++t)
            titulo(seq, seq * 10 + t, QStringLiteral("5001-%1").arg(t), QStringLiteral("2027-0%1-14").arg(t), 300);
        icms(seq, 1500, 180);
    }

    // Products 303, 304 ... of one fiscal class, priced 20,00 in the price table, each
    // sold on the note at 1 kg for 10,00.
    void produtosExtras(int seq, int quantos)
    {
        for (int k = 3; k < 3 + quantos; ++k) {
            sql(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, "
                               "descricao_faturamento, id_classificacao_fiscal, codigo_unidade_medida, "
                               "sequencial_grupo_icms, tipo_frete) VALUES (%1, %2, 'P%2', 'PRODUTO %2', 201300, 'KG', 1, "
                               "'C')")
                    .arg(k)
                    .arg(300 + k));
            sql(QStringLiteral("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) "
                               "VALUES (3, %1, 20)")
                    .arg(k));
            item(seq, k, 1, 10);
        }
    }

    // The exit time is the clock's at the print: read from the page, checked for its shape.
    static QString hora(const Page& pagina, int linha)
    {
        const QString h = pageLines(pagina).value(linha - 1).mid(122, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }

    // Morvale's page of notaCompleta with five titles, numbered 4712.
    static PaginaEsperada morvale(const QString& horaSaida)
    {
        PaginaEsperada p(96);
        p.em(3, 87, "XX").em(3, 120, "004712", expandido);
        p.em(8, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(8, 48, "5.101");
        p.em(11, 5, "11 - MERCADO CENTRAL").em(11, 92, "11.222.333/0001-81").em(11, 123, "14/12/2026");
        p.em(13, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 104, "01001-000").em(13, 123, "15/12/2026");
        p.em(15, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 83, "SP").em(15, 92, "110042490114");
        p.em(15, 123, horaSaida);
        p.em(17, 12, "4712-1").em(17, 38, "14/01/2027").em(17, 57, "    300,00");
        p.em(17, 79, "4712-2").em(17, 104, "14/02/2027").em(17, 123, "    300,00");
        p.em(18, 12, "4712-3").em(18, 38, "14/03/2027").em(18, 57, "    300,00");
        p.em(18, 79, "4712-4").em(18, 104, "14/04/2027").em(18, 123, "    300,00");
        p.em(19, 79, "4712-5").em(19, 104, "14/05/2027").em(19, 123, "    300,00");
        p.em(22, 6, "    101").em(22, 16, "PICANHA BOVINA RESFRIADA").em(22, 68, "    001").em(22, 78, "000");
        p.em(22, 82, "KG").em(22, 91, " 100,00").em(22, 104, "     10,00").em(22, 122, "  1.000,00").em(22, 134, "12,0");
        p.em(23, 6, "    202").em(23, 16, "COSTELA BOVINA CONGELADA").em(23, 68, "    001").em(23, 78, "000");
        p.em(23, 82, "KG").em(23, 91, "  50,00").em(23, 104, "     10,00").em(23, 122, "    500,00").em(23, 134, "12,0");
        p.em(24, 16, "DESCONTO PROMOCIONAL.....:  2.00%").em(24, 122, "     30,00");
        p.em(25, 16, "ENTREGAR").em(26, 16, "PELA MANHA");
        p.em(27, 16, "ICMS CONFORME DECRETO 123");
        p.em(29, 16, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,50");
        p.em(43, 21, "1.500,00").em(43, 46, "180,00").em(43, 75, "0,00").em(43, 101, "0,00").em(43, 126, "1.500,00");
        p.em(45, 21, "45,50").em(45, 46, "0,00").em(45, 75, "0,00").em(45, 101, "0,00").em(45, 126, "1.500,00");
        p.em(48, 5, "TRANSPORTES RAPIDO LTDA").em(48, 89, "1").em(48, 92, "ABC1234").em(48, 120, "22333444000155");
        p.em(50, 5, "AV B 200").em(50, 74, "CAMPINAS").em(50, 102, "SP").em(50, 120, "123456789");
        p.em(52, 11, "12").em(52, 32, "CAIXAS").em(52, 52, "DUNAVEL").em(52, 100, "310,50").em(52, 120, "300,00");
        p.em(54, 30, "Pedido No. - 5001");
        // The SIF text in pieces of 48; the price list's title then covers the second.
        p.em(55, 5, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF").em(56, 5, " 1234");
        p.em(55, 54, "   5101").em(55, 63, "    1.500,00").em(55, 76, "VENDA             ").em(55, 95, "      180,00");
        p.em(55, 111, "12,00");
        p.em(56, 5, "Pauta Fiscal:").em(57, 5, "Produto   Valor Pauta");
        p.em(58, 5, "    101").em(58, 14, "       12,00").em(59, 5, "    202").em(59, 14, "       11,00");
        p.em(62, 54, "A-02013000").em(62, 70, "B-02022000");
        p.em(63, 5, "Motorista: CARLOS MOTORISTA");
        p.em(66, 20, "14/12/2026").em(66, 36, "Cliente: 11 - MERCADO CENTRAL").em(66, 90, "Valor Total: 1.500,00");
        p.em(66, 118, "004712", expandido);
        p.em(70, 11, "11 - MERCADO CENTRAL").em(70, 75, "7/004712").em(70, 114, "14/12/2026");
        p.em(72, 9, "    101").em(72, 17, "PICANHA BOVINA RESFRIADA").em(72, 101, " 100,00").em(72, 108, "     10,00");
        p.em(72, 122, "  1.000,00");
        p.em(73, 9, "    202").em(73, 17, "COSTELA BOVINA CONGELADA").em(73, 101, "  50,00").em(73, 108, "     10,00");
        p.em(73, 122, "    500,00");
        return p;
    }
};

TEST_F(MonteivaPlantas, MorvalePrintsFiveTitlesTheSummaryThePriceListAndTheStubCopy)
{
    notaCompleta(1, 6);
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 96);
    EXPECT_EQ(pagina.columns, 150);
    EXPECT_EQ(pagina.pitch, S20cpp);
    EXPECT_EQ(pagina.lpp, Oito);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    confere(pagina, morvale(hora(pagina, 15)));
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"),
              "4712-1;4712-2;4712-3;4712-4;4712-5;4712-6");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Thirteen products above their price-table price: twelve listed, three columns of four
// under their headings; the thirteenth is left out.
TEST_F(MonteivaPlantas, MorvaleListsTwelvePricedProductsInThreeColumns)
{
    nota(1, 0);
    item(1, 1, 100, 10);
    item(1, 2, 50, 10);
    produtosExtras(1, 11);
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    PaginaEsperada p(61);
    p.em(56, 5, "Pauta Fiscal:");
    const char* codigos[] = {"101", "202", "303", "304", "305", "306", "307", "308", "309", "310", "311", "312"};
    const char* precos[] = {"12,00", "11,00"};
    for (int i = 0; i < 12; ++i) {
        const int coluna = 5 + 27 * (i / 4);
        p.em(57, coluna, "Produto   Valor Pauta");
        p.ate(58 + i % 4, coluna + 6, codigos[i]).ate(58 + i % 4, coluna + 20, i < 2 ? precos[i] : "20,00");
    }
    const QStringList linhas = pageLines(jobs[0]->job.pages[0]);
    for (int l = 56; l <= 61; ++l)
        EXPECT_EQ(semBrancosFinais(linhas[l - 1]).toStdString(), semBrancosFinais(p.l[l - 1]).toStdString()) << l;
}

// Casteno: four titles of five, no stub copy, the price list one product a column from
// its heading row 60, so the page is widened for the further columns; the driver line
// covers the first column's product.
TEST_F(MonteivaPlantas, CastenoPrintsFourTitlesAndOneProductAPriceListColumn)
{
    notaCompleta(1, 5);
    produtosExtras(1, 5);
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaCasteno(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 96);
    EXPECT_EQ(pagina.columns, 322);
    PaginaEsperada p(96);
    p.em(2, 85, "XX").em(2, 120, "004712", expandido);
    p.em(7, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(7, 47, "5.101");
    p.em(10, 5, "11 - MERCADO CENTRAL").em(11, 88, "11.222.333/0001-81").em(11, 123, "14/12/2026");
    p.em(12, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 103, "01001-000").em(13, 123, "15/12/2026");
    p.em(14, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 81, "SP").em(15, 92, "110042490114");
    p.em(15, 123, hora(pagina, 15));
    p.em(17, 12, "4712-1").em(17, 38, "14/01/2027").em(17, 57, "    300,00");
    p.em(17, 79, "4712-2").em(17, 104, "14/02/2027").em(17, 123, "    300,00");
    p.em(18, 12, "4712-3").em(18, 38, "14/03/2027").em(18, 57, "    300,00");
    p.em(18, 79, "4712-4").em(18, 104, "14/04/2027").em(18, 123, "    300,00");
    p.em(21, 6, "    101").em(21, 16, "PICANHA BOVINA RESFRIADA").em(21, 118, "  1.000,00");
    p.em(22, 6, "    202").em(22, 16, "COSTELA BOVINA CONGELADA").em(22, 118, "    500,00");
    for (int k = 0; k < 5; ++k)
        p.em(23 + k, 6, QStringLiteral("    %1").arg(303 + k)).em(23 + k, 16, QStringLiteral("PRODUTO %1").arg(303 + k))
            .em(23 + k, 118, "     10,00");
    // Billed by weight: 100 and 50 kg, then 1 kg each.
    for (int l = 21; l <= 27; ++l)
        p.em(l, 72, "    001").em(l, 83, "000").em(l, 87, "KG").em(l, 91, l == 21 ? " 100,00" : l == 22 ? "  50,00" : "   1,00")
            .em(l, 100, "     10,00").em(l, 133, "12,0");
    p.em(28, 16, "DESCONTO PROMOCIONAL.....:  2.00%").em(28, 122, "     30,00");
    p.em(29, 16, "ENTREGAR").em(30, 16, "PELA MANHA");
    p.em(31, 16, "ICMS CONFORME DECRETO 123");
    p.em(33, 16, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,50");
    p.em(39, 21, "1.500,00").em(39, 46, "180,00").em(39, 75, "0,00").em(39, 101, "0,00").em(39, 126, "1.500,00");
    p.em(41, 21, "45,50").em(41, 46, "0,00").em(41, 75, "0,00").em(41, 101, "0,00").em(41, 126, "1.500,00");
    p.em(45, 5, "TRANSPORTES RAPIDO LTDA").em(45, 89, "1").em(45, 92, "ABC1234").em(45, 120, "22333444000155");
    p.em(46, 5, "AV B 200").em(47, 74, "CAMPINAS").em(47, 102, "SP").em(47, 120, "123456789");
    p.em(48, 11, "12").em(48, 32, "CAIXAS").em(48, 52, "DUNAVEL").em(49, 100, "310,50").em(49, 120, "300,00");
    p.em(50, 30, "Pedido No. - 5001");
    p.em(51, 5, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF").em(52, 5, " 1234");
    p.em(51, 54, "   5101").em(51, 63, "    1.500,00").em(51, 76, "VENDA             ").em(51, 95, "      180,00");
    p.em(51, 111, "12,00");
    p.em(59, 5, "Pauta Fiscal:");
    const char* precos[] = {"12,00", "11,00", "20,00", "20,00", "20,00", "20,00", "20,00"};
    for (int k = 0; k < 7; ++k) {
        const int coluna = 5 + 27 * k;
        p.em(60, coluna, "Produto   Valor Pauta");
        p.ate(61, coluna + 6, QString::number(k == 0 ? 101 : k == 1 ? 202 : 301 + k)).ate(61, coluna + 20, precos[k]);
    }
    p.em(59, 54, "A-02013000").em(59, 70, "B-02022000");
    p.em(61, 5, "Motorista: CARLOS MOTORISTA");
    p.em(64, 20, "14/12/2026").em(64, 36, "Cliente: 11 - MERCADO CENTRAL").em(64, 90, "Valor Total: 1.500,00");
    p.em(64, 118, "004712", expandido);
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2;4712-3;4712-4;4712-5");
}

// Twenty body lines print; the freight line makes twenty-one: the message, the silent
// stop, the invoice and the counter untouched.
TEST_F(MonteivaPlantas, TheBodyHoldsTwentyLinesTheFreightLineIncluded)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    for (const double frete : {0.0, 10.0}) {
        SCOPED_TRACE(frete);
        sql("DELETE FROM talvo_ven.item_saida_produto");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sink.deliveries.clear();
        nota(1, 0);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = %1 WHERE sequencial_nota_saida = 1").arg(frete));
        for (int i = 0; i < 20; ++i)
            item(1, 1 + i % 2, 10, 1);
        seleciona({1});
        ui::testing::ScriptedAnswerer respostas;
        if (frete == 0) {
            layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
            ASSERT_EQ(trabalhos().size(), 1u);
            EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
                      "I|4712");
            continue;
        }
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(layouts::ImprimeNotaSaidaMonteivaMorvale(variavel()), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
        EXPECT_TRUE(trabalhos().empty());
        EXPECT_FALSE(janela().RDprint->jobOpen());
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
    }
}

// SUFRAMA: no rate in the product rows, the registration on row 55, neither the ICMS
// summary nor the price list. A preview writes nothing and shows the titles' new numbers.
TEST_F(MonteivaPlantas, ASuframaPreviewShowsTheRegistrationAndWritesNothing)
{
    notaCompleta(1, 1);
    sql("UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1");
    sql("UPDATE talvo_fin.cliente SET suframa = '200100', data_validade_suframa = DATE '2026-12-14'");
    sql("UPDATE talvo_fis.empresa SET sif = NULL");
    seleciona({1});
    janela().RDprint->OpcoesPreview.Preview = true;
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->settings.preview.BotaoImprimir, Inativo);
    const QStringList l = pageLines(jobs[0]->job.pages[0]);
    EXPECT_EQ(l[16].mid(11, 6), "4712-1");
    EXPECT_EQ(semBrancosFinais(l[21]).mid(121), "  1.000,00");
    EXPECT_EQ(semBrancosFinais(l[54]), "    CADASTRO SUFRAMA Nº 200100");
    for (int r = 56; r <= 61; ++r)
        EXPECT_EQ(semBrancosFinais(l[r - 1]).left(53).trimmed(), "") << r;
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), "5001-1");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

// Cancelling the set-up ends the run silently: nothing printed, numbered or written.
TEST_F(MonteivaPlantas, CancellingTheSetupEndsTheRunWithoutWriting)
{
    notaCompleta(1, 2);
    seleciona({1});
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(layouts::ImprimeNotaSaidaMonteivaCasteno(variavel()), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

// The firm's own form: the amount in words on three rows of 80 from row 25, the titles
// one a row from the last words row, the classification in the product rows, the SIF
// line whole; totals wider than the page are cut at column 160.
TEST_F(MonteivaPlantas, MonteivaPrintsTheAmountInWordsOnThreeRowsWithTheTitlesBesideIt)
{
    notaCompleta(1, 6);
    sql("UPDATE talvo_mat.nota_saida SET valor_total = 987654321987.99, total_produtos = 987654321987.99");
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteiva(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 86);
    EXPECT_EQ(pagina.columns, 160);
    frame::TExtenso extenso;
    extenso.Value = 987654321987.99;
    const QString palavras = frame::RemoveAcentos(extenso.Text().toUpper());
    ASSERT_GT(palavras.size(), 160);
    PaginaEsperada p(86);
    p.em(6, 98, "XX").em(4, 98, "004712", expandido);
    p.em(12, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(12, 51, "5.101");
    p.em(16, 1, "11 - MERCADO CENTRAL").em(16, 96, "11.222.333/0001-81").em(16, 140, "14/12/2026");
    p.em(19, 1, "RUA A 10").em(19, 83, "CENTRO").em(19, 112, "01001-000").em(19, 140, "15/12/2026");
    p.em(21, 1, "SAO PAULO").em(21, 61, "1133334444").em(21, 89, "SP").em(21, 96, "110042490114");
    p.em(21, 140, pageLines(pagina).value(20).mid(139, 8));
    p.em(25, 14, palavras.mid(0, 80)).em(26, 14, palavras.mid(80, 80)).em(27, 14, palavras.mid(160, 80));
    for (int t = 1; t <= 5; ++t)
        p.em(26 + t, 101, QStringLiteral("4712-%1").arg(t)).em(26 + t, 123, QStringLiteral("14/0%1/2027").arg(t))
            .em(26 + t, 145, "    300,00");
    p.em(33, 1, "    101").em(33, 11, "PICANHA BOVINA RESFRIADA").em(33, 69, "A").em(33, 135, "  1.000,00");
    p.em(34, 1, "    202").em(34, 11, "COSTELA BOVINA CONGELADA").em(34, 69, "B").em(34, 135, "    500,00");
    for (int l = 33; l <= 34; ++l)
        p.em(l, 60, "    001").em(l, 76, "000").em(l, 84, "KG").em(l, 97, l == 33 ? " 100,00" : "  50,00")
            .em(l, 113, "     10,00").em(l, 149, "12,0");
    p.em(35, 11, "DESCONTO PROMOCIONAL.....:  2.00%").em(35, 135, "     30,00");
    p.em(36, 11, "ENTREGAR").em(37, 11, "PELA MANHA");
    p.em(38, 11, "ICMS CONFORME DECRETO 123");
    p.em(40, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,50");
    p.em(56, 19, "1.500,00").em(56, 50, "180,00").em(56, 85, "0,00").em(56, 115, "0,00").em(56, 145, "987.654.321.987,");
    p.em(59, 19, "45,50").em(59, 50, "0,00").em(59, 85, "0,00").em(59, 115, "0,00").em(59, 145, "987.654.321.987,");
    p.em(63, 2, "TRANSPORTES RAPIDO LTDA").em(63, 95, "1").em(63, 100, "ABC1234", comp12).em(63, 126, "22333444000155");
    p.em(65, 2, "AV B 200").em(65, 90, "CAMPINAS").em(65, 120, "SP").em(65, 126, "123456789");
    p.em(68, 11, "12").em(68, 20, "CAIXAS").em(68, 51, "DUNAVEL").em(68, 120, "310,50").em(68, 146, "300,00");
    p.em(70, 23, "Pedido No. - 5001");
    p.em(71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p.em(72, 81, "   5101").em(72, 90, "    1.500,00").em(72, 103, "VENDA                 ").em(72, 128, "      180,00");
    p.em(72, 145, "12,00");
    p.em(72, 2, "Pauta Fiscal:").em(73, 2, "Produto   Valor Pauta");
    p.em(74, 2, "    101").em(74, 11, "       12,00").em(75, 2, "    202").em(75, 11, "       11,00");
    p.em(77, 84, "A-02013000").em(77, 100, "B-02022000");
    p.em(78, 2, "Motorista: CARLOS MOTORISTA");
    p.em(86, 36, "Cliente: 11 - MERCADO CENTRAL").em(86, 104, "Valor Total: 987.654.321.987,99");
    confere(pagina, p);
    EXPECT_EQ(janela().extenso.toUpper(), extenso.Text().toUpper());
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
}

// The window's current invoice of company 4 (5): the whole selection prints on the
// Morvale (Casteno) form, nothing on the firm's own, and the call ends silently; a
// preview writes nothing.
TEST_F(MonteivaPlantas, APlantsInvoiceHandsTheSelectionOverToItsForm)
{
    notaCompleta(1, 1);
    notaCompleta(2, 1);
    for (const int empresa : {4, 5}) {
        SCOPED_TRACE(empresa);
        sink.deliveries.clear();
        sql(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa) "
                           "VALUES (%1, 'PLANTA %1', 'FRIG', 1058, 1)")
                .arg(empresa));
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = %1 WHERE sequencial_nota_saida = 1").arg(empresa));
        seleciona({1, 2});
        janela().RDprint->OpcoesPreview.Preview = true;
        janela().Q_Nota_Fiscal->Close();
        janela().Q_Nota_Fiscal->Open();
        ASSERT_TRUE(janela().Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 1));
        EXPECT_THROW(layouts::ImprimeNotaSaidaMonteiva(variavel()), ui::SilentAbort);
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 2u);
        for (const auto* d : jobs) {
            EXPECT_EQ(d->job.pages[0].lines, 96);
            EXPECT_EQ(d->job.pages[0].columns, empresa == 4 ? 150 : 322);
        }
        EXPECT_EQ(pageLines(jobs[0]->job.pages[0]).value(empresa == 4 ? 2 : 1).mid(empresa == 4 ? 86 : 84, 2), "XX");
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)"),
                  "G|0;G|0");
        EXPECT_EQ(rows("SELECT DISTINCT numero_titulo FROM talvo_fin.titulo_receber"), "5001-1");
    }
}

// Nine classification codes: eight print, four a row on rows 62 and 63.
TEST_F(MonteivaPlantas, TheLegendHoldsEightClassificationCodes)
{
    nota(1, 0);
    item(1, 1, 100, 10);
    item(1, 2, 50, 10);
    produtosExtras(1, 7);
    for (int k = 3; k <= 9; ++k) {
        sql(QStringLiteral("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
                           "codigo_ncm) VALUES (%1, 'C%1', '0%1')")
                .arg(k));
        sql(QStringLiteral("UPDATE talvo_ven.produto SET id_classificacao_fiscal = %1 WHERE sequencial_produto = %1").arg(k));
    }
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    PaginaEsperada p(63);
    p.em(62, 54, "A-02013000").em(62, 70, "B-02022000").em(62, 86, "C3-03").em(62, 102, "C4-04");
    p.em(63, 5, "Motorista: CARLOS MOTORISTA");
    p.em(63, 54, "C5-05").em(63, 70, "C6-06").em(63, 86, "C7-07").em(63, 102, "C8-08");
    EXPECT_EQ(semBrancosFinais(l[61]).toStdString(), semBrancosFinais(p.l[61]).toStdString());
    EXPECT_EQ(semBrancosFinais(l[62]).toStdString(), semBrancosFinais(p.l[62]).toStdString());
}

// A foreign customer ("E") without a state: the zero tax number and "ISENTO", and
// neither the ICMS summary nor the price list.
TEST_F(MonteivaPlantas, AForeignCustomerGetsNoSummaryNorPriceList)
{
    notaCompleta(1, 0);
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'E', uf = NULL");
    sql("UPDATE talvo_fis.empresa SET sif = NULL");
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(l[10].mid(91, 18), "00.000.000/0000-00");
    EXPECT_EQ(l[14].mid(82, 16), "         ISENTO ");
    for (int r = 55; r <= 61; ++r)
        EXPECT_EQ(semBrancosFinais(l[r - 1]), "") << r;
}

// Two invoices of twelve body lines each: the body count starts again for each, so both
// print, one job each, with consecutive numbers.
TEST_F(MonteivaPlantas, TwoTwelveLineInvoicesPrintWithConsecutiveNumbers)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    for (int seq : {1, 2}) {
        nota(seq, 0);
        for (int i = 0; i < 12; ++i)
            item(seq, 1 + i % 2, 10, 1);
    }
    seleciona({1, 2});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 2u);
    for (size_t j = 0; j < 2; ++j) {
        ASSERT_EQ(jobs[j]->job.pages.size(), 1u);
        const QStringList l = pageLines(jobs[j]->job.pages[0]);
        EXPECT_EQ(l[2].mid(119, 6), j == 0 ? "004712" : "004713");
        EXPECT_EQ(l[21 + 11].mid(5, 7), "    202");
        EXPECT_EQ(semBrancosFinais(l[21 + 12]), "");
    }
    EXPECT_EQ(rows("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "4712;4713");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4713");
}

// A company that reduces the ICMS base (PERCENTUAL_BASE not 0) prints no ICMS summary;
// the price list stays.
TEST_F(MonteivaPlantas, AReducedBaseLeavesOutTheSummaryButNotThePriceList)
{
    notaCompleta(1, 0);
    sql("UPDATE talvo_ven.parametros SET percentual_base = 41.67");
    sql("UPDATE talvo_fis.empresa SET sif = NULL");
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    PaginaEsperada p(59);
    p.em(54, 30, "Pedido No. - 5001");
    p.em(56, 5, "Pauta Fiscal:").em(57, 5, "Produto   Valor Pauta");
    p.em(58, 5, "    101").em(58, 14, "       12,00").em(59, 5, "    202").em(59, 14, "       11,00");
    for (int r = 54; r <= 59; ++r)
        EXPECT_EQ(semBrancosFinais(l[r - 1]).toStdString(), semBrancosFinais(p.l[r - 1]).toStdString()) << r;
}

// The longest SIF text the company's name allows (136 characters) prints in three pieces
// of 48 on rows 55 to 57.
TEST_F(MonteivaPlantas, ALongSifTextPrintsInThreePiecesOf48)
{
    notaCompleta(1, 0);
    sql("UPDATE talvo.config_talvo SET tabela_pauta = 99");
    sql("UPDATE talvo_ven.parametros SET percentual_base = 10");
    // The company's name holds 100 characters; the SIF number makes up the rest.
    sql("UPDATE talvo_fis.empresa SET sif = 999999");
    const QString razao = QString(50, u'R') + QString(50, u'S');
    sql("UPDATE talvo_fis.empresa SET razao_social = '" + razao + "' WHERE codigo_empresa = 1");
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaMorvale(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    const QString sif = QStringLiteral("MERCADORIA PRODUZIDA POR ") + razao + QStringLiteral(" SIF 999999");
    ASSERT_EQ(sif.size(), 136);
    PaginaEsperada p(58);
    p.em(55, 5, sif.mid(0, 48)).em(56, 5, sif.mid(48, 48)).em(57, 5, sif.mid(96, 48));
    for (int r = 55; r <= 58; ++r)
        EXPECT_EQ(semBrancosFinais(l[r - 1]).toStdString(), semBrancosFinais(p.l[r - 1]).toStdString()) << r;
}

} // namespace
} // namespace talvo::test
