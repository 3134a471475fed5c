// The single-page stand-alone forms of the Lisbarro, Pintavo and Vistral plants against
// golden pages written from their rows and columns, seven ICMS-by-nature lines running
// into the legend; company 3 handed to the Gelvari form; the 20-line body; preview
// marking like a print; and the refusal of an invoice without a number on every form
// of the second set.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_ImpressaoNotaAvulsaPintavo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Lisbarro.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Vistral.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ferraldo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Caldessa.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Salvira.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;
using Layout = void (*)(void*, void*);

// Prints stand-alone invoices from a seeded database through layout functions held as plain
// pointers, then compares what reached the sink and what changed in the tables. A test seeds
// invoices, items and titles, names the invoices with seleciona, calls imprime and reads the pages
// of the first job. Expected pages are built by paginaPadrao from a Linhas record, so one drawing
// routine serves three forms that differ mainly in position. Table-driven tests call reinicia
// before each case, because the jobs, the setup count and the invoice counter would otherwise
// carry over. Cases that expect a dialog or message queue their answer before printing.
class NotaAvulsaPadrao : public NotaAvulsaPlanta {
protected:
    // Two items, the second of two rows; a body and a group observation; five titles;
    // seven ICMS rows by nature.
    void notaCompleta(int seq, int numero)
    {
        avulsa(seq, numero);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3', "
                           "observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = %1")
                .arg(seq));
        // There is no WHERE, so every ICMS group gets this text. Both items are product 101 and
        // share the group, and the expected page shows the observation once, not once per item.
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO CONFORME RICMS'");
        servico(seq, 101, QStringLiteral("PICANHA"));
        // The description is 50 characters and the form breaks it at 45 without regard to words:
        // the first row ends in "VINTE Q" and "UILOS" falls on the next. This is what makes the
        // item take two rows.
        servico(seq, 101, QStringLiteral("COSTELA BOVINA CONGELADA EM CAIXAS DE VINTE QUILOS"));
        // Five titles of 300,00 make up the 1.500,00 of the invoice. The form has room for four,
        // so the fifth must stay in the table without appearing on the page.
        titulo(seq, 11, "7001-1", "2027-01-10", 300);
        titulo(seq, 12, "7001-2", "2027-02-10", 300);
        titulo(seq, 13, "7001-3", "2027-03-10", 300);
        titulo(seq, 14, "7001-4", "2027-04-10", 300);
        titulo(seq, 15, "7001-5", "2027-05-10", 300);
        // Row k has nature 5100 + k, base 100 * k and tax 12 * k, so each line on the page can be
        // told apart. The sums are 100 * 28 = 2.800,00 and 12 * 28 = 336,00, the two ICMS amounts
        // expected in the totals row. Changing the count or the factors means changing those
        // totals in paginaPadrao.
        for (int k = 1; k <= 7; ++k)
            sql(QStringLiteral("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                               "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, "
                               "aliquota, imposto_debitado, observacoes) VALUES (%1, %2, 1, 1, %3, %4, 12, %5, "
                               "'VENDA %6 DO ESTABELECIMENTO')")
                    .arg(100 + k)
                    .arg(seq)
                    .arg(5100 + k)
                    .arg(100 * k)
                    .arg(12 * k)
                    .arg(k));
    }
    // A fresh database and sink for the next case of a table.
    void reinicia()
    {
        // The framework has already run SetUp before the test body, so that state is taken down
        // first. Ending with SetUp leaves one fixture standing for the framework's own TearDown
        // after the last case.
        TearDown();
        // The tests expect exactly one job per case and paginas reads job 0, so the former case's
        // deliveries must go before the next print.
        sink.deliveries.clear();
        sink.setupCount = 0;
        SetUp();
    }
    // The layout takes untyped pointers, so the compiler cannot check the second argument: it has
    // to be the address of a live TRDprint. This overload lets a test set options on the component
    // before printing.
    void imprime(Layout layout, TRDprint& rd) { layout(nullptr, &rd); }
    void imprime(Layout layout)
    {
        TRDprint rd;
        imprime(layout, rd);
    }
    // The at(0) throws when nothing was printed, so tests check the number of jobs first. The
    // reference is into the delivered job and does not outlive a call to reinicia.
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

// Rows of a member, from the forms' table of differences.
struct Linhas {
    // Rows and columns count from 1, as on the paper. The cases fill this struct by position, so a
    // field added or moved here shifts every value after it in those lists.
    int numero, colunaNumero;
    TFonte estiloNumero;
    bool marca;
    // The three entries of titulo are the rows for number, due date and amount. They are not
    // evenly spaced: Lisbarro has 26, 28 and 29. The item field is the first body row, and later
    // body rows are counted from it.
    int natureza, nome, saida, endereco, cidade, titulo[3], item, totais, frete, transp1, transp2, volumes;
    int colunaTipoFrete, colunaPlaca, colunaEspecie;
    // A tributacao of 0 means the form has neither the table by nature nor the legend, and legenda
    // is then not read.
    int adicionais, tributacao, legenda;
    const char* transportadora;
};

// Builds the page that notaCompleta must produce, for invoice number 7001. The fixed texts here
// and the seeded values there go together: a change to one needs the same change in the other.
PaginaEsperada paginaPadrao(const Linhas& r)
{
    PaginaEsperada p(100);
    p.em(r.numero, r.colunaNumero, "007001", r.estiloNumero);
    if (r.marca)
        p.em(6, 108, "XX");
    p.em(r.natureza, 12, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(r.natureza, 58, "5.101");
    p.em(r.nome, 12, "11 - MERCADO CENTRAL").em(r.nome, 110, "11.222.333/0001-81").em(r.nome, 149, "14/12/2026");
    p.em(r.saida, 149, "15/12/2026");
    p.em(r.endereco, 12, "RUA A 10").em(r.endereco, 86, "CENTRO").em(r.endereco, 120, "01001-000");
    p.em(r.cidade, 12, "SAO PAULO").em(r.cidade, 66, "1133334444").em(r.cidade, 97, "SP").em(r.cidade, 104, "110042490114");
    // Four titles by due date; the fifth is left out.
    const int colunas[4] = {59, 85, 113, 139};
    const char* vencimentos[4] = {"10/01/2027", "10/02/2027", "10/03/2027", "10/04/2027"};
    for (int i = 0; i < 4; ++i) {
        // A field width of 20 aligns the text to the right, so "7001-1" in the block at column 59
        // begins at column 73 and ends at 78.
        p.em(r.titulo[0], colunas[i], QStringLiteral("%1").arg(QStringLiteral("7001-%1").arg(i + 1), 20));
        p.em(r.titulo[1], colunas[i], QStringLiteral("%1").arg(QLatin1String(vencimentos[i]), 20));
        p.em(r.titulo[2], colunas[i], QStringLiteral("%1").arg(QStringLiteral("300,00"), 20));
    }
    // Two items, but three rows of description: the figures stand on the first row of each item,
    // and the continuation row at item + 2 has text alone. Each amount is 10,50 times 30,00, which
    // gives 315,00.
    for (int l : {r.item, r.item + 1}) {
        p.em(l, 11, "    101").em(l, 79, "    002").em(l, 91, "000").em(l, 99, "KG").em(l, 109, " 10,50");
        p.em(l, 124, "   30,0000").em(l, 145, "    315,00").em(l, 157, "12,0");
    }
    p.em(r.item, 20, "PICANHA");
    p.em(r.item + 1, 20, "COSTELA BOVINA CONGELADA EM CAIXAS DE VINTE Q");
    p.em(r.item + 2, 20, "UILOS");
    // The observations follow the last description row directly, body text first and then the
    // group's. With the three description rows this fills item to item + 4, so for Lisbarro rows
    // 35 to 39.
    p.em(r.item + 3, 20, "ENTREGA NA DOCA 3");
    p.em(r.item + 4, 20, "ICMS DIFERIDO CONFORME RICMS");
    // The two items add up to 630,00, while the total expected at column 141 is 1.500,00: the form
    // does not add up the items to get it.
    p.em(r.totais, 23, "2.800,00").em(r.totais, 52, "336,00").em(r.totais, 83, "0,00").em(r.totais, 111, "0,00");
    p.em(r.totais, 141, "1.500,00");
    // CIF: no freight.
    p.em(r.frete, 23, "0,00").em(r.frete, 52, "0,00").em(r.frete, 83, "0,00").em(r.frete, 111, "0,00");
    p.em(r.frete, 141, "1.500,00");
    p.em(r.transp1, 12, r.transportadora).em(r.transp1, r.colunaTipoFrete, "1").em(r.transp1, 133, "22333444000155");
    p.em(r.transp2, 12, "AV B 200").em(r.transp2, 87, "CAMPINAS").em(r.transp2, 127, "SP").em(r.transp2, 133, "123456789");
    p.em(r.volumes, 15, "12").em(r.volumes, r.colunaEspecie, "CAIXAS").em(r.volumes, 120, "310,500");
    p.em(r.volumes, 141, "300,000");
    p.em(r.adicionais, 12, "ENTREGAR PELA MANHA");
    if (r.tributacao) {
        // The heading takes the row itself and nature k goes k rows below it. For Lisbarro the
        // heading is on row 78 and the natures run from 79 to 85.
        p.em(r.tributacao, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
        for (int k = 1; k <= 7; ++k) {
            const int l = r.tributacao + k;
            p.em(l, 98, QStringLiteral("   51%1").arg(k, 2, 10, QLatin1Char('0')));
            p.em(l, 104, QStringLiteral("%1").arg(QStringLiteral("%1,00").arg(100 * k), 12));
            p.em(l, 117, QStringLiteral("VENDA %1 DO ESTABELEC  ").arg(k));
            p.em(l, 135, QStringLiteral("%1").arg(QStringLiteral("%1,00").arg(12 * k), 12));
            p.em(l, 152, "12,00");
        }
        // The seventh row shares the legend's first row: the legend, placed later, wins.
        p.em(r.legenda, 91, "A-02013000");
    }
    return p;
}

// Each case checks the whole page and then three effects in the database: the invoice's state, its
// titles and the company's counter.
TEST_F(NotaAvulsaPadrao, TheThreeFormsPrintTheirCellsAndMarkTheInvoice)
{
    struct Caso {
        const char* nome;
        Layout layout;
        Linhas linhas;
    } casos[] = {
        {"Lisbarro", layouts::ImprimeNotaAvulsaLisbarro,
         {4, 106, comp12, true, 14, 18, 20, 21, 23, {26, 28, 29}, 35, 61, 64, 68, 71, 73, 99, 104, 28, 79, 78, 85,
          "TRANSPORTES RAPIDO LTDA"}},
        {"Pintavo", layouts::ImprimeNotaAvulsaPintavo,
         {1, 127, expandido, false, 11, 15, 18, 18, 20, {23, 25, 26}, 32, 58, 61, 65, 67, 70, 102, 107, 28, 76, 75, 82,
          "TRANSPORTES RAPIDO LTDA"}},
        {"Vistral", layouts::ImprimeNotaAvulsaVistral,
         {7, 106, comp12, false, 13, 17, 19, 20, 22, {27, 29, 30}, 34, 60, 63, 67, 70, 72, 99, 104, 45, 79, 0, 0,
          "TRANSPORTES RAPIDO LTDA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        notaCompleta(1, 7001);
        seleciona({1});
        imprime(c.layout);
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 1u);
        EXPECT_EQ(paginas()[0].lines, 100);
        EXPECT_EQ(paginas()[0].columns, 165);
        EXPECT_EQ(paginas()[0].lpp, Oito);
        EXPECT_EQ(paginas()[0].pitch, S20cpp);
        // One setup per run on the plants' own forms. The Gelvari hand-over and the refusal tests
        // rely on this count staying at 0 to show that the form was not opened.
        EXPECT_EQ(sink.setupCount, 1);
        confere(paginas()[0], paginaPadrao(c.linhas));
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
        // The fifth title is left off the page but must still be in the table after printing.
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY numero_titulo"),
                  "7001-1;7001-2;7001-3;7001-4;7001-5");
        // The counter starts at 4711 and is raised to the stored number of the printed invoice.
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "7001");
    }
}

// Vistral leaves the carrier blank and the ICMS base at 0 where the invoice has no ICMS;
// the other two print "O PROPRIO" and the base the database gives.
TEST_F(NotaAvulsaPadrao, WithoutCarrierOrIcmsTheFormsDiffer)
{
    struct Caso {
        const char* nome;
        Layout layout;
        int linhaTransp, linhaTotais;
        const char* transportadora;
        const char* base;
    } casos[] = {
        {"Lisbarro", layouts::ImprimeNotaAvulsaLisbarro, 68, 61, "O PROPRIO", "800,00"},
        {"Pintavo", layouts::ImprimeNotaAvulsaPintavo, 65, 58, "O PROPRIO", "800,00"},
        {"Vistral", layouts::ImprimeNotaAvulsaVistral, 67, 60, "", "0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001);
        // Without a WHERE this clears the carrier of every invoice, which here is the one just
        // inserted.
        sql("UPDATE talvo_mat.nota_saida SET sequencial_transportadora = NULL");
        servico(1, 101, QStringLiteral("PICANHA"));
        // A base of 800 with a tax of 0 is what separates the forms: two of them print the base as
        // stored, and Vistral prints 0,00 because there is no tax.
        icms(1, 800, 0);
        seleciona({1});
        imprime(c.layout);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(paginas()[0]);
        // Lists and strings count from 0, so mid(11, 20) reads columns 12 to 31. Trimming lets a
        // blank cell compare equal to the empty text expected for Vistral.
        EXPECT_EQ(linhas[c.linhaTransp - 1].mid(11, 20).trimmed(), QLatin1String(c.transportadora));
        EXPECT_EQ(linhas[c.linhaTotais - 1].mid(22, 10).trimmed(), QLatin1String(c.base));
    }
}

// The greatest company of the selection decides: with company 3 in it, the whole
// selection prints on the Gelvari form (number at row 5, column 100) after its dialog,
// and the plant's own form is never opened.
TEST_F(NotaAvulsaPadrao, CompanyThreeInTheSelectionPrintsItAllOnTheGelvariForm)
{
    for (Layout layout : {layouts::ImprimeNotaAvulsaLisbarro, layouts::ImprimeNotaAvulsaPintavo,
                          layouts::ImprimeNotaAvulsaVistral}) {
        reinicia();
        sql("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa) VALUES (3, 'GELVARI', 1058, 1)");
        avulsa(1, 7001);
        // Invoice 1 stays with company 1, so the selection is mixed. This shows that one invoice
        // of company 3 is enough to move the other one to the Gelvari form.
        avulsa(2, 8001, 3);
        servico(1, 101, QStringLiteral("PICANHA"));
        servico(2, 101, QStringLiteral("ALCATRA"));
        // The Gelvari form prints goods and services in separate blocks, so the items need a type;
        // here they are goods.
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P'");
        seleciona({1, 2});
        ui::testing::ScriptedAnswerer r;
        // The Gelvari form asks for a printer first. The answer must be queued before the call, as
        // a cancelled dialog there prints nothing.
        r.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        // The abort comes after the Gelvari form has done its work: both pages are delivered and
        // both invoices marked. It ends the plant's own run without a message.
        EXPECT_THROW(imprime(layout), ui::SilentAbort);
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 2u);
        EXPECT_EQ(sink.setupCount, 0);
        EXPECT_EQ(pageLines(paginas()[0])[4].mid(99, 6), "007001");
        EXPECT_EQ(pageLines(paginas()[1])[4].mid(99, 6), "008001");
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                       "ORDER BY sequencial_nota_saida"),
                  "I;I");
    }
}

// Nine classification pairs: eight fill the legend's two rows of four, the ninth is left out.
TEST_F(NotaAvulsaPadrao, TheLegendHoldsEightPairs)
{
    avulsa(1, 7001);
    // Letters B to J and codes 02010001 to 02010009 give nine distinct pairs. They begin at B
    // because product 101 prints as "A-02013000" on the full page, and that product is not used
    // here.
    for (int i = 1; i <= 9; ++i) {
        sql(QStringLiteral("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
                           "VALUES (%1, '%2', '0201000%1')")
                .arg(i)
                .arg(QChar(u'A' + i)));
        sql(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, id_classificacao_fiscal, "
                           "codigo_unidade_medida, sequencial_grupo_icms) VALUES (%1, %2, 'CORTE', %3, 'KG', 1)")
                .arg(10 + i)
                .arg(300 + i)
                .arg(i));
        // One item per product brings each classification into the invoice once.
        servico(1, 300 + i, QStringLiteral("CORTE %1").arg(i));
    }
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaLisbarro);
    ASSERT_EQ(trabalhos().size(), 1u);
    // The database's order decides which pair is left out.
    const QStringList linhas = pageLines(paginas()[0]);
    QStringList legenda;
    // Two rows of four cells, 16 columns apart. A pair such as "B-02010001" is exactly 10
    // characters, the width read from each cell, so a shifted or cut pair would not be counted.
    for (int linha : {85, 86})
        for (int coluna : {91, 107, 123, 139})
            legenda << linhas[linha - 1].mid(coluna - 1, 10);
    int impressos = 0;
    // Adds up how many of the nine known pairs were found, whichever they are, and does not depend
    // on their order on the page.
    for (int i = 1; i <= 9; ++i)
        impressos += int(legenda.count(QStringLiteral("%1-0201000%2").arg(QChar(u'A' + i)).arg(i)));
    EXPECT_EQ(impressos, 8) << legenda.join(u' ').toStdString();
}

// Twenty body lines fit; the twenty-first stops the run with the message. The invoice
// before it stays marked and its page printed; the overflowing one is neither.
TEST_F(NotaAvulsaPadrao, TwentyBodyLinesFitAndOneMoreStopsTheRun)
{
    // At 45 characters a row, 180 characters take exactly 4 rows. Five such items give 5 * 4 = 20
    // body rows, and the one-row observation added in the second pass makes 21.
    const QString longa = QString(180, u'X');
    // The first pass tests the limit itself and the second one row beyond it, with the same items,
    // so the observation alone causes the stop.
    for (int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        reinicia();
        avulsa(1, 7001);
        servico(1, 101, QStringLiteral("PICANHA"));
        avulsa(2, 7002);
        for (int i = 0; i < 5; ++i)
            servico(2, 101, longa);
        if (extra)
            sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'CARGA LACRADA' WHERE sequencial_nota_saida = 2");
        seleciona({1, 2});
        ui::testing::ScriptedAnswerer r;
        if (!extra) {
            imprime(layouts::ImprimeNotaAvulsaLisbarro);
            ASSERT_EQ(trabalhos().size(), 1u);
            ASSERT_EQ(paginas().size(), 2u);
            // The Lisbarro body starts on row 35, so its twentieth row is 35 + 19 = 54, which is
            // index 53.
            EXPECT_EQ(pageLines(paginas()[1])[53].mid(19, 45), longa.left(45)) << "row 54: the twentieth line";
            EXPECT_TRUE(r.messages().empty());
            EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)"), "I;I");
            continue;
        }
        // The overflow message waits for an answer, so it has to be queued before printing.
        r.answerMessage(ui::mrOk);
        EXPECT_THROW(imprime(layouts::ImprimeNotaAvulsaLisbarro), ui::SilentAbort);
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_EQ(r.messages()[0].icon, ui::MessageIcon::Information);
        // The job is delivered even though the run was aborted, with the page of the first invoice
        // alone.
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), 1u);
        EXPECT_EQ(pageLines(paginas()[0])[3].mid(105, 6), "007001");
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                       "ORDER BY sequencial_nota_saida"),
                  "I;G");
        // The counter stops at 7001: the overflowing invoice 7002 did not raise it.
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "7001");
    }
}

// A preview marks the invoice as a print does; a reprint changes nothing.
TEST_F(NotaAvulsaPadrao, APreviewMarksAndAReprintChangesNothing)
{
    avulsa(1, 7001);
    // This invoice is already in state I, so printing it is a reprint, while the first one is new.
    // Both go through the same preview run.
    avulsa(2, 7002, 1, 1500.0, "I");
    servico(1, 101, QStringLiteral("PICANHA"));
    servico(2, 101, QStringLiteral("PICANHA"));
    titulo(2, 21, "9-1", "2027-01-10", 1500);
    seleciona({1, 2});
    TRDprint rd;
    // The preview option is set on the caller's component and must arrive with the job, which the
    // check on the job's settings confirms.
    rd.OpcoesPreview.Preview = true;
    imprime(layouts::ImprimeNotaAvulsaPintavo, rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    EXPECT_TRUE(trabalhos()[0]->settings.preview.Preview);
    EXPECT_EQ(paginas().size(), 2u);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                   "ORDER BY sequencial_nota_saida"),
              "I;I");
    // The title of the reprinted invoice keeps its number 9-1; it is not renamed after invoice
    // 7002.
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), "9-1");
    // The new invoice raises the counter from 4711 to 7001. The reprint would have raised it to
    // 7002 had it been counted.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "7001");
}

// Every form of the set prints the invoice's stored number: an invoice without one
// (null or 0) refuses the whole run before its job opens, naming the invoice.
TEST_F(NotaAvulsaPadrao, AnInvoiceWithoutANumberRefusesTheRun)
{
    struct Caso {
        const char* nome;
        Layout layout;
    } casos[] = {
        {"Lisbarro", layouts::ImprimeNotaAvulsaLisbarro}, {"Pintavo", layouts::ImprimeNotaAvulsaPintavo},
        {"Vistral", layouts::ImprimeNotaAvulsaVistral},   {"Ferraldo", layouts::ImprimeNotaAvulsaFerraldo},
        {"Caldessa", layouts::ImprimeNotaAvulsaCaldessa}, {"Salvira", layouts::ImprimeNotaAvulsaSalvira},
    };
    // Six forms with two kinds of absent number give twelve cases. The value is put into the SQL
    // as bare text so that NULL reaches the database as a null and not as a string.
    for (const Caso& c : casos)
        for (const char* numero : {"NULL", "0"}) {
            SCOPED_TRACE(std::string(c.nome) + " " + numero);
            reinicia();
            avulsa(1, 7001);
            // The invoice at fault comes second, after a good one. A check made invoice by invoice
            // during printing would already have marked the first, which the later checks rule
            // out.
            avulsa(2, 7002);
            servico(1, 101, QStringLiteral("PICANHA"));
            servico(2, 101, QStringLiteral("PICANHA"));
            sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET nota_saida = %1 WHERE sequencial_nota_saida = 2")
                    .arg(QLatin1String(numero)));
            seleciona({1, 2});
            ui::testing::ScriptedAnswerer r;
            r.answerMessage(ui::mrOk);
            EXPECT_THROW(imprime(c.layout), ui::SilentAbort);
            ASSERT_EQ(r.messages().size(), 1u);
            EXPECT_EQ(r.messages()[0].text,
                      "A nota avulsa de sequencial 2 não tem número gravado: informe o número da nota antes de "
                      "imprimir. Nenhuma nota foi impressa.");
            EXPECT_EQ(r.messages()[0].icon, ui::MessageIcon::Warning);
            // No job, no setup and both invoices still in state G: the numbers of the whole
            // selection are checked before anything is opened or written.
            EXPECT_TRUE(sink.deliveries.empty());
            EXPECT_EQ(sink.setupCount, 0);
            EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                           "ORDER BY sequencial_nota_saida"),
                      "G;G");
            // 4711 is the value the fixture starts with, so not even the valid invoice 7001
            // touched the counter.
            EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
        }
}

} // namespace
} // namespace talvo::test
