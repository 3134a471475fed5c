// The Tremora firm's forms against golden pages written from the form's rows and columns:
// the company-six form (a carried invoice with IPI columns, the ICMS summary and the due
// dates; the print dialog; a missing series) and the two plants' main forms (carried
// invoices, the port by billing type, the hand-over, the guideline and export blocks, the
// second plant's stops).

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Tremora.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_TremoraDuo.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/textprint/Destination.h"
#include "tests/support/DestinoImpressao.h"
#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <optional>

namespace talvo::test {
namespace {

using namespace textprint;

class TremoraSeis : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
    }

    void imprime(bool confirma = true)
    {
        if (confirma)
            respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        else
            respostas.answerPrint(std::nullopt);
        layouts::ImprimeNotaSaidaTremoraAlternativa(variavel());
    }

    static void cabecalho(PaginaEsperada& p)
    {
        p.em(4, 108, "XX").em(4, 144, "000321", expandido);
        p.em(9, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(9, 50, "5.101");
        p.em(12, 5, "11 - MERCADO CENTRAL").em(12, 105, "11.222.333/0001-81").em(12, 148, "14/12/2026");
        p.em(14, 5, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
        p.em(16, 5, "SAO PAULO").em(16, 66, "1133334444").em(16, 96, "SP").em(16, 106, "110042490114");
    }
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 6, "    101").em(linha, 22, "PICANHA BOVINA RESFRIADA").em(linha, 63, "A").em(linha, 67, "000");
        p.em(linha, 75, "KG").em(linha, 82, "    001").em(linha, 97, "     10,00").em(linha, 112, "    100,00");
        p.em(linha, 135, "12").em(linha, 142, "0").em(linha, 150, "0,00");
    }
    static void rodape(PaginaEsperada& p)
    {
        p.em(61, 31, "Cliente: 11 - MERCADO CENTRAL").em(61, 96, "Valor Total: 1.600,00").em(62, 142, "000321", expandido);
    }
};

// Sixteen rows: fifteen on the first sheet, the carried total at its foot and on top of the
// second, which holds the sixteenth row and the closing blocks.
TEST_F(TremoraSeis, ASixteenRowInvoiceCarriesToASecondSheet)
{
    nota(1, 321, 1600);
    for (int i = 0; i < 16; ++i)
        item(1, 1, 10, 10);
    titulo(1, 11, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 1600);
    icms(1, 1600, 192);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& primeira = jobs[0]->job.pages[0];
    EXPECT_EQ(primeira.lines, 66);
    EXPECT_EQ(primeira.columns, 166);
    EXPECT_EQ(primeira.pitch, S20cpp);
    EXPECT_TRUE(jobs[0]->settings.spooler);

    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int linha = 20; linha <= 34; ++linha)
        picanha(p1, linha);
    p1.em(35, 28, "A TRANSPORTAR....    1.500,00");
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    p1.em(44, 4, "****************").em(44, 100, "**").em(44, 104, "********").em(44, 128, "********");
    p1.em(46, 4, "****************").em(46, 84, "****************").em(46, 122, "***").em(46, 128, "*********");
    p1.em(48, 12, "***").em(48, 22, "*****").em(48, 118, "*******").em(48, 144, "*******");
    p1.em(56, 3, "Folha 01 / 02 - Continua...");
    rodape(p1);
    confere(primeira, p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(20, 10, "DE TRANSPORTE .....  1.500,00");
    picanha(p2, 21);
    p2.em(22, 2, "NCM: 02013000");
    p2.em(39, 12, "1.600,00").em(39, 44, "192,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.600,00");
    p2.em(41, 12, "0,00").em(41, 44, "0,00").em(41, 80, "0,00").em(41, 110, "0,00").em(41, 138, "1.600,00");
    p2.em(44, 4, "TRANSPORTES RAPIDO LTDA").em(44, 100, "1").em(44, 104, "ABC1234", comp12).em(44, 128, "22333444000155");
    p2.em(46, 4, "AV B 200").em(46, 84, "CAMPINAS").em(46, 122, "SP").em(46, 128, "123456789");
    p2.em(48, 12, "12").em(48, 22, "CAIXAS").em(48, 52, "DUNAVEL").em(48, 118, "310,50").em(48, 144, "300,00");
    p2.em(50, 30, "Pedido No. - 5001");
    p2.em(51, 3, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    p2.em(52, 2, "   5101").em(52, 11, "    1.600,00").em(52, 24, "VENDA                 ").em(52, 49, "      192,00");
    p2.em(52, 66, "12,00");
    p2.em(56, 5, "Data Vencimento: 14/01/2027").em(56, 45, "Folha 02 / 02");
    p2.em(57, 3, "A-02013000");
    rodape(p2);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Sheets by the rows: after a carried total a sheet holds 14, a break waits for a further
// row, and the count after the slash is the sheets made.
TEST_F(TremoraSeis, PageCountsFollowTheRealCapacityOfTheSheets)
{
    struct Caso {
        int linhas;
        double preco;
        int folhas;
    };
    int seq = 0;
    for (const Caso c : {Caso{15, 10, 1}, Caso{16, 10, 2}, Caso{29, 10, 2}, Caso{30, 10, 3}, Caso{30, 0, 2}}) {
        ++seq;
        SCOPED_TRACE(c.linhas);
        sink.deliveries.clear();
        nota(seq, 400 + seq, 100);
        for (int i = 0; i < c.linhas; ++i)
            item(seq, 1, 10, c.preco);
        seleciona({seq});
        imprime();
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(int(jobs[0]->job.pages.size()), c.folhas);
        const QStringList ultima = pageLines(jobs[0]->job.pages.back());
        if (c.folhas > 1)
            EXPECT_EQ(ultima.value(55).mid(44, 13), QStringLiteral("Folha %1 / %1").arg(c.folhas, 2, 10, QChar(u'0')));
        // The last sheet always holds an item row.
        const int primeiraItem = c.folhas > 1 && c.preco > 0 ? 20 : 19;
        EXPECT_EQ(ultima.value(primeiraItem).mid(5, 7), QStringLiteral("    101"));
    }
}

// A cancelled dialog prints and changes nothing; a company without a series stops the
// run after the print with the warning, the invoice left as it was.
TEST_F(TremoraSeis, TheDialogAndTheSeriesGuardTheRun)
{
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    imprime(false);
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");

    sql("UPDATE talvo_ven.parametros SET serie = NULL");
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaTremoraAlternativa(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de "
                                                           "Vendas, na aba Faturamento, para a empresa 1."));
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

// The company-six form marks its invoice printed and dates its order as it lays it out:
// with no printer the job fails as it opens and a cancelled dialog opens none, the invoice
// and its order left as they were; printed to a PDF file, the file holds the form.
TEST_F(TremoraSeis, AnInvoiceIsMarkedPrintedOnlyForAFormThatComesOut)
{
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    const QString pdf = QString::fromStdString(tempDir()) + QStringLiteral("/nota_tremora_seis.pdf");
    const struct {
        const char* caso;
        std::optional<ui::PrintChoice> escolha;
        const char* erro;
        const char* gravado; // the invoice's status and series, its order printed or not
    } casos[] = {
        {"no printer", ui::PrintChoice{},
         "Nenhuma impressora padrão está configurada nesta estação. Escolha a impressora na configuração da impressão.",
         "G|1|0"},
        {"dialog cancelled", std::nullopt, "", "G|1|0"},
        {"a PDF file", ui::PrintChoice{QString(), 1, pdf}, "", "I|2|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(pdf);
        sql("UPDATE talvo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 1");
        sql("UPDATE talvo_ven.pedido SET data_impressao_nota = NULL");
        DestinoImpressao destino;
        destino.semImpressora();
        respostas.answerPrint(c.escolha);
        QString erro;
        try {
            layouts::ImprimeNotaSaidaTremoraAlternativa(variavel());
        } catch (const PrintError& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro.toStdString(), c.erro);
        EXPECT_FALSE(janela().RDprint->jobOpen());
        EXPECT_EQ(QFile::exists(pdf), c.escolha && !c.escolha->file.isEmpty());
        EXPECT_EQ(rows("SELECT n.situacao, n.serie, COUNT(p.data_impressao_nota) FROM talvo_mat.nota_saida n, "
                       "talvo_ven.pedido p WHERE p.sequencial_pedido = n.sequencial_pedido AND n.sequencial_nota_saida = 1 "
                       "GROUP BY n.situacao, n.serie")
                      .toStdString(),
                  c.gravado);
    }
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

using namespace textprint;

// The main form: port by billing type, 14 rows from row 20, widened to column 157.
class Tremora : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        sql("INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) "
            "VALUES (3, 'VENDA', 'LPT2')");
        sql("INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) "
            "VALUES (4, 'REMESSA', 'LPT3')");
    }

    static void cabecalho(PaginaEsperada& p)
    {
        p.em(4, 106, "XX").em(4, 144, "000321", expandido);
        p.em(9, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(9, 49, "5.101");
        p.em(12, 2, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 148, "14/12/2026");
        p.em(14, 4, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
        p.em(16, 4, "SAO PAULO").em(16, 66, "1133334444").em(16, 95, "SP").em(16, 106, "110042490114");
    }
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 2, "    101").em(linha, 12, "PICANHA BOVINA RESFRIADA").em(linha, 58, "  10,00").em(linha, 70, "A");
        p.em(linha, 75, "000").em(linha, 81, "KG").em(linha, 87, "    001").em(linha, 100, "     10,00");
        p.em(linha, 120, "    100,00").em(linha, 136, "12,0");
    }
    static void rodape(PaginaEsperada& p)
    {
        p.em(61, 30, "Cliente: 11 - MERCADO CENTRAL").em(61, 95, "Valor Total: 1.500,00").em(62, 144, "000321", expandido);
    }
};

// Fifteen rows: fourteen on the first sheet with the carried total on row 34, the
// fifteenth under "DE TRANSPORTE" on the second, which closes the invoice.
TEST_F(Tremora, AFifteenRowInvoiceCarriesToASecondSheetOnThePortOfItsBillingType)
{
    nota(1, 321, 1500);
    for (int i = 0; i < 15; ++i)
        item(1, 1, 10, 10);
    icms(1, 1500, 180);
    seleciona({1});
    layouts::ImprimeNotaSaidaTremora(variavel());
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->settings.port, QStringLiteral("LPT2"));
    EXPECT_FALSE(jobs[0]->settings.spooler);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 157);

    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int linha = 20; linha <= 33; ++linha)
        picanha(p1, linha);
    p1.em(34, 28, "A TRANSPORTAR....    1.400,00");
    p1.em(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    for (int linha : {39, 41})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    p1.em(44, 2, "****************").em(44, 98, "**").em(44, 102, "********").em(44, 128, "********");
    p1.em(46, 2, "****************").em(46, 82, "****************").em(46, 120, "***").em(46, 128, "*********");
    p1.em(48, 12, "***").em(48, 20, "*****").em(48, 116, "*******").em(48, 142, "*******");
    p1.em(56, 2, "Folha 01 / 02 - Continua...");
    rodape(p1);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(20, 10, "DE TRANSPORTE .....  1.400,00");
    picanha(p2, 21);
    p2.em(22, 2, "NCM: 02013000");
    p2.em(36, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    p2.em(39, 12, "1.500,00").em(39, 44, "180,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.500,00");
    p2.em(41, 12, "0,00").em(41, 44, "0,00").em(41, 80, "0,00").em(41, 110, "0,00").em(41, 138, "1.500,00");
    p2.em(44, 2, "TRANSPORTES RAPIDO LTDA").em(44, 99, "1").em(44, 102, "ABC1234", comp12).em(44, 128, "22333444000155");
    p2.em(46, 2, "AV B 200").em(46, 82, "CAMPINAS").em(46, 120, "SP").em(46, 128, "123456789");
    p2.em(48, 12, "12").em(48, 20, "CAIXAS").em(48, 50, "DUNAVEL").em(48, 116, "310,50").em(48, 142, "300,00");
    p2.em(49, 30, "Pedido No. - 5001");
    p2.em(50, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    p2.em(51, 2, "   5101").em(51, 11, "    1.500,00").em(51, 24, "VENDA                 ").em(51, 49, "      180,00");
    p2.em(51, 66, "12,00");
    p2.em(56, 2, "Folha 02 / 02");
    p2.em(57, 2, "A-02013000");
    rodape(p2);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
}

// Sheets by the rows: after a carried total a sheet holds 13, a break waits for a further
// row, and the count after the slash is the sheets made.
TEST_F(Tremora, PageCountsFollowTheRealCapacityOfTheSheets)
{
    struct Caso {
        int linhas;
        double preco;
        int folhas;
    };
    int seq = 0;
    for (const Caso c : {Caso{14, 10, 1}, Caso{15, 10, 2}, Caso{27, 10, 2}, Caso{28, 10, 3}, Caso{28, 0, 2}}) {
        ++seq;
        SCOPED_TRACE(c.linhas);
        sink.deliveries.clear();
        sql(QStringLiteral("DELETE FROM talvo.clausula_in"));
        nota(seq, 400 + seq, 100);
        for (int i = 0; i < c.linhas; ++i)
            item(seq, 1, 10, c.preco);
        seleciona({seq});
        layouts::ImprimeNotaSaidaTremora(variavel());
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(int(jobs[0]->job.pages.size()), c.folhas);
        const QStringList ultima = pageLines(jobs[0]->job.pages.back());
        if (c.folhas > 1)
            EXPECT_EQ(ultima.value(55).mid(1, 13), QStringLiteral("Folha %1 / %1").arg(c.folhas, 2, 10, QChar(u'0')));
        const int primeiraItem = c.folhas > 1 && c.preco > 0 ? 20 : 19;
        EXPECT_EQ(ultima.value(primeiraItem).mid(1, 7), QStringLiteral("    101"));
    }
}

// No port for the billing type stops before the job opens, the invoice unchanged.
TEST_F(Tremora, AMissingPortStopsBeforeTheJobOpens)
{
    sql("DELETE FROM talvo_ven.tipo_faturamento WHERE id_tipo_faturamento = 3");
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaTremora(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

// A current list row of company 6 prints the selection on the company-six form and
// nothing on the main one.
TEST_F(Tremora, ACurrentRowOfCompanySixHandsTheSelectionOver)
{
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    janela();
    sql("UPDATE talvo_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 1");
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
    EXPECT_THROW(layouts::ImprimeNotaSaidaTremora(variavel()), ui::SilentAbort);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 166);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
}

// The second plant: 13 rows from row 25 on the spooler after the set-up window, widened
// to column 159; fourteen rows carry the fourteenth to a second sheet.
TEST_F(Tremora, TheSecondPlantCarriesAFourteenRowInvoiceToASecondSheet)
{
    nota(1, 321, 1400);
    for (int i = 0; i < 14; ++i)
        item(1, 1, 10, 10);
    icms(1, 1400, 168);
    seleciona({1});
    layouts::ImprimeNotaSaidaTremoraDuo(variavel());
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 159);

    const auto cabecalhoDuo = [](PaginaEsperada& p) {
        p.em(4, 144, "000321", expandido).em(8, 102, "XX");
        p.em(14, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(14, 49, "5.101");
        p.em(17, 2, "11 - MERCADO CENTRAL").em(17, 104, "11.222.333/0001-81").em(17, 148, "14/12/2026");
        p.em(19, 4, "RUA A 10").em(19, 79, "CENTRO").em(19, 124, "01001-000").em(19, 148, "15/12/2026");
        p.em(21, 4, "SAO PAULO").em(21, 66, "1133334444").em(21, 95, "SP").em(21, 106, "110042490114");
    };
    const auto picanhaDuo = [](PaginaEsperada& p, int linha) {
        p.em(linha, 2, "    101").em(linha, 12, "PICANHA BOVINA RESFRIADA").em(linha, 72, "  10,00").em(linha, 83, "A");
        p.em(linha, 88, "000").em(linha, 94, "KG").em(linha, 99, "    001").em(linha, 119, "     10,00");
        p.em(linha, 145, "    100,00").em(linha, 156, "12,0");
    };
    PaginaEsperada p1(66);
    cabecalhoDuo(p1);
    for (int linha = 25; linha <= 37; ++linha)
        picanhaDuo(p1, linha);
    p1.em(38, 28, "A TRANSPORTAR....    1.300,00");
    p1.em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            p1.em(linha, coluna, "******");
    p1.em(47, 2, "****************").em(47, 98, "**").em(47, 102, "********").em(47, 128, "********");
    p1.em(49, 2, "****************").em(49, 82, "****************").em(49, 120, "***").em(49, 128, "*********");
    p1.em(51, 12, "***").em(51, 20, "*****").em(51, 116, "*******").em(51, 142, "*******");
    p1.em(52, 2, "Folha 01 / 02 - Continua...");
    p1.em(63, 63, "Cliente: 11 - MERCADO CENTRAL").em(63, 115, "Valor Total: 1.400,00").em(63, 144, "000321", expandido);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalhoDuo(p2);
    p2.em(25, 10, "DE TRANSPORTE .....  1.300,00");
    picanhaDuo(p2, 26);
    p2.em(27, 2, "NCM: 02013000");
    p2.em(39, 88, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    p2.em(42, 12, "1.400,00").em(42, 44, "168,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.400,00");
    p2.em(44, 12, "0,00").em(44, 44, "0,00").em(44, 80, "0,00").em(44, 110, "0,00").em(44, 138, "1.400,00");
    p2.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 99, "1").em(47, 102, "ABC1234", comp12).em(47, 128, "22333444000155");
    p2.em(49, 2, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
    p2.em(51, 12, "12").em(51, 20, "CAIXAS").em(51, 50, "DUNAVEL").em(51, 116, "310,50").em(51, 142, "300,00");
    p2.em(52, 2, "Folha 02 / 02").em(52, 30, "Pedido No. - 5001");
    p2.em(53, 2, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    p2.em(54, 2, "   5101").em(54, 11, "    1.400,00").em(54, 24, "VENDA                 ").em(54, 49, "      168,00");
    p2.em(54, 66, "12,00");
    p2.em(60, 2, "A-02013000");
    p2.em(63, 63, "Cliente: 11 - MERCADO CENTRAL").em(63, 115, "Total: 1.400,00").em(63, 144, "000321", expandido);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
}

// An NS shipment of category 99 goes to the shipments' port; a domestic one prints the
// plant's three fixed lines (the invoicing company's registration and address, not another
// company's) under the ICMS summary instead of the guideline block, and no brand.
TEST_F(Tremora, AShipmentOfTheSecondPlantGoesToItsPortWithThePlantsNewAddress)
{
    sql("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, "
        "ativa, valida_suframa) VALUES (99, 'REMESSA', 'R', '1', 'NS', 1, 0)");
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    icms(1, 100, 12);
    sql("UPDATE talvo_mat.nota_saida SET especie = 'NS', sequencial_categoria_pedido = 99");
    sql("UPDATE talvo_fis.empresa SET inscricao_estadual = '110.042.490.115', endereco = 'ROD. SP 330 KM 12', "
        "numero = NULL, bairro = 'DISTRITO INDUSTRIAL', cidade = 'CAMPINAS', uf = 'SP', cep = '13000-000' "
        "WHERE codigo_empresa = 1");
    sql("UPDATE talvo_fis.empresa SET inscricao_estadual = '999', endereco = 'OUTRA' WHERE codigo_empresa <> 1");
    seleciona({1});
    layouts::ImprimeNotaSaidaTremoraDuo(variavel());
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->settings.port, QStringLiteral("LPT3"));
    const QStringList linhas = pageLines(jobs[0]->job.pages[0]);
    EXPECT_EQ(linhas.value(54).mid(1).trimmed(), QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: 110.042.490.115"));
    EXPECT_EQ(linhas.value(55).mid(1).trimmed(), QStringLiteral("NOVO ENDEREÇO: ROD. SP 330 KM 12"));
    EXPECT_EQ(linhas.value(56).mid(1).trimmed(), QStringLiteral("DISTRITO INDUSTRIAL - CAMPINAS - SP - 13000-000"));
    EXPECT_EQ(linhas.value(50).mid(49, 7).trimmed(), QString());
}

// The rows `de` to `ate` of a page against a golden page that holds only their cells.
void confereLinhas(const Page& pagina, const PaginaEsperada& p, int de, int ate)
{
    const QStringList linhas = pageLines(pagina);
    for (int l = de; l <= ate; ++l)
        EXPECT_EQ(semBrancosFinais(linhas.value(l - 1)).toStdString(), semBrancosFinais(p.l.value(l - 1)).toStdString())
            << "line " << l;
}

struct Membro {
    const char* nome;
    void (*imprime)(void*);
    int resumo;      // first row of the ICMS summary lines
    int ultimaPauta; // last guideline row of a one-sheet invoice
    int lista;       // row of the classification list after the domestic block
};
// The second plant's list starts on row 60, the guideline block's last row: the list wins
// the columns they share.
const Membro kMembros[] = {{"Tremora", layouts::ImprimeNotaSaidaTremora, 51, 56, 57},
                           {"TremoraDuo", layouts::ImprimeNotaSaidaTremoraDuo, 54, 60, 60}};

// The guideline block under the ICMS summary: its heading right below the summary (one row
// further down when the summary takes two rows), a line for each item whose guideline price
// is above its unit price, with the order's reduction and rate, until the block's last
// row. Base and tax are 12 wide 7 columns apart: the tax wins the columns they share.
TEST_F(Tremora, TheGuidelineBlockListsItemsPricedBelowTheGuidelineUpToItsLastRow)
{
    sql("UPDATE talvo.config_talvo SET tabela_pauta = 9");
    sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 1, 10)");
    sql("INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (9, 2, 15)");
    sql("UPDATE talvo_ven.item_grupo_icms SET reducao = 10");
    sql("UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 1 WHERE sequencial_pedido = 50");
    sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 50, 2)");
    int seq = 0;
    for (const Membro& m : kMembros)
        for (int resumos : {1, 2}) {
            ++seq;
            SCOPED_TRACE(QStringLiteral("%1, %2 summary rows").arg(QLatin1String(m.nome)).arg(resumos).toStdString());
            sink.deliveries.clear();
            nota(seq, 400 + seq, 700);
            item(seq, 1, 10, 10); // guideline 10: not above the price, no line
            for (int i = 0; i < 6; ++i)
                item(seq, 2, 10, 10);
            icms(seq, 700, 84);
            if (resumos == 2)
                sql(QStringLiteral("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, "
                                   "sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, "
                                   "codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) "
                                   "VALUES (%1, %2, 1, 1, 5101, 100, 7, 7, 'OUTRA')")
                        .arg(1000 + seq)
                        .arg(seq));
            seleciona({seq});
            m.imprime(variavel());
            ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
            const auto jobs = trabalhos();
            ASSERT_EQ(jobs.size(), 1u);
            ASSERT_EQ(jobs[0]->job.pages.size(), 1u);

            const int cabeca = m.resumo + resumos;
            PaginaEsperada p(66);
            p.em(cabeca, 2, "Pauta Fiscal:   Produto   Base Calculo   ICMS");
            // (10 kg x 15,00 - 100,00) less 10% = 45,00 at 12% = 5,40
            for (int linha = cabeca + 1; linha <= m.ultimaPauta; ++linha)
                p.em(linha, 16, "    202").em(linha, 28, "       45,00").em(linha, 35, "        5,40");
            p.em(m.lista, 2, "A-02013000");
            confereLinhas(jobs[0]->job.pages[0], p, cabeca, m.lista);
        }
}

// An export client (state EX: no state on the print row) gets the contract, the order's
// note in pieces of 73 and the exchange rate of its containers instead of the ICMS summary
// and the guideline block; the rate is printed after the note and wins its columns.
TEST_F(Tremora, AnExportClientGetsTheContractTheOrderNoteAndTheExchangeRate)
{
    sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
        "VALUES (202200, 'B', '02022000')");
    sql("INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('EX', 'EXTERIOR', 9)");
    sql("UPDATE talvo_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1");
    const QString observacao = QString(73, u'A') + QString(73, u'B') + QString(14, u'C');
    sql(QStringLiteral("UPDATE talvo_ven.pedido SET observacao_nota = '%1' WHERE sequencial_pedido = 50").arg(observacao));
    sql("INSERT INTO talvo_pcp.contrato_pedido (sequencial_pedido, numero_contrato) VALUES (50, 'CT-2026/77')");
    sql("INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
    sql("INSERT INTO talvo_ven.ordem_venda (sequencial_ordem_venda, id_ordem_venda, codigo_moeda) VALUES (1, 1, 2)");
    sql("INSERT INTO talvo_ven.invoice (sequencial_invoice, id_invoice, id_ordem_venda) VALUES (1, 1, 1)");
    sql("INSERT INTO talvo_ven.container (sequencial_container, id_container, id_invoice, sequencial_pedido, "
        "valor_taxa_cambio) VALUES (1, 1, 1, 50, 5.4321)");
    sql("INSERT INTO talvo_ven.container (sequencial_container, id_container, id_invoice, sequencial_pedido, "
        "valor_taxa_cambio) VALUES (2, 2, 1, 60, 9.9)");
    sql("INSERT INTO talvo_ven.container_produto (id_container_produto, id_container, sequencial_produto) VALUES (1, 1, 1)");
    sql("INSERT INTO talvo_ven.container_produto (id_container_produto, id_container, sequencial_produto) VALUES (2, 2, 1)");
    struct Caso {
        const Membro& membro;
        int contrato; // row of the contract and the order number
        int nota;     // first row of the note
        int cotacao;  // row of the exchange rate
        int lista;    // row of the classification list
    };
    int seq = 0;
    for (const Caso& c : {Caso{kMembros[0], 49, 50, 53, 59}, Caso{kMembros[1], 52, 53, 55, 60}}) {
        ++seq;
        SCOPED_TRACE(c.membro.nome);
        sink.deliveries.clear();
        nota(seq, 400 + seq, 100);
        item(seq, 1, 10, 10);
        icms(seq, 100, 12);
        seleciona({seq});
        c.membro.imprime(variavel());
        ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0]->job.pages.size(), 1u);

        PaginaEsperada p(66);
        p.em(c.contrato, 30, "Pedido No. - 5001").em(c.contrato, 60, "CT-2026/77");
        p.em(c.nota, 2, QString(73, u'A')).em(c.nota + 1, 2, QString(73, u'B')).em(c.nota + 2, 2, QString(14, u'C'));
        p.em(c.cotacao, 2, "COTACAO DOLAR R$5,432");
        p.em(c.lista, 2, "A-02013000");
        confereLinhas(jobs[0]->job.pages[0], p, c.contrato, c.lista);
        EXPECT_EQ(rows(QStringLiteral("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(seq)),
                  "I");
    }
}

// The second plant's stops: no port for the billing type stops before the job opens; a
// company without a series stops after the print with the warning. Both leave the invoice
// as it was.
TEST_F(Tremora, TheSecondPlantStopsWithoutAPortOrASeries)
{
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    sql("DELETE FROM talvo_ven.tipo_faturamento WHERE id_tipo_faturamento = 3");
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaTremoraDuo(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|1");
    EXPECT_FALSE(janela().RDprint->jobOpen());

    sql("INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) "
        "VALUES (3, 'VENDA', 'LPT2')");
    sql("UPDATE talvo_ven.parametros SET serie = NULL");
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(layouts::ImprimeNotaSaidaTremoraDuo(variavel()), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de "
                                                           "Vendas, na aba Faturamento, para a empresa 1."));
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|1");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "0");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

} // namespace
} // namespace talvo::test
