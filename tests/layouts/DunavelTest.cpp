// The Dunavel outgoing invoice against golden pages written from the form's rows and
// columns, its numbering and after-print update, its body limit and its failures.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_NotaSaidaDunavel.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <stdexcept>

namespace talvo::test {
namespace {

using namespace textprint;

class Dunavel : public NotaSaidaFixture {
protected:
    // Two products, a promotional discount, a body observation of two lines, an ICMS-group
    // observation, freight, two titles and the ICMS line.
    void notaCompleta(int seq, int numero)
    {
        nota(seq, numero);
        item(seq, 1, 100, 10);
        item(seq, 2, 50, 10);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = 45.5, observacoes_corpo = 'ENTREGAR' || CHR(13) || "
                           "CHR(10) || 'PELA MANHA' WHERE sequencial_nota_saida = %1")
                .arg(seq));
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, "
                           "tipo, percentual, valor) VALUES (%1, %1, 'PR', 2, 30)")
                .arg(seq));
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 750);
        titulo(seq, seq * 10 + 2, QStringLiteral("5001-2"), QStringLiteral("2027-02-14"), 750);
        icms(seq, 1500, 180);
    }

    void imprime() { layouts::ImprimeNotaSaidaDunavel(variavel()); }

    // The golden page of notaCompleta with form number `numero` and titles of `titulos`.
    static PaginaEsperada paginaCompleta(const QString& numero, const QString& titulos)
    {
        PaginaEsperada p(66);
        p.em(4, 96, "XX").em(4, 128, numero, expandido);
        p.em(9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(9, 52, "5.101");
        p.em(12, 1, "11 - MERCADO CENTRAL").em(12, 96, "11.222.333/0001-81").em(12, 138, "14/12/2026");
        p.em(14, 1, "RUA A 10").em(14, 83, "CENTRO").em(14, 111, "01001-000").em(14, 138, "15/12/2026");
        p.em(16, 1, "SAO PAULO").em(16, 68, "1133334444").em(16, 90, "SP").em(16, 96, "110042490114");
        // Each title entry starts ten columns after the one before it ends.
        const QString primeiro = titulos + "-1  14/01/2027  750,00";
        p.em(18, 1, primeiro).em(18, 1 + int(primeiro.size()) + 10, titulos + "-2  14/02/2027  750,00");
        p.em(22, 1, "  101").em(22, 9, "PICANHA BOVINA RESFRIADA").em(22, 76, "A").em(22, 84, "000").em(22, 93, "KG");
        p.em(22, 97, " 100,00").em(22, 108, "     10,00").em(22, 127, "  1.000,00").em(22, 145, "12,0");
        p.em(23, 1, "  202").em(23, 9, "COSTELA BOVINA CONGELADA").em(23, 76, "B").em(23, 84, "000").em(23, 93, "KG");
        p.em(23, 97, "  50,00").em(23, 108, "     10,00").em(23, 127, "    500,00").em(23, 145, "12,0");
        p.em(24, 9, "DESCONTO PROMOCIONAL.....:  2.00%").em(24, 135, "     30,00");
        p.em(25, 11, "ENTREGAR").em(26, 11, "PELA MANHA");
        p.em(27, 11, "ICMS CONFORME DECRETO 123");
        p.em(29, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,50");
        p.em(41, 19, "1.500,00").em(41, 50, "180,00").em(41, 85, "0,00").em(41, 115, "0,00").em(41, 140, "1.500,00");
        p.em(43, 19, "45,50").em(43, 50, "0,00").em(43, 85, "0,00").em(43, 115, "0,00").em(43, 140, "1.500,00");
        p.em(46, 2, "TRANSPORTES RAPIDO LTDA").em(46, 73, "1").em(46, 79, "ABC1234", comp12).em(46, 105, "22333444000155");
        p.em(48, 2, "AV B 200").em(48, 70, "CAMPINAS").em(48, 97, "SP").em(48, 105, "123456789");
        p.em(50, 11, "12").em(50, 20, "CAIXAS").em(50, 51, "DUNAVEL").em(50, 105, "310,50").em(50, 138, "300,00");
        p.em(51, 23, "Pedido No. - 5001");
        return p;
    }

    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'"));
        // The products' classifications, by codes other than their keys.
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (202200, 'B', '02022000')");
    }
};

// N1: the counter's next number, printed, stored with the after-print update, and the
// titles renumbered to it.
TEST_F(Dunavel, AnInvoiceNumberedFromTheCounterPrintsItsFormAndIsMarkedPrinted)
{
    notaCompleta(1, 0);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 66);
    EXPECT_EQ(pagina.columns, 160);
    EXPECT_EQ(pagina.pitch, S20cpp);
    EXPECT_EQ(pagina.lpp, Seis);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    EXPECT_EQ(jobs[0]->settings.preview.BotaoImprimir, Ativo);
    confere(pagina, paginaCompleta("004712", "4712"));
    EXPECT_EQ(rows("SELECT situacao, nota_saida, serie, especie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "I|4712|1|NF");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A preview writes nothing: every invoice shows the same next number, the titles show
// the numbers they would take, and the preview offers no print button.
TEST_F(Dunavel, APreviewShowsTheNextNumberOnEveryInvoiceAndWritesNothing)
{
    notaCompleta(1, 0);
    notaCompleta(2, 0);
    seleciona({1, 2});
    janela().RDprint->OpcoesPreview.Preview = true;
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 2u);
    for (const auto* d : jobs) {
        EXPECT_EQ(d->settings.preview.BotaoImprimir, Inativo);
        confere(d->job.pages[0], paginaCompleta("004712", "4712"));
    }
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)"),
              "G|0;G|0");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "5001-1;5001-1;5001-2;5001-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

// N2: the typed number, advanced after each update only; a reprinted invoice shows the
// current number and keeps its own number and titles.
TEST_F(Dunavel, TypedNumbersAdvanceOnlyAfterAnUpdate)
{
    notaCompleta(1, 0);
    notaCompleta(2, 88);
    notaCompleta(3, 89);
    sql("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 2");
    sql("UPDATE talvo_fin.titulo_receber SET numero_titulo = REPLACE(numero_titulo, '5001', '88') "
        "WHERE sequencial_nota_saida = 2");
    seleciona({1, 2, 3});
    janela().controla_formulario = 1;
    janela().numero_nota_inicial = 300;
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 3u);
    // Stored order: 0 (note 1), 88 (note 2, printed), 89 (note 3).
    confere(jobs[0]->job.pages[0], paginaCompleta("000300", "300"));
    confere(jobs[1]->job.pages[0], paginaCompleta("000301", "88"));
    confere(jobs[2]->job.pages[0], paginaCompleta("000301", "301"));
    EXPECT_EQ(janela().numero_nota_inicial, 302);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2, 3) ORDER BY 1"),
              "1|I|300;2|I|88;3|I|301");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY sequencial_titulo_receber"),
              "300-1;300-2;88-1;88-2;301-1;301-2");
}

TEST_F(Dunavel, ASuframaExemptInvoiceLeavesTheRateColumnEmpty)
{
    notaCompleta(1, 0);
    sql("UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1");
    sql("UPDATE talvo_fin.cliente SET suframa = '200100', data_validade_suframa = DATE '2026-12-14'");
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    const QStringList linhas = pageLines(jobs[0]->job.pages[0]);
    EXPECT_EQ(linhas[21].mid(144), "");
    EXPECT_EQ(linhas[22].mid(144), "");
    EXPECT_EQ(linhas[21].mid(126, 10), "  1.000,00");
}

// Thirteen body lines print; fourteen stop with the message, the invoice's pages leave
// the job, nothing is written and the number drawn is free again.
TEST_F(Dunavel, TheBodyHoldsThirteenLines)
{
    for (const int itens : {13, 14}) {
        SCOPED_TRACE(itens);
        sql("DELETE FROM talvo_ven.item_saida_produto");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = NULL");
        sink.deliveries.clear();
        nota(1, 0);
        for (int i = 0; i < itens; ++i)
            item(1, 1 + i % 2, 10, 1);
        seleciona({1});
        ui::testing::ScriptedAnswerer respostas;
        if (itens == 14)
            respostas.answerMessage(ui::mrOk);
        if (itens == 13) {
            imprime();
            ASSERT_EQ(trabalhos().size(), 1u);
            const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
            EXPECT_EQ(linhas[33].left(5), "  202");
            EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
            sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
            continue;
        }
        EXPECT_THROW(imprime(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
        EXPECT_TRUE(trabalhos().empty());
        ASSERT_EQ(sink.deliveries.size(), 1u);
        EXPECT_FALSE(janela().RDprint->jobOpen());
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
        EXPECT_FALSE(db->InTransaction());
    }
}

// The printer fails on the third invoice: the first two stay printed and updated, the
// third is neither, the error reaches the caller and the run stops there.
TEST_F(Dunavel, AnErrorOnTheThirdInvoiceKeepsTheFirstTwo)
{
    for (int seq = 1; seq <= 4; ++seq)
        notaCompleta(seq, 0);
    seleciona({1, 2, 3, 4});
    sink.onSetup = [](TRDprint&) -> bool {
        static int vez = 0;
        if (++vez == 3)
            throw PrintError(QStringLiteral("Impressora desligada"));
        return true;
    };
    EXPECT_THROW(imprime(), PrintError);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 2u);
    confere(jobs[0]->job.pages[0], paginaCompleta("004712", "4712"));
    confere(jobs[1]->job.pages[0], paginaCompleta("004713", "4713"));
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida <= 4 ORDER BY 1"),
              "1|I|4712;2|I|4713;3|G|0;4|G|0");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

// Cancelling the set-up ends the run silently: nothing printed, numbered or written.
TEST_F(Dunavel, CancellingTheSetupEndsTheRunWithoutWriting)
{
    notaCompleta(1, 0);
    notaCompleta(2, 0);
    seleciona({1, 2});
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(imprime(), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)"), "G;G");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "5001-1;5001-1;5001-2;5001-2");
}

} // namespace
} // namespace talvo::test
