// The Vistral form against golden pages written from its rows and columns: a job and a
// set-up window per invoice, the installments with the numbers the update gives them,
// the driver, the fiscal list prices down a group first; the numbering modes; the stops.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Vistral.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class Vistral : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        for (const char* s : {
                 // The fiscal price of product 101 is above its price of 10,00; product 202's is not.
                 "UPDATE talvo.config_talvo SET tabela_pauta = 3",
                 "INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 1, 12)",
                 "INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (3, 2, 9)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade) "
                 "VALUES (4, 14, 'PEDRO MOTORISTA', '12345678901', 'F')",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (2, 'PEDRO MOTORISTA', 4)",
                 "UPDATE talvo_ven.romaneio SET codigo_motorista = 2 WHERE sequencial_romaneio = 7",
             })
            sql(QString::fromLatin1(s));
    }

    // `picanhas` rows of product 101 at 10 kg and 10,00, one of 202, two titles, the ICMS line.
    void notaVistral(int seq, int picanhas, const char* situacao = "G")
    {
        nota(seq, 0, 100.0 * picanhas + 100, situacao);
        for (int i = 0; i < picanhas; ++i)
            item(seq, 1, 10, 10);
        item(seq, 2, 10, 10);
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 700);
        titulo(seq, seq * 10 + 2, QStringLiteral("5001-2"), QStringLiteral("2027-02-14"), 700);
        icms(seq, 1400, 168);
    }

    static void produto(PaginaEsperada& p, int linha, const char* codigo, const char* descricao)
    {
        p.em(linha, 10, codigo).em(linha, 20, descricao).em(linha, 79, "    001").em(linha, 91, "000");
        p.em(linha, 98, "KG").em(linha, 109, "  10,00").em(linha, 115, "     10,00").em(linha, 143, "    100,00");
        p.em(linha, 156, "12,0");
    }

    static PaginaEsperada pagina(const QString& numero, const QString& titulo1, const QString& titulo2)
    {
        PaginaEsperada p(100);
        p.em(7, 106, numero, expandido);
        p.em(13, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(13, 58, "5.101");
        p.em(17, 12, "11 - MERCADO CENTRAL").em(17, 110, "11.222.333/0001-81").em(17, 149, "14/12/2026");
        p.em(19, 12, "RUA A 10").em(19, 86, "CENTRO").em(19, 120, "01001-000").em(19, 149, "15/12/2026");
        p.em(22, 12, "SAO PAULO").em(22, 66, "1133334444").em(22, 97, "SP").em(22, 104, "110042490114");
        p.em(25, 59, titulo1.rightJustified(20)).em(27, 59, "          14/01/2027").em(28, 59, "              700,00");
        p.em(25, 85, titulo2.rightJustified(20)).em(27, 85, "          14/02/2027").em(28, 85, "              700,00");
        for (int linha = 34; linha <= 46; ++linha)
            produto(p, linha, "    101", "PICANHA BOVINA RESFRIADA");
        produto(p, 47, "    202", "COSTELA BOVINA CONGELADA");
        p.em(60, 23, "1.400,00").em(60, 52, "168,00").em(60, 83, "0,00").em(60, 111, "0,00").em(60, 141, "1.400,00");
        p.em(63, 23, "0,00").em(63, 52, "0,00").em(63, 83, "0,00").em(63, 111, "0,00").em(63, 141, "1.400,00");
        p.em(67, 12, "PEDRO MOTORISTA").em(67, 99, "1").em(67, 104, "ABC1234", comp12).em(67, 133, "123.456.789-01");
        p.em(72, 15, "12").em(72, 45, "CAIXAS").em(72, 125, "310,50").em(72, 145, "300,00");
        p.em(76, 10, "Pedido No. - 5001");
        // Thirteen rows of 101 under the list price: twelve listed, five to a group.
        p.em(78, 12, "Pauta Fiscal:").em(79, 12, "Produto   Valor Pauta");
        for (int n = 0; n < 12; ++n)
            p.em(80 + n % 5, 12 + 24 * (n / 5), "    101").em(80 + n % 5, 21 + 24 * (n / 5), "       12,00");
        return p;
    }
};

TEST_F(Vistral, AnInvoiceWithThirteenListPriceProducts)
{
    notaVistral(1, 13);
    seleciona({1});
    layouts::ImprimeNotaSaidaVistral(variavel());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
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
    confere(pagina, Vistral::pagina("004712", "4712-1", "4712-2"));
    EXPECT_EQ(rows("SELECT situacao, serie, especie, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "I|1|NF|4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
}

// What each numbering mode prints and writes. A preview shows the number and the title
// numbers a real print would give, and stores neither; a reprint is not updated.
TEST_F(Vistral, Numbering)
{
    const struct Caso {
        const char* nome;
        int controla;
        double inicial;
        bool preview;
        const char* situacao;
        const char *impressos, *titulos, *notas, *sequencia;
        double depois;
    } casos[] = {
        {"locked sequence", 0, 0, false, "G", "004712 4712-1;004713 4713-1", "4712-1;4713-1", "I|4712;I|4713", "4713", 4713},
        {"typed start", 5, 500, false, "G", "000500 500-1;000501 501-1", "500-1;501-1", "I|500;I|501", "501", 502},
        {"preview", 0, 0, true, "G", "004712 4712-1;004712 4712-1", "5001-1;5001-1", "G|0;G|0", "4711", 4712},
        {"reprint", 0, 0, false, "I", "004712 5001-1;004712 5001-1", "5001-1;5001-1", "I|0;I|0", "4711", 4712},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sql("DELETE FROM talvo_fin.relacionamento_titulo_receber");
        sql("DELETE FROM talvo_fin.titulo_receber");
        sink.deliveries.clear();
        const int a = ++seq, b = ++seq;
        nota(a, 0, 100, c.situacao);
        nota(b, 0, 100, c.situacao);
        titulo(a, a * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 100);
        titulo(b, b * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 100);
        seleciona({a, b});
        janela().controla_formulario = c.controla;
        janela().numero_nota_inicial = c.inicial;
        janela().RDprint->OpcoesPreview.Preview = c.preview;
        layouts::ImprimeNotaSaidaVistral(variavel());
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 2u);
        QStringList impressos;
        for (const auto* j : jobs) {
            EXPECT_EQ(j->settings.preview.BotaoImprimir, c.preview ? Inativo : Ativo);
            const QStringList l = pageLines(j->job.pages[0]);
            impressos << l[6].mid(105) + u' ' + l[24].mid(58).trimmed();
        }
        EXPECT_EQ(impressos.join(u';'), QString::fromLatin1(c.impressos));
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY sequencial_titulo_receber"),
                  QString::fromLatin1(c.titulos));
        EXPECT_EQ(rows(QStringLiteral("SELECT situacao, nota_saida FROM talvo_mat.nota_saida "
                                      "WHERE sequencial_nota_saida IN (%1, %2) ORDER BY sequencial_nota_saida")
                           .arg(a)
                           .arg(b)),
                  QString::fromLatin1(c.notas));
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), QString::fromLatin1(c.sequencia));
        EXPECT_EQ(janela().numero_nota_inicial, c.depois);
        EXPECT_FALSE(db->InTransaction());
    }
}

// Seventeen products and three observation pieces print; eighteen stop the run with the
// message: the first invoice stays printed and updated, the second keeps its titles.
TEST_F(Vistral, MoreThanTwentyBodyLinesStopTheRun)
{
    sql(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET observacao = '%1'").arg(QString(300, u'X')));
    notaVistral(1, 16);
    notaVistral(2, 17);
    seleciona({1, 2});
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaVistral(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(l[49].mid(9, 7), "    202");
    EXPECT_EQ(l[50].mid(19), QString(133, u'X'));
    EXPECT_EQ(l[51].mid(19), QString(133, u'X'));
    EXPECT_EQ(l[52].mid(19), QString(34, u'X'));
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|4712;2|G|0");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2;5001-1;5001-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

// A cancelled set-up ends the run through the window's cancel handler: nothing printed,
// no number drawn, nothing written.
TEST_F(Vistral, CancellingTheSetupEndsTheRunSilently)
{
    notaVistral(1, 1);
    seleciona({1});
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(layouts::ImprimeNotaSaidaVistral(variavel()), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(janela().numero_nota_inicial, 0);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "5001-1;5001-2");
}

// A valid Suframa registration: no ICMS rate, no list prices, the registration on row 76
// over the order number; a foreign party prints the zero number and "ISENTO".
TEST_F(Vistral, SuframaAndForeignParty)
{
    sql("UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1");
    sql("UPDATE talvo_fin.cliente SET suframa = '123456789', data_validade_suframa = DATE '2027-12-31', tipo_pessoa = 'E'");
    notaVistral(1, 2);
    seleciona({1});
    layouts::ImprimeNotaSaidaVistral(variavel());
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(l[16].mid(109, 18), "00.000.000/0000-00");
    EXPECT_EQ(l[21].mid(103), "ISENTO");
    EXPECT_EQ(l[33].mid(142), "    100,00");
    EXPECT_EQ(l[75], QStringLiteral("         PeCADASTRO SUFRAMA Nº 123456789"));
    EXPECT_EQ(l[77], QString());
    EXPECT_EQ(l[79], QString());
}

} // namespace
} // namespace talvo::test
