// The Monteiva firm's continuous forms (its own, Praxedo and Ruvel) against golden pages
// written from the forms' rows and columns: the carried body with its running total and
// total masks, the titles, the lower blocks; the freight line by form and state; the
// hand-over to the Morvale and Casteno forms.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Continuo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Praxedo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Ruvel.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

const QString kCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");
const QString kAst = QStringLiteral("********");

class MonteivaContinuo : public NotaSaidaFixture {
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
        // Both products priced above the invoice's unit price in the price table.
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 12)");
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 2, 11)");
    }

    // Two products, a discount, a body observation of two lines, the group observation,
    // freight, `titulos` titles of 300,00 (numbered 5001-01 on, so they sort as made) and
    // the ICMS line.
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
            titulo(seq, seq * 100 + t, QStringLiteral("5001-%1").arg(t, 2, 10, QLatin1Char('0')),
                   QStringLiteral("2027-%1-14").arg(t, 2, 10, QLatin1Char('0')), 300);
        icms(seq, 1500, 180);
    }

    // The exit time is the clock's at the print: read from the page, checked for its shape.
    static QString hora(const Page& pagina, int linha)
    {
        const QString h = pageLines(pagina).value(linha - 1).mid(149, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }

    // The firm's continuous-form header, numbered 4712.
    static void cabecalhoContinuo(PaginaEsperada& p, const QString& horaSaida)
    {
        p.em(3, 102, "XX").em(4, 147, "004712", expandido).em(85, 147, "004712", expandido);
        p.em(10, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(10, 55, "5.101");
        p.em(13, 3, "11 - MERCADO CENTRAL").em(13, 104, "11.222.333/0001-81").em(13, 150, "14/12/2026");
        p.em(15, 3, "RUA A 10").em(15, 90, "CENTRO").em(15, 119, "01001-000").em(15, 150, "15/12/2026");
        p.em(17, 3, "SAO PAULO").em(17, 64, "1133334444").em(17, 93, "SP").em(17, 103, "110042490114");
        p.em(17, 150, horaSaida);
    }

    // A product row on the firm's continuous form (and Ruvel's): 1 box billed by weight
    // (`peso`) at 1,00 or 10,00 a kilogram; the classification's code, A or B.
    static void produtoContinuo(PaginaEsperada& p, int linha, int produto, const char* peso, const char* unitario,
                                const char* total)
    {
        p.em(linha, 2, produto == 1 ? "    101" : "    202")
            .em(linha, 14, produto == 1 ? "PICANHA BOVINA RESFRIADA" : "COSTELA BOVINA CONGELADA")
            .em(linha, 61, "     001")
            .em(linha, 71, produto == 1 ? "A" : "B")
            .em(linha, 79, "000")
            .em(linha, 89, "KG")
            .em(linha, 100, peso)
            .em(linha, 120, unitario)
            .em(linha, 140, total)
            .em(linha, 153, "12,0");
    }
};

// 26 body lines: the first page holds 25 (rows 28 to 52), closes with the carry line on
// row 53 and asterisks in the totals; the second repeats the header and the number,
// opens with the amount carried on row 28 and holds the 26th line on row 29, with the
// lower blocks. The amount in words and four of five titles only on the first page.
TEST_F(MonteivaContinuo, TwentySixBodyLinesCarryOverToASecondPage)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    nota(1, 0);
    for (int i = 0; i < 26; ++i)
        item(1, 1 + i % 2, 10, 1);
    for (int t = 1; t <= 5; ++t)
        titulo(1, 10 + t, QStringLiteral("5001-%1").arg(t), QStringLiteral("2027-0%1-14").arg(t), 300);
    icms(1, 1500, 180);
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaContinuo(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& primeira = jobs[0]->job.pages[0];
    const Page& segunda = jobs[0]->job.pages[1];
    EXPECT_EQ(primeira.lines, 88);
    EXPECT_EQ(primeira.columns, 165);
    EXPECT_EQ(primeira.pitch, S20cpp);
    EXPECT_EQ(primeira.lpp, Oito);
    EXPECT_TRUE(jobs[0]->settings.spooler);

    PaginaEsperada p1(88);
    cabecalhoContinuo(p1, hora(primeira, 17));
    p1.em(20, 17, "MIL E QUINHENTOS REAIS");
    for (int t = 1; t <= 4; ++t)
        p1.em(20 + t, 107, QStringLiteral("4712-%1").arg(t)).em(20 + t, 130, QStringLiteral("14/0%1/2027").arg(t))
            .em(20 + t, 149, "    300,00");
    // The items come ordered by product: thirteen of 101, then thirteen of 202.
    for (int i = 0; i < 25; ++i)
        produtoContinuo(p1, 28 + i, i < 13 ? 1 : 2, "     10,00", "      1,00", "     10,00");
    p1.em(53, 10, "A TRANSPORTAR....           250,00");
    for (int c : {19, 50, 85, 115, 145})
        p1.em(57, c, kAst).em(59, c, kAst);
    p1.em(63, 2, kAst).em(63, 99, "*").em(63, 107, kAst).em(63, 133, kAst);
    p1.em(65, 2, kAst).em(65, 96, kAst).em(65, 126, "**").em(65, 133, kAst);
    p1.em(67, 5, kAst).em(67, 23, kAst).em(67, 128, kAst).em(67, 151, kAst);
    confere(primeira, p1);

    PaginaEsperada p2(88);
    cabecalhoContinuo(p2, hora(segunda, 17));
    p2.em(28, 10, "DE TRANSPORTE....           250,00");
    produtoContinuo(p2, 29, 2, "     10,00", "      1,00", "     10,00");
    p2.em(57, 19, "1.500,00").em(57, 50, "180,00").em(57, 85, "0,00").em(57, 115, "0,00").em(57, 145, "1.500,00");
    p2.em(59, 19, "0,00").em(59, 50, "0,00").em(59, 85, "0,00").em(59, 115, "0,00").em(59, 145, "1.500,00");
    p2.em(63, 3, "TRANSPORTES RAPIDO LTDA").em(63, 99, "1").em(63, 107, "ABC1234", comp12).em(63, 133, "22333444000155");
    p2.em(65, 3, "AV B 200").em(65, 96, "CAMPINAS").em(65, 126, "SP").em(65, 133, "123456789");
    p2.em(67, 11, "12").em(67, 23, "CAIXAS").em(67, 55, "DUNAVEL").em(67, 125, "    310,50").em(67, 149, "    300,00");
    p2.em(70, 23, "Pedido No. - 5001");
    p2.em(71, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p2.em(72, 87, "   5101").em(72, 93, "    1.500,00").em(72, 110, "VENDA                 ").em(72, 125, "      180,00");
    p2.em(72, 143, "12,00");
    // The price list takes the item rows as they come: twelve rows of 101, four a column.
    p2.em(72, 3, "Pauta Fiscal:");
    for (int k = 0; k < 12; ++k) {
        const int coluna = 3 + 24 * (k / 4);
        p2.em(73, coluna, "Produto   Valor Pauta");
        p2.em(74 + k % 4, coluna, "    101").em(74 + k % 4, coluna + 8, "       12,00");
    }
    p2.em(76, 88, "A-02013000").em(76, 104, "B-02022000");
    p2.em(78, 2, "Motorista: CARLOS MOTORISTA");
    p2.em(85, 40, "Cliente: 11 - MERCADO CENTRAL").em(85, 108, "Valor Total: 1.500,00");
    confere(segunda, p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2;4712-3;4712-4;4712-5");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The weight column by the item's own billing unit: a product billed by weight prints
// its weight there, one billed by the box (3 boxes of 60 kg at 10,00 a box) its quantity
// again, with the box as its unit.
TEST_F(MonteivaContinuo, TheWeightColumnFollowsTheItemsOwnBillingUnit)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    nota(1, 0);
    item(1, 1, 12.5, 4);
    item(1, 2, 60, 10);
    sql("UPDATE talvo_ven.item_saida_produto SET quantidade = 3, codigo_unidade_medida = 'CX', tipo_unidade_medida = 'U' "
        "WHERE sequencial_produto = 2");
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaContinuo(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList linhas = pageLines(jobs[0]->job.pages[0]);
    PaginaEsperada p(88);
    p.em(28, 2, "    101").em(28, 14, "PICANHA BOVINA RESFRIADA").em(28, 61, "     001").em(28, 71, "A").em(28, 79, "000");
    p.em(28, 89, "KG").em(28, 100, "     12,50").em(28, 120, "      4,00").em(28, 140, "     50,00").em(28, 153, "12,0");
    p.em(29, 2, "    202").em(29, 14, "COSTELA BOVINA CONGELADA").em(29, 61, "     003").em(29, 71, "B").em(29, 79, "000");
    p.em(29, 89, "CX").em(29, 100, "     003").em(29, 120, "     10,00").em(29, 140, "     30,00").em(29, 153, "12,0");
    for (int l : {28, 29})
        EXPECT_EQ(semBrancosFinais(linhas.value(l - 1)).toStdString(), semBrancosFinais(p.l[l - 1]).toStdString()) << l;
}

// Where each form carries: the firm's form and Ruvel at the 26th body line, Praxedo at
// the 25th; the carry line on row 53 (52 for the other two) with the total of the lines
// before it; the first line of the next page below the amount carried. All previews.
TEST_F(MonteivaContinuo, EachFormCarriesAtItsOwnBodyLimit)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    struct Caso {
        const char* nome;
        void (*imprime)(void*);
        int linhas, paginas, linhaTransporte, linhaSeguinte;
    };
    for (const Caso c : {Caso{"continuo", layouts::ImprimeNotaSaidaMonteivaContinuo, 25, 1, 0, 0},
                         Caso{"continuo", layouts::ImprimeNotaSaidaMonteivaContinuo, 26, 2, 53, 29},
                         Caso{"praxedo", layouts::ImprimeNotaSaidaMonteivaPraxedo, 24, 1, 0, 0},
                         Caso{"praxedo", layouts::ImprimeNotaSaidaMonteivaPraxedo, 25, 2, 52, 29},
                         Caso{"ruvel", layouts::ImprimeNotaSaidaMonteivaRuvel, 25, 1, 0, 0},
                         Caso{"ruvel", layouts::ImprimeNotaSaidaMonteivaRuvel, 26, 2, 52, 28}}) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.linhas));
        sql("DELETE FROM talvo_ven.item_saida_produto");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sink.deliveries.clear();
        nota(1, 0);
        for (int i = 0; i < c.linhas; ++i)
            item(1, 1, 10, 1);
        seleciona({1});
        janela().RDprint->OpcoesPreview.Preview = true;
        c.imprime(variavel());
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0]->job.pages.size(), size_t(c.paginas));
        // A preview numbers nothing and marks nothing.
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
        if (c.paginas == 1)
            continue;
        const QStringList l1 = pageLines(jobs[0]->job.pages[0]);
        const QStringList l2 = pageLines(jobs[0]->job.pages[1]);
        const QString total = QString::number(10 * (c.linhas - 1)) + QStringLiteral(",00");
        // Ruvel's first row of masks shares the carry line's row and is placed after it.
        PaginaEsperada p(88);
        p.em(c.linhaTransporte, 10, QStringLiteral("A TRANSPORTAR....           ") + total);
        if (c.linhaSeguinte == 28)
            for (int col : {19, 50, 85, 115, 145})
                p.em(52, col, kAst);
        EXPECT_EQ(semBrancosFinais(l1[c.linhaTransporte - 1]), semBrancosFinais(p.l[c.linhaTransporte - 1]));
        EXPECT_EQ(semBrancosFinais(l2[c.linhaSeguinte - 2]).mid(9), QStringLiteral("DE TRANSPORTE....           ") + total);
        EXPECT_EQ(l2[c.linhaSeguinte - 1].mid(1, 7).trimmed(), "101");
        EXPECT_EQ(semBrancosFinais(l2[c.linhaSeguinte]), "");
    }
}

// Praxedo: ten titles, nine printed in two columns (rows 22 to 25, then 22 to 26); no
// amount in words; no freight line, the freight only in its totals cell; the summary
// and the legend in column 3, the later cell winning where they meet; no price list.
TEST_F(MonteivaContinuo, PraxedoPrintsNineTitlesInTwoColumns)
{
    notaCompleta(1, 10);
    seleciona({1});
    layouts::ImprimeNotaSaidaMonteivaPraxedo(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 88);
    EXPECT_EQ(pagina.columns, 165);
    PaginaEsperada p(88);
    p.em(3, 104, "XX").em(1, 147, "004712", expandido).em(81, 147, "004712", expandido);
    p.em(9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp20).em(9, 48, "5.101");
    p.em(13, 3, "11 - MERCADO CENTRAL").em(13, 104, "11.222.333/0001-81").em(13, 150, "14/12/2026");
    p.em(16, 3, "RUA A 10").em(16, 90, "CENTRO").em(16, 119, "01001-000").em(16, 150, "15/12/2026");
    p.em(19, 3, "SAO PAULO").em(19, 66, "1133334444").em(19, 95, "SP").em(19, 103, "110042490114");
    p.em(19, 150, hora(pagina, 19));
    for (int t = 1; t <= 4; ++t)
        p.em(21 + t, 22, QStringLiteral("4712-%1").arg(t, 2, 10, QLatin1Char('0'))).em(21 + t, 34, QStringLiteral("14/%1/2027").arg(t, 2, 10, QLatin1Char('0')))
            .em(21 + t, 50, "    300,00");
    for (int t = 5; t <= 9; ++t)
        p.em(17 + t, 60, QStringLiteral("4712-%1").arg(t, 2, 10, QLatin1Char('0'))).em(17 + t, 75, QStringLiteral("14/%1/2027").arg(t, 2, 10, QLatin1Char('0')))
            .em(17 + t, 85, "    300,00");
    p.em(28, 1, "    101").em(28, 10, "PICANHA BOVINA RESFRIADA").em(28, 110, "  1.000,00");
    p.em(29, 1, "    202").em(29, 10, "COSTELA BOVINA CONGELADA").em(29, 110, "    500,00");
    for (int l = 28; l <= 29; ++l)
        // The weight's last column is the unit value's first: the unit value's blank wins it.
        p.em(l, 53, "     001").em(l, 64, l == 28 ? "A" : "B").em(l, 70, "000").em(l, 75, "KG")
            .em(l, 79, l == 28 ? "    100,00" : "     50,00").em(l, 88, "     10,00").em(l, 132, "12,0");
    p.em(30, 10, "DESCONTO PROMOCIONAL.....:  2.00%").em(30, 140, "     30,00");
    p.em(31, 11, "ENTREGAR").em(32, 11, "PELA MANHA");
    p.em(33, 10, "ICMS CONFORME DECRETO 123");
    p.em(53, 18, "1.500,00").em(53, 45, "180,00").em(53, 80, "0,00").em(53, 110, "0,00").em(53, 145, "1.500,00");
    p.em(56, 19, "45,50").em(56, 45, "0,00").em(56, 80, "0,00").em(56, 110, "0,00").em(56, 145, "1.500,00");
    p.em(60, 3, "TRANSPORTES RAPIDO LTDA").em(60, 92, "1").em(60, 98, "ABC1234", comp12).em(60, 133, "22333444000155");
    p.em(62, 3, "AV B 200").em(62, 80, "CAMPINAS").em(62, 119, "SP").em(62, 133, "123456789");
    p.em(65, 11, "12").em(65, 23, "CAIXAS").em(65, 55, "DUNAVEL").em(65, 117, "    310,50").em(65, 145, "    300,00");
    p.em(67, 23, "Pedido No. - 5001");
    p.em(68, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p.em(71, 3, "   5101").em(71, 10, "    1.500,00").em(71, 26, "VENDA                 ").em(71, 44, "      180,00");
    p.em(71, 60, "12,00");
    p.em(73, 3, "A-02013000").em(74, 3, "B-02022000");
    p.em(76, 2, "Motorista: CARLOS MOTORISTA");
    p.em(84, 2, "Cliente: 11 - MERCADO CENTRAL").em(84, 68, "Valor Total: 1.500,00");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
}

// Ruvel, for a current invoice of company 9: the firm's own form prints it, with the
// Torvena producer in the SIF line; six titles of seven; the CIF freight sentence in the
// body; the form number on rows 3, 69 and 83.
TEST_F(MonteivaContinuo, RuvelPrintsTheNumberThreeTimesAndTheTorvenaProducer)
{
    sql("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa, sif) "
        "VALUES (9, 'TORVENA', 'FRIG', 1058, 1, 4321)");
    sql("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (9, 800)");
    notaCompleta(1, 7);
    sql("UPDATE talvo_mat.nota_saida SET codigo_empresa = 9 WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.pedido SET codigo_empresa = 9 WHERE sequencial_pedido = 50");
    seleciona({1});
    janela().Q_Nota_Fiscal->Close();
    janela().Q_Nota_Fiscal->Open();
    ASSERT_TRUE(janela().Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 1));
    layouts::ImprimeNotaSaidaMonteivaRuvel(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    PaginaEsperada p(88);
    p.em(2, 102, "XX").em(3, 145, "000801", expandido).em(83, 145, "000801", expandido);
    p.em(9, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(9, 55, "5.101");
    p.em(12, 3, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 150, "14/12/2026");
    p.em(14, 3, "RUA A 10").em(14, 90, "CENTRO").em(14, 119, "01001-000").em(14, 150, "15/12/2026");
    p.em(16, 3, "SAO PAULO").em(16, 64, "1133334444").em(16, 93, "SP").em(16, 103, "110042490114");
    p.em(16, 150, hora(pagina, 16));
    p.em(19, 17, "MIL E QUINHENTOS REAIS");
    for (int t = 1; t <= 6; ++t)
        p.em(18 + t, 107, QStringLiteral("801-0%1").arg(t)).em(18 + t, 130, QStringLiteral("14/0%1/2027").arg(t))
            .em(18 + t, 149, "    300,00");
    produtoContinuo(p, 27, 1, "    100,00", "     10,00", "  1.000,00");
    produtoContinuo(p, 28, 2, "     50,00", "     10,00", "    500,00");
    p.em(29, 14, "DESCONTO PROMOCIONAL.....:  2.00%").em(29, 140, "     30,00");
    p.em(30, 11, "ENTREGAR").em(31, 11, "PELA MANHA");
    p.em(32, 14, "ICMS CONFORME DECRETO 123");
    p.em(33, 11, kCif + "45,50");
    p.em(52, 19, "1.500,00").em(52, 50, "180,00").em(52, 85, "0,00").em(52, 115, "0,00").em(52, 145, "1.500,00");
    p.em(54, 19, "45,50").em(54, 50, "0,00").em(54, 85, "0,00").em(54, 115, "0,00").em(54, 145, "1.500,00");
    p.em(58, 3, "TRANSPORTES RAPIDO LTDA").em(58, 99, "1").em(58, 107, "ABC1234", comp12).em(58, 133, "22333444000155");
    p.em(60, 3, "AV B 200").em(60, 96, "CAMPINAS").em(60, 126, "SP").em(60, 133, "123456789");
    p.em(62, 11, "12").em(62, 23, "CAIXAS").em(62, 55, "DUNAVEL").em(62, 125, "    310,50").em(62, 149, "    300,00");
    p.em(65, 3, "Pedido No. - 5001");
    p.em(66, 3, "MERCADORIA PRODUZIDA POR TORVENA IND. COM. ALIM. LTDA. SIF 4321");
    p.em(69, 3, "   5101").em(69, 12, "    1.500,00").em(69, 26, "VENDA                 ").em(69, 46, "      180,00");
    p.em(69, 65, "12,00");
    p.em(70, 3, "A-02013000").em(71, 3, "B-02022000");
    p.em(75, 2, "Motorista: CARLOS MOTORISTA");
    p.em(84, 40, "Cliente: 11 - MERCADO CENTRAL").em(84, 108, "Valor Total: 1.500,00");
    p.em(69, 108, "000801");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|801");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 9"), "801");
}

// The freight line by form and by the issuing company's state: the firm's form spells
// out the freight's ICMS in Mato Grosso do Sul and the CIF sentence elsewhere; Ruvel
// the CIF sentence everywhere; Praxedo none, only the totals cell.
TEST_F(MonteivaContinuo, TheFreightLineFollowsTheFormAndTheCompanysState)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    sql("INSERT INTO talvo_fin.cep (cep, codigo_cidade) VALUES ('01001-000', 3550308)");
    sql("INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete, valor_frete) "
        "VALUES (1, 1, 3550308, 1, 10)");
    sql("UPDATE talvo_ven.produto SET tipo_frete = '1'");
    struct Caso {
        void (*imprime)(void*);
        const char* uf;
        int linha;
        const char* esperado;
    };
    // "Valor ICMS Frete:" ends on the column where the freight's ICMS starts: the later cell wins.
    const QString ms = QStringLiteral("Base Cálculo FRETE:    45,50   Valor ICMS Frete     5,46 Aliq: 12,00");
    for (const Caso c : {Caso{layouts::ImprimeNotaSaidaMonteivaContinuo, "MS", 29, nullptr},
                         Caso{layouts::ImprimeNotaSaidaMonteivaContinuo, "SP", 29, "cif"},
                         Caso{layouts::ImprimeNotaSaidaMonteivaRuvel, "MS", 28, "cif"},
                         Caso{layouts::ImprimeNotaSaidaMonteivaPraxedo, "MS", 29, ""}}) {
        SCOPED_TRACE(std::string(c.uf) + " " + std::to_string(c.linha));
        sql(QStringLiteral("UPDATE talvo_fis.empresa SET uf = '%1'").arg(QLatin1String(c.uf)));
        sql("DELETE FROM talvo_ven.item_saida_produto");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sink.deliveries.clear();
        nota(1, 0);
        sql("UPDATE talvo_mat.nota_saida SET frete = 45.5, aliquota_frete = 12 WHERE sequencial_nota_saida = 1");
        item(1, 1, 10, 1);
        seleciona({1});
        janela().RDprint->OpcoesPreview.Preview = true;
        c.imprime(variavel());
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
        const QString esperado = !c.esperado ? ms : QString::fromLatin1(c.esperado) == u"cif" ? kCif + "45,50" : QString();
        EXPECT_EQ(semBrancosFinais(l[c.linha - 1]).mid(10), esperado);
    }
}

// The window's current invoice of company 4 (5): each continuous form hands the whole
// selection to the Morvale (Casteno) form, prints nothing itself and ends silently; a
// preview writes nothing.
TEST_F(MonteivaContinuo, APlantsInvoiceHandsTheSelectionOverToItsForm)
{
    notaCompleta(1, 1);
    notaCompleta(2, 1);
    struct Caso {
        void (*imprime)(void*);
        int empresa;
    };
    for (const int empresa : {4, 5})
        sql(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa) "
                           "VALUES (%1, 'PLANTA %1', 'FRIG', 1058, 1)")
                .arg(empresa));
    for (const Caso c : {Caso{layouts::ImprimeNotaSaidaMonteivaContinuo, 4}, Caso{layouts::ImprimeNotaSaidaMonteivaPraxedo, 5},
                         Caso{layouts::ImprimeNotaSaidaMonteivaRuvel, 4}}) {
        SCOPED_TRACE(c.empresa);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = %1 WHERE sequencial_nota_saida = 1").arg(c.empresa));
        seleciona({1, 2});
        janela().RDprint->OpcoesPreview.Preview = true;
        janela().Q_Nota_Fiscal->Close();
        janela().Q_Nota_Fiscal->Open();
        ASSERT_TRUE(janela().Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 1));
        EXPECT_THROW(c.imprime(variavel()), ui::SilentAbort);
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 2u);
        for (const auto* d : jobs) {
            EXPECT_EQ(d->job.pages[0].lines, 96);
            EXPECT_EQ(d->job.pages[0].columns, c.empresa == 4 ? 150 : 322);
        }
        EXPECT_FALSE(janela().RDprint->jobOpen());
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)"),
                  "G|0;G|0");
        EXPECT_EQ(rows("SELECT DISTINCT numero_titulo FROM talvo_fin.titulo_receber"), "5001-01");
    }
}

// An observation with two line breaks takes three body lines, and the carry may fall
// between its pieces; a cancelled set-up ends the run with nothing written.
TEST_F(MonteivaContinuo, AnObservationsPiecesMayCarryAndACancelledSetupWritesNothing)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
    nota(1, 0);
    for (int i = 0; i < 23; ++i)
        item(1, 1, 10, 1);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'UM' || CHR(13) || CHR(10) || 'DOIS' || CHR(13) || CHR(10) "
        "|| 'TRES' WHERE sequencial_nota_saida = 1");
    seleciona({1});
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(layouts::ImprimeNotaSaidaMonteivaContinuo(variavel()), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");

    sink.onSetup = nullptr;
    layouts::ImprimeNotaSaidaMonteivaContinuo(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 2u);
    const QStringList l1 = pageLines(trabalhos()[0]->job.pages[0]);
    const QStringList l2 = pageLines(trabalhos()[0]->job.pages[1]);
    EXPECT_EQ(semBrancosFinais(l1[50]).mid(10), "UM");
    EXPECT_EQ(semBrancosFinais(l1[51]).mid(10), "DOIS");
    EXPECT_EQ(semBrancosFinais(l1[52]).mid(9), "A TRANSPORTAR....           230,00");
    EXPECT_EQ(semBrancosFinais(l2[28]).mid(10), "TRES");
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
}

} // namespace
} // namespace talvo::test
