// The Salvira stand-alone form against a golden page written from its rows and columns:
// ten titles two a row from row 17 in date order (the items, placed later, win row 21),
// the items by product code and the group observation after them in two comp17 rows;
// the update of every printed invoice by the form switch; a carried invoice.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Salvira.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Runs the Salvira form on tables filled by each test and compares the captured print job with a
// page built cell by cell. A test inserts invoices, items and titles through the inherited
// helpers, selects the invoices and runs the form, then reads the pages of the job and queries
// what the run left in the tables. The captured jobs stay in the fixture when the tables are set
// up anew, so a test that loops over cases must empty them between runs.
class NotaAvulsaSalvira : public NotaAvulsaPlanta {
protected:
    void imprime()
    {
        TRDprint rd;
        layouts::ImprimeNotaAvulsaSalvira(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
    // GoogleTest builds the fixture object once per test, so a loop that needs fresh tables has to
    // call TearDown and SetUp itself. The sink is emptied by hand in between: with the previous
    // case's delivery still in it, the check for exactly one job would fail on the second pass.
    void reinicia()
    {
        TearDown();
        sink.deliveries.clear();
        sink.setupCount = 0;
        SetUp();
    }
};

// The time is a parameter because it changes from run to run, while the other header cells are
// fixed by the test data.
void cabecalho(PaginaEsperada& p, const char* natureza, const QString& hora)
{
    p.em(2, 90, "X").em(3, 124, "7001");
    p.em(7, 2, natureza).em(7, 47, "5101");
    p.em(10, 2, "MERCADO CENTRAL LTDA").em(10, 90, "11.222.333/0001-81").em(10, 125, "14/12/2026");
    p.em(12, 2, "RUA A 10").em(12, 65, "CENTRO").em(12, 104, "01001-000").em(12, 125, "15/12/2026");
    p.em(14, 2, "SAO PAULO").em(14, 84, "SP").em(14, 90, "110042490114").em(14, 126, hora);
}

// The code is right-aligned in a field of eight, so "101" fills columns 1 to 8 as five blanks and
// three digits.
void linhaItem(PaginaEsperada& p, int linha, const char* codigo, const QString& descricao)
{
    p.em(linha, 1, QStringLiteral("%1").arg(QLatin1String(codigo), 8)).em(linha, 62, "A").em(linha, 67, "000");
    p.em(linha, 74, "KG").em(linha, 84, "  2,00").em(linha, 95, "       30,00").em(linha, 115, "        315,00");
    p.em(linha, 132, "  12%").em(linha, 10, descricao);
}

// Ten titles inserted latest first, due across six months: by the date, 10/01 comes
// before 05/02 (by its text it would not).
TEST_F(NotaAvulsaSalvira, TenTitlesTwoItemsAndTheGroupObservation)
{
    // The value of controla_formulario decides the series stored with the invoice: 0 ends as
    // series 1, and 1 ends as series U. The expected page is the same for both.
    struct Caso {
        int controla;
        const char* serie;
    } casos[] = {{0, "1"}, {1, "U"}};
    const char* datas[10] = {"2027-01-10", "2027-02-05", "2027-02-20", "2027-03-01", "2027-03-15",
                             "2027-04-02", "2027-04-25", "2027-05-03", "2027-05-12", "2027-06-08"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        reinicia();
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(c.controla));
        avulsa(1, 7001);
        sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3' WHERE sequencial_nota_saida = 1");
        const QString grupo = QStringLiteral("ICMS DIFERIDO CONFORME O REGULAMENTO DO ICMS DO ESTADO DE SP, ART 5");
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = '" + grupo + "'");
        // At 59 characters this breaks after the 50th: row 22 ends with "QUILOS" and row 23 gets
        // the other nine, ", LOTE 77". Product 202 is also inserted before 101, so printing in
        // insertion order would fail.
        const QString longa = QStringLiteral("COSTELA BOVINA CONGELADA EM CAIXAS DE VINTE QUILOS, LOTE 77");
        servico(1, 202, longa);
        servico(1, 101, QStringLiteral("PICANHA BOVINA"));
        for (int i = 10; i >= 1; --i)
            titulo(1, 10 + i, QStringLiteral("7001-%1").arg(i), QLatin1String(datas[i - 1]), 150);
        icms(1, 1000, 120);
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 1u);
        EXPECT_EQ(paginas()[0].lines, 66);
        EXPECT_EQ(paginas()[0].columns, 140);
        EXPECT_EQ(paginas()[0].pitch, S17cpp);
        EXPECT_EQ(paginas()[0].lpp, Seis);
        EXPECT_EQ(sink.setupCount, 0);

        PaginaEsperada p(66);
        // The time of the run can't be written down beforehand, so it is taken from the page
        // itself: index 13 and offset 125 are row 14, column 126.
        cabecalho(p, "VENDA DE PRODUCAO DO ESTA", pageLines(paginas()[0]).value(13).mid(125, 8));
        const char* vencimentos[10] = {"10/01/2027", "05/02/2027", "20/02/2027", "01/03/2027", "15/03/2027",
                                       "02/04/2027", "25/04/2027", "03/05/2027", "12/05/2027", "08/06/2027"};
        // The titles must be placed before the items. With n = 8 and 9 the row is 17 + 4 = 21,
        // which is also the row of the first item.
        for (int n = 0; n < 10; ++n) {
            const int linha = 17 + n / 2;
            const int coluna = n % 2 == 0 ? 2 : 70;
            p.em(linha, coluna, QStringLiteral("7001-%1").arg(n + 1));
            p.em(linha, n % 2 == 0 ? 24 : 89, QLatin1String(vencimentos[n]));
            p.em(linha, n % 2 == 0 ? 44 : 108, QStringLiteral("%1").arg(QStringLiteral("150,00"), 21));
        }
        linhaItem(p, 21, "101", QStringLiteral("PICANHA BOVINA"));
        linhaItem(p, 22, "202", longa.left(50));
        p.em(23, 10, longa.mid(50));
        // The observation has 67 characters, so the two rows hold 55 and 12.
        p.em(25, 7, grupo.left(55), comp17).em(26, 7, grupo.mid(55), comp17);
        p.em(36, 7, "ENTREGA NA DOCA 3");
        p.em(42, 10, "       1.000,00").em(42, 35, "         120,00").em(42, 72, "0,00").em(42, 99, "0,00");
        // 1.500,00 is the invoice's own value, equal to the ten titles of 150,00; the two items of
        // 315,00 would give only 630,00.
        p.em(42, 114, QStringLiteral("%1").arg(QStringLiteral("1.500,00"), 21));
        p.em(44, 10, "           0,00").em(44, 72, "0,00").em(44, 91, "        0,00");
        p.em(44, 114, QStringLiteral("%1").arg(QStringLiteral("1.500,00"), 21));
        p.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 81, "1").em(47, 107, "22333444000155");
        p.em(49, 2, "AV B 200").em(49, 64, "CAMPINAS").em(49, 101, "SP").em(49, 107, "123456789");
        p.em(51, 4, "12").em(51, 21, "CAIXAS").em(51, 103, "  310,500").em(51, 126, "  300,000");
        p.em(63, 124, "7001");
        confere(paginas()[0], p);
        EXPECT_EQ(rows("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
                  QStringLiteral("I|%1|7001").arg(QLatin1String(c.serie)));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE numero_titulo LIKE '7001-%'"), "10");
        // The invoice keeps its number 7001, and the company's counter still stands at 4711 after
        // the run.
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
    }
}

// Sixteen one-line items: fourteen on the first sheet, the carry line below them, the
// boxes starred; the second sheet brings the sum forward on row 20 and goes on at 21.
// An invoice already printed is updated again, preview or not.
TEST_F(NotaAvulsaSalvira, SixteenItemsCarryToASecondSheet)
{
    avulsa(1, 7001, 1, 1500.0, "I");
    for (int i = 1; i <= 16; ++i)
        servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
    seleciona({1});
    TRDprint rd;
    // The preview option has to be set before the form receives the object, which is why this test
    // doesn't go through imprime().
    rd.OpcoesPreview.Preview = true;
    layouts::ImprimeNotaAvulsaSalvira(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    const QStringList p1 = pageLines(paginas()[0]);
    const QStringList p2 = pageLines(paginas()[1]);
    // Lists count from 0 and rows from 1: item 14 is on row 21 + 13 = 34, index 33.
    EXPECT_EQ(p1[33].mid(9, 10), "PICANHA 14");
    // Fourteen items of 315,00 make 4.410,00, and the second sheet has to bring the same sum
    // forward.
    EXPECT_EQ(p1[35].mid(27), "A TRANSPORTAR....    4.410,00");
    EXPECT_EQ(p1[41].mid(13, 6), "******");
    EXPECT_EQ(p1[62].mid(123), "7001");
    // The nature of operation is checked for 30 characters on the second sheet, where the
    // one-sheet page above expects 25.
    EXPECT_EQ(p2[6].mid(1, 30), "VENDA DE PRODUCAO DO ESTABELEC");
    EXPECT_EQ(p2[19].mid(9), "DE TRANSPORTE .....  4.410,00");
    EXPECT_EQ(p2[20].mid(9, 10), "PICANHA 15");
    EXPECT_EQ(p2[21].mid(9, 10), "PICANHA 16");
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

} // namespace
} // namespace talvo::test
