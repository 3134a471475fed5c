// The Pintavo return invoice against golden pages written from the form's rows and
// columns: prices by weight or quantity, the discounts, the observation, the references,
// the 20-line limit and the update per status.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_ImpressaoNotaDevolucaoPintavo.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// The tests share one golden page built in three layers: pagina gives the fixed cells, produtos
// the two item rows, and each test then adds or replaces what differs. This form prints the number
// stored with the return; the counter is at most raised to it.
class PintavoDevolucao : public DevolucaoFixture {
protected:
    void devolucaoCompleta(int id, int numero, const char* situacao = "A")
    {
        // The boxed product 2 goes in before product 1, yet the page lists 101 before 202, so
        // insertion order cannot pass for the order by code. Amounts are 100 of weight x 10 =
        // 1.000,00 and 5 boxes x 20 = 100,00; together they make the 1100 tax base, with 132 as
        // its 12%.
        devolucao(id, numero, situacao);
        item(id, 11, 2, 5, 25, 20);
        item(id, 11, 1, 2, 100, 10);
        icms(id, 1100, 132);
    }
    void descontos()
    {
        // The stored value is printed as it stands and not worked out from the rate: 5% of the
        // 1.100,00 of items would be 55,00, while the page shows 30,00.
        sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
            "valor) VALUES (1, 11, 'PR', 5, 30)");
        // An "ES" row is not a discount the form shows.
        sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
            "valor) VALUES (3, 11, 'ES', 1, 3)");
    }

    void imprime() { layouts::ImprimeNotaDevolucaoPintavo(nullptr, &rd); }

    // Header, totals, carrier, volumes and the reference to invoice 11.
    static PaginaEsperada pagina(const QString& numero, const QString& volumes = QStringLiteral("7"))
    {
        // Rows and columns count from 1. A later em on the same cell replaces the earlier text,
        // and that lets a test change the address on a page made here.
        PaginaEsperada p(86);
        p.em(1, 127, numero, expandido);
        p.em(11, 12, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(11, 59, "1202");
        p.em(15, 12, "11 - MERCADO CENTRAL").em(15, 114, "11.222.333/0001-81").em(15, 149, "14/12/2026");
        p.em(17, 12, "RUA A 10").em(17, 89, "CENTRO").em(17, 121, "01001-000").em(17, 149, "15/12/2026");
        p.em(20, 12, "SAO PAULO").em(20, 66, "1133334444").em(20, 98, "SP").em(20, 106, "110042490114");
        p.em(58, 23, "1.100,00").em(58, 52, "132,00").em(58, 83, "0,00").em(58, 111, "0,00").em(58, 141, "1.500,00");
        // 1.500,00 + 45,50 = 1.545,50; the 12,25 in this row is not in the total. The discount of
        // 30,00 does not change these cells either, as the test with discounts expects the same
        // totals.
        p.em(61, 23, "45,50").em(61, 52, "0,00").em(61, 83, "12,25").em(61, 111, "0,00").em(61, 141, "1.545,50");
        p.em(65, 12, "TRANSPORTES RAPIDO LTDA").em(65, 102, "1").em(65, 107, "ABC1234", comp12).em(65, 133, "22333444000155");
        p.em(67, 12, "AV B 200").em(67, 87, "CAMPINAS").em(67, 128, "SP").em(67, 133, "123456789");
        // The volumes are the sum of the item quantities: 2 + 5 gives the default 7, and eighteen
        // items of one each give 18.
        p.em(70, 15, volumes).em(70, 28, "CAIXAS").em(70, 120, "  310,500").em(70, 141, "  300,000");
        p.em(74, 12, "ENTRADA DEVOLUCAO REFERENTE A:").em(75, 12, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
        return p;
    }
    static void picanha(PaginaEsperada& p, int l, const char* qtd, const char* peso, const char* total)
    {
        // Numbers are padded on the left to a fixed field width, so the caller must pass them with
        // their blanks. Price and rate are fixed here, and total has to be peso x 10: "100,000"
        // goes with 1.000,00 and " 10,000" with 100,00.
        p.em(l, 11, "    101").em(l, 21, "PICANHA BOVINA RESFRIADA").em(l, 79, qtd).em(l, 91, "000").em(l, 99, "KG");
        p.em(l, 109, peso).em(l, 124, "     10,00").em(l, 145, total).em(l, 157, "12,0");
    }
    static void produtos(PaginaEsperada& p)
    {
        // Items start at row 26. The weight of 100 multiplies the first price and the quantity of
        // 5 the second, though both rows print a quantity and a weight.
        picanha(p, 26, "    002", "100,000", "  1.000,00");
        p.em(27, 11, "    202").em(27, 21, "HAMBURGUER BOVINO CX").em(27, 79, "    005").em(27, 91, "000").em(27, 99, "CX");
        p.em(27, 109, " 25,000").em(27, 124, "     20,00").em(27, 145, "    100,00").em(27, 157, "12,0");
    }
};

// Products by code, the kilogram one priced by weight and the boxed one by quantity, then
// the discounts; the observation one row below them; the return marked with its number.
TEST_F(PintavoDevolucao, AReturnPrintsItsItemsDiscountsAndObservationAndIsConfirmed)
{
    devolucaoCompleta(1, 4801);
    descontos();
    // The observation is stored with a line break and two leading blanks on its second line. The
    // page shows one blank between AVARIADA and NO, so the break and the run of blanks must be
    // reduced before the text is cut into rows.
    sql("UPDATE talvo_mat.nota_entrada SET observacoes = 'MERCADORIA AVARIADA' || CHR(13) || CHR(10) || '  NO TRANSPORTE' "
        "WHERE sequencial_nota_entrada = 1");
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& folha = jobs[0]->job.pages[0];
    EXPECT_EQ(folha.lines, 86);
    EXPECT_EQ(folha.columns, 160);
    EXPECT_EQ(folha.pitch, S20cpp);
    EXPECT_EQ(folha.lpp, Oito);
    EXPECT_EQ(sink.setupCount, 1);
    // The stored 4801 is padded with zeros to six digits on the page, but goes to the database as
    // a plain number.
    PaginaEsperada p = pagina("004801");
    produtos(p);
    // The discount takes the row right after the last item, 28, and row 29 stays empty before the
    // observation. The rate is written with a point, the amount with a comma.
    p.em(28, 20, "DESCONTO PROMOCIONAL.....:  5.00%").em(28, 133, "     30,00");
    p.em(30, 22, "MERCADORIA AVARIADA NO TRANSPORTE");
    confere(folha, p);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
    // The counter stood at 4711 and is raised to the higher number just used, so that 4801 is not
    // given out again.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4801");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The stored number prints whatever the status; only a return neither printed nor
// cancelled is written, and the counter never moves back.
TEST_F(PintavoDevolucao, TheUpdateRunsOnlyForAPendingReturnAndTheCounterOnlyGoesUp)
{
    struct Caso {
        const char* situacao;
        int numero;
        const char* devolucao;
        const char* contador;
    };
    // 4000 lies below the counter, which stays at 4711; 4712 lies above and raises it. The two
    // 4900 cases would raise it as well if the update ran, so an unchanged 4711 proves that it did
    // not run for "I" and "C".
    for (const Caso& c : {Caso{"A", 4000, "I|4000", "4711"}, Caso{"A", 4712, "I|4712", "4712"},
                          Caso{"I", 4900, "I|NULL", "4711"}, Caso{"C", 4900, "C|NULL", "4711"}}) {
        SCOPED_TRACE(c.situacao + std::to_string(c.numero));
        // The rows of the round before are removed because every round builds return 1 anew under
        // the same keys. Key 111 is the link between return 1 and invoice 11, 1 x 100 + 11.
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
        // The expected number is padded in the same way as on the form: width 6, base 10, filled
        // with zeros, so 4000 becomes 004000.
        PaginaEsperada p = pagina(QStringLiteral("%1").arg(c.numero, 6, 10, QChar(u'0')));
        produtos(p);
        confere(trabalhos()[0]->job.pages[0], p);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), c.contador);
    }
}

// 18 items and an observation of two 133-character pieces make 20 lines and print; one
// more item stops the run with the message: the return before keeps its page and update,
// the refused one leaves neither and the job is closed.
TEST_F(PintavoDevolucao, MoreThanTwentyLinesAreRefusedAfterTheReturnsBeforeThem)
{
    // 193 characters cut at 133 give two rows. With 18 items that is 18 + 2 = 20 lines, the most
    // the form takes; with 19 it is 21.
    const QString observacao = QString(133, u'A') + QString(60, u'B');
    for (const int quantos : {18, 19}) {
        SCOPED_TRACE(quantos);
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente IN (1, 2)");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (1, 2)");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente IN (1, 2)");
        sink.deliveries.clear();
        devolucaoCompleta(1, 4801);
        // Return 2 is built without the two standard items, so quantos alone decides its number of
        // lines.
        devolucao(2, 4802);
        icms(2, 1100, 132);
        for (int i = 0; i < quantos; ++i)
            item(2, 11, 1, 1, 10, 10);
        sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 2")
                .arg(observacao));
        seleciona({1, 2});
        ui::testing::ScriptedAnswerer respostas;
        if (quantos == 19) {
            // The answer has to be queued before the print call, which shows the message while it
            // runs. The round of 18 queues none, as no message is expected there.
            respostas.answerMessage(ui::mrOk);
            EXPECT_THROW(imprime(), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
            EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
        } else {
            imprime();
        }
        const auto jobs = trabalhos();
        // One job is delivered in both rounds: the abort must still close the job and hand over
        // the page already made.
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_FALSE(rd.jobOpen());
        PaginaEsperada primeira = pagina("004801");
        produtos(primeira);
        confere(jobs[0]->job.pages[0], primeira);
        if (quantos == 19) {
            EXPECT_EQ(jobs[0]->job.pages.size(), 1u);
            // Return 1 was updated before return 2 was refused, and the abort does not take that
            // back.
            EXPECT_EQ(rows("SELECT id_devolucao_cliente, situacao FROM talvo_ven.devolucao_cliente "
                           "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
                      "1|I;2|A");
            continue;
        }
        ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
        PaginaEsperada segunda = pagina("004802", "18");
        // Items fill rows 26 to 43 and row 44 stays blank, which puts the two pieces of the
        // observation on rows 45 and 46. The blank row does not count towards the limit of 20.
        for (int i = 0; i < quantos; ++i)
            picanha(segunda, 26 + i, "    001", " 10,000", "    100,00");
        segunda.em(45, 22, QString(133, u'A')).em(46, 22, QString(60, u'B'));
        confere(jobs[0]->job.pages[1], segunda);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
                  "I;I");
    }
}

// The window's rural property replaces the customer's address; a customer abroad prints
// no CEP, state, registration nor tax number digits.
TEST_F(PintavoDevolucao, ThePropertyAndACustomerAbroadChangeTheAddressCells)
{
    // The doubled quote is the SQL form of one apostrophe, and the page shows ESTRADA D'AGUA KM 4.
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, "
        "inscricao_produtor) VALUES (7, 'ESTRADA D''AGUA KM 4', 'ZONA RURAL', 'ITAPEVA', '13000-000', 'MG', 'PR-778899')");
    devolucaoCompleta(1, 4801);
    seleciona({1});
    contexto.propriedade = 7;
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    PaginaEsperada p = pagina("004801");
    produtos(p);
    p.em(17, 12, "ESTRADA D'AGUA KM 4").em(17, 89, "ZONA RURAL").em(17, 121, "13000-000");
    // The added blanks bring ITAPEVA to the nine characters of SAO PAULO and PR-778899 to the
    // twelve of 110042490114. Without them the tail of the replaced text would stay in the
    // expected page.
    p.em(20, 12, "ITAPEVA  ").em(20, 98, "MG").em(20, 106, "PR-778899   ");
    confere(trabalhos()[0]->job.pages[0], p);

    sink.deliveries.clear();
    // Zero stands for no property, so the second print goes back to the customer's address, where
    // the state EX takes effect. The return is in "I" after the first print, and its page still
    // comes out.
    contexto.propriedade = 0;
    sql("UPDATE talvo_fin.cliente SET uf = 'EX'");
    sql("UPDATE talvo_ven.entidade SET uf = 'EX' WHERE id_entidade = 1");
    sql("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_C'");
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    // The tax number's pieces are cut from nothing: the punctuation alone.
    EXPECT_EQ(linhas.value(14).mid(113).simplified(), "../- 14/12/2026");
    // The 20 columns from 121 cover the CEP cell and stop before the date at 149. In row 20 the
    // check starts at column 98 and runs to the end, over both the state and the registration.
    EXPECT_EQ(linhas.value(16).mid(120, 20).trimmed(), "");
    EXPECT_EQ(linhas.value(19).mid(97).trimmed(), "");
}

// A cancelled set-up ends the run: nothing printed, nothing written.
TEST_F(PintavoDevolucao, ACancelledSetupWritesNothing)
{
    devolucaoCompleta(1, 4801);
    seleciona({1});
    // The hook stands in for the user's answer, and false means cancel. This form then leaves by a
    // SilentAbort, so the call must be wrapped in EXPECT_THROW.
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(imprime(), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_FALSE(rd.jobOpen());
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "A|NULL");
}

} // namespace
} // namespace talvo::test
