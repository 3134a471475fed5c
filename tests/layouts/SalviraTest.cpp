// The Salvira form against golden pages written from its rows and columns: its own query
// over the window's id list, one job on the second component widened to 136 columns,
// items carried over pages of 18 lines, the plain printed mark.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Salvira.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

class Salvira : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("UPDATE talvo_ven.pedido SET sequencial_transportadora = 5, pedido_cliente = 'PC-77', "
            "observacao_nota = 'ENTREGA' || CHR(13) || CHR(10) || 'NA DOCA 3'");
    }

    // `itens` rows of product 101, one unit of 10 kg at 10,00 each; one load item of kind
    // GE names the note (two when `duasCargas`), and a load item of another kind does too.
    void notaSalvira(int seq, int numero, int itens, bool duasCargas = false)
    {
        nota(seq, numero, 10.0 * itens);
        for (int i = 0; i < itens; ++i)
            item(seq, 1, 10, 10);
        static int id = 0;
        for (const char* tipo : {"GE", duasCargas ? "EX" : "XX"})
            sql(QStringLiteral("INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, "
                               "sequencial_nota_saida, sequencial_pedido, tipo_item) VALUES (%1, 7, %2, 50, '%3')")
                    .arg(++id)
                    .arg(seq)
                    .arg(QLatin1String(tipo)));
        icms(seq, 10.0 * itens, 1.2 * itens);
    }

    void imprime(const QString& lista)
    {
        janela().clausula_in = lista;
        layouts::ImprimeNotaSaidaSalvira(variavel());
    }

    static void cabecalho(PaginaEsperada& p, const QString& numero, const QString& hora)
    {
        p.em(2, 90, "XX").em(3, 124, numero);
        p.em(7, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(7, 47, "5101");
        p.em(10, 2, "MERCADO CENTRAL LTDA").em(10, 90, "11.222.333/0001-81").em(10, 125, "14/12/2026");
        p.em(12, 2, "RUA A 10").em(12, 65, "CENTRO").em(12, 104, "01001-000").em(12, 125, "15/12/2026");
        p.em(14, 2, "SAO PAULO").em(14, 84, "SP").em(14, 90, "110042490114").em(14, 126, hora);
    }
    // The rate's cell covers the last column of the amount's.
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 1, "     101").em(linha, 10, "PICANHA BOVINA RESFRIADA").em(linha, 67, "000").em(linha, 74, "KG");
        p.em(linha, 84, "  1,00").em(linha, 95, "       10,00").em(linha, 119, "         10,00").em(linha, 132, "   0%");
    }
    // The workstation's time as the page shows it, after checking its shape.
    static QString hora(const Page& pagina)
    {
        const QString h = pageLines(pagina)[13].mid(125);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }
};

// Twenty items: eighteen lines on the first page, the amount carried with starred boxes,
// the second page opens with it and ends with the totals.
TEST_F(Salvira, TwentyItemsCarryOverToASecondPage)
{
    notaSalvira(1, 3001, 20);
    titulo(1, 11, QStringLiteral("300101"), QStringLiteral("2027-01-14"), 100);
    titulo(1, 12, QStringLiteral("300102"), QStringLiteral("2027-02-14"), 100);
    titulo(1, 13, QStringLiteral("300103"), QStringLiteral("2027-03-14"), 100);
    imprime(QStringLiteral("1"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 136);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 66);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S17cpp);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada primeira(66);
    cabecalho(primeira, "3001", hora(jobs[0]->job.pages[0]));
    primeira.em(17, 2, "300101").em(17, 24, "14/01/2027").em(17, 44, "               100,00");
    primeira.em(17, 66, "300102").em(17, 88, "14/02/2027").em(17, 108, "               100,00");
    primeira.em(18, 2, "300103").em(18, 24, "14/03/2027").em(18, 44, "               100,00");
    for (int linha = 21; linha <= 38; ++linha)
        picanha(primeira, linha);
    primeira.em(39, 28, "A TRANSPORTAR....    180,00");
    for (int linha : {42, 44})
        for (int coluna : {14, 40, 63, 93, 123})
            primeira.em(linha, coluna, "******");
    primeira.em(47, 6, "****************").em(47, 82, "***").em(47, 87, "********").em(47, 102, "***").em(47, 114, "********");
    primeira.em(49, 6, "****************").em(49, 65, "****************").em(49, 102, "***").em(49, 114, "*********");
    primeira.em(51, 6, "***").em(51, 28, "*****").em(51, 103, "*******").em(51, 127, "*******");
    primeira.em(63, 124, "3001");
    confere(jobs[0]->job.pages[0], primeira);

    PaginaEsperada segunda(66);
    cabecalho(segunda, "3001", hora(jobs[0]->job.pages[1]));
    segunda.em(21, 10, "DE TRANSPORTE .....  180,00");
    picanha(segunda, 22);
    picanha(segunda, 23);
    segunda.em(42, 10, "         200,00").em(42, 35, "          24,00").em(42, 72, "0,00").em(42, 99, "0,00");
    segunda.em(42, 114, "               200,00");
    segunda.em(44, 10, "           0,00").em(44, 72, "0,00").em(44, 91, "        0,00").em(44, 114, "               200,00");
    segunda.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 81, "1").em(47, 85, "ABC1234").em(47, 107, "22.333.444/0001-55");
    segunda.em(49, 2, "AV B 200").em(49, 64, "CAMPINAS").em(49, 101, "SP").em(49, 107, "123456789");
    segunda.em(51, 4, "12").em(51, 21, "CAIXAS").em(51, 103, "  310,500").em(51, 126, "  300,000");
    segunda.em(54, 10, "ENTREGA NA DOCA 3").em(63, 124, "3001");
    confere(jobs[0]->job.pages[1], segunda);
    EXPECT_EQ(rows("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "I|1|3001");
}

// Forty items: the third page comes from the same rule, seventeen products after the
// carried amount on the second.
TEST_F(Salvira, FortyItemsTakeThreePages)
{
    notaSalvira(1, 3001, 40);
    imprime(QStringLiteral("1"));
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 3u);
    EXPECT_EQ(pageLines(paginas[1])[20].mid(9), "DE TRANSPORTE .....  180,00");
    EXPECT_EQ(pageLines(paginas[1])[37].left(8), "     101");
    EXPECT_EQ(pageLines(paginas[1])[38].mid(27), "A TRANSPORTAR....    350,00");
    EXPECT_EQ(pageLines(paginas[2])[20].mid(9), "DE TRANSPORTE .....  350,00");
    EXPECT_EQ(pageLines(paginas[2])[25].left(8), "     101");
    EXPECT_EQ(pageLines(paginas[2])[26].left(8), QString());
}

// Numbering, the printed mark and the selection, case by case.
TEST_F(Salvira, NumberingAndSelection)
{
    const struct Caso {
        const char* nome;
        int controla;
        double inicial;
        bool duasCargas;
        const char *impressos, *notas;
        double depois;
    } casos[] = {
        {"stored number", 0, 0, false, "3002>3002;1234567>234567", "I|1|1234567;I|1|3002", 1234567},
        {"typed start", 3, 700, false, "3002>700;1234567>701", "I|U|1234567;I|U|3002", 702},
        {"two load items each", 0, 0, true, "3002>3002;1234567>234567", "I|1|1234567;I|1|3002", 1234567},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.deliveries.clear();
        const int a = ++seq, b = ++seq;
        notaSalvira(a, 1234567, 2, c.duasCargas);
        notaSalvira(b, 3002, 2, c.duasCargas);
        janela().controla_formulario = c.controla;
        janela().numero_nota_inicial = c.inicial;
        imprime(QStringLiteral("%1,%2").arg(b).arg(a));
        ASSERT_EQ(trabalhos().size(), 1u);
        const auto& paginas = trabalhos()[0]->job.pages;
        ASSERT_EQ(paginas.size(), 2u);
        // In order of the stored numbers.
        EXPECT_EQ(QStringLiteral("3002>%1;1234567>%2")
                      .arg(pageLines(paginas[0])[2].mid(123), pageLines(paginas[1])[2].mid(123)),
                  QString::fromLatin1(c.impressos));
        EXPECT_EQ(rows(QStringLiteral("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida "
                                      "WHERE sequencial_nota_saida IN (%1, %2) ORDER BY nota_saida DESC")
                           .arg(a)
                           .arg(b)),
                  QString::fromLatin1(c.notas));
        EXPECT_EQ(janela().numero_nota_inicial, c.depois);
    }
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

// Every selected invoice went to the key table: nothing to print and no error.
TEST_F(Salvira, AnEmptyIdListPrintsNothing)
{
    notaSalvira(1, 3001, 2);
    imprime(QString());
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

TEST_F(Salvira, CancellingTheSetupStopsSilently)
{
    notaSalvira(1, 3001, 2);
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(imprime(QStringLiteral("1")), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

} // namespace
} // namespace talvo::test
