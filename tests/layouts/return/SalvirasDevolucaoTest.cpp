// The Salviras return invoice against golden pages written from the form's rows and
// columns: 18 items a page with the carried total, the references, the number by the
// form control and the mark of a printed return.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Salviras.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

class SalvirasDevolucao : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        DevolucaoFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (1, '0201', '02013000')");
        sql("UPDATE talvo_ven.produto SET id_classificacao_fiscal = 1 WHERE sequencial_produto = 1");
        sql("UPDATE talvo_mat.nota_saida SET quantidade_volumes = 7 WHERE sequencial_nota_saida = 11");
        sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    }
    void devolucaoCom(int id, int itens, const char* situacaoNota = "A")
    {
        devolucao(id, 4800 + id, "A", situacaoNota);
        icms(id, 1100, 132);
        for (int i = 0; i < itens; ++i)
            item(id, 11, 1, 1, 10, 10);
    }
    void imprime() { layouts::ImprimeNotaDevolucaoSalviras(nullptr, &rd); }

    // The header of a first (with the printing time read off the page) or carried page.
    static void cabecalho(PaginaEsperada& p, const QString& numero, bool continuacao, const QString& hora = {})
    {
        p.em(2, 109, "X").em(3, 124, numero);
        p.em(7, 2, "DEVOLUCAO DE VENDA DE PRO").em(7, 47, "1202");
        p.em(10, 2, "MERCADO CENTRAL LTDA").em(10, 90, "11.222.333/0001-81").em(10, 125, "14/12/2026");
        p.em(12, 2, "RUA A 10").em(12, 65, "CENTRO").em(12, 104, continuacao ? "01001--00" : "01001-000");
        p.em(12, 125, "15/12/2026");
        p.em(14, 2, "SAO PAULO").em(14, 84, "SP").em(14, 90, "110042490114");
        if (!continuacao)
            p.em(14, 126, hora);
    }
    static void linhaItem(PaginaEsperada& p, int l)
    {
        p.em(l, 1, "     101").em(l, 10, "PICANHA BOVINA RESFRIADA").em(l, 62, "0201").em(l, 67, "000").em(l, 74, "KG");
        p.em(l, 84, "     1,000").em(l, 95, "     10,00").em(l, 115, "      10,00").em(l, 132, "  12%");
    }
    static void fechamento(PaginaEsperada& p, const QString& numero, const char* produtos, const char* total)
    {
        p.ate(42, 24, "1.100,00").ate(42, 49, "132,00").em(42, 72, "0,00").em(42, 99, "0,00").ate(42, 134, produtos);
        p.ate(44, 24, "45,50").em(44, 72, "0,00").ate(44, 105, "0,00").ate(44, 134, total);
        p.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 81, "1").em(47, 85, "ABC1234").em(47, 107, "22333444000155");
        p.em(49, 2, "AV B 200").em(49, 64, "CAMPINAS").em(49, 101, "SP").em(49, 107, "123456789");
        p.em(51, 4, "7").em(51, 21, "CAIXAS").em(51, 103, "  310,500").em(51, 126, "  300,000");
        p.em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:").em(54, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
        p.em(62, 124, numero);
    }
    // The time of printing, checked for its shape and returned to complete the page.
    static QString hora(const Page& folha)
    {
        const QString h = pageLines(folha).value(13).mid(125, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }
};

// 20 items: 18 on the first page and the carried total under them, the voided boxes and
// the number at the foot; the second page opens with the carried total, the last two
// items and the closing boxes. The return is marked printed without a number of its own.
TEST_F(SalvirasDevolucao, TwentyItemsCarryOverToASecondPage)
{
    devolucaoCom(1, 20);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& um = jobs[0]->job.pages[0];
    EXPECT_EQ(um.lines, 66);
    EXPECT_EQ(um.columns, 140);
    EXPECT_EQ(um.pitch, S12cpp);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(66);
    cabecalho(p1, "4801", false, hora(um));
    for (int i = 0; i < 18; ++i)
        linhaItem(p1, 21 + i);
    p1.em(39, 28, "A TRANSPORTAR....    180,00");
    for (int c : {14, 40, 63, 93, 123})
        p1.em(42, c, "******").em(44, c, "******");
    p1.em(47, 6, "****************").em(49, 6, "****************").em(49, 65, "****************");
    p1.em(47, 82, "***").em(47, 102, "***").em(49, 102, "***").em(51, 6, "***");
    p1.em(47, 87, "********").em(47, 114, "********").em(49, 114, "*********").em(51, 28, "*****");
    p1.em(51, 103, "*******").em(51, 127, "*******").em(63, 124, "4801");
    confere(um, p1);

    PaginaEsperada p2(66);
    cabecalho(p2, "4801", true);
    p2.em(21, 10, "DE TRANSPORTE .....  180,00");
    linhaItem(p2, 22);
    linhaItem(p2, 23);
    fechamento(p2, "4801", "1.500,00", "1.545,50");
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|NULL");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// 17 items fit one page; the observation fills three rows of 80.
TEST_F(SalvirasDevolucao, SeventeenItemsAndTheObservationFitOnePage)
{
    devolucaoCom(1, 17);
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 1")
            .arg(QString(80, u'A') + QString(80, u'B') + QString(90, u'C')));
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    const Page& folha = trabalhos()[0]->job.pages[0];
    PaginaEsperada p(66);
    cabecalho(p, "4801", false, hora(folha));
    for (int i = 0; i < 17; ++i)
        linhaItem(p, 21 + i);
    p.em(36, 30, QString(80, u'A')).em(37, 30, QString(80, u'B')).em(38, 30, QString(80, u'C'));
    fechamento(p, "4801", "1.500,00", "1.545,50");
    confere(folha, p);
}

// The number by the form control; a return on a cancelled entry note prints unmarked.
TEST_F(SalvirasDevolucao, TheNumberFollowsTheFormControlAndACancelledNoteStaysUnmarked)
{
    struct Caso {
        const char* controla;
        const char* situacaoNota;
        const char* numero;
        const char* situacao;
    };
    for (const Caso& c : {Caso{"0", "A", "4801", "I"}, Caso{"1", "A", "0", "I"}, Caso{"NULL", "I", "0", "I"},
                          Caso{"0", "C", "4801", "A"}}) {
        SCOPED_TRACE(std::string(c.controla) + c.situacaoNota);
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        sink.deliveries.clear();
        devolucaoCom(1, 1, c.situacaoNota);
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
        EXPECT_EQ(linhas.value(2).mid(123).trimmed(), c.numero);
        EXPECT_EQ(linhas.value(61).mid(123).trimmed(), c.numero);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), c.situacao);
    }
}

// Two returns print in entry-number order, each on its own page, the rural property's
// address on both; the return left out of the selection prints nowhere.
TEST_F(SalvirasDevolucao, ReturnsPrintByEntryNumberAtTheRuralProperty)
{
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, "
        "inscricao_produtor) VALUES (7, 'ESTRADA D''AGUA', 'ZONA RURAL', 'ITAPEVA', '18400-000', 'MG', 'PR-1')");
    contexto.propriedade = 7;
    devolucao(2, 4900);
    item(2, 11, 1, 1, 10, 10);
    devolucao(3, 4850);
    item(3, 11, 1, 1, 10, 10);
    seleciona({2, 3});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const QStringList linhas = pageLines(paginas[i]);
        EXPECT_EQ(linhas.value(2).mid(123).trimmed(), i == 0 ? "4850" : "4900");
        EXPECT_EQ(linhas.value(11).simplified(), "ESTRADA D'AGUA ZONA RURAL 18400-000 15/12/2026");
        EXPECT_EQ(linhas.value(13).left(100).simplified(), "ITAPEVA MG PR-1");
    }
    EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 99"), "A");
}

} // namespace
} // namespace talvo::test
