// The Lisbarro and Pintavo outgoing invoices against golden pages written from the form's
// rows and columns: the counter's number, titles, items, the ICMS summary and the fiscal
// price list in blocks of six; the preview that writes nothing; the body-line limit.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_ImpressaoNotaSaidaPintavo.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Lisbarro.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class Lisbarro : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        // The fiscal price of product 101 is above its price of 10,00; product 202's is not.
        sql("UPDATE talvo.config_talvo SET tabela_pauta = 3");
        // Table 3 is the one set as the fiscal price table: 12 is above the item price of 10, and
        // 9 is below it. The price of 99 for product 2 sits in table 4, so 202 would be listed by
        // mistake if the table were not filtered.
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 12)");
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 2, 9)");
        sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (4, 2, 99)");
    }

    // `picanhas` rows of product 101 at 10 kg and 10,00, one of 202, two titles, the ICMS line.
    void notaLisbarro(int seq, int picanhas)
    {
        // The invoice starts with number 0 and a total of 100 per row, so 13 rows of 101 and the
        // one of 202 make 1.400. The titles and the ICMS line are fixed amounts that agree with
        // that total only for 13 rows; with another count the page shows totals that differ from
        // the ICMS base.
        nota(seq, 0, 100.0 * picanhas + 100);
        for (int i = 0; i < picanhas; ++i)
            item(seq, 1, 10, 10);
        item(seq, 2, 10, 10);
        // Title keys are built from the invoice key, 11 and 12 for the first and 21 and 22 for the
        // second, so two invoices can coexist. The numbers 5001-1 and 5001-2 are provisional:
        // printing replaces the part before the dash and keeps the suffix.
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 700);
        titulo(seq, seq * 10 + 2, QStringLiteral("5001-2"), QStringLiteral("2027-02-14"), 700);
        icms(seq, 1400, 168);
    }

    // The columns of an item row are the same in both forms, so the two tests share this helper
    // and pass just the row. The amount is 10 kg times 10,00, or 100,00.
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 11, "    101").em(linha, 20, "PICANHA BOVINA RESFRIADA").em(linha, 79, "    001").em(linha, 91, "000");
        p.em(linha, 99, "KG").em(linha, 109, "  10,00").em(linha, 124, "     10,00").em(linha, 145, "    100,00");
        p.em(linha, 157, "12,0");
    }
    static void costela(PaginaEsperada& p, int linha)
    {
        p.em(linha, 11, "    202").em(linha, 20, "COSTELA BOVINA CONGELADA").em(linha, 79, "    001").em(linha, 91, "000");
        p.em(linha, 99, "KG").em(linha, 109, "  10,00").em(linha, 124, "     10,00").em(linha, 145, "    100,00");
        p.em(linha, 157, "12,0");
    }
};

// Thirteen rows of 101 priced below the fiscal price: twelve are listed, six to a block,
// each block under its heading; 202 is priced above its fiscal price and not listed.
TEST_F(Lisbarro, AnInvoiceNumberedFromTheCounterPrintsItsFormWithThePriceList)
{
    notaLisbarro(1, 13);
    // The selection must be in place before the routine runs, since the call itself names no
    // invoice.
    seleciona({1});
    layouts::ImprimeNotaSaidaLisbarro(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 100);
    EXPECT_EQ(pagina.columns, 165);
    EXPECT_EQ(pagina.pitch, S20cpp);
    EXPECT_EQ(pagina.lpp, Oito);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    EXPECT_EQ(jobs[0]->settings.preview.BotaoImprimir, Ativo);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p(100);
    // The counter stands at 4711 beforehand, so this invoice takes 4712, printed with six digits
    // in expanded type.
    p.em(6, 108, "XX").em(4, 106, "004712", expandido);
    p.em(14, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(14, 58, "5.101");
    p.em(18, 12, "11 - MERCADO CENTRAL").em(18, 110, "11.222.333/0001-81").em(18, 149, "14/12/2026");
    p.em(21, 12, "RUA A 10").em(21, 86, "CENTRO").em(21, 120, "01001-000").em(20, 149, "15/12/2026");
    p.em(23, 12, "SAO PAULO").em(23, 66, "1133334444").em(23, 97, "SP").em(23, 104, "110042490114");
    // The two titles stand side by side, 26 columns apart, with values set to the right in 20
    // characters. They already carry the new invoice number, not the 5001 they were stored with.
    p.em(26, 59, "              4712-1").em(28, 59, "          14/01/2027").em(29, 59, "              700,00");
    p.em(26, 85, "              4712-2").em(28, 85, "          14/02/2027").em(29, 85, "              700,00");
    // Rows 35 to 47 hold the thirteen items of 101, and 202 follows on row 48: fourteen body
    // lines, within the limit of twenty.
    for (int linha = 35; linha <= 47; ++linha)
        picanha(p, linha);
    costela(p, 48);
    p.em(61, 23, "1.400,00").em(61, 52, "168,00").em(61, 83, "0,00").em(61, 111, "0,00").em(61, 141, "1.400,00");
    p.em(64, 23, "0,00").em(64, 52, "0,00").em(64, 83, "0,00").em(64, 111, "0,00").em(64, 141, "1.400,00");
    p.em(68, 12, "TRANSPORTES RAPIDO LTDA").em(68, 99, "1").em(68, 104, "ABC1234", comp12).em(68, 133, "22333444000155");
    p.em(71, 12, "AV B 200").em(71, 87, "CAMPINAS").em(71, 127, "SP").em(71, 133, "123456789");
    p.em(73, 15, "12").em(73, 28, "CAIXAS").em(73, 59, "DUNAVEL").em(73, 120, "310,50").em(73, 141, "300,00");
    p.em(75, 23, "Pedido No. - 5001");
    p.em(78, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    // The summary line comes from the ICMS record: 168,00 on a base of 1.400,00 is the 12,00
    // printed as its rate.
    p.em(79, 98, "   5101").em(79, 104, "    1.400,00").em(79, 117, "VENDA                 ").em(79, 135, "      168,00");
    p.em(79, 152, "12,00");
    p.em(78, 12, "Pauta Fiscal:").em(79, 12, "Produto   Valor Pauta").em(79, 36, "Produto   Valor Pauta");
    // Six rows by two blocks give the twelve entries, with the price nine columns to the right of
    // the product code. The thirteenth row of 101 finds no place.
    for (int linha = 80; linha <= 85; ++linha)
        for (int coluna : {12, 36})
            p.em(linha, coluna, "    101").em(linha, coluna + 9, "       12,00");
    p.em(85, 97, "A-02013000");
    confere(pagina, p);
    // What was printed is also stored: the state goes from G to I, and the invoice, its titles and
    // the counter all hold 4712.
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Pintavo's cells three rows up and its number at the top right; a preview shows the next
// number and the titles as they will be numbered, and writes nothing.
TEST_F(Lisbarro, APintavoPreviewShowsItsFormAndWritesNothing)
{
    notaLisbarro(1, 1);
    seleciona({1});
    // The preview option is set on the form's own printer before the call, because the routine
    // takes its mode from there.
    janela().RDprint->OpcoesPreview.Preview = true;
    layouts::ImprimeNotaSaidaPintavo(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    // The print button is off here, while the real run above leaves it on.
    EXPECT_EQ(jobs[0]->settings.preview.BotaoImprimir, Inativo);

    PaginaEsperada p(100);
    p.em(1, 127, "004712", expandido);
    p.em(11, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(11, 58, "5.101");
    p.em(15, 12, "11 - MERCADO CENTRAL").em(15, 110, "11.222.333/0001-81").em(15, 149, "14/12/2026");
    // Not all cells move up by three: this date goes from row 20 to 18 and so joins the address
    // row.
    p.em(18, 12, "RUA A 10").em(18, 86, "CENTRO").em(18, 120, "01001-000").em(18, 149, "15/12/2026");
    p.em(20, 12, "SAO PAULO").em(20, 66, "1133334444").em(20, 97, "SP").em(20, 104, "110042490114");
    // The due date sits right below the title number, on row 24 instead of the 25 a plain shift
    // would give, while number and amount do move by three.
    p.em(23, 59, "              4712-1").em(24, 59, "          14/01/2027").em(26, 59, "              700,00");
    p.em(23, 85, "              4712-2").em(24, 85, "          14/02/2027").em(26, 85, "              700,00");
    picanha(p, 32);
    costela(p, 33);
    // With one row of 101 the total is 100 + 100 = 200,00, but the ICMS base stays at the fixed
    // 1.400,00.
    p.em(58, 23, "1.400,00").em(58, 52, "168,00").em(58, 83, "0,00").em(58, 111, "0,00").em(58, 141, "200,00");
    p.em(61, 23, "0,00").em(61, 52, "0,00").em(61, 83, "0,00").em(61, 111, "0,00").em(61, 141, "200,00");
    // The volume mark and the plate also move three columns right, from 99 and 104 to 102 and 107.
    p.em(65, 12, "TRANSPORTES RAPIDO LTDA").em(65, 102, "1").em(65, 107, "ABC1234", comp12).em(65, 133, "22333444000155");
    p.em(67, 12, "AV B 200").em(67, 87, "CAMPINAS").em(67, 127, "SP").em(67, 133, "123456789");
    p.em(70, 15, "12").em(70, 28, "CAIXAS").em(70, 59, "DUNAVEL").em(70, 120, "310,50").em(70, 141, "300,00");
    // The order text leaves the shift in both directions, from row 75, column 23 to row 71, column
    // 43.
    p.em(71, 43, "Pedido No. - 5001");
    p.em(75, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    p.em(76, 98, "   5101").em(76, 104, "    1.400,00").em(76, 117, "VENDA                 ").em(76, 135, "      168,00");
    p.em(76, 152, "12,00");
    // A single product is listed, so the second block at column 36 gets no heading.
    p.em(75, 12, "Pauta Fiscal:").em(76, 12, "Produto   Valor Pauta");
    p.em(77, 12, "    101").em(77, 21, "       12,00");
    p.em(82, 97, "A-02013000");
    confere(jobs[0]->job.pages[0], p);
    // The page showed 4712, but the invoice keeps state G and number 0, the titles their 5001
    // numbers, and the counter 4711.
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "5001-1;5001-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Twenty body lines print; twenty-one stop the run with the message before the totals:
// the invoice is printed and marked, the next keeps its state and its number is free.
TEST_F(Lisbarro, MoreThanTwentyBodyLinesStopTheRun)
{
    // The helper adds one row of 202, so 19 gives exactly twenty body lines and 20 gives
    // twenty-one.
    notaLisbarro(1, 19);
    notaLisbarro(2, 20);
    // Each invoice gets its own nonzero number first, so the final check can tell a row left alone
    // from a rewritten one: the first turns from 1 into 4712, the second still holds 2.
    sql("UPDATE talvo_mat.nota_saida SET nota_saida = sequencial_nota_saida WHERE sequencial_nota_saida IN (1, 2)");
    seleciona({1, 2});
    // The answer is queued before the run, because the message comes up inside the call.
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaLisbarro(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(trabalhos().size(), 1u);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|4712;2|G|2");
    // The counter moved once, for the first invoice; 4713 was not used up by the one that stopped.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
    // The stop leaves no open job behind on the form's printer, which outlives the call.
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

} // namespace
} // namespace talvo::test
