// The Lisbarro return invoice against golden pages written from the form's rows and
// columns: six referenced invoices of seven, a person's tax number, the rural property,
// discounts, the observation pieces and the limit of 20 rows.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Lisbarro.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Both tests print through this fixture and share its closing rows. Each test sets up its own
// return and selection before calling imprime.
class LisbarroDevolucao : public DevolucaoFixture {
protected:
    // Prints whatever seleciona left in rd, so the selection has to be made first.
    void imprime() { layouts::ImprimeNotaDevolucaoLisbarro(nullptr, &rd); }
    // Sets the totals and carrier rows that both tests expect to be equal. Only the volume count
    // differs: 5 + 2 boxes give "7" in the first test, twenty items of one box give "20" in the
    // second.
    static void fechamento(PaginaEsperada& p, const QString& volumes)
    {
        // The first two amounts are the base and tax that both tests pass to icms(1, 1100, 132).
        // They are not a sum of the printed rows: the twenty-row test prints 20 x 100,00 and still
        // expects 1.100,00 here.
        p.em(57, 23, "1.100,00").em(57, 52, "132,00").em(57, 83, "0,00").em(57, 111, "0,00").em(57, 141, "1.500,00");
        p.em(59, 23, "45,50").em(59, 52, "0,00").em(59, 83, "12,25").em(59, 111, "0,00").em(59, 141, "1.545,50");
        p.em(63, 12, "TRANSPORTES RAPIDO LTDA").em(63, 93, "1").em(63, 100, "ABC1234", comp12).em(63, 126, "22333444000155");
        p.em(65, 12, "AV B 200").em(65, 85, "CAMPINAS").em(65, 118, "SP").em(65, 124, "123456789");
        p.em(68, 15, volumes).em(68, 38, "CAIXAS").em(68, 120, "  310,500").em(68, 141, "  300,000");
    }
};

TEST_F(LisbarroDevolucao, SixOfSevenReferencedInvoicesAPersonsNumberAndTheRuralProperty)
{
    // n serves as key, as invoice number and as day: 13 becomes invoice 5013 of 2026-11-13. The
    // literal date needs a two-digit n. Invoices 11 and 12 already exist in the fixture's data.
    for (int n = 13; n <= 17; ++n)
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                           "codigo_empresa, serie, situacao, sequencial_categoria_pedido, data_emissao) VALUES (%1, %2, 1, "
                           "1, '1', 'I', 1, DATE '2026-11-%1')")
                .arg(n)
                .arg(5000 + n));
    // No WHERE, so every customer becomes a person. With type 'F' the eleven digits are expected
    // as 123.456.789-01.
    sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901'");
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, "
        "inscricao_produtor) VALUES (7, 'SITIO SAO JOSE', 'BAIRRO DOS PIRES', 'LIMEIRA', '13480-000', 'SP', "
        "'PR-5566')");
    // Must equal the id inserted above. The form then takes address, district, city, postal code,
    // state and registration from the property, while the name and the telephone stay the
    // customer's.
    contexto.propriedade = 7;
    devolucao(1, 4801);
    // Invoice 11 is already tied to the return by devolucao, so these six make seven. The form
    // lists 5011 to 5016 and 5017 must not appear.
    for (int n = 12; n <= 17; ++n)
        notaReferenciada(1, n);
    // Product 2 goes in first but is expected second, so the page cannot simply follow the order
    // of insertion. Its value is boxes times price, 5 x 20 = 100,00, while product 1 is sold by
    // weight: 100 kg x 10 = 1.000,00.
    item(1, 11, 2, 5, 25, 20);
    item(1, 11, 1, 2, 100, 10);
    icms(1, 1100, 132);
    // The discount hangs on the outgoing invoice that was returned, not on the return itself, and
    // still has to reach the return's page.
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 11, 'PR', 5, 30)");
    // A granted discount without value prints its text alone.
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (2, 12, 'CO', 2.5, 0)");
    // The 133 letters fill exactly one slice, so the words after them must open the next row. A
    // slice one character longer or shorter would move the break and fail the page.
    sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET observacoes = '%1' WHERE sequencial_nota_entrada = 1")
            .arg(QString(133, u'O') + QStringLiteral("MERCADORIA AVARIADA")));
    seleciona({1});
    imprime();
    EXPECT_EQ(sink.setupCount, 1);
    const auto jobs = trabalhos();
    // ASSERT rather than EXPECT, because the following lines index the first job and its first
    // page.
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& folha = jobs[0]->job.pages[0];
    EXPECT_EQ(folha.lines, 86);
    EXPECT_EQ(folha.columns, 160);
    EXPECT_EQ(folha.lpp, Oito);
    EXPECT_EQ(folha.pitch, S20cpp);

    // The expected page has as many rows as the sheet checked above, 86.
    PaginaEsperada p(86);
    p.em(6, 113, "004801", expandido);
    p.em(14, 12, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(14, 56, "1202");
    p.em(18, 12, "11 - MERCADO CENTRAL").em(18, 101, "123.456.789-01").em(18, 140, "14/12/2026");
    p.em(20, 12, "SITIO SAO JOSE").em(20, 83, "BAIRRO DOS PIRES").em(20, 112, "13480-000").em(20, 140, "15/12/2026");
    p.em(23, 12, "LIMEIRA").em(23, 65, "1133334444").em(23, 91, "SP").em(23, 98, "PR-5566");
    p.ate(29, 18, "101").em(29, 22, "PICANHA BOVINA RESFRIADA").ate(29, 79, "002").em(29, 85, "000").em(29, 91, "KG");
    // em gives the column where a text starts, ate the column where it ends. "100,000" from column
    // 96 ends on 102, the same edge that "25,000" is given on the next row.
    p.em(29, 96, "100,000").ate(29, 118, "10,00").ate(29, 142, "1.000,00").em(29, 147, "12,0");
    p.ate(30, 18, "202").em(30, 22, "HAMBURGUER BOVINO CX").ate(30, 79, "005").em(30, 85, "000").em(30, 91, "CX");
    p.ate(30, 102, "25,000").ate(30, 118, "20,00").ate(30, 142, "100,00").em(30, 147, "12,0");
    // Discounts follow the products directly, with the text in the description column and the
    // value under the product totals. The percentage has a decimal point, the value a comma.
    p.em(31, 22, "DESCONTO PROMOCIONAL.....:  5.00%").ate(31, 142, "30,00");
    p.em(32, 22, "DESCONTO CONCEDIDO.......:  2.50%");
    // One row stays blank between the last discount on row 32 and the observations.
    p.em(34, 22, QString(133, u'O')).em(35, 22, "MERCADORIA AVARIADA");
    fechamento(p, "7");
    p.em(72, 12, "ENTRADA DEVOLUCAO REFERENTE A:");
    p.em(73, 12, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    p.em(74, 12, "NOTA FISCAL Nro. 5012 EMITIDA EM: 21/11/2026");
    p.em(75, 12, "NOTA FISCAL Nro. 5013 EMITIDA EM: 13/11/2026");
    p.em(76, 12, "NOTA FISCAL Nro. 5014 EMITIDA EM: 14/11/2026");
    p.em(77, 12, "NOTA FISCAL Nro. 5015 EMITIDA EM: 15/11/2026");
    p.em(78, 12, "NOTA FISCAL Nro. 5016 EMITIDA EM: 16/11/2026");
    confere(folha, p);
    // rows joins columns with "|". Printing both changes the status and writes the entry note's
    // number into the return.
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
}

// 20 rows print and the return is updated; a 21st (an observation piece) stops the run
// with the message, the return's page dropped and the return left as it was.
TEST_F(LisbarroDevolucao, TwentyRowsPrintATwentyFirstStopsTheRun)
{
    // The pass that prints comes first, so the second one meets a return already updated and has
    // to build it anew.
    for (const bool comObservacao : {false, true}) {
        SCOPED_TRACE(comObservacao);
        // Clears what the previous pass inserted under the same ids. Without this the twenty items
        // of the first pass would be added to the twenty of the second.
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        // The sink outlives a pass. The job of the first would otherwise still be there when the
        // second expects none.
        sink.deliveries.clear();
        devolucao(1, 4801);
        icms(1, 1100, 132);
        for (int i = 0; i < 20; ++i)
            item(1, 11, 1, 1, 10, 10);
        // The short text makes a single slice: 20 products + 1 observation = 21 rows, one over the
        // limit.
        if (comObservacao)
            sql("UPDATE talvo_mat.nota_entrada SET observacoes = 'VOLTOU' WHERE sequencial_nota_entrada = 1");
        seleciona({1});
        ui::testing::ScriptedAnswerer respostas;
        if (comObservacao) {
            // The answer is queued before printing because the message comes up inside the call.
            respostas.answerMessage(ui::mrOk);
            EXPECT_THROW(imprime(), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
            // The stop leaves nothing behind: no job delivered, none open in rd, and the return
            // still in status 'A'.
            EXPECT_TRUE(trabalhos().empty());
            EXPECT_FALSE(rd.jobOpen());
            EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "A");
            continue;
        }
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        PaginaEsperada p(86);
        p.em(6, 113, "004801", expandido);
        p.em(14, 12, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE").em(14, 56, "1202");
        p.em(18, 12, "11 - MERCADO CENTRAL").em(18, 101, "11.222.333/0001-81").em(18, 140, "14/12/2026");
        p.em(20, 12, "RUA A 10").em(20, 83, "CENTRO").em(20, 112, "01001-000").em(20, 140, "15/12/2026");
        p.em(23, 12, "SAO PAULO").em(23, 65, "1133334444").em(23, 91, "SP").em(23, 98, "110042490114");
        // Both ends count: rows 29 to 48 are the twenty rows of the limit.
        for (int l = 29; l <= 48; ++l) {
            p.ate(l, 18, "101").em(l, 22, "PICANHA BOVINA RESFRIADA").ate(l, 79, "001").em(l, 85, "000").em(l, 91, "KG");
            p.ate(l, 102, "10,000").ate(l, 118, "10,00").ate(l, 142, "100,00").em(l, 147, "12,0");
        }
        fechamento(p, "20");
        // Only devolucao's own invoice is tied to this return, so a single reference follows the
        // title.
        p.em(72, 12, "ENTRADA DEVOLUCAO REFERENTE A:").em(73, 12, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
        confere(trabalhos()[0]->job.pages[0], p);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "I");
    }
}

} // namespace
} // namespace talvo::test
