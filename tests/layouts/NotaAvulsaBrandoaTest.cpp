// The Brandoa stand-alone form against golden pages written from its rows and columns:
// 17 item rows a page, the carried amount and the brought-forward line, asterisks and the
// receipt stub on the closed page, the body observation among the items keeping its line
// breaks, and the lower blocks on the last page.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Brandoa.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class NotaAvulsaBrandoa : public NotaAvulsaPlanta {
protected:
    void produtos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

void cabecalho(PaginaEsperada& p)
{
    p.em(3, 103, "XX", comp12).em(3, 144, "007001", comp12);
    p.em(8, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(8, 56, "5.101");
    p.em(11, 1, "11 - MERCADO CENTRAL").em(11, 104, "11.222.333/0001-81").em(11, 146, "14/12/2026");
    p.em(13, 1, "RUA A 10").em(13, 80, "CENTRO").em(13, 124, "01001-000").em(13, 146, "15/12/2026");
    p.em(15, 1, "SAO PAULO").em(15, 66, "1133334444").em(15, 97, "SP").em(15, 106, "110042490114");
}

void canhoto(PaginaEsperada& p)
{
    p.em(63, 40, "11 - MERCADO CENTRAL").em(63, 105, "Valor Total: 1.500,00").em(63, 144, "007001", expandido);
}

void itemBrandoa(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 2, "    101").em(linha, 58, "    002").em(linha, 70, "A").em(linha, 77, "000").em(linha, 85, "KG");
    p.em(linha, 91, "      10,500").em(linha, 106, "   30,0000").em(linha, 126, "    315,00").em(linha, 140, "12,0");
    p.em(linha, 146, "0,0").em(linha, 150, "    0,00").em(linha, 14, QStringLiteral("PICANHA %1").arg(n));
}

// 18 weighed items and a body observation of two lines: items 1 to 17 on rows 19 to 35,
// the carried sum on row 36, asterisks and the stub; page 2 brings the sum forward on
// row 19, item 18 on row 20, the observation on rows 21 and 22, then the lower blocks.
TEST_F(NotaAvulsaBrandoa, ItemsCarryToASecondPageWithAStubOnEachPage)
{
    avulsa(1, 7001);
    sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3\r\nPORTAO 2', "
                       "observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1"));
    produtos(1, 18);
    icms(1, 1000, 120);
    seleciona({1});
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaBrandoa(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 160);
    EXPECT_EQ(paginas()[0].lpp, Seis);
    EXPECT_EQ(paginas()[0].pitch, S20cpp);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int i = 1; i <= 17; ++i)
        itemBrandoa(p1, 18 + i, i);
    p1.em(36, 28, "A TRANSPORTAR....    5.355,00");
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    p1.em(47, 2, QString(16, u'*')).em(47, 94, "**").em(47, 102, QString(8, u'*')).em(47, 128, QString(8, u'*'));
    p1.em(49, 2, QString(16, u'*')).em(49, 82, QString(16, u'*')).em(49, 120, "***").em(49, 128, QString(9, u'*'));
    p1.em(51, 5, "***").em(51, 20, "*****").em(51, 116, "*******").em(51, 142, "*******");
    canhoto(p1);
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(19, 10, "DE TRANSPORTE .....  5.355,00");
    itemBrandoa(p2, 20, 18);
    p2.em(21, 1, "ENTREGA NA DOCA 3").em(22, 1, "PORTAO 2");
    p2.em(42, 12, "1.000,00").em(42, 44, "120,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
    p2.em(44, 12, "0,00").em(44, 44, "0,00").em(44, 80, "0,00").em(44, 110, "0,00").em(44, 138, "1.500,00");
    p2.em(47, 1, "TRANSPORTES RAPIDO LTDA").em(47, 94, "1").em(47, 128, "22.333.444/0001-55");
    p2.em(49, 1, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
    p2.em(51, 5, "12").em(51, 20, "CAIXAS").em(51, 116, "310,500").em(51, 142, "300,000");
    p2.em(54, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    p2.em(55, 2, "   5101").em(55, 11, "    1.000,00").em(55, 24, "VENDA                 ").em(55, 49, "      120,00")
        .em(55, 66, "12,00");
    p2.em(56, 1, "ENTREGAR PELA MANHA");
    p2.em(59, 1, "A-02013000");
    canhoto(p2);
    confere(paginas()[1], p2);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

} // namespace
} // namespace talvo::test
