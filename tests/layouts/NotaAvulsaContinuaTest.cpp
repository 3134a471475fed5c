// The continuous stand-alone forms (Monteiva's Continuo, Praxedo and Ruvel, and
// Calvesa-Tirolim) against golden pages written from their rows and columns: the body
// carried over to further pages with its total, asterisks in the boxes of a carried page,
// the closing blocks on the last page only.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_ImpressaoNotaAvulsaCalvesaTirolim.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Continuo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Praxedo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Ruvel.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class NotaAvulsaContinua : public NotaAvulsaPlanta {
protected:
    // The header every page of the Continuo form repeats.
    static void cabecalhoContinuo(PaginaEsperada& p, const QString& hora)
    {
        p.em(3, 103, "XX").em(4, 149, "007001", comp12).em(85, 149, "007001", comp12);
        p.em(10, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(10, 55, "5.101");
        p.em(13, 3, "11 - MERCADO CENTRAL").em(13, 104, "11.222.333/0001-81").em(13, 150, "14/12/2026");
        p.em(15, 3, "RUA A 10").em(15, 90, "CENTRO").em(15, 119, "01001-000").em(15, 150, "15/12/2026");
        p.em(17, 3, "SAO PAULO").em(17, 66, "1133334444").em(17, 95, "SP").em(17, 103, "110042490114").em(17, 150, hora);
    }
    // One PICANHA item of the fixture's values on the Continuo form.
    static void itemContinuo(PaginaEsperada& p, int linha, const QString& descricao)
    {
        p.em(linha, 2, "     101").em(linha, 14, descricao).em(linha, 61, "     002").em(linha, 71, "A").em(linha, 79, "000");
        p.em(linha, 89, "KG").em(linha, 100, "     10,50").em(linha, 120, "   30,0000").em(linha, 140, "    315,00");
        p.em(linha, 153, "12,0").em(linha, 157, "0,0");
    }
};

// 26 one-row items: 25 on page 1 (rows 28 to 52), the carry line with their total on
// row 53 and asterisks in the boxes; page 2 repeats the header, brings the total
// forward on row 28 and prints the 26th item on row 29, then the boxes and closing
// blocks. Words and titles (four of six) on page 1 only.
TEST_F(NotaAvulsaContinua, TheContinuoFormCarriesTheBodyOverToASecondPage)
{
    avulsa(1, 7001);
    for (int i = 1; i <= 26; ++i)
        servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
    for (int t = 1; t <= 6; ++t)
        titulo(1, t, QStringLiteral("1-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaMonteivaContinuo(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].lines, 88);
    EXPECT_EQ(paginas[0].columns, 165);
    EXPECT_EQ(paginas[0].lpp, Oito);
    EXPECT_EQ(paginas[0].pitch, S20cpp);
    EXPECT_TRUE(rd.UsaGerenciadorImpr);
    const QString hora = pageLines(paginas[0]).value(16).mid(149, 8);

    PaginaEsperada p1(88);
    cabecalhoContinuo(p1, hora);
    p1.em(20, 17, "MIL E QUINHENTOS REAIS");
    const char* valores[] = {"    100,00", "    200,00", "    300,00", "    400,00"};
    for (int t = 0; t < 4; ++t)
        p1.em(21 + t, 107, QStringLiteral("1-%1").arg(t + 1)).em(21 + t, 130, QStringLiteral("%1/01/2027").arg(t + 11))
            .em(21 + t, 149, valores[t]);
    for (int i = 1; i <= 25; ++i)
        itemContinuo(p1, 27 + i, QStringLiteral("PICANHA %1").arg(i));
    p1.em(53, 10, "A TRANSPORTAR....           7.875,00");
    for (const auto& [linha, coluna] : std::initializer_list<std::pair<int, int>>{
             {57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
             {63, 3}, {63, 107}, {63, 133}, {65, 3}, {65, 96}, {65, 133}, {67, 5}, {67, 23}, {67, 128}, {67, 151}})
        p1.em(linha, coluna, "********");
    p1.em(63, 99, "*").em(65, 126, "**");
    confere(paginas[0], p1);

    PaginaEsperada p2(88);
    cabecalhoContinuo(p2, hora);
    p2.em(28, 10, "DE TRANSPORTE....           7.875,00");
    itemContinuo(p2, 29, "PICANHA 26");
    p2.em(57, 19, "1.000,00").em(57, 50, "120,00").em(57, 85, "0,00").em(57, 115, "0,00").em(57, 145, "1.500,00");
    p2.em(59, 19, "0,00").em(59, 50, "0,00").em(59, 85, "0,00").em(59, 115, "0,00").em(59, 145, "1.500,00");
    p2.em(63, 3, "TRANSPORTES RAPIDO LTDA").em(63, 99, "1").em(63, 133, "22333444000155");
    p2.em(65, 3, "AV B 200").em(65, 96, "CAMPINAS").em(65, 127, "SP").em(65, 130, "123456789");
    p2.em(67, 11, "12").em(67, 23, "CAIXAS").em(67, 125, "    310,50").em(67, 149, "    300,00");
    p2.em(71, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p2.em(72, 87, "   5101").em(72, 93, "    1.000,00").em(72, 110, "VENDA                 ").em(72, 125, "      120,00")
        .em(72, 143, "12,00");
    p2.em(76, 88, "A-02013000");
    p2.em(85, 40, "Cliente: 11 - MERCADO CENTRAL").em(85, 108, "Valor Total: 1.500,00");
    confere(paginas[1], p2);

    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"),
              "7001-1;7001-2;7001-3;7001-4;7001-5;7001-6");
}

// Each form's page limit: that many one-row items fill one page; one more carries over,
// the carry line on the row below the last body row, the brought-forward line and the
// next item at the top of page 2's body.
TEST_F(NotaAvulsaContinua, EachFormHoldsItsLimitAndCarriesTheNextLine)
{
    struct Caso {
        const char* nome;
        void (*imprime)(void*, void*);
        int limite, primeira; // body lines a page; the row above the first
        int colunaDescricao;
        const char* total; // of the items on page 1, 315,00 each
    };
    for (const Caso c : {Caso{"Continuo", layouts::ImprimeNotaAvulsaMonteivaContinuo, 25, 27, 14, "7.875,00"},
                         Caso{"Praxedo", layouts::ImprimeNotaAvulsaMonteivaPraxedo, 24, 27, 10, "7.560,00"},
                         Caso{"Ruvel", layouts::ImprimeNotaAvulsaMonteivaRuvel, 25, 26, 14, "7.875,00"},
                         Caso{"CalvesaTirolim", layouts::ImprimeNotaAvulsaCalvesaTirolim, 32, 23, 10, "10.080,00"}}) {
        for (const int itens : {c.limite, c.limite + 1}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(itens));
            sql("DELETE FROM talvo_mat.item_nota_servico");
            sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
            sink.deliveries.clear();
            avulsa(1, 7001);
            for (int i = 1; i <= itens; ++i)
                servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
            seleciona({1});
            TRDprint rd;
            c.imprime(nullptr, &rd);
            ASSERT_EQ(trabalhos().size(), 1u);
            const auto& paginas = trabalhos()[0]->job.pages;
            const QStringList p1 = pageLines(paginas[0]);
            const int ultima = c.primeira + c.limite; // the last body row
            EXPECT_EQ(p1.value(ultima - 1).mid(c.colunaDescricao - 1).trimmed().left(10),
                      QStringLiteral("PICANHA %1").arg(c.limite));
            if (itens == c.limite) {
                EXPECT_EQ(paginas.size(), 1u);
                EXPECT_FALSE(p1.join(u'\n').contains(u'*'));
                continue;
            }
            ASSERT_EQ(paginas.size(), 2u);
            // Ruvel's first totals box shares the carry row: its asterisks cover columns 19 to 26.
            const QString total = QString::fromLatin1(c.total);
            EXPECT_EQ(p1.value(ultima).mid(9, 9), "A TRANSPO");
            EXPECT_EQ(semBrancosFinais(p1.value(ultima).mid(37, total.size() + 1)), total);
            const QStringList p2 = pageLines(paginas[1]);
            EXPECT_EQ(semBrancosFinais(p2.value(c.primeira)), QString(9, u' ') + "DE TRANSPORTE....           " + total);
            EXPECT_EQ(p2.value(c.primeira + 1).mid(c.colunaDescricao - 1, 10), QStringLiteral("PICANHA %1").arg(itens));
        }
    }
}

// A break inside a description: the item's value is already in the carried total, its
// further pieces (45, 45 and 10 characters) go on at the top of page 2.
TEST_F(NotaAvulsaContinua, ABreakInsideADescriptionCarriesThatItemsValue)
{
    avulsa(1, 7001);
    for (int i = 1; i <= 24; ++i)
        servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
    servico(1, 202, QString(45, u'A') + QString(45, u'B') + QString(10, u'C'), "KG", "000", 1, 1, 100, 100);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaMonteivaContinuo(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 2u);
    const QStringList p1 = pageLines(paginas[0]), p2 = pageLines(paginas[1]);
    EXPECT_EQ(p1.value(51).mid(13, 45), QString(45, u'A'));
    EXPECT_EQ(p1.value(52).mid(9), "A TRANSPORTAR....           7.660,00");
    EXPECT_EQ(p2.value(27).mid(9), "DE TRANSPORTE....           7.660,00");
    EXPECT_EQ(p2.value(28).mid(13), QString(45, u'B'));
    EXPECT_EQ(p2.value(29).mid(13), QString(10, u'C'));
}

// Ruvel's carry line falls on the row of the first totals box; the asterisks print over
// it. Its six titles, the number again at 69, 108, taxation from row 69, one legend
// entry a row, the produced-by line of company 9.
TEST_F(NotaAvulsaContinua, TheRuvelFormPrintsItsCells)
{
    sql("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa, sif) VALUES (9, 'PLANTA 9', 1058, 1, 99)");
    sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
        "VALUES (160100, 'B', '16010000')");
    sql("UPDATE talvo_ven.produto SET id_classificacao_fiscal = 160100 WHERE codigo_produto = 202");
    avulsa(1, 7001, 9);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '" + QString(70, u'X') + QString(75, u'Y')
        + "' WHERE sequencial_nota_saida = 1");
    for (int i = 1; i <= 26; ++i)
        servico(1, i == 26 ? 202 : 101, QStringLiteral("PICANHA %1").arg(i));
    for (int t = 1; t <= 7; ++t)
        titulo(1, t, QStringLiteral("1-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaMonteivaRuvel(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 2u);
    const QString hora = pageLines(paginas[0]).value(15).mid(149, 8);
    const auto cabecalho = [&hora](PaginaEsperada& p) {
        p.em(2, 102, "XX").em(3, 147, "007001", comp12).em(83, 147, "007001", comp12);
        p.em(9, 3, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 55, "5.101");
        p.em(12, 3, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 150, "14/12/2026");
        p.em(14, 3, "RUA A 10").em(14, 90, "CENTRO").em(14, 119, "01001-000").em(14, 150, "15/12/2026");
        p.em(16, 3, "SAO PAULO").em(16, 66, "1133334444").em(16, 95, "SP").em(16, 103, "110042490114").em(16, 150, hora);
    };
    const auto item = [](PaginaEsperada& p, int linha, int n, const char* classe) {
        p.em(linha, 2, n == 26 ? "     202" : "     101").em(linha, 14, QStringLiteral("PICANHA %1").arg(n));
        p.em(linha, 61, "     002").em(linha, 71, classe).em(linha, 79, "000").em(linha, 89, "KG");
        p.em(linha, 100, "     10,50").em(linha, 120, "   30,0000").em(linha, 140, "    315,00").em(linha, 153, "12,0");
    };
    PaginaEsperada p1(88);
    cabecalho(p1);
    p1.em(19, 17, "MIL E QUINHENTOS REAIS");
    const char* valores[] = {"    100,00", "    200,00", "    300,00", "    400,00", "    500,00", "    600,00"};
    for (int t = 0; t < 6; ++t)
        p1.em(19 + t, 107, QStringLiteral("1-%1").arg(t + 1)).em(19 + t, 130, QStringLiteral("%1/01/2027").arg(t + 11))
            .em(19 + t, 149, valores[t]);
    for (int i = 1; i <= 25; ++i)
        item(p1, 26 + i, i, "A");
    p1.em(52, 10, "A TRANSPORTAR....           7.875,00");
    for (const auto& [linha, coluna] : std::initializer_list<std::pair<int, int>>{
             {52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
             {58, 3}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 133}, {62, 11}, {62, 23}, {62, 125}, {62, 149}})
        p1.em(linha, coluna, "********");
    p1.em(58, 99, "*").em(60, 126, "**");
    confere(paginas[0], p1);

    PaginaEsperada p2(88);
    cabecalho(p2);
    p2.em(27, 10, "DE TRANSPORTE....           7.875,00");
    item(p2, 28, 26, "B");
    p2.em(52, 19, "1.000,00").em(52, 50, "120,00").em(52, 85, "0,00").em(52, 115, "0,00").em(52, 145, "1.500,00");
    p2.em(54, 19, "0,00").em(54, 50, "0,00").em(54, 85, "0,00").em(54, 115, "0,00").em(54, 145, "1.500,00");
    p2.em(58, 3, "TRANSPORTES RAPIDO LTDA").em(58, 99, "1").em(58, 133, "22333444000155");
    p2.em(60, 3, "AV B 200").em(60, 96, "CAMPINAS").em(60, 127, "SP").em(60, 130, "123456789");
    p2.em(62, 11, "12").em(62, 23, "CAIXAS").em(62, 125, "    310,50").em(62, 149, "    300,00");
    p2.em(64, 3, "MERCADORIA PRODUZIDA POR TORVENA. IND. COM. ALIM. LTDA. SIF 99");
    p2.em(66, 3, QString(70, u'X')).em(67, 3, QString(70, u'Y'));
    p2.em(69, 3, "   5101").em(69, 12, "    1.000,00").em(69, 26, "VENDA                 ").em(69, 46, "      120,00")
        .em(69, 65, "12,00");
    // The legend's order is the database's: read which entry came first.
    const bool aPrimeiro = pageLines(paginas[1]).value(70).startsWith(QStringLiteral("  A-"));
    p2.em(71, 3, aPrimeiro ? "A-02013000" : "B-16010000").em(72, 3, aPrimeiro ? "B-16010000" : "A-02013000");
    p2.em(69, 108, "007001");
    p2.em(84, 40, "Cliente: 11 - MERCADO CENTRAL").em(84, 108, "Valor Total: 1.500,00");
    confere(paginas[1], p2);
}

// Praxedo: no words, four titles in its first column, the operation in comp20, no CIF
// line; 24 lines and its carry on row 52.
TEST_F(NotaAvulsaContinua, ThePraxedoFormPrintsItsCells)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET frete = 50, placa_veiculo = 'ABC1D23' WHERE sequencial_nota_saida = 1");
    servico(1, 101, "PICANHA");
    for (int t = 1; t <= 5; ++t)
        titulo(1, t, QStringLiteral("1-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaMonteivaPraxedo(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    const Page& pagina = trabalhos()[0]->job.pages[0];
    const QString hora = pageLines(pagina).value(18).mid(149, 8);
    PaginaEsperada p(88);
    p.em(3, 104, "XX").em(1, 147, "007001", comp12).em(81, 147, "007001", comp12);
    p.em(9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp20).em(9, 48, "5.101");
    p.em(13, 3, "11 - MERCADO CENTRAL").em(13, 104, "11.222.333/0001-81").em(13, 150, "14/12/2026");
    p.em(16, 3, "RUA A 10").em(16, 90, "CENTRO").em(16, 119, "01001-000").em(16, 150, "15/12/2026");
    p.em(19, 3, "SAO PAULO").em(19, 66, "1133334444").em(19, 95, "SP").em(19, 103, "110042490114").em(19, 150, hora);
    const char* valores[] = {"    100,00", "    200,00", "    300,00", "    400,00"};
    for (int t = 0; t < 4; ++t)
        p.em(22 + t, 22, QStringLiteral("1-%1").arg(t + 1)).em(22 + t, 34, QStringLiteral("%1/01/2027").arg(t + 11))
            .em(22 + t, 63, valores[t]);
    p.em(28, 1, "     101").em(28, 10, "PICANHA").em(28, 53, "     002").em(28, 64, "A").em(28, 70, "000").em(28, 75, "KG");
    p.em(28, 79, "     10,50").em(28, 88, "   30,0000").em(28, 110, "    315,00").em(28, 132, "12,0").em(28, 136, "0,0");
    p.em(53, 18, "1.000,00").em(53, 45, "120,00").em(53, 80, "0,00").em(53, 110, "0,00").em(53, 145, "1.500,00");
    p.em(56, 19, "0,00").em(56, 45, "0,00").em(56, 80, "0,00").em(56, 110, "0,00").em(56, 145, "1.500,00");
    p.em(60, 3, "TRANSPORTES RAPIDO LTDA").em(60, 92, "1").em(60, 98, "ABC1D23", comp12).em(60, 133, "22333444000155");
    p.em(62, 3, "AV B 200").em(62, 80, "CAMPINAS").em(62, 119, "SP").em(62, 133, "123456789");
    p.em(65, 11, "12").em(65, 23, "CAIXAS").em(65, 117, "    310,50").em(65, 145, "    300,00");
    p.em(68, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p.em(71, 3, "   5101").em(71, 10, "    1.000,00").em(71, 26, "VENDA                 ").em(71, 44, "      120,00")
        .em(71, 60, "12,00");
    p.em(73, 3, "A-02013000");
    p.em(84, 2, "Cliente: 11 - MERCADO CENTRAL").em(84, 68, "Valor Total: 1.500,00");
    confere(pagina, p);
}

// Calvesa-Tirolim: no hand-over (a company 4 invoice prints here), seven of eight
// titles, no weight, the produced-by line ending in " SIF " without one, FOB freight in
// its box and no CIF line, no taxation and no legend.
TEST_F(NotaAvulsaContinua, TheCalvesaTirolimFormPrintsItsCells)
{
    avulsa(1, 7001, 4);
    sql("UPDATE talvo_mat.nota_saida SET tipo_frete = 'F', frete = 50, observacoes_adicionais = 'ENTREGAR PELA MANHA' "
        "WHERE sequencial_nota_saida = 1");
    servico(1, 101, "PICANHA");
    for (int t = 1; t <= 8; ++t)
        titulo(1, t, QStringLiteral("1-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaCalvesaTirolim(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    const Page& pagina = trabalhos()[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 88);
    EXPECT_EQ(pagina.columns, 165);
    const QString hora = pageLines(pagina).value(15).mid(141, 8);
    PaginaEsperada p(88);
    p.em(3, 107, "XX").em(3, 147, "007001", negrito | comp12).em(83, 147, "007001", comp12);
    p.em(9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 62, "5.101");
    p.em(12, 1, "11 - MERCADO CENTRAL").em(12, 112, "11.222.333/0001-81").em(12, 142, "14/12/2026");
    p.em(14, 1, "RUA A 10").em(14, 83, "CENTRO").em(14, 120, "01001-000").em(14, 142, "15/12/2026");
    p.em(16, 1, "SAO PAULO").em(16, 72, "1133334444").em(16, 101, "SP").em(16, 107, "110042490114").em(16, 142, hora);
    p.em(19, 17, "MIL E QUINHENTOS REAIS");
    const char* valores[] = {"    100,00", "    200,00", "    300,00", "    400,00", "    500,00", "    600,00", "    700,00"};
    for (int t = 0; t < 7; ++t)
        p.em(18 + t, 107, QStringLiteral("1-%1").arg(t + 1)).em(18 + t, 130, QStringLiteral("%1/01/2027").arg(t + 11))
            .em(18 + t, 149, valores[t]);
    p.em(24, 1, "     101").em(24, 10, "PICANHA").em(24, 66, "A").em(24, 73, "000").em(24, 79, "KG").em(24, 85, "    0002");
    p.em(24, 104, "   30,0000").em(24, 136, "    315,00").em(24, 150, "12,0").em(24, 157, "0,0");
    p.em(59, 17, "1.000,00").em(59, 50, "120,00").em(59, 82, "0,00").em(59, 115, "0,00").em(59, 150, "1.500,00");
    p.em(61, 17, "50,00").em(61, 50, "0,00").em(61, 82, "0,00").em(61, 115, "0,00").em(61, 150, "1.500,00");
    p.em(64, 3, "TRANSPORTES RAPIDO LTDA").em(64, 101, "2").em(64, 135, "22333444000155");
    p.em(66, 3, "AV B 200").em(66, 76, "CAMPINAS").em(66, 129, "SP").em(66, 135, "123456789");
    p.em(68, 5, "12").em(68, 27, "CAIXAS").em(68, 123, "    310,50").em(68, 150, "    300,00");
    p.em(71, 3, "MERCADORIA PRODUZIDA POR MORVALE SIF ");
    p.em(72, 3, "ENTREGAR PELA MANHA");
    p.em(83, 35, "Cliente: 11 - MERCADO CENTRAL").em(83, 100, "Valor Total: 1.500,00");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 4"), "7001");
}

// The Monteiva continuous forms hand companies 4 and 5 to the Morvale and Casteno forms.
TEST_F(NotaAvulsaContinua, TheMonteivaFormsHandCompaniesFourAndFiveOver)
{
    avulsa(1, 7001, 1);
    avulsa(2, 8001, 4);
    avulsa(3, 9001, 5);
    for (auto imprime : {layouts::ImprimeNotaAvulsaMonteivaContinuo, layouts::ImprimeNotaAvulsaMonteivaPraxedo,
                         layouts::ImprimeNotaAvulsaMonteivaRuvel}) {
        for (const int outra : {2, 3}) {
            sink.deliveries.clear();
            seleciona({1, outra});
            TRDprint rd;
            EXPECT_THROW(imprime(nullptr, &rd), ui::SilentAbort);
            ASSERT_EQ(trabalhos().size(), 1u);
            EXPECT_EQ(trabalhos()[0]->job.pages.size(), 2u);
            EXPECT_EQ(trabalhos()[0]->job.pages[0].lines, 96);
            EXPECT_EQ(trabalhos()[0]->job.pages[0].columns, 150);
        }
    }
}

// The Continuo legend runs four entries a row from column 88 and goes on below without a
// limit: five entries fill row 76 and start row 77 (in the order the database gives).
TEST_F(NotaAvulsaContinua, TheContinuoLegendWrapsAfterFourEntries)
{
    for (int i = 1; i <= 5; ++i) {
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
    for (int i = 1; i <= 5; ++i)
        servico(1, 300 + i, QStringLiteral("CORTE %1").arg(i));
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaMonteivaContinuo(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    QStringList entradas;
    for (const int coluna : {88, 104, 120, 136})
        entradas << linhas.value(75).mid(coluna - 1, 11);
    entradas << semBrancosFinais(linhas.value(76)).mid(87);
    EXPECT_EQ(semBrancosFinais(linhas.value(76)).left(87).trimmed(), "");
    entradas.sort();
    EXPECT_EQ(entradas.join(u','), "C1-02010001,C2-02010002,C3-02010003,C4-02010004,C5-02010005");
}

} // namespace
} // namespace talvo::test
