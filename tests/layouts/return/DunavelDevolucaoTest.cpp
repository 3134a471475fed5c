// The Dunavel return invoice against golden pages written from the form's rows and
// columns: discounts, the rural property, the update per status, the item limit.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_ImpressaoNotaDevolucaoDunavel.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class DunavelDevolucao : public DevolucaoFixture {
protected:
    // Two products of invoice 11 (by the kilogram and by the box), a promotional discount
    // of 5% on that invoice and the entry note's ICMS line.
    void devolucaoCompleta(int id, int numero, const char* situacao = "A")
    {
        devolucao(id, numero, situacao);
        item(id, 11, 2, 5, 25, 20);
        item(id, 11, 1, 2, 100, 10);
        icms(id, 1100, 132);
    }
    void descontoPromocional()
    {
        sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
            "valor) VALUES (1, 11, 'PR', 5, 30)");
        // An "ES" row is not a discount the form shows.
        sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
            "valor) VALUES (2, 11, 'ES', 1, 3)");
    }

    void imprime() { layouts::ImprimeNotaDevolucaoDunavel(nullptr, &rd); }

    // The header, totals and carrier of devolucaoCompleta; the items apart.
    static PaginaEsperada pagina(const QString& numero)
    {
        PaginaEsperada p(66);
        p.em(4, 96, "XX").em(4, 128, numero, expandido);
        p.em(9, 1, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(9, 52, "1202");
        p.em(12, 1, "11 - MERCADO CENTRAL").em(12, 96, "11.222.333/0001-81").em(12, 138, "14/12/2026");
        p.em(14, 1, "RUA A 10").em(14, 83, "CENTRO").em(14, 111, "01001-000").em(14, 138, "15/12/2026");
        p.em(16, 1, "SAO PAULO").em(16, 68, "1133334444").em(16, 89, "SP").em(16, 96, "110042490114");
        p.em(41, 19, "1.100,00").em(41, 50, "132,00").em(41, 85, "0,00").em(41, 115, "0,00").em(41, 140, "1.500,00");
        p.em(43, 19, "45,50").em(43, 54, "0,00").em(43, 85, "12,25").em(43, 115, "0,00").em(43, 140, "1.545,50");
        p.em(46, 2, "TRANSPORTES RAPIDO LTDA").em(46, 73, "1").em(46, 79, "ABC1234", comp12).em(46, 105, "22333444000155");
        p.em(48, 2, "AV B 200").em(48, 70, "CAMPINAS").em(48, 97, "SP").em(48, 105, "123456789");
        p.em(50, 11, "7").em(50, 20, "CAIXAS").em(50, 105, "  310,500").em(50, 138, "  300,000");
        return p;
    }
    static void produtos(PaginaEsperada& p)
    {
        p.em(22, 1, "  101").em(22, 9, "PICANHA BOVINA RESFRIADA").em(22, 76, "0201").em(22, 84, "000").em(22, 93, "KG");
        p.em(22, 97, "100,000").em(22, 108, "     10,00").em(22, 127, "  1.000,00").em(22, 145, "12,0");
        p.em(23, 1, "  202").em(23, 9, "HAMBURGUER BOVINO CX").em(23, 76, "1602").em(23, 84, "000").em(23, 93, "CX");
        p.em(23, 97, " 25,000").em(23, 108, "     20,00").em(23, 127, "    100,00").em(23, 145, "12,0");
    }
};

// Products in code order, the kilogram product priced by weight and the boxed one by
// quantity, the promotional discount after them; the return is marked printed with its
// own number and the counter moves up to it.
TEST_F(DunavelDevolucao, AReturnWithADiscountPrintsItsFormAndIsMarkedPrinted)
{
    devolucaoCompleta(1, 4801);
    descontoPromocional();
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& folha = jobs[0]->job.pages[0];
    EXPECT_EQ(folha.lines, 66);
    EXPECT_EQ(folha.columns, 160);
    EXPECT_EQ(folha.pitch, S20cpp);
    EXPECT_EQ(folha.lpp, Seis);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    EXPECT_EQ(sink.setupCount, 1);
    PaginaEsperada p = pagina("004801");
    produtos(p);
    p.em(24, 11, "DESCONTO PROMOCIONAL.....:  5.00%").em(24, 135, "     30,00");
    confere(folha, p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4801");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The stored number is printed whatever the status; only a return neither printed nor
// cancelled is written, and the counter never moves back to an older number.
TEST_F(DunavelDevolucao, TheUpdateRunsOnlyForAPendingReturnAndTheCounterOnlyGoesUp)
{
    struct Caso {
        const char* situacao;
        int numero;
        const char* devolucao;
        const char* contador;
    };
    for (const Caso& c : {Caso{"A", 4000, "I|4000", "4711"}, Caso{"A", 4712, "I|4712", "4712"},
                          Caso{"I", 4900, "I|NULL", "4711"}, Caso{"C", 4900, "C|NULL", "4711"}}) {
        SCOPED_TRACE(c.situacao + std::to_string(c.numero));
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_item WHERE id_devolucao_cliente_nota = 111");
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sink.deliveries.clear();
        devolucaoCompleta(1, c.numero, c.situacao);
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        PaginaEsperada p = pagina(QStringLiteral("%1").arg(c.numero, 6, 10, QChar(u'0')));
        produtos(p);
        confere(trabalhos()[0]->job.pages[0], p);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), c.contador);
    }
}

// A company without a counter row gets one holding the printed number.
TEST_F(DunavelDevolucao, ACompanyWithoutACounterRowGetsOne)
{
    sql("DELETE FROM talvo_mat.nota_saida_sequencia");
    devolucaoCompleta(1, 4801);
    seleciona({1});
    imprime();
    EXPECT_EQ(rows("SELECT codigo_empresa, sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "1|4801");
}

// The window's rural property replaces the customer's address on every return of the
// run, its producer registration in the state-registration cell, a null city as "0" and
// a quote in its address printed as typed.
TEST_F(DunavelDevolucao, TheRuralPropertyReplacesTheAddressOfEveryReturn)
{
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cep, uf, inscricao_produtor) "
        "VALUES (7, 'ESTRADA D''AGUA KM 4', 'ZONA RURAL', '13000-000', 'MG', 'PR-778899')");
    contexto.propriedade = 7;
    devolucaoCompleta(1, 4801);
    devolucaoCompleta(2, 4802);
    seleciona({1, 2});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        PaginaEsperada p = pagina(i == 0 ? "004801" : "004802");
        produtos(p);
        p.em(14, 1, "ESTRADA D'AGUA KM 4       ").em(14, 83, "ZONA RURAL").em(14, 111, "13000-000");
        p.em(16, 1, "0        ").em(16, 89, "MG").em(16, 96, "PR-778899   ");
        confere(jobs[0]->job.pages[size_t(i)], p);
    }
}

// More than 13 lines stop the run with the message: the returns before it print and keep
// their update, the stopped one leaves no page and no update; 13 lines still print.
TEST_F(DunavelDevolucao, TheItemLimitStopsTheRunAfterTheReturnsBeforeIt)
{
    const QString observacao = QString(141, u'A') + QString(59, u'B');
    for (const int quantos : {11, 12}) {
        SCOPED_TRACE(quantos);
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente IN (1, 2)");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente IN (1, 2)");
        sink.deliveries.clear();
        devolucaoCompleta(1, 4801);
        devolucao(2, 4802);
        icms(2, 1100, 132);
        for (int i = 0; i < quantos; ++i)
            item(2, 11, 1, 1, 10, 10);
        sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 2")
                .arg(observacao));
        seleciona({1, 2});
        ui::testing::ScriptedAnswerer respostas;
        if (quantos == 12) {
            respostas.answerMessage(ui::mrOk);
            EXPECT_THROW(imprime(), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
            EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
        } else {
            imprime();
        }
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_FALSE(rd.jobOpen());
        PaginaEsperada primeira = pagina("004801");
        produtos(primeira);
        confere(jobs[0]->job.pages[0], primeira);
        if (quantos == 12) {
            EXPECT_EQ(jobs[0]->job.pages.size(), 1u);
            EXPECT_EQ(rows("SELECT id_devolucao_cliente, situacao FROM talvo_ven.devolucao_cliente "
                           "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
                      "1|I;2|A");
            continue;
        }
        ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
        PaginaEsperada segunda = pagina("004802");
        for (int i = 0; i < quantos; ++i) {
            const int l = 22 + i;
            segunda.em(l, 1, "  101").em(l, 9, "PICANHA BOVINA RESFRIADA").em(l, 76, "0201").em(l, 84, "000");
            segunda.em(l, 93, "KG").em(l, 97, " 10,000").em(l, 108, "     10,00").em(l, 127, "    100,00").em(l, 145, "12,0");
        }
        // A blank row after the items, then the observation in pieces of 141.
        segunda.em(34, 11, QString(141, u'A')).em(35, 11, QString(59, u'B'));
        segunda.em(50, 11, "11");
        confere(jobs[0]->job.pages[1], segunda);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
                  "I;I");
    }
}

// Without the window's context nothing is opened, printed or stored.
TEST_F(DunavelDevolucao, WithoutTheReturnNotesWindowNothingIsOpened)
{
    devolucaoCompleta(1, 4801);
    seleciona({1});
    plugin::hostContexts().returnNotes = nullptr;
    try {
        imprime();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A impressão da nota de devolução é feita a partir da janela de notas de devolução, e ela "
                               "não está aberta.");
    }
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "A");
}

} // namespace
} // namespace talvo::test
