// The Caldessa outgoing invoice against golden pages written from the form's rows and
// columns: one page with titles, text rows and the classification list; a carried invoice
// with a long ICMS-group row; the page counts; the after-print update.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Caldessa.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

class Caldessa : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (202200, 'B', '02022000')");
    }

    void imprime() { layouts::ImprimeNotaSaidaCaldessa(variavel()); }

    // The print time is the server clock's: read from the page, checked for its shape.
    static QString hora(const Page& pagina)
    {
        const QString h = pageLines(pagina).value(19).mid(151, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }

    // The header of every page, numbered `numero`.
    static void cabecalho(PaginaEsperada& p, const QString& numero, const QString& horaImpressao)
    {
        p.em(4, 110, "XX").em(4, 155, numero);
        p.em(11, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(11, 62, "5.101");
        p.em(15, 2, "11 - MERCADO CENTRAL").em(15, 110, "11.222.333/0001-81").em(15, 151, "14/12/2026");
        p.em(17, 2, "RUA A 10").em(17, 90, "CENTRO").em(17, 130, "01001-000").em(17, 151, "15/12/2026");
        p.em(20, 2, "SAO PAULO").em(20, 75, "1133334444").em(20, 103, "SP").em(20, 115, "110042490114");
        p.em(20, 152, horaImpressao);
    }

    static void rodape(PaginaEsperada& p, const QString& numero)
    {
        p.em(90, 80, "CENTRAL").em(90, 132, "ABC1234").em(90, 151, numero);
    }

    // Product 101 at 10 kg and 10,00 on `linha`.
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 1, "  101").em(linha, 11, "PICANHA BOVINA RESFRIADA").em(linha, 69, "      10,000").em(linha, 87, "A");
        p.em(linha, 93, "000").em(linha, 100, "KG").em(linha, 103, "       1,000").em(linha, 122, "    10,00");
        p.em(linha, 145, "    100,00").em(linha, 160, "12");
    }

    // Totals, carrier and volumes of the last page; `base` and `total` as the invoice has them.
    static void fechamento(PaginaEsperada& p, const QString& base, const QString& imposto, const QString& total)
    {
        p.em(60, 3, base).em(60, 40, imposto).em(60, 145, total);
        p.em(63, 3, "      0,00").em(63, 40, "      0,00").em(63, 110, "      0,00").em(63, 145, total);
        p.em(67, 2, "TRANSPORTES RAPIDO LTDA").em(67, 89, "1").em(67, 105, "ABC1234").em(67, 135, "22.333.444/0001-55");
        p.em(69, 2, "AV B 200").em(69, 75, "CAMPINAS").em(69, 124, "SP").em(69, 135, "123456789");
        p.em(72, 6, "12").em(72, 30, "CAIXAS").em(72, 50, "DUNAVEL").em(72, 150, "    300,00");
    }
};

// One page: three titles two to a line, a costela row, the promotional discount, the body
// observation joined into one row, one blank between its lines, in the smallest pitch, and the classification list one
// code to a line from row 77. The invoice is marked printed with the company's series.
TEST_F(Caldessa, AOnePageInvoicePrintsItsFormAndIsMarkedPrinted)
{
    nota(1, 321, 1500);
    item(1, 1, 10, 10);
    item(1, 2, 50, 10);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGAR' || CHR(13) || CHR(10) || 'PELA MANHA' "
        "WHERE sequencial_nota_saida = 1");
    sql("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
        "valor) VALUES (1, 1, 'PR', 2, 30)");
    titulo(1, 11, QStringLiteral("321-1"), QStringLiteral("2027-01-14"), 500);
    titulo(1, 12, QStringLiteral("321-2"), QStringLiteral("2027-02-14"), 500);
    titulo(1, 13, QStringLiteral("321-3"), QStringLiteral("2027-03-14"), 1500.5);
    icms(1, 600, 72);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 96);
    EXPECT_EQ(pagina.columns, 451);
    EXPECT_EQ(pagina.pitch, S20cpp);
    EXPECT_EQ(pagina.lpp, Oito);
    EXPECT_TRUE(jobs[0]->settings.spooler);
    EXPECT_TRUE(jobs[0]->settings.preview.Preview);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p(96);
    cabecalho(p, "000321", hora(pagina));
    p.em(25, 52, "    500,00").em(25, 90, "14/01/2027").em(25, 120, "    500,00").em(25, 149, "14/02/2027");
    p.em(26, 52, "  1.500,50").em(26, 90, "14/03/2027");
    picanha(p, 32);
    p.em(33, 1, "  202").em(33, 11, "COSTELA BOVINA CONGELADA").em(33, 69, "      50,000").em(33, 87, "B");
    p.em(33, 93, "000").em(33, 100, "KG").em(33, 103, "       1,000").em(33, 122, "    10,00");
    p.em(33, 145, "    500,00").em(33, 160, "12");
    p.em(34, 2, "DESCONTO PROMOCIONAL.....:  2.00%").em(34, 65, "     30,00");
    p.em(35, 2, "ENTREGAR PELA MANHA", comp20);
    fechamento(p, "    600,00", "     72,00", "  1.500,00");
    p.em(77, 2, "A-02013000").em(78, 2, "B-02022000");
    rodape(p, "000321");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT situacao, serie FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|2");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.pedido WHERE sequencial_pedido = 50 AND data_impressao_nota IS NOT NULL"),
              "1");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// 21 rows: twenty products fill page 1 and the ICMS-group text of 450 characters goes to
// page 2 under the carried total; the page reaches the text's last column.
TEST_F(Caldessa, TheTwentyFirstRowCarriesTheTotalToASecondPage)
{
    const QString grupo = QString(449, u'I') + u'Z';
    sql(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET observacao = '%1'").arg(grupo));
    nota(1, 321, 2000);
    for (int i = 0; i < 20; ++i)
        item(1, 1, 10, 10);
    icms(1, 2000, 240);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& primeira = jobs[0]->job.pages[0];
    const Page& segunda = jobs[0]->job.pages[1];

    PaginaEsperada p1(96);
    cabecalho(p1, "000321", hora(primeira));
    for (int linha = 32; linha <= 51; ++linha)
        picanha(p1, linha);
    p1.em(52, 8, "A TRANSPORTAR...........................................", comp12).em(52, 66, " 2.000,00", comp12);
    for (int linha : {60, 63})
        for (int coluna : {3, 40, 77, 115, 145})
            p1.em(linha, coluna, "**********");
    p1.em(67, 3, "********************").em(67, 89, "**").em(67, 105, "**********").em(67, 124, "**").em(67, 135, "**********");
    p1.em(69, 3, "********************").em(69, 75, "********************").em(69, 124, "**").em(69, 135, "**********");
    p1.em(72, 3, "**");
    for (int coluna : {30, 45, 75, 105, 150})
        p1.em(72, coluna, "**********");
    p1.em(89, 153, "01 / 02");
    rodape(p1, "000321");
    confere(primeira, p1);

    PaginaEsperada p2(96);
    cabecalho(p2, "000321", hora(segunda));
    p2.em(32, 8, "DE TRANSPORTE...........................................", comp12).em(32, 65, "  2.000,00", comp12);
    p2.em(33, 2, grupo, comp20);
    fechamento(p2, "  2.000,00", "    240,00", "  2.000,00");
    p2.em(89, 153, "02 / 02");
    p2.em(78, 2, "A-02013000");
    rodape(p2, "000321");
    confere(segunda, p2);
    EXPECT_EQ(textprint::pageLines(segunda).value(32).size(), 451);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Sheets by the number of item rows: a page breaks only when a further row follows, so the
// last page always holds items and the count after the slash is the sheets made.
TEST_F(Caldessa, PageCountsFollowTheRowsOfTheInvoice)
{
    struct Caso {
        int linhas;
        double preco;
        int folhas;
        const char* transporte; // the first row of page 2, or "" on one page
    };
    const Caso casos[] = {
        {20, 10, 1, ""},
        {21, 10, 2, "DE TRANSPORTE"},
        {39, 10, 2, "DE TRANSPORTE"},
        {40, 10, 2, "DE TRANSPORTE"},
        {41, 0, 3, ""},
    };
    int seq = 0;
    for (const Caso& c : casos) {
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
        for (int f = 0; f < c.folhas; ++f) {
            const QStringList linhas = textprint::pageLines(jobs[0]->job.pages[size_t(f)]);
            // Every sheet holds item rows: a later one opens with the carried total when there is one.
            const bool carregada = f > 0 && *c.transporte;
            if (carregada)
                EXPECT_EQ(linhas.value(31).mid(7, 13), QString::fromLatin1(c.transporte)) << f;
            EXPECT_EQ(linhas.value(carregada ? 32 : 31).left(5), QStringLiteral("  101")) << f;
            if (c.folhas > 1)
                EXPECT_EQ(linhas.value(88).mid(152), QStringLiteral("%1 / %2")
                                                         .arg(f + 1, 2, 10, QChar(u'0'))
                                                         .arg(c.folhas, 2, 10, QChar(u'0')));
            else
                EXPECT_TRUE(linhas.value(88).trimmed().isEmpty());
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// An invoice already printed is shown again and left as it is; a company that does not
// number its invoices gives series "1".
TEST_F(Caldessa, TheUpdateSkipsPrintedInvoicesAndTakesSeriesOneWithoutNumbering)
{
    sql("UPDATE talvo_ven.parametros SET controla_numeracao_nota = 0");
    nota(1, 321, 100, "I");
    item(1, 1, 10, 10);
    nota(2, 322, 100);
    item(2, 1, 10, 10);
    seleciona({1, 2});
    imprime();
    EXPECT_EQ(trabalhos().size(), 2u);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, serie FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|1;2|I|1");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.pedido WHERE data_impressao_nota IS NOT NULL"), "1");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A carrier document with no digit in it prints as it stands instead of ending the run.
TEST_F(Caldessa, ACarrierDocumentWithoutDigitsPrintsAsItStands)
{
    sql("UPDATE talvo_ven.transportadora SET cgc = 'ISENTO'");
    nota(1, 321, 100);
    item(1, 1, 10, 10);
    seleciona({1});
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(textprint::pageLines(jobs[0]->job.pages[0]).value(66).mid(134, 6), QStringLiteral("ISENTO"));
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test
