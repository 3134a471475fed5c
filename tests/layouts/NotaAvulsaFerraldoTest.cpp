// The Ferraldo and Caldessa stand-alone forms against golden pages written from their
// rows and columns: products and services carried to a second page with their own
// totals and the asterisk boxes, the withheld income tax under each service, Ferraldo's
// body observation widening its page to 96 columns, Caldessa's group observations as
// empty product rows; a real print marks and a preview does not; many services behind
// the last product still print every item.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Caldessa.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ferraldo.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;
using Layout = void (*)(void*, void*);

class NotaAvulsaCarregada : public NotaAvulsaPlanta {
protected:
    void produtos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    // Services of 1.000,00 withholding `irrf` % of income tax.
    void servicos(int seq, int quantos, double irrf = 1.5)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("FRETE REFRIGERADO %1").arg(i), "UN", "000", 1, 0, 1000, 1000, 0);
        sql(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET tipo = 'S', irrf = %1 WHERE tipo IS NULL").arg(irrf));
    }
    void titulos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            titulo(seq, 10 + i, QStringLiteral("7001-%1").arg(i), QStringLiteral("2027-%1-10").arg(i, 2, 10, QLatin1Char('0')),
                   300);
    }
    void reinicia()
    {
        TearDown();
        sink.deliveries.clear();
        sink.setupCount = 0;
        SetUp();
    }
    // The set-up as a user leaves it: the preview on (as the form sets it) or off.
    void imprime(Layout layout, bool impressao = false)
    {
        sink.onSetup = [impressao](TRDprint& rd) {
            if (impressao)
                rd.OpcoesPreview.Preview = false;
            return true;
        };
        TRDprint rd;
        layout(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

class NotaAvulsaFerraldo : public NotaAvulsaCarregada {};
class NotaAvulsaCaldessa : public NotaAvulsaCarregada {};

void cabecalhoFerraldo(PaginaEsperada& p)
{
    p.em(6, 52, "XX").em(6, 70, "007001", expandido);
    p.em(11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(11, 28, "5.101", comp20);
    p.em(14, 2, "11 - MERCADO CENTRAL", comp17).em(14, 53, "11.222.333/0001-81").em(14, 73, "14/12/2026");
    p.em(16, 2, "RUA A 10", comp17).em(16, 49, "CENTRO", comp17).em(16, 62, "01001-000").em(16, 73, "15/12/2026");
    p.em(18, 2, "SAO PAULO").em(18, 38, "1133334444", comp17).em(18, 49, "SP").em(18, 53, "110042490114");
}

void produtoFerraldo(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 2, "  101", comp12).em(linha, 31, " 5101", comp12).em(linha, 36, "A", comp12).em(linha, 40, "000", comp12);
    p.em(linha, 44, "KG", comp12).em(linha, 46, "    002", comp12).em(linha, 55, "    30,00", comp12);
    p.em(linha, 65, "    315,00", comp12).em(linha, 76, "12", comp12);
    p.em(linha, 8, QStringLiteral("PICANHA %1").arg(n), comp12);
}

// Twelve products, two services with 1.5 % withheld, four titles, a body observation of
// 100 characters. Page 1: titles three a row and the fourth below, products 1 to 10 on
// rows 25 to 34, the first service and its withheld tax, both carry lines, the boxes
// masked, the number at (69, 71). Page 2: both totals brought forward, products 11 and 12,
// the second service with the running withheld total, the group observation from row 59,
// the body observation to column 96, the totals, carrier and stub. A preview marks nothing
// and keeps the preview's print button inactive.
TEST_F(NotaAvulsaFerraldo, ProductsAndServicesCarryToASecondPage)
{
    avulsa(1, 7001);
    const QString corpo = QString(90, u'A') + QStringLiteral("BBBBBCCCCC");
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = '" + corpo +
        "', observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO CONFORME RICMS'");
    produtos(1, 12);
    servicos(1, 2);
    titulos(1, 4);
    icms(1, 1000, 120);
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaFerraldo);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 72);
    EXPECT_EQ(paginas()[0].columns, 83);
    EXPECT_EQ(paginas()[1].columns, 96);
    EXPECT_EQ(paginas()[0].lpp, Seis);
    EXPECT_EQ(paginas()[0].pitch, S10cpp);
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_TRUE(trabalhos()[0]->settings.preview.Preview);
    EXPECT_EQ(trabalhos()[0]->settings.preview.BotaoImprimir, Inativo);
    EXPECT_TRUE(trabalhos()[0]->settings.spooler);

    PaginaEsperada p1(72);
    cabecalhoFerraldo(p1);
    p1.em(21, 8, "10/01/2027").em(21, 19, "    300,00").em(21, 34, "10/02/2027").em(21, 45, "    300,00");
    p1.em(21, 60, "10/03/2027").em(21, 71, "    300,00").em(22, 8, "10/04/2027").em(22, 19, "    300,00");
    for (int i = 1; i <= 10; ++i)
        produtoFerraldo(p1, 24 + i, i);
    p1.em(39, 8, "FRETE REFRIGERADO 1", comp12).em(40, 8, "Imposto de Renda Retido na Fonte 15,00", comp12);
    p1.em(35, 28, "A TRANSPORTAR....    3.150,00").em(41, 28, "A TRANSPORTAR....    1.000,00");
    p1.em(42, 70, "******").em(44, 70, "******");
    for (int linha : {47, 49})
        for (int coluna : {2, 20, 36, 50, 67})
            p1.em(linha, coluna, QString(10, u'*'));
    p1.em(52, 2, QString(20, u'*')).em(52, 53, QString(10, u'*')).em(52, 63, "**").em(52, 67, QString(10, u'*'));
    p1.em(54, 2, QString(20, u'*')).em(54, 44, QString(20, u'*')).em(54, 63, "**").em(54, 67, QString(10, u'*'));
    p1.em(56, 2, "**").em(56, 15, QString(10, u'*')).em(56, 33, QString(10, u'*')).em(56, 44, QString(10, u'*'));
    p1.em(56, 57, QString(10, u'*')).em(56, 71, QString(10, u'*'));
    p1.em(69, 71, "007001", expandido);
    confere(paginas()[0], p1);

    PaginaEsperada p2(72);
    cabecalhoFerraldo(p2);
    p2.em(18, 74, pageLines(paginas()[1]).value(17).mid(73, 8));
    p2.em(25, 8, "DE TRANSPORTE ..... 3.150,00");
    produtoFerraldo(p2, 26, 11);
    produtoFerraldo(p2, 27, 12);
    p2.em(39, 2, "DE TRANSPORTE ..... 1.000,00");
    p2.em(40, 8, "FRETE REFRIGERADO 2", comp12).em(41, 8, "Imposto de Renda Retido na Fonte 30,00", comp12);
    // No reduced base and an invoice with products: the additional observations stay off.
    p2.em(59, 2, "ICMS DIFERIDO CONFORME RICMS", comp17);
    p2.em(36, 2, QString(90, u'A') + QStringLiteral("BBBBB"), comp12).em(37, 2, "CCCCC", comp12);
    p2.em(44, 70, "  2.000,00").em(42, 70, "      0,00");
    p2.em(47, 3, "  1.000,00").em(47, 20, "    120,00").em(47, 70, "  3.780,00");
    p2.em(49, 3, "      0,00").em(49, 36, "      0,00").em(49, 50, "      0,00").em(49, 70, "  1.500,00");
    p2.em(52, 2, "TRANSPORTES RAPIDO LTDA").em(52, 50, "1").em(52, 65, "22.333.444/0001-55");
    p2.em(54, 2, "AV B 200").em(54, 44, "CAMPINAS").em(54, 62, "SP").em(54, 66, "123456789");
    p2.em(56, 6, "12").em(56, 19, "CAIXAS").em(56, 33, "DUNAVEL").em(56, 56, "    310,50").em(56, 70, "    300,00");
    p2.em(69, 24, "11 - MERCADO CENTRAL", comp17).em(69, 57, "   1500,00").em(69, 71, "007001", expandido);
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
}

// A services-only invoice has no product to find: the additional observations print,
// 70 characters a row, before the group observations.
TEST_F(NotaAvulsaFerraldo, AnInvoiceOfServicesPrintsItsAdditionalObservations)
{
    avulsa(1, 7001);
    const QString adicionais = QString(70, u'D') + QStringLiteral("EEEE");
    sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '" + adicionais + "' WHERE sequencial_nota_saida = 1");
    servicos(1, 1, 0);
    sql("UPDATE talvo_mat.item_nota_servico SET codigo_produto = NULL");
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaFerraldo);
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(paginas()[0]);
    EXPECT_EQ(linhas[58].mid(1), QString(70, u'D'));
    EXPECT_EQ(linhas[59].mid(1), "EEEE");
    EXPECT_EQ(linhas[38].mid(7), "FRETE REFRIGERADO 1");
}

// The observation block from row 59: a sale to a public body prints the ICMS it was
// discounted (the invoice's discount percentage off each item's base) and then the
// additional observations; another sale prints its reduced bases by rate instead.
TEST_F(NotaAvulsaFerraldo, TheObservationBlockShowsTheDiscountedIcmsOrTheReducedBases)
{
    struct Caso {
        const char* nome;
        bool orgaoPublico;
        std::vector<std::pair<int, QString>> linhas; // row, text from column 2
        std::vector<int> vazias;
    } casos[] = {
        {"public body", true, {{59, "Valor do ICMS descontado R$ 34,02"}, {60, "ENTREGAR PELA MANHA"}}, {61}},
        {"reduced base", false, {{59, "Base Calc.Reduzida12%.R$       252,00"}}, {60}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001);
        sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
        sql("INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao) VALUES ('000', 'TRIBUTADA')");
        produtos(1, 1);
        if (c.orgaoPublico) {
            sql("UPDATE talvo_ven.categoria_pedido SET venda_orgao_publico = 1");
            sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor, percentual) "
                "VALUES (1, 1, 31.5, 10)");
        } else {
            sql("UPDATE talvo_mat.item_nota_servico SET reducao_base_icms = 20");
            sql("UPDATE talvo_ven.item_grupo_icms SET reducao = 20");
            icms(1, 252, 30.24);
        }
        seleciona({1});
        imprime(layouts::ImprimeNotaAvulsaFerraldo);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(paginas()[0]);
        for (const auto& [linha, texto] : c.linhas)
            EXPECT_EQ(linhas[linha - 1].mid(1), texto) << linha;
        for (int linha : c.vazias)
            EXPECT_TRUE(linhas[linha - 1].trimmed().isEmpty()) << linha;
    }
}

void cabecalhoCaldessa(PaginaEsperada& p)
{
    p.em(4, 110, "XX").em(4, 155, "007001");
    p.em(11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(11, 62, "5.101");
    p.em(15, 2, "11 - MERCADO CENTRAL").em(15, 110, "11.222.333/0001-81").em(15, 151, "14/12/2026");
    p.em(17, 2, "RUA A 10").em(17, 90, "CENTRO").em(17, 130, "01001-000").em(17, 151, "15/12/2026");
    p.em(20, 2, "SAO PAULO").em(20, 75, "1133334444").em(20, 103, "SP").em(20, 115, "110042490114");
}

void produtoCaldessa(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 1, "  101").em(linha, 69, "      10,500").em(linha, 87, "A").em(linha, 93, "000").em(linha, 100, "KG");
    p.em(linha, 103, "    002").em(linha, 122, "    30,00").em(linha, 145, "    315,00").em(linha, 160, "12");
    p.em(linha, 11, QStringLiteral("PICANHA %1").arg(n));
}

// Ten products, the group observation as an eleventh, empty product row, one service,
// three titles. Page 1: two titles a row, the third below with the short mask; products
// on rows 31 to 40, the products carried at (41, 28) (the last service waits for the last
// page of products), the boxes masked, the stub. Page 2: the products brought forward at
// (31, 8), the empty row 32, the service at row 45, the body and group observations from
// row 33 at column 1, the totals, carrier, additional observations and stub.
TEST_F(NotaAvulsaCaldessa, ProductsCarryToASecondPageWithTheGroupObservationAmongThem)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', "
        "observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO CONFORME RICMS'");
    produtos(1, 10);
    servicos(1, 1, 0);
    titulos(1, 3);
    icms(1, 1000, 120);
    seleciona({1});
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
    imprime(layouts::ImprimeNotaAvulsaCaldessa);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 96);
    EXPECT_EQ(paginas()[0].columns, 175);
    EXPECT_EQ(paginas()[0].lpp, Oito);
    EXPECT_EQ(paginas()[0].pitch, S20cpp);
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_EQ(trabalhos()[0]->settings.preview.BotaoImprimir, Inativo);

    PaginaEsperada p1(96);
    cabecalhoCaldessa(p1);
    p1.em(25, 90, "10/01/2027").em(25, 52, "    300,00").em(25, 149, "10/02/2027").em(25, 120, "    300,00");
    p1.em(26, 90, "10/03/2027").em(26, 52, "    300,00");
    for (int i = 1; i <= 10; ++i)
        produtoCaldessa(p1, 30 + i, i);
    p1.em(41, 28, "A TRANSPORTAR....    3.150,00");
    for (int linha : {60, 63})
        for (int coluna : {3, 40, 77, 115, 145})
            p1.em(linha, coluna, QString(10, u'*'));
    p1.em(67, 3, QString(20, u'*')).em(67, 89, "**").em(67, 105, QString(10, u'*')).em(67, 124, "**");
    p1.em(67, 135, QString(10, u'*'));
    p1.em(69, 3, QString(20, u'*')).em(69, 75, QString(20, u'*')).em(69, 124, "**").em(69, 135, QString(10, u'*'));
    p1.em(72, 3, "**").em(72, 30, QString(10, u'*')).em(72, 45, QString(10, u'*')).em(72, 75, QString(10, u'*'));
    p1.em(72, 105, QString(10, u'*')).em(72, 150, QString(10, u'*'));
    p1.em(90, 80, "CENTRAL").em(90, 151, "007001");
    confere(paginas()[0], p1);

    PaginaEsperada p2(96);
    cabecalhoCaldessa(p2);
    p2.em(20, 152, pageLines(paginas()[1]).value(19).mid(151, 8));
    p2.em(31, 8, "DE TRANSPORTE ..... 3.150,00");
    p2.em(45, 8, "FRETE REFRIGERADO 1", comp12);
    p2.em(33, 1, "ENTREGA NA DOCA 3").em(34, 1, "ICMS DIFERIDO CONFORME RICMS");
    p2.em(60, 3, "  1.000,00").em(60, 40, "    120,00").em(60, 145, "  3.150,00");
    p2.em(63, 3, "      0,00").em(63, 60, "      0,00").em(63, 110, "      0,00").em(63, 145, "  1.500,00");
    p2.em(67, 2, "TRANSPORTES RAPIDO LTDA").em(67, 89, "1").em(67, 135, "22.333.444/0001-55");
    p2.em(69, 2, "AV B 200").em(69, 75, "CAMPINAS").em(69, 124, "SP").em(69, 135, "123456789");
    p2.em(72, 6, "12").em(72, 30, "CAIXAS").em(72, 50, "DUNAVEL").em(72, 90, "    310,50").em(72, 150, "    300,00");
    p2.em(82, 26, "ENTREGAR PELA MANHA");
    p2.em(90, 80, "CENTRAL").em(90, 151, "007001");
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

// The window's print dialog cancelled: no job, nothing marked.
TEST_F(NotaAvulsaCaldessa, ACancelledPrintDialogPrintsAndMarksNothing)
{
    avulsa(1, 7001);
    produtos(1, 1);
    seleciona({1});
    respostas.answerPrint(std::nullopt);
    imprime(layouts::ImprimeNotaAvulsaCaldessa, true);
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

// On both forms only a print that really goes to the printer marks the invoice (with its
// titles and the company's counter), and the preview's print button is inactive only
// while previewing. A cancelled set-up ends the run with nothing marked.
TEST_F(NotaAvulsaCarregada, ARealPrintMarksAndAPreviewDoesNot)
{
    struct Caso {
        const char* nome;
        Layout layout;
        bool impressao;
        const char* situacao;
        const char* titulo;
        const char* contador;
    } casos[] = {
        {"Ferraldo preview", layouts::ImprimeNotaAvulsaFerraldo, false, "G", "X-1", "4711"},
        {"Ferraldo print", layouts::ImprimeNotaAvulsaFerraldo, true, "I", "7001-1", "7001"},
        {"Caldessa preview", layouts::ImprimeNotaAvulsaCaldessa, false, "G", "X-1", "4711"},
        {"Caldessa print", layouts::ImprimeNotaAvulsaCaldessa, true, "I", "7001-1", "7001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001);
        produtos(1, 2);
        titulo(1, 11, "X-1", "2027-01-10", 1500);
        seleciona({1});
        ui::testing::ScriptedAnswerer r;
        if (c.layout == layouts::ImprimeNotaAvulsaCaldessa)
            r.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        imprime(c.layout, c.impressao);
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(trabalhos()[0]->settings.preview.Preview, !c.impressao);
        EXPECT_EQ(trabalhos()[0]->settings.preview.BotaoImprimir, c.impressao ? Ativo : Inativo);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), c.situacao);
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), c.titulo);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), c.contador);
    }
    for (Layout layout : {layouts::ImprimeNotaAvulsaFerraldo, layouts::ImprimeNotaAvulsaCaldessa}) {
        reinicia();
        avulsa(1, 7001);
        produtos(1, 1);
        seleciona({1});
        ui::testing::ScriptedAnswerer r;
        if (layout == layouts::ImprimeNotaAvulsaCaldessa)
            r.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        sink.onSetup = [](TRDprint&) { return false; };
        TRDprint rd;
        EXPECT_THROW(layout(nullptr, &rd), ui::SilentAbort);
        EXPECT_TRUE(trabalhos().empty());
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    }
}

// One product and fourteen services: the product waits while more than twelve services
// remain, so the services go first, five a page, then the product and the rest; every
// item prints once and the run ends.
TEST_F(NotaAvulsaCarregada, TheLastProductHeldBackForManyServicesStillPrints)
{
    for (Layout layout : {layouts::ImprimeNotaAvulsaFerraldo, layouts::ImprimeNotaAvulsaCaldessa}) {
        reinicia();
        avulsa(1, 7001);
        produtos(1, 1);
        servicos(1, 14, 0);
        seleciona({1});
        ui::testing::ScriptedAnswerer r;
        if (layout == layouts::ImprimeNotaAvulsaCaldessa)
            r.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        imprime(layout, true);
        ASSERT_EQ(trabalhos().size(), 1u);
        QString todas;
        for (const Page& p : paginas())
            todas += pageLines(p).join(u'\n');
        EXPECT_EQ(todas.count(QStringLiteral("PICANHA 1")), 1);
        for (int i = 1; i <= 14; ++i)
            EXPECT_EQ(todas.count(QRegularExpression(QStringLiteral("FRETE REFRIGERADO %1\\b").arg(i))), 1) << i;
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    }
}

} // namespace
} // namespace talvo::test
