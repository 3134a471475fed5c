// The Caldessa return invoice against golden pages written from the form's rows and
// columns: 15 rows a page with page numbers and the carried total, the discounts, a
// customer abroad with a SUFRAMA registration and no carrier, the update per status.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Caldessa.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class CaldessaDevolucao : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        DevolucaoFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (1, '0201', '02013000')");
        sql("UPDATE talvo_ven.produto SET id_classificacao_fiscal = 1 WHERE sequencial_produto = 1");
        // The invoices' order: the boxed product billed under the order's own description.
        sql("UPDATE talvo_mat.nota_saida SET sequencial_pedido = 50");
        sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
            "VALUES (1, 50, 1)");
        sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "descricao_faturamento) VALUES (2, 50, 2, 'HAMBURGUER DO PEDIDO CAIXA COM 12')");
    }
    void desconto(int id, const char* tipo, double percentual, double valor)
    {
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
                           "percentual, valor) VALUES (%1, 11, '%2', %3, %4)")
                .arg(id)
                .arg(QLatin1String(tipo))
                .arg(percentual)
                .arg(valor));
    }
    void imprime() { layouts::ImprimeNotaDevolucaoCaldessa(nullptr, &rd); }

    static void cabecalho(PaginaEsperada& p, bool estrangeiro = false)
    {
        p.em(4, 125, "XX").em(4, 155, "004801");
        p.em(11, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(11, 62, "1.202");
        p.em(15, 2, "11 - MERCADO CENTRAL").em(15, 110, estrangeiro ? "00.000.000/0000-00" : "11.222.333/0001-81");
        p.em(15, 151, "14/12/2026");
        p.em(17, 2, "RUA A 10").em(17, 90, "CENTRO").em(17, 130, "01001-000").em(17, 151, "15/12/2026");
        p.em(20, 2, "SAO PAULO").em(20, 75, "1133334444").em(20, 103, "SP").em(20, 115, estrangeiro ? "ISENTO" : "110042490114");
        p.em(90, 151, "004801");
    }
    static void picanha(PaginaEsperada& p, int l, const QString& quantidade, bool aliquota = true)
    {
        p.em(l, 1, "  101").em(l, 11, "PICANHA BOVINA RESFRIADA").em(l, 69, "      10,000").em(l, 87, "0201");
        p.em(l, 93, "000").em(l, 100, "KG").ate(l, 114, quantidade).em(l, 122, "    10,00").em(l, 145, "    100,00");
        if (aliquota)
            p.em(l, 160, "12");
    }
    static void fechamento(PaginaEsperada& p)
    {
        p.em(60, 3, "  1.100,00").em(60, 40, "    132,00").em(60, 145, "  1.500,00");
        p.em(63, 3, "     45,50").em(63, 40, "     12,25").em(63, 110, "      0,00").em(63, 145, "  1.545,50");
        p.em(72, 30, "CAIXAS").em(72, 150, "    300,00");
        p.em(50, 2, "ENTRADA DEVOLUCAO REFERENTE A:").em(51, 2, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    }
    static void transportadora(PaginaEsperada& p)
    {
        p.em(67, 2, "TRANSPORTES RAPIDO LTDA").em(67, 89, "1").em(67, 105, "ABC1234").em(67, 135, "22.333.444/0001-55");
        p.em(69, 2, "AV B 200").em(69, 75, "CAMPINAS").em(69, 124, "SP").em(69, 135, "123456789");
    }
};

// 14 items and two discounts are 16 rows: the first page holds 15 with the carried total
// under them, its boxes voided and "01 / 02"; the second opens with the carried total,
// holds the last discount, the closing boxes and "02 / 02"; discounts add to the total.
TEST_F(CaldessaDevolucao, SixteenRowsCarryOverWithPageNumbers)
{
    devolucao(1, 4801);
    icms(1, 1100, 132);
    for (int i = 1; i <= 14; ++i)
        item(1, 11, 1, i, 10, 10);
    desconto(1, "PR", 5, 30);
    desconto(2, "ES", 1, 3);
    desconto(3, "SF", 3, 20);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_TRUE(jobs[0]->settings.preview.Preview);
    EXPECT_EQ(sink.setupCount, 1);
    const Page& um = jobs[0]->job.pages[0];
    EXPECT_EQ(um.lines, 96);
    EXPECT_EQ(um.columns, 175);
    EXPECT_EQ(um.lpp, Oito);
    EXPECT_EQ(um.pitch, S20cpp);

    const QString pontos(43, u'.');
    PaginaEsperada p1(96);
    cabecalho(p1);
    for (int i = 1; i <= 14; ++i)
        picanha(p1, 31 + i, QStringLiteral("%1,000").arg(i));
    p1.em(46, 11, "DESCONTO DE 3.00% (Art. 84 do anexo I do RICMS)").em(46, 145, "     20,00");
    p1.em(47, 8, "A TRANSPORTAR" + pontos).em(47, 66, " 1.420,00");
    for (int c : {3, 40, 77, 115, 145})
        p1.em(60, c, QString(10, u'*')).em(63, c, QString(10, u'*'));
    p1.em(67, 3, QString(20, u'*')).em(67, 89, "**").em(67, 105, QString(10, u'*')).em(67, 124, "**");
    p1.em(67, 135, QString(10, u'*'));
    p1.em(69, 3, QString(20, u'*')).em(69, 75, QString(20, u'*')).em(69, 124, "**").em(69, 135, QString(10, u'*'));
    p1.em(72, 3, "**");
    for (int c : {30, 45, 75, 105, 150})
        p1.em(72, c, QString(10, u'*'));
    p1.em(89, 153, "01 / 02");
    confere(um, p1);

    PaginaEsperada p2(96);
    cabecalho(p2);
    p2.em(32, 8, "DE TRANSPORTE" + pontos).em(32, 65, "  1.420,00");
    p2.em(33, 11, "DESCONTO PROMOCIONAL.....:  5.00%").em(33, 145, "     30,00");
    fechamento(p2);
    transportadora(p2);
    p2.em(72, 6, "105").em(89, 153, "02 / 02");
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4801");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A customer abroad holding a valid SUFRAMA registration, without carrier: zeroed tax
// number, "ISENTO", no rate on the items, the registration row, the gross weight, "O
// PROPRIO" and an empty carrier tax number instead of a stopped job. The order's own
// description names the boxed product; 15 rows print on one page without page cell.
TEST_F(CaldessaDevolucao, ACustomerAbroadWithSuframaAndNoCarrier)
{
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'E', suframa = '123456789', data_validade_suframa = DATE '2027-01-01'");
    sql("UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1");
    devolucao(1, 4801);
    icms(1, 1100, 132);
    sql("UPDATE talvo_mat.nota_entrada SET sequencial_transportadora = NULL WHERE sequencial_nota_entrada = 1");
    item(1, 11, 1, 2, 10, 10);
    item(1, 11, 2, 3, 6, 20);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    PaginaEsperada p(96);
    cabecalho(p, true);
    picanha(p, 32, "2,000", false);
    p.em(33, 1, "  202").em(33, 11, "HAMBURGUER DO PEDIDO CAIXA ").em(33, 69, "       6,000").em(33, 93, "000");
    p.em(33, 100, "CX").ate(33, 114, "3,000").em(33, 122, "    20,00").em(33, 145, "     60,00");
    p.em(34, 11, "Cod. Suframa: 123456789");
    fechamento(p);
    p.em(67, 2, "O PROPRIO").em(67, 89, "1");
    p.em(72, 6, "5").em(72, 90, "    310,50");
    confere(trabalhos()[0]->job.pages[0], p);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Only an entry note neither printed nor cancelled is confirmed; a cancelled set-up
// prints and writes nothing.
TEST_F(CaldessaDevolucao, TheUpdateFollowsTheEntryNoteAndACancelledSetupWritesNothing)
{
    struct Caso {
        const char* situacaoNota;
        const char* devolucao;
    };
    for (const Caso& c : {Caso{"A", "I|4801"}, Caso{"I", "A|NULL"}, Caso{"C", "A|NULL"}}) {
        SCOPED_TRACE(c.situacaoNota);
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        devolucao(1, 4801, "A", c.situacaoNota);
        item(1, 11, 1, 1, 10, 10);
        seleciona({1});
        imprime();
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
    }
    sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL");
    sql("UPDATE talvo_mat.nota_entrada SET situacao = 'A'");
    sink.deliveries.clear();
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(imprime(), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "A");
}

} // namespace
} // namespace talvo::test
