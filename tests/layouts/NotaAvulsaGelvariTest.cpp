// The Gelvari stand-alone form against golden pages written from its rows and columns:
// goods and services carried over with their own totals, the withheld income tax under a
// service, the lower blocks on the last page, and every item printed when the last
// product waits for many services.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Gelvari.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

class NotaAvulsaGelvari : public NotaAvulsaPlanta {
protected:
    void produtos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    // Services of 1.000,00, each withholding 1.5 % of income tax.
    void servicos(int seq, int quantos, double irrf = 1.5)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("FRETE REFRIGERADO %1").arg(i), "UN", "000", 1, 0, 1000, 1000, 0);
        sql(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET tipo = 'S', irrf = %1 WHERE tipo IS NULL").arg(irrf));
    }
    void imprime()
    {
        respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        TRDprint rd;
        layouts::ImprimeNotaAvulsaGelvari(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
    // The server time a continuation header shows: read from the page.
    QString hora(int pagina) const { return pageLines(paginas().at(size_t(pagina))).value(18).mid(113, 8); }
};

void cabecalho(PaginaEsperada& p)
{
    p.em(5, 100, "007001", expandido).em(7, 102, "XX");
    p.em(12, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(12, 58, "5.101");
    p.em(15, 12, "11 - MERCADO CENTRAL").em(15, 110, "11.222.333/0001-81").em(15, 144, "14/12/2026");
    p.em(17, 12, "RUA A 10").em(17, 86, "CENTRO").em(17, 120, "01001-000").em(17, 144, "15/12/2026");
    p.em(19, 12, "SAO PAULO").em(19, 80, "1133334444").em(19, 97, "SP").em(19, 104, "110042490114");
}

void produto(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 7, "    101").em(linha, 64, "    002").em(linha, 73, "A").em(linha, 78, "000").em(linha, 84, "KG");
    p.em(linha, 91, " 10,50").em(linha, 104, "    30,00").em(linha, 125, "    315,00").em(linha, 139, "12");
    p.em(linha, 144, "0,0").em(linha, 16, QStringLiteral("PICANHA %1").arg(n));
}

void servicoGelvari(PaginaEsperada& p, int linha, int n, const char* retido)
{
    p.em(linha, 8, "    001").em(linha, 108, " 1.000,00").em(linha, 125, "  1.000,00");
    p.em(linha, 20, QStringLiteral("FRETE REFRIGERADO %1").arg(n));
    p.em(linha + 1, 8, QStringLiteral("Imposto de Renda Retido na Fonte 1,5% : ") + QLatin1String(retido), comp12);
}

// Twelve goods and two services: goods on rows 30 to 39 and the first service on row 52
// with its withheld tax; the second waits for the goods. Both carry lines, the asterisks
// over the totals and carrier cells, the number at row 69. Page 2 brings both totals
// forward, prints goods 11 and 12, the last service with the withheld total so far, and
// the lower blocks.
TEST_F(NotaAvulsaGelvari, GoodsAndServicesCarryToASecondPage)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', observacoes_adicionais = 'ENTREGAR PELA MANHA' "
        "WHERE sequencial_nota_saida = 1");
    produtos(1, 12);
    servicos(1, 2);
    icms(1, 1000, 120);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 100);
    EXPECT_EQ(paginas()[0].columns, 165);
    EXPECT_EQ(paginas()[0].lpp, Oito);
    EXPECT_EQ(paginas()[0].pitch, S20cpp);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(100);
    cabecalho(p1);
    for (int i = 1; i <= 10; ++i)
        produto(p1, 29 + i, i);
    servicoGelvari(p1, 52, 1, "15,00");
    p1.em(40, 28, "A TRANSPORTAR....    3.150,00").em(54, 28, "A TRANSPORTAR....    1.000,00");
    for (int linha : {66, 68})
        for (int coluna : {23, 52, 83, 111, 141})
            p1.em(linha, coluna, QString(14, u'*'));
    p1.em(71, 12, QString(40, u'*')).em(71, 93, "*").em(71, 98, QString(8, u'*')).em(71, 130, QString(18, u'*'));
    p1.em(73, 12, QString(40, u'*')).em(73, 87, QString(20, u'*')).em(73, 114, "**").em(73, 133, QString(14, u'*'));
    p1.em(75, 15, QString(5, u'*')).em(75, 30, QString(10, u'*')).em(75, 116, QString(9, u'*')).em(75, 141, QString(9, u'*'));
    p1.em(69, 71, "007001", expandido);
    confere(paginas()[0], p1);

    PaginaEsperada p2(100);
    cabecalho(p2);
    p2.em(19, 114, hora(1));
    p2.em(26, 8, "DE TRANSPORTE ..... 3.150,00");
    produto(p2, 27, 11);
    produto(p2, 28, 12);
    p2.em(30, 16, "ENTREGA NA DOCA 3");
    p2.em(52, 2, "DE TRANSPORTE ..... 1.000,00");
    servicoGelvari(p2, 53, 2, "30,00");
    p2.em(56, 144, "       0,0").em(62, 144, "  2.000,00").em(59, 144, "      0,00");
    p2.em(66, 23, "1.000,00").em(66, 52, "120,00").em(66, 83, "0,00").em(66, 111, "0,00").em(66, 141, "1.500,00");
    p2.em(68, 23, "0,00").em(68, 52, "0,00").em(68, 83, "0,00").em(68, 111, "0,00").em(68, 141, "1.500,00");
    p2.em(71, 12, "TRANSPORTES RAPIDO LTDA").em(71, 93, "1").em(71, 130, "22333444000155");
    p2.em(73, 12, "AV B 200").em(73, 87, "CAMPINAS").em(73, 114, "SP").em(73, 133, "123456789");
    p2.em(75, 15, "12").em(75, 30, "CAIXAS").em(75, 116, "310,500").em(75, 141, "300,000");
    p2.em(78, 12, "ENTREGAR PELA MANHA");
    p2.em(80, 92, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    p2.em(79, 93, "   5101").em(79, 97, "    1.000,00").em(79, 111, "VENDA                 ").em(79, 129, "      120,00");
    p2.em(79, 146, "12,00");
    p2.em(85, 91, "A-02013000");
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|7001");
}

// One product left and more than twelve services: the services go first, five a page,
// then the product, so every item is printed and the run ends.
TEST_F(NotaAvulsaGelvari, TheLastProductHeldBackForManyServicesStillPrints)
{
    avulsa(1, 7001);
    produtos(1, 1);
    servicos(1, 14, 0);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    QString todas;
    for (const Page& p : paginas())
        todas += pageLines(p).join(u'\n');
    EXPECT_EQ(todas.count(QStringLiteral("PICANHA 1")), 1);
    for (int i = 1; i <= 14; ++i)
        EXPECT_EQ(todas.count(QRegularExpression(QStringLiteral("FRETE REFRIGERADO %1\\b").arg(i))), 1) << i;
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

TEST_F(NotaAvulsaGelvari, ACancelledPrintDialogPrintsAndMarksNothing)
{
    avulsa(1, 7001);
    produtos(1, 1);
    seleciona({1});
    respostas.answerPrint(std::nullopt);
    TRDprint rd;
    layouts::ImprimeNotaAvulsaGelvari(nullptr, &rd);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

} // namespace
} // namespace talvo::test
