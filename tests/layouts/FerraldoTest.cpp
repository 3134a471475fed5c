// The Ferraldo outgoing invoice against golden pages written from the form's rows and
// columns: one page with titles, seal, text rows, the ICMS note and the fiscal
// observations; an invoice carried over three sheets whose middle one begins with the
// carried total; the page counts; the ICMS note of row 59; the port of the billing type.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Ferraldo.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

class Ferraldo : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (202200, 'B', '02022000')");
        sql("INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) "
            "VALUES (3, 'VENDA', 'LPT2')");
        sql("INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) "
            "VALUES (4, 'REMESSA', 'LPT3')");
    }

    void imprime() { layouts::ImprimeNotaSaidaFerraldo(variavel()); }

    // The print time is the server clock's: read from the first page, checked for its shape.
    static QString hora(const Page& pagina)
    {
        const QString h = pageLines(pagina).value(17).mid(73, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }

    // The header of every page; the time only on the first.
    static void cabecalho(PaginaEsperada& p, const QString& horaImpressao = {})
    {
        p.em(6, 52, "XX").em(6, 70, "000321", expandido);
        p.em(11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(11, 28, "5.101", comp20);
        p.em(14, 2, "11 - MERCADO CENTRAL", comp17).em(14, 53, "11.222.333/0001-81").em(14, 73, "14/12/2026");
        p.em(16, 2, "RUA A 10", comp17).em(16, 49, "CENTRO", comp17).em(16, 62, "01001-000").em(16, 73, "15/12/2026");
        p.em(18, 2, "SAO PAULO").em(18, 38, "1133334444", comp17).em(18, 49, "SP").em(18, 53, "110042490114");
        if (!horaImpressao.isEmpty())
            p.em(18, 74, horaImpressao);
    }

    static void rodape(PaginaEsperada& p, const QString& total)
    {
        p.em(69, 24, "11 - MERCADO CENTRAL", comp17).em(69, 57, total).em(69, 71, "000321", expandido);
    }

    // A product of 10 kg at 10,00 on `linha`: the description shortened to take the quantity.
    static void produto(PaginaEsperada& p, int linha, const char* codigo, const char* descricao, const char* peso,
                        const char* total, const char* classificacao)
    {
        p.em(linha, 2, codigo, comp12).em(linha, 8, QString::fromLatin1(descricao) + " - 001", comp12);
        p.em(linha, 31, "5101", comp12).em(linha, 36, classificacao, comp12).em(linha, 40, "000", comp12);
        p.em(linha, 44, "KG", comp12).em(linha, 45, peso, comp12).em(linha, 55, "    10,00", comp12);
        p.em(linha, 65, total, comp12).em(linha, 76, "12", comp12);
    }
    static void picanha(PaginaEsperada& p, int linha)
    {
        produto(p, linha, "  101", "PICANHA BOVINA RESFR", "      10,000", "    100,00", "A");
    }

    static void estrelas(PaginaEsperada& p)
    {
        for (int linha : {47, 49})
            for (int coluna : {2, 20, 36, 50, 67})
                p.em(linha, coluna, "**********");
        p.em(52, 2, "********************").em(52, 53, "**********").em(52, 63, "**").em(52, 67, "**********");
        p.em(54, 2, "********************").em(54, 44, "********************").em(54, 63, "**").em(54, 67, "**********");
        p.em(56, 2, "**");
        for (int coluna : {15, 33, 44, 57, 71})
            p.em(56, coluna, "**********");
    }

    // Totals, carrier, volumes and order of the last page.
    static void fechamento(PaginaEsperada& p, const QString& base, const QString& imposto, const QString& total)
    {
        p.em(47, 3, base).em(47, 20, imposto).em(47, 70, total);
        p.em(49, 3, "      0,00").em(49, 36, "      0,00").em(49, 50, "      0,00").em(49, 70, total);
        p.em(52, 2, "TRANSPORTES RAPIDO LTDA").em(52, 50, "1").em(52, 53, "ABC1234", comp12).em(52, 65, "22.333.444/0001-55");
        p.em(54, 2, "AV B 200").em(54, 44, "CAMPINAS").em(54, 63, "SP").em(54, 66, "123456789");
        p.em(56, 6, "12").em(56, 19, "CAIXAS").em(56, 33, "DUNAVEL").em(56, 70, "    300,00");
        p.em(57, 13, "Vendedor: JOAO VENDAS1199990000", comp17);
        p.em(58, 7, "5001", comp17).em(58, 28, "3", comp17).em(58, 35, "Seq.000");
    }

};

// One page: four titles three to a line, the seal line, two products, the promotional
// discount and the body observation as item rows, the reduced-base note on row 59, the
// group observation in pieces of 70 below it and the classification list right under them.
// The invoice goes to its billing type's port and is marked printed with the company's series.
TEST_F(Ferraldo, AOnePageInvoicePrintsItsFormAndIsMarkedPrinted)
{
    const QString grupo = QString(70, u'A') + QString(70, u'B') + QStringLiteral("CCCCCCCCCC");
    sql(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET reducao = 10, observacao = '%1'").arg(grupo));
    sql("UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 1");
    sql("UPDATE talvo_ven.parametros SET utiliza_selo_fiscal = 1");
    nota(1, 321, 1500);
    sql("UPDATE talvo_mat.nota_saida SET selo_fiscal = '778899', observacoes_corpo = 'ENTREGAR' || CHR(13) || CHR(10) "
        "|| 'PELA MANHA' WHERE sequencial_nota_saida = 1");
    item(1, 1, 10, 10);
    item(1, 2, 50, 10);
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 1, 'PR', 2, 30)");
    titulo(1, 11, QStringLiteral("321-1"), QStringLiteral("2027-01-14"), 500);
    titulo(1, 12, QStringLiteral("321-2"), QStringLiteral("2027-02-14"), 500);
    titulo(1, 13, QStringLiteral("321-3"), QStringLiteral("2027-03-14"), 1500.5);
    titulo(1, 14, QStringLiteral("321-4"), QStringLiteral("2027-04-14"), 1250);
    icms(1, 600, 72);
    seleciona({1});
    imprime();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 72);
    EXPECT_EQ(pagina.columns, 131);
    EXPECT_EQ(pagina.pitch, S10cpp);
    EXPECT_EQ(pagina.lpp, Seis);
    EXPECT_EQ(jobs[0]->settings.port, QStringLiteral("LPT2"));
    EXPECT_TRUE(jobs[0]->settings.spooler);
    EXPECT_TRUE(jobs[0]->settings.preview.Preview);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p(72);
    cabecalho(p, hora(pagina));
    p.em(19, 14, "ESTA NF ACOMPANHA SELO FISCAL N. 778899");
    p.em(21, 8, "14/01/2027").em(21, 19, "    500,00").em(21, 34, "14/02/2027").em(21, 45, "    500,00");
    p.em(21, 60, "14/03/2027").em(21, 71, "  1.500,50");
    p.em(22, 8, "14/04/2027").em(22, 19, "  1.250,00");
    picanha(p, 25);
    produto(p, 26, "  202", "COSTELA BOVINA CONGE", "      50,000", "    500,00", "B");
    p.em(27, 8, "DESCONTO PROMOCIONAL.....:  2.00%", comp12).em(27, 65, "     30,00", comp12);
    p.em(28, 2, "ENTREGAR PELA MANHA", comp17);
    p.em(59, 2, "Base C.Reduz.12%.R$", comp17).em(59, 15, "    600,00", comp17);
    p.em(60, 2, QString(70, u'A'), comp17).em(61, 2, QString(70, u'B'), comp17).em(62, 2, "CCCCCCCCCC", comp17);
    p.em(63, 2, "A-02013000", comp17).em(63, 18, "B-02022000", comp17);
    fechamento(p, "    600,00", "     72,00", "  1.500,00");
    rodape(p, "   1500,00");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.pedido WHERE sequencial_pedido = 50 AND data_impressao_nota IS NOT NULL"),
              "1");
}

// 22 products and a body row of 130 characters: three sheets. The second begins with the
// carried total and still takes eleven rows, so its own carried total falls on row 37,
// where the authorisation text wins its columns and the amount at column 66 stays. The
// body row reaches column 131.
TEST_F(Ferraldo, TwentyThreeRowsCarryOverThreeSheets)
{
    const QString corpo = QString(129, u'X') + u'Z';
    nota(1, 321, 2200);
    sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = '%1' WHERE sequencial_nota_saida = 1").arg(corpo));
    for (int i = 0; i < 22; ++i)
        item(1, 1, 10, 10);
    icms(1, 2200, 264);
    seleciona({1});
    imprime();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 3u);
    const auto& paginas = jobs[0]->job.pages;

    const auto quebra = [](PaginaEsperada& p, const char* folha) {
        p.em(37, 8, kAutorizacao, comp12);
        estrelas(p);
        p.em(65, 13, folha);
        rodape(p, "   2200,00");
    };
    PaginaEsperada p1(72);
    cabecalho(p1, hora(paginas[0]));
    for (int linha = 25; linha <= 35; ++linha)
        picanha(p1, linha);
    p1.em(36, 8, "A TRANSPORTAR...........................................", comp12).em(36, 66, " 1.100,00", comp12);
    quebra(p1, "Folha 01 / 03 - Continua...");
    confere(paginas[0], p1);

    PaginaEsperada p2(72);
    cabecalho(p2);
    p2.em(25, 8, "DE TRANSPORTE...........................................", comp12).em(25, 65, "  1.100,00", comp12);
    for (int linha = 26; linha <= 36; ++linha)
        picanha(p2, linha);
    p2.em(37, 8, "A TRANSPORTAR...........................................", comp12).em(37, 66, " 2.200,00", comp12);
    quebra(p2, "Folha 02 / 03 - Continua...");
    confere(paginas[1], p2);

    PaginaEsperada p3(72);
    cabecalho(p3);
    p3.em(25, 8, "DE TRANSPORTE...........................................", comp12).em(25, 65, "  2.200,00", comp12);
    p3.em(26, 2, corpo, comp17);
    p3.em(37, 8, kAutorizacao);
    fechamento(p3, "  2.200,00", "    264,00", "  2.200,00");
    p3.em(65, 13, "Folha 03 / 03");
    p3.em(61, 2, "A-02013000", comp17);
    rodape(p3, "   2200,00");
    confere(paginas[2], p3);
    EXPECT_EQ(pageLines(paginas[2]).value(25).size(), 131);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// Sheets by the number of item rows (k = R, R + 1, 2R - 1, 2R), with and without a carried
// total: a page breaks only when a further row follows, so no sheet holds totals alone and
// the count after the slash is the sheets made.
TEST_F(Ferraldo, PageCountsFollowTheRowsOfTheInvoice)
{
    struct Caso {
        int linhas;
        double preco;
        int folhas;
    };
    const Caso casos[] = {{11, 10, 1}, {12, 10, 2}, {21, 10, 2}, {22, 10, 2}, {11, 0, 1},
                          {12, 0, 2},  {21, 0, 2},  {22, 0, 2},  {23, 0, 3}};
    int seq = 0;
    for (const Caso& c : casos) {
        ++seq;
        SCOPED_TRACE(QStringLiteral("%1 rows at %2").arg(c.linhas).arg(c.preco).toStdString());
        sink.deliveries.clear();
        nota(seq, 400 + seq, 100);
        for (int i = 0; i < c.linhas; ++i)
            item(seq, 1, 10, c.preco);
        seleciona({seq});
        imprime();
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(int(jobs[0]->job.pages.size()), c.folhas);
        int impressas = 0;
        for (int f = 0; f < c.folhas; ++f) {
            const QStringList linhas = pageLines(jobs[0]->job.pages[size_t(f)]);
            const bool carregada = f > 0 && c.preco > 0;
            EXPECT_EQ(linhas.value(24).mid(7, 13), carregada ? QStringLiteral("DE TRANSPORTE") : QStringLiteral("PICANHA BOVIN"))
                << f;
            for (int l = carregada ? 25 : 24; l < 36; ++l)
                impressas += linhas.value(l).mid(1, 5) == u"  101";
            const QString folha = linhas.value(64).mid(12).trimmed();
            if (c.folhas == 1)
                EXPECT_TRUE(folha.isEmpty()) << f;
            else if (f + 1 < c.folhas)
                EXPECT_EQ(folha, QStringLiteral("Folha %1 / %2 - Continua...")
                                     .arg(f + 1, 2, 10, QChar(u'0'))
                                     .arg(c.folhas, 2, 10, QChar(u'0')));
            else
                EXPECT_EQ(folha, QStringLiteral("Folha %1 / %1").arg(c.folhas, 2, 10, QChar(u'0')));
        }
        EXPECT_EQ(impressas, c.linhas);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Row 59: a public body's sale shows the ICMS it is spared; any other sale its reduced-base
// notes, the second 25 columns on, a third left out.
TEST_F(Ferraldo, RowFiftyNineCarriesTheIcmsNoteOfTheSale)
{
    sql("UPDATE talvo_ven.item_grupo_icms SET reducao = 10");
    sql("UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 1");
    struct Caso {
        int orgaoPublico;
        const char* linha59;
    };
    const Caso casos[] = {
        // (1000 - 100) x 12% = 108,00
        {1, " Valor do ICMS descontado R$ 108,00"},
        {0, " Base C.Reduz.    100,00  Base C.Reduz.    200,00"},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        ++seq;
        SCOPED_TRACE(c.orgaoPublico);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET venda_orgao_publico = %1").arg(c.orgaoPublico));
        nota(seq, 400 + seq, 1000);
        item(seq, 1, 100, 10);
        sql(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET base_calculo = 1000 WHERE sequencial_nota_saida = %1")
                .arg(seq));
        // Three notes of different rates; the third does not fit the row.
        for (int n = 0; n < 3; ++n)
            sql(QStringLiteral("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                               "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, "
                               "aliquota, imposto_debitado, observacoes) VALUES (%1, %2, 1, 1, 5101, %3, %4, 1, 'RED')")
                    .arg(seq * 10 + n)
                    .arg(seq)
                    .arg(100 * (n + 1))
                    .arg(7 + n * 5));
        seleciona({seq});
        imprime();
        ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(semBrancosFinais(pageLines(jobs[0]->job.pages[0]).value(58)).toStdString(), std::string(c.linha59));
    }
}

// No port for an invoice's billing type stops the run before its job opens: the invoice
// printed before it (an NS shipment of category 99, on the shipments' port) stays printed,
// the stopped one is unchanged.
TEST_F(Ferraldo, AMissingPortStopsBeforeTheInvoicesJobOpens)
{
    sql("DELETE FROM talvo_ven.tipo_faturamento WHERE id_tipo_faturamento = 3");
    sql("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, "
        "ativa, valida_suframa) VALUES (99, 'REMESSA', 'R', '1', 'NS', 1, 0)");
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    sql("UPDATE talvo_mat.nota_saida SET especie = 'NS', sequencial_categoria_pedido = 99 WHERE sequencial_nota_saida = 1");
    nota(2, 322, 100);
    item(2, 1, 10, 10);
    seleciona({1, 2});
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(imprime(), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."));
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->settings.port, QStringLiteral("LPT3"));
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                   "ORDER BY 1"),
              "1|I;2|G");
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

// A carrier document with no digit in it prints as it stands instead of ending the run.
TEST_F(Ferraldo, ACarrierDocumentWithoutDigitsPrintsAsItStands)
{
    sql("UPDATE talvo_ven.transportadora SET cgc = 'ISENTO'");
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    imprime();
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(pageLines(jobs[0]->job.pages[0]).value(51).mid(64, 6), QStringLiteral("ISENTO"));
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

} // namespace
} // namespace talvo::test
