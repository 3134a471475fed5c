// The Vorlena, VorlenaNorte and Ostrova stand-alone forms against golden pages written
// from their rows and columns: the items carried over pages with "A TRANSPORTAR" and
// "DE TRANSPORTE", asterisks on a closed page, the number drawn under the counter's lock
// (or the stored one) and the rows the after-print block writes.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ostrova.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vorlena.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_VorlenaNorte.h"
#include "layouts/standalone/NotaAvulsaFrame.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

using Layout = void (*)(void*, void*);

// Fixture shared by the three layouts: its helpers add numbered items, answer the print prompt,
// run a layout and hand back the pages of the first captured job. A test that prints more than
// once has to clear the sink between runs, or it would keep reading the first job.
class NotaAvulsaVorlena : public NotaAvulsaPlanta {
protected:
    // The item's number goes into its description, so a golden page shows which item landed on
    // which row and whether the order held across a page break.
    void itens(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
    }
    void confirma() { respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1}); }
    // The answer is queued before the layout runs because the layout asks for it while it is
    // executing. The layout gets a null first argument and the printer component as an untyped
    // pointer.
    void imprime(Layout layout)
    {
        confirma();
        TRDprint rd;
        layout(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
    // The exit time the header shows (the server's clock): read from the page.
    QString hora(int pagina, int linha) const { return pageLines(paginas().at(size_t(pagina))).value(linha - 1).mid(85, 5); }
};

// Vorlena's header, in style normal but for the exit time.
void cabecalhoVorlena(PaginaEsperada& p, const QString& numero, const QString& hora)
{
    p.em(3, 60, "XX", normal).em(3, 86, numero, normal);
    // The operation text carries its code in front here and ends after 25 characters; the other
    // two layouts print it without the code and get 28 characters, up to "ESTABEL".
    p.em(8, 2, "5101-VENDA DE PRODUCAO DO", normal).em(8, 30, "5101", normal);
    p.em(11, 2, "MERCADO CENTRAL", normal).em(11, 62, "11.222.333/0001-81", normal).em(11, 85, "14/12/2026", normal);
    p.em(13, 2, "RUA A 10", normal).em(13, 53, "CENTRO", normal).em(13, 73, "01001-000", normal);
    p.em(13, 85, "15/12/2026", normal);
    p.em(15, 2, "SAO PAULO", normal).em(15, 38, "1133334444", normal).em(15, 57, "SP", normal);
    p.em(15, 62, "110.042.490.114", normal);
    p.em(14, 86, hora);
}

// Expects item n on the given row. Each test item has the same figures, 10,50 times 30,00 giving
// 315,00, so the carried totals below are multiples of 315,00. The padding inside the strings is
// part of the expectation, as it aligns the numbers to the right.
void itemVorlena(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 1, "  101", comp12).em(linha, 7, QStringLiteral("PICANHA %1").arg(n), comp12).em(linha, 51, "000", comp12);
    p.em(linha, 55, "KG", comp12).em(linha, 57, "    002", comp12).em(linha, 65, " 10,50", comp12);
    p.em(linha, 72, "   30,00", comp12).em(linha, 83, "    315,00", comp12).em(linha, 94, "12", comp12);
}

// 15 one-row items: 14 on rows 19 to 32, the carried total on row 33, asterisks in the
// lower cells; page 2 brings the total forward on row 19, item 15 on row 20 and the
// lower blocks. The counter's next number is printed and stored with the invoice.
TEST_F(NotaAvulsaVorlena, TheVorlenaFormCarriesItsItemsToASecondPage)
{
    // The second argument is the stored number; 0 means none yet, so the layout has to draw one.
    // The counter starts at 4711, hence 004712 on the pages.
    avulsa(1, 0);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', observacoes_adicionais = 'ENTREGAR PELA MANHA' "
        "WHERE sequencial_nota_saida = 1");
    // One item more than the 14 that fit, the smallest count that forces a second page.
    itens(1, 15);
    icms(1, 1000, 120);
    // The title starts as "1-1"; the part before the dash is replaced by the invoice number after
    // printing, which the query on titulo_receber checks below.
    titulo(1, 1, "1-1", "2027-01-14", 1500);
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaVorlena);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 96);
    EXPECT_EQ(paginas()[0].pitch, S12cpp);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(66);
    cabecalhoVorlena(p1, "004712", hora(0, 14));
    for (int i = 1; i <= 14; ++i)
        itemVorlena(p1, 18 + i, i);
    // 14 items of 315,00 make 4.410,00. The same amount must open page 2, so a change to the item
    // figures has to be made in both places.
    p1.em(33, 28, "A TRANSPORTAR....    4.410,00");
    // The totals, carrier and volume cells of a page that is not the last are filled with
    // asterisks, each cell with its own width; the real values appear on the last page alone.
    for (int linha : {41, 43})
        for (int coluna : {8, 24, 50, 70, 82})
            p1.em(linha, coluna, "******");
    p1.em(46, 2, QString(16, u'*')).em(46, 56, "**").em(46, 59, "********").em(46, 75, "********");
    p1.em(48, 2, QString(16, u'*')).em(48, 48, QString(16, u'*')).em(48, 71, "***").em(48, 75, "*********");
    p1.em(50, 10, "***").em(50, 20, "*****").em(50, 67, "*******").em(50, 84, "*******");
    // The form number is repeated near the foot of each page, the closed one included.
    p1.em(61, 86, "004712", normal);
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalhoVorlena(p2, "004712", hora(1, 14));
    p2.em(19, 10, "DE TRANSPORTE .....  4.410,00");
    // The brought-forward line takes the first item row, so items on a continuation page start one
    // row lower than on page 1.
    itemVorlena(p2, 20, 15);
    p2.em(34, 7, "ENTREGA NA DOCA 3");
    // The base of 1.000,00 and the tax of 120,00 come from the icms row added above; amounts with
    // no data print as 0,00 and not as blanks.
    p2.em(41, 8, "1.000,00", normal).em(41, 24, "120,00", normal).em(41, 50, "0,00", normal).em(41, 70, "0,00", normal);
    // The invoice total is the stored 1.500,00, not the sum of the items, which would be 4.725,00.
    p2.em(41, 82, "1.500,00", normal);
    p2.em(43, 8, "0,00", normal).em(43, 24, "0,00", normal).em(43, 50, "0,00", normal).em(43, 70, "0,00", normal);
    p2.em(43, 82, "1.500,00", normal);
    p2.em(46, 2, "TRANSPORTES RAPIDO LTDA", normal).em(46, 56, "1", normal).em(46, 75, "22333444000155", normal);
    p2.em(48, 2, "AV B 200", normal).em(48, 48, "CAMPINAS", normal).em(48, 71, "SP", normal).em(48, 75, "123456789", normal);
    p2.em(50, 10, "12", normal).em(50, 20, "CAIXAS", normal).em(50, 67, "310,500", normal).em(50, 84, "300,000", normal);
    p2.em(53, 1, "ENTREGAR PELA MANHA", comp12);
    p2.em(61, 86, "004712", normal);
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), "4712-1");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4712");
}

// Expects an item without a style on any cell. The offset moves the four cells from "000" to the
// weight to the left and leaves code, description, price, total and rate where they are: with 1,
// "000" goes from column 51 to 50. The weight is a parameter because Ostrova prints one decimal,
// padded to the same width of six.
void itemPlano(PaginaEsperada& p, int linha, int n, int deslocamento, const char* peso = " 10,50")
{
    p.em(linha, 1, "  101").em(linha, 7, QStringLiteral("PICANHA %1").arg(n)).em(linha, 51 - deslocamento, "000");
    p.em(linha, 55 - deslocamento, "KG").em(linha, 57 - deslocamento, "    002").em(linha, 65 - deslocamento, peso);
    p.em(linha, 72, "   30,00").em(linha, 83, "    315,00").em(linha, 94, "12");
}

// 12 items on the northern form: 11 on rows 22 to 32, the carried total on row 33, item
// 12 on row 23 of page 2 below the brought-forward line; every cell in the standard font.
TEST_F(NotaAvulsaVorlena, TheVorlenaNorteFormHoldsElevenItemsAPage)
{
    avulsa(1, 0);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
    itens(1, 12);
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaVorlenaNorte);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].columns, 166);
    // Captures the fixture because the exit time is read from the printed page; the page index
    // counts from 0.
    const auto cabecalho = [this](PaginaEsperada& p, int pagina) {
        p.em(2, 61, "XX").em(2, 88, "004712").em(7, 2, "VENDA DE PRODUCAO DO ESTABEL").em(7, 31, "5101");
        p.em(10, 2, "MERCADO CENTRAL").em(10, 62, "11.222.333/0001-81").em(10, 86, "14/12/2026");
        p.em(12, 2, "RUA A 10").em(12, 53, "CENTRO").em(12, 73, "01001-000").em(12, 86, "15/12/2026");
        p.em(14, 2, "SAO PAULO").em(14, 37, "1133334444").em(14, 57, "SP").em(14, 62, "110.042.490.114");
        p.em(14, 86, hora(pagina, 14));
    };
    PaginaEsperada p1(66);
    cabecalho(p1, 0);
    for (int i = 1; i <= 11; ++i)
        itemPlano(p1, 21 + i, i, 0);
    // 11 items of 315,00 make 3.465,00.
    p1.em(33, 28, "A TRANSPORTAR....    3.465,00");
    for (int linha : {40, 42})
        for (int coluna : {14, 30, 55, 70, 82})
            p1.em(linha, coluna, "******");
    p1.em(45, 4, QString(16, u'*')).em(45, 57, "**").em(45, 59, "********").em(45, 75, "********");
    p1.em(47, 4, QString(16, u'*')).em(47, 48, QString(16, u'*')).em(47, 70, "***").em(47, 75, "*********");
    p1.em(49, 10, "***").em(49, 20, "*****").em(49, 67, "*******").em(49, 84, "*******");
    p1.em(61, 86, "004712");
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2, 1);
    p2.em(22, 10, "DE TRANSPORTE .....  3.465,00");
    itemPlano(p2, 23, 12, 0);
    // No icms row was added in this test, so the tax cells are 0,00 while both totals still show
    // the invoice's stored 1.500,00.
    p2.em(40, 14, "0,00").em(40, 30, "0,00").em(40, 55, "0,00").em(40, 70, "0,00").em(40, 82, "1.500,00");
    p2.em(42, 14, "0,00").em(42, 30, "0,00").em(42, 55, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
    p2.em(45, 4, "TRANSPORTES RAPIDO LTDA").em(45, 57, "1").em(45, 75, "22333444000155");
    p2.em(47, 4, "AV B 200").em(47, 48, "CAMPINAS").em(47, 70, "SP").em(47, 75, "123456789");
    p2.em(49, 10, "12").em(49, 20, "CAIXAS").em(49, 67, "310,500").em(49, 84, "300,000");
    p2.em(53, 2, "ENTREGAR PELA MANHA");
    p2.em(61, 86, "004712");
    confere(paginas()[1], p2);
}

// 27 items on Ostrova: 14 on page 1, 13 below the brought-forward line on page 2, and a
// third page with the header, the brought-forward line and the lower blocks. The rural
// property's description (a quote in it) and district stand for the client's address;
// a description of 85 characters takes three rows; no exit time.
TEST_F(NotaAvulsaVorlena, TheOstrovaFormCarriesTwiceAndPrintsThePropertyAddress)
{
    avulsa(1, 0);
    // The doubled quote is SQL escaping, so the stored text has a single one. The row gives no
    // town, postcode or state registration, and the expected header leaves those cells empty
    // instead of falling back to the client's.
    sql("INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, bairro) "
        "VALUES (9, 1, 'SITIO OLHO D''AGUA', 'ZONA RURAL')");
    // 95 characters overflow the 90 that fit on a row of notes, so page 3 shows 90 on row 33 and
    // the last 5 on row 34.
    sql("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = 9, observacoes_corpo = '" + QString(95, u'O')
        + "' WHERE sequencial_nota_saida = 1");
    itens(1, 26);
    // Descriptions wrap at 40 characters; a different letter for each piece shows where the breaks
    // fall: 40, 40 and 5. Added last, this item straddles the end of page 2.
    const QString longa = QString(40, u'A') + QString(40, u'B') + QString(5, u'C');
    servico(1, 101, longa);
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaOstrova);
    ASSERT_EQ(paginas().size(), 3u);
    const auto cabecalho = [](PaginaEsperada& p) {
        p.em(4, 60, "XX").em(4, 86, "004712").em(9, 2, "VENDA DE PRODUCAO DO ESTABEL").em(9, 30, "5101");
        p.em(12, 2, "MERCADO CENTRAL").em(12, 62, "11.222.333/0001-81").em(12, 86, "14/12/2026");
        p.em(14, 2, "SITIO OLHO D'AGUA").em(14, 52, "ZONA RURAL").em(14, 86, "15/12/2026");
        p.em(16, 37, "1133334444");
    };
    const auto asteriscos = [](PaginaEsperada& p) {
        for (int linha : {42, 44})
            for (int coluna : {8, 24, 50, 70, 82})
                p.em(linha, coluna, "******");
        p.em(47, 4, QString(16, u'*')).em(47, 55, "**").em(47, 59, "********").em(47, 75, "********");
        p.em(49, 4, QString(16, u'*')).em(49, 48, QString(16, u'*')).em(49, 70, "***").em(49, 75, "*********");
        p.em(51, 10, "***").em(51, 20, "*****").em(51, 67, "*******").em(51, 84, "*******");
        p.em(63, 86, "004712");
    };
    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int i = 1; i <= 14; ++i)
        itemPlano(p1, 19 + i, i, 1, "  10,5");
    p1.em(34, 28, "A TRANSPORTAR....    4.410,00");
    asteriscos(p1);
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(20, 10, "DE TRANSPORTE .....  4.410,00");
    // Item 15 goes on row 21, just under the brought-forward line, and item 26 on row 32, which
    // leaves row 33 for the long item.
    for (int i = 15; i <= 26; ++i)
        itemPlano(p2, 6 + i, i, 1, "  10,5");
    // The 27th item's first row is the page's 13th line: its further rows go on page 3.
    p2.em(33, 1, "  101").em(33, 7, QString(40, u'A')).em(33, 50, "000").em(33, 54, "KG").em(33, 56, "    002");
    p2.em(33, 64, "  10,5").em(33, 72, "   30,00").em(33, 83, "    315,00").em(33, 94, "12");
    // 27 items of 315,00 make 8.505,00: the long item's full value counts on the page that holds
    // its first row, although its description continues on the next.
    p2.em(34, 28, "A TRANSPORTAR....    8.505,00");
    asteriscos(p2);
    confere(paginas()[1], p2);

    PaginaEsperada p3(66);
    cabecalho(p3);
    p3.em(20, 10, "DE TRANSPORTE .....  8.505,00");
    // The continuation rows carry the description alone; the item's code, quantities and values
    // are not repeated.
    p3.em(21, 7, QString(40, u'B')).em(22, 7, QString(5, u'C'));
    p3.em(33, 7, QString(90, u'O')).em(34, 7, QString(5, u'O'));
    p3.em(42, 8, "0,00").em(42, 24, "0,00").em(42, 50, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
    p3.em(44, 8, "0,00").em(44, 24, "0,00").em(44, 50, "0,00").em(44, 70, "0,00").em(44, 82, "1.500,00");
    p3.em(47, 4, "TRANSPORTES RAPIDO LTDA").em(47, 55, "1").em(47, 75, "22333444000155");
    p3.em(49, 4, "AV B 200").em(49, 48, "CAMPINAS").em(49, 70, "SP").em(49, 75, "123456789");
    p3.em(51, 10, "12").em(51, 20, "CAIXAS").em(51, 67, "310,500").em(51, 84, "300,000");
    p3.em(63, 86, "004712");
    confere(paginas()[2], p3);
}

// The number by the configuration and the invoice's state, with the rows written: a
// drawn number is stored in the invoice and the counter; a company without a counter
// row starts at 1 and gets its row; a reprint changes nothing.
TEST_F(NotaAvulsaVorlena, TheNumberComesFromTheCounterOrTheInvoice)
{
    // One run of the table: configuration, counter and invoice before printing, then the number
    // expected on paper and the rows expected in the database.
    struct Caso {
        const char* nome;
        Layout layout;
        // Kept as SQL text so that NULL can be written unquoted. "0" draws from the counter; "1"
        // and NULL use the number stored in the invoice.
        const char* controla; // SQL value
        int empresa;
        int contador;         // -1: no row
        int armazenado;
        const char* situacao;
        const char* impresso;
        const char* nota;     // situacao|nota_saida after the run
        const char* contadores;
    };
    const Caso casos[] = {
        {"drawn", layouts::ImprimeNotaAvulsaVorlena, "0", 1, 4711, 0, "G", "004712", "I|4712", "1|4712"},
        {"six zeros skipped", layouts::ImprimeNotaAvulsaVorlena, "0", 1, 999999, 0, "G", "000001", "I|1000001", "1|1000001"},
        {"six zeros kept", layouts::ImprimeNotaAvulsaVorlenaNorte, "0", 1, 999999, 0, "G", "1000000", "I|1000000", "1|1000000"},
        {"no counter row", layouts::ImprimeNotaAvulsaVorlenaNorte, "0", 5, -1, 0, "G", "000001", "I|1", "1|4711;5|1"},
        {"already printed", layouts::ImprimeNotaAvulsaVorlena, "0", 1, 4711, 321, "I", "000321", "I|321", "1|4711"},
        {"stored", layouts::ImprimeNotaAvulsaOstrova, "1", 1, 4711, 5000, "G", "005000", "I|5000", "1|5000"},
        {"stored, unset configuration", layouts::ImprimeNotaAvulsaOstrova, "NULL", 1, 4711, 5000, "G", "005000", "I|5000",
         "1|5000"},
        {"stored long, six digits", layouts::ImprimeNotaAvulsaVorlena, "1", 1, 4711, 1234567, "G", "234567", "I|1234567",
         "1|1234567"},
        {"stored long, every digit", layouts::ImprimeNotaAvulsaVorlenaNorte, "1", 1, 4711, 1234567, "G", "1234567",
         "I|1234567", "1|1234567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        // Both companies are cleared because the case without a counter row leaves one behind for
        // company 5.
        sql("DELETE FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa IN (1, 5)");
        // With -1, company 5 gets no row but company 1 keeps 4711, which proves that starting a
        // new counter does not touch another company's.
        if (c.contador >= 0)
            sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia VALUES (1, %1)").arg(c.contador));
        else
            sql("INSERT INTO talvo_mat.nota_saida_sequencia VALUES (1, 4711)");
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        // Without this, the job count below would include earlier cases and the pages read would
        // be those of the first one.
        sink.deliveries.clear();
        avulsa(1, c.armazenado, c.empresa, 1500.0, c.situacao);
        seleciona({1});
        imprime(c.layout);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(paginas()[0]);
        const bool vorlena = c.layout == layouts::ImprimeNotaAvulsaVorlena;
        const bool ostrova = c.layout == layouts::ImprimeNotaAvulsaOstrova;
        // Where the header number starts, counted from 1: row 3, column 86 on Vorlena; row 4,
        // column 86 on Ostrova; row 2, column 88 on VorlenaNorte.
        const int linhaNumero = vorlena ? 3 : ostrova ? 4 : 2, colunaNumero = vorlena || ostrova ? 86 : 88;
        // Reads to the end of the row and not just six characters, so a seven-digit number is
        // compared whole and a stray digit would fail.
        EXPECT_EQ(linhas.value(linhaNumero - 1).mid(colunaNumero - 1).trimmed(), c.impresso);
        // These indexes count from 0: the foot number is on row 63 for Ostrova and row 61 for the
        // others, from column 86.
        EXPECT_EQ(linhas.value(ostrova ? 62 : 60).mid(85).trimmed(), c.impresso);
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), c.nota);
        EXPECT_EQ(rows("SELECT codigo_empresa, sequencia_nota FROM talvo_mat.nota_saida_sequencia "
                       "WHERE codigo_empresa IN (1, 5) ORDER BY 1"),
                  c.contadores);
        // Drawing opens a transaction that holds the counter; one still open here would keep other
        // workstations waiting.
        EXPECT_FALSE(db->InTransaction());
    }
}

// Not confirmed: no job, nothing numbered or marked.
TEST_F(NotaAvulsaVorlena, AnUnconfirmedPrintDoesNothing)
{
    avulsa(1, 0);
    seleciona({1});
    // An empty answer stands for a cancelled prompt. The counter staying at 4711 shows that no
    // number is consumed before the user confirms.
    respostas.answerPrint(std::nullopt);
    TRDprint rd;
    layouts::ImprimeNotaAvulsaVorlena(nullptr, &rd);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
}

// Two workstations: the second cannot draw while the first holds the counter, and draws
// the next number once the first one's after-print block stored and committed its own.
TEST_F(NotaAvulsaVorlena, TwoSessionsDrawingNumbersGetDifferentOnes)
{
    // A second connection to the same server, with its own session and transactions, plays the
    // other workstation.
    auto outra = std::make_unique<db::Database>();
    outra->SetDatabaseName(QStringLiteral("Outra"));
    outra->Params() << db->paramValue(QStringLiteral("SERVER NAME")).prepend(QStringLiteral("SERVER NAME="))
                    << QStringLiteral("USER NAME=VENDAS") << QStringLiteral("BUSY TIMEOUT=50");
    outra->Open();
    avulsa(1, 0);
    seleciona({1});
    {
        // The block ends the first drawer's life before the checks that follow it.
        layouts::NumeroAvulsa primeira;
        EXPECT_EQ(primeira.proximo(1), 4712);
        // The transaction stays open after the draw: the number is only reserved until the
        // after-print update stores it.
        EXPECT_TRUE(db->InTransaction());
        int esperas = 0;
        // Returns true on the first two waits and false on the third, which gives up the lock and
        // makes the second draw throw. The test therefore ends in a known number of steps and does
        // not block.
        oracle::setLockWaitHandler([&](const std::string&, int) { return ++esperas < 3; });
        layouts::NumeroAvulsa segunda(*outra);
        EXPECT_ANY_THROW(segunda.proximo(1));
        // The handler holds a reference to the local counter, so it is removed before that
        // variable goes out of scope.
        oracle::setLockWaitHandler({});
        EXPECT_EQ(esperas, 3);
        db::Query notas;
        notas.SetDatabase(db.get());
        // The update takes the invoice from an open query; this one selects the key, the company
        // and the state.
        notas.SQL().setLines({QStringLiteral("SELECT sequencial_nota_saida, codigo_empresa, situacao FROM talvo_mat.nota_saida"),
                              QStringLiteral(" WHERE sequencial_nota_saida = 1")});
        notas.Open();
        layouts::AtualizaNotaAvulsa(notas, 4712);
    }
    EXPECT_FALSE(db->InTransaction());
    // A fresh drawer on the second connection now reads the committed 4712 and gets 4713, so the
    // failed attempt cost no number.
    layouts::NumeroAvulsa segunda(*outra);
    EXPECT_EQ(segunda.proximo(1), 4713);
}

} // namespace
} // namespace talvo::test
