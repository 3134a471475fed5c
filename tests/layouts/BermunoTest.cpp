// The Bermuno form against golden pages written from its rows and columns: a print
// dialog, one job of 66 by 166 for the selection, a page per invoice, every invoice
// numbered and updated, a preview too.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Bermuno.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Prints invoices into captured jobs and compares the pages with ones composed cell by cell in
// pagina(). A test seeds invoices with notaBermuno(), picks them with seleciona(), runs imprime()
// and then reads both the delivered jobs and the numbers written to the database. Parameters
// changed by SQL or in the window must be set before imprime(), and the seeded amounts reappear in
// pagina(), so the two have to be changed together.
class Bermuno : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        // The base goes first because the UPDATE works on rows that must already exist. Its text
        // is the second observation line in pagina().
        NotaSaidaFixture::SetUp();
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'");
    }

    // Items alternate 100 kg of product 101 and 50 kg of product 202 at 10,00.
    void notaBermuno(int seq, int numero, int itens = 2, const char* situacao = "G")
    {
        nota(seq, numero, 1500.0, situacao);
        // The weight follows from the item count: nine items give 5 x 100 + 4 x 50 = 700 kg, two
        // give 150. The invoice total stays at 1500 whatever the count.
        for (int i = 0; i < itens; ++i)
            item(seq, 1 + i % 2, i % 2 ? 50 : 100, 10);
        // The line break inside the body text has to come out as one space, ENTREGAR PELA MANHA,
        // on a single row.
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = 45.5, observacoes = 'CARGA PALETIZADA', "
                           "observacoes_corpo = 'ENTREGAR' || CHR(13) || CHR(10) || 'PELA MANHA' "
                           "WHERE sequencial_nota_saida = %1")
                .arg(seq));
        // The id is derived from the invoice, 11 for invoice 1 and 21 for invoice 2, so several
        // invoices can be seeded in one test.
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 750);
        icms(seq, 1500, 180);
    }

    void imprime()
    {
        // Queued first, since the print dialog opens inside the call below.
        respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        layouts::ImprimeNotaSaidaBermuno(variavel());
    }

    // Rows and columns count from 1, so the number at row 2, column 88 is found by the tests at
    // index 1, offset 87. The observation row and the weight depend on the items and are passed in
    // by the caller.
    static PaginaEsperada pagina(const QString& numero, int itens, int linhaObs, const QString& pesoNota)
    {
        PaginaEsperada p(66);
        p.em(2, 61, "XX").em(2, 88, numero);
        p.em(7, 2, "VENDA DE PRODUCAO DO ESTABEL").em(7, 31, "5101");
        p.em(10, 2, "MERCADO CENTRAL").em(10, 62, "11.222.333/0001-81").em(10, 86, "14/12/2026");
        p.em(12, 2, "RUA A 10").em(12, 53, "CENTRO").em(12, 73, "01001-000").em(12, 86, "15/12/2026");
        p.em(14, 2, "SAO PAULO").em(14, 37, "1133334444").em(14, 57, "SP").em(14, 62, "110.042.490.114");
        // In product order: the 101 items first.
        for (int i = 0; i < itens; ++i) {
            // Items start on row 23, so nine of them end on row 31.
            const int l = 23 + i;
            // The first half, rounded up, is product 101: five of nine items, then four of product
            // 202.
            if (i < (itens + 1) / 2)
                p.em(l, 1, "  101").em(l, 7, "PICANHA BOVINA RESFRIADA").em(l, 65, "100,00").em(l, 83, "  1.000,00");
            else
                p.em(l, 1, "  202").em(l, 7, "COSTELA BOVINA CONGELADA").em(l, 65, " 50,00").em(l, 83, "    500,00");
            p.em(l, 51, "000").em(l, 57, "    001").em(l, 72, "   10,00").em(l, 94, "12");
        }
        p.em(linhaObs, 11, "ENTREGAR PELA MANHA").em(linhaObs + 1, 11, "ICMS CONFORME DECRETO 123");
        p.em(38, 40, "CARGA PALETIZADA");
        p.em(40, 14, "1.500,00").em(40, 30, "180,00").em(40, 55, "0,00").em(40, 70, "0,00").em(40, 82, "1.500,00");
        p.em(42, 14, "45,50").em(42, 30, "0,00").em(42, 55, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
        p.em(45, 2, "TRANSPORTES RAPIDO LTDA").em(45, 57, "1").em(45, 59, "ABC1234").em(45, 75, "22333444000155");
        p.em(47, 2, "AV B 200").em(47, 48, "CAMPINAS").em(47, 70, "SP").em(47, 75, "123456789");
        p.em(49, 10, "12").em(49, 20, "CAIXAS").em(49, 67, "310,500").em(49, 84, pesoNota);
        p.em(51, 20, "Pedido No. - 5001");
        // The company prints freight: the summary row less the freight, then the freight row.
        p.em(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
        // 1.500,00 less the freight of 45,50 gives 1.454,50; the tax of 180,00 is not reduced.
        p.em(53, 2, "   5101").em(53, 11, "    1.454,50").em(53, 24, "VENDA                 ");
        p.em(53, 49, "      180,00").em(53, 66, "12,00");
        p.em(54, 2, "Base de Cálculo do Frete: ").em(54, 31, "       45,50").em(54, 57, "ICMS Frete: ");
        p.em(54, 66, "        0,00");
        p.em(61, 86, numero).em(63, 20, "11 - MERCADO CENTRAL").em(63, 75, "R$ 1.500,00");
        return p;
    }
};

// Nine items leave the observations on row 34, twelve push them to row 35. METODO_J
// takes the item query that lists the items by product.
TEST_F(Bermuno, OneJobPrintsAPagePerInvoiceWithTheObservationRowByItemCount)
{
    sql("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_J'");
    // The 0 stands for an invoice not yet numbered; the print run assigns 4712 and 4713.
    notaBermuno(1, 0, 9);
    notaBermuno(2, 0, 12);
    seleciona({1, 2});
    imprime();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 166);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S12cpp);
    confere(jobs[0]->job.pages[0], pagina("004712", 9, 34, "700,000"));
    confere(jobs[0]->job.pages[1], pagina("004713", 12, 35, "900,000"));
    EXPECT_EQ(respostas.prints().size(), 1u);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, serie, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|1|4712;2|I|1|4713");
    // The part before the hyphen is replaced by the new invoice number, so the seeded 5001-1
    // becomes 4712-1.
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4713-1");
    // The sequence holds the last number used, not the next one.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
}

// Ten items: the observations start right below the last item; fifteen run over them.
TEST_F(Bermuno, TheObservationRowForTenAndFifteenItems)
{
    // Ten items fill rows 23 to 32 and thirteen end on row 35, so the text follows on 33 and 36.
    // Fifteen would reach row 37, but the text does not go below 36.
    const struct {
        int itens, linha;
    } casos[] = {{10, 33}, {13, 36}, {15, 36}};
    int seq = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        ++seq;
        // Earlier jobs are dropped so that the count below is that of this run.
        sink.deliveries.clear();
        notaBermuno(seq, 0, c.itens);
        seleciona({seq});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
        EXPECT_EQ(linhas[c.linha - 1].mid(10, 19), "ENTREGAR PELA MANHA");
    }
}

// Every numbering mode, with what the run leaves in the window and the database.
TEST_F(Bermuno, Numbering)
{
    // The typed start leaves the next free number in the window, 502 after 501, while the sequence
    // cases leave the last one used, 4713. A preview numbers the invoices just as a print does,
    // and one already printed gets a new number.
    const struct Caso {
        const char* nome;
        int controla;
        double inicial;
        bool preview;
        const char* situacao;
        const char* impressos, *notas, *sequencia;
        double depois;
    } casos[] = {
        {"locked sequence", 0, 0, false, "G", "004712 004713", "1|I|4712;2|I|4713", "4713", 4713},
        {"typed start", 5, 500, false, "G", "000500 000501", "1|I|500;2|I|501", "501", 502},
        {"preview", 0, 0, true, "G", "004712 004713", "1|I|4712;2|I|4713", "4713", 4713},
        {"already printed", 0, 0, false, "I", "004712 004713", "1|I|4712;2|I|4713", "4713", 4713},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The previous case moved the sequence, so it is set back to make 4712 the next number
        // again.
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711");
        sink.deliveries.clear();
        const int a = ++seq, b = ++seq;
        notaBermuno(a, 0, 2, c.situacao);
        notaBermuno(b, 0, 2, c.situacao);
        seleciona({a, b});
        // The window is kept between the cases, so the three settings are written each time.
        janela().controla_formulario = c.controla;
        janela().numero_nota_inicial = c.inicial;
        janela().RDprint->OpcoesPreview.Preview = c.preview;
        imprime();
        const auto jobs = trabalhos();
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
        EXPECT_EQ(jobs[0]->settings.preview.Preview, c.preview);
        EXPECT_EQ(pageLines(jobs[0]->job.pages[0])[1].mid(87) + u' ' + pageLines(jobs[0]->job.pages[1])[1].mid(87),
                  QString::fromLatin1(c.impressos));
        // The subtraction turns the ids of any case into 1 and 2: for invoices 3 and 4, 3 - 3 + 1
        // = 1 and 4 - 3 + 1 = 2.
        EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_nota_saida - %1 + 1, situacao, nota_saida FROM talvo_mat.nota_saida "
                                      "WHERE sequencial_nota_saida IN (%1, %2) ORDER BY 1")
                           .arg(a)
                           .arg(b)),
                  QString::fromLatin1(c.notas));
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), QString::fromLatin1(c.sequencia));
        EXPECT_EQ(janela().numero_nota_inicial, c.depois);
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(Bermuno, ACancelledPrinterChoicePrintsAndWritesNothing)
{
    notaBermuno(1, 0);
    seleciona({1});
    // An arbitrary number that must survive, showing that the run ends before it touches the
    // window.
    janela().numero_nota_inicial = 77;
    // No choice means the dialog was cancelled. imprime() is not used here because it would queue
    // a printer.
    respostas.answerPrint(std::nullopt);
    layouts::ImprimeNotaSaidaBermuno(variavel());
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_EQ(janela().numero_nota_inicial, 77);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|0");
}

// A company with a freight base prints the transport-service lines instead of the
// summary; without the seal parameter row 15 stays empty, with it the seal shows.
TEST_F(Bermuno, TransportServiceBlockAndFiscalSeal)
{
    notaBermuno(1, 0);
    seleciona({1});
    // The base is 20 percent of the freight: 45,50 x 0,20 = 9,10, the value expected on row 54.
    sql("UPDATE talvo_ven.parametros SET percentual_base = 20, utiliza_selo_fiscal = 1");
    sql("UPDATE talvo_mat.nota_saida SET selo_fiscal = 'A123' WHERE sequencial_nota_saida = 1");
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(linhas[14], QStringLiteral("         ESTA NF ACOMPANHA SELO FISCAL N. A123"));
    EXPECT_EQ(linhas[51], QStringLiteral(" SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    EXPECT_EQ(linhas[52], QStringLiteral("    VALOR DA PRESTACAO R$               45,50"));
    EXPECT_EQ(linhas[53], QStringLiteral("    BASE DE CALCULO    R$                9,10"));
    EXPECT_EQ(linhas[54], QStringLiteral("    ICMS A SER RETIDO  R$                0,00"));
    // The block takes rows 52 to 55, so row 56 must be empty.
    EXPECT_EQ(linhas[55], QString());
}

// The third invoice fails in its update: the first two stay printed and updated, the
// third's page leaves the job, the error reaches the caller.
TEST_F(Bermuno, AnErrorOnTheThirdInvoiceKeepsTheFirstTwo)
{
    for (int seq = 1; seq <= 3; ++seq)
        notaBermuno(seq, 0);
    seleciona({1, 2, 3});
    // A title number that the new form number makes too long for its column.
    sql("UPDATE talvo_fin.titulo_receber SET numero_titulo = '9-123456789012345678' WHERE sequencial_nota_saida = 3");
    EXPECT_ANY_THROW(imprime());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    // The page begun for the third invoice is not delivered.
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    confere(jobs[0]->job.pages[0], pagina("004712", 2, 34, "150,000"));
    confere(jobs[0]->job.pages[1], pagina("004713", 2, 34, "150,000"));
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida <= 3 ORDER BY 1"),
              "1|I|4712;2|I|4713;3|G|0");
    // The third invoice keeps no number, and the sequence stays at the last one that was really
    // used.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
    // The job must be closed on the error path as well, or the two finished pages would not have
    // been delivered.
    EXPECT_FALSE(janela().RDprint->jobOpen());
}

} // namespace
} // namespace talvo::test
