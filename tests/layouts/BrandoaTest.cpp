// The Brandoa form against golden pages written from its rows and columns: the stored
// number, the carry-over of 17 rows (16 once an amount was brought over) with its
// numbered sheet lines, and its own after-print update.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Brandoa.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Builds one note with a chosen number of item rows and puts the expected sheets together from
// blocks: heading, item rows, carried or closing lower part, and stub. The tests choose the row
// counts to land on either side of a sheet break.
class Brandoa : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        // This text is expected on row 37 of the closing block.
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'");
        // Supplies the letter A on each picanha row and the line A-02013000 at the foot. The
        // costela rows show no letter.
        sql("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
            "VALUES (201300, 'A', '02013000')");
    }

    // `picanhas` rows of product 101 (20,00 each) and `costelas` of product 202 (30,00 each).
    void notaBrandoa(int picanhas, int costelas)
    {
        // Number 321 is printed filled up to six digits, as 000321. The ICMS base of 400 and tax
        // of 48 are fixed and do not follow the item rows, so the closing block is the same for
        // every row count; 48 / 400 gives its rate of 12,00.
        nota(1, 321);
        for (int i = 0; i < picanhas; ++i)
            item(1, 1, 10, 2);
        for (int i = 0; i < costelas; ++i)
            item(1, 2, 10, 3);
        icms(1, 400, 48);
        seleciona({1});
    }

    void imprime()
    {
        // The answer must be waiting before the layout runs, because the layout asks for the
        // printer itself.
        respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        layouts::ImprimeNotaSaidaBrandoa(variavel());
    }

    static void cabecalho(PaginaEsperada& p, bool continuacao)
    {
        p.em(3, 103, "XX", comp12).em(3, 144, "000321", expandido);
        p.em(8, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(8, 56, "5.101");
        // The issue date stands two columns further right on a continuation sheet, 148 instead of
        // 146; the rest of the heading is the same on every sheet.
        p.em(11, 1, "11 - MERCADO CENTRAL").em(11, 104, "11.222.333/0001-81").em(11, continuacao ? 148 : 146, "14/12/2026");
        p.em(13, 1, "RUA A 10").em(13, 80, "CENTRO").em(13, 124, "01001-000").em(13, 146, "15/12/2026");
        p.em(15, 1, "SAO PAULO").em(15, 66, "1133334444").em(15, 97, "SP").em(15, 106, "110042490114");
    }

    static void picanha(PaginaEsperada& p, int l)
    {
        p.em(l, 2, "    101").em(l, 14, "PICANHA BOVINA RESFRIADA - 001").em(l, 70, "A").em(l, 77, "000").em(l, 85, "KG");
        p.em(l, 91, "      10,000").em(l, 106, "    2,0000").em(l, 126, "     20,00").em(l, 140, "12,0");
    }

    static void costela(PaginaEsperada& p, int l)
    {
        p.em(l, 2, "    202").em(l, 14, "COSTELA BOVINA CONGELADA - 001").em(l, 77, "000").em(l, 85, "KG");
        p.em(l, 91, "      10,000").em(l, 106, "    3,0000").em(l, 126, "     30,00").em(l, 140, "12,0");
    }

    static void canhoto(PaginaEsperada& p)
    {
        // Printed on carried and last sheets alike. The 1.500,00 is the note's own total, not the
        // sum of its rows.
        p.em(63, 40, "Cliente: 11 - MERCADO CENTRAL").em(63, 105, "Valor Total: 1.500,00").em(63, 144, "000321", expandido);
    }

    // A carried sheet's lower part: the amount carried on line 36, the starred totals.
    static void transportada(PaginaEsperada& p, const QString& transportar, const QString& folhas)
    {
        // The amount is the running total of all rows so far, including what earlier sheets
        // brought over.
        p.em(36, 28, "A TRANSPORTAR....    " + transportar);
        p.em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        // These are the ten places where `fechamento` prints the tax base, tax and totals; a
        // carried sheet stars them out so that figures appear only on the last one.
        for (int l : {42, 44})
            for (int c : {12, 44, 80, 110, 138})
                p.em(l, c, "******");
        p.em(47, 2, "****************").em(47, 94, "**").em(47, 102, "********").em(47, 128, "********");
        p.em(49, 2, "****************").em(49, 82, "****************").em(49, 120, "***").em(49, 128, "*********");
        p.em(51, 5, "***").em(51, 20, "*****").em(51, 116, "*******").em(51, 142, "*******");
        p.em(59, 2, "Folha " + folhas + " - Continua...");
        canhoto(p);
    }

    // The last sheet's closing block, with the sheet line when there are several.
    static void fechamento(PaginaEsperada& p, const QString& folhas)
    {
        p.em(37, 1, "ICMS CONFORME DECRETO 123");
        // An empty `folhas` means a single sheet, which shows neither the authorisation nor a
        // sheet number.
        if (!folhas.isEmpty())
            p.em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
        p.em(42, 12, "400,00").em(42, 44, "48,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
        p.em(44, 12, "0,00").em(44, 44, "0,00").em(44, 80, "0,00").em(44, 110, "0,00").em(44, 138, "1.500,00");
        p.em(47, 1, "TRANSPORTES RAPIDO LTDA").em(47, 94, "1").em(47, 102, "ABC1234", comp12).em(47, 128, "22.333.444/0001-55");
        p.em(49, 1, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
        p.em(51, 5, "12").em(51, 20, "CAIXAS").em(51, 54, "DUNAVEL").em(51, 116, "310,50").em(51, 142, "300,00");
        p.em(52, 30, "Pedido No. - 5001");
        p.em(54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
        p.em(55, 1, "   5101").em(55, 10, "      400,00").em(55, 23, "VENDA").em(55, 48, "       48,00").em(55, 65, "12,00");
        // On the last sheet the number shares row 55 with the tax summary. Folha 02 / 02 covers
        // columns 2 to 14, over the 5101 on columns 4 to 7 but short of the 400,00 that begins on
        // column 16, so it has to be set after that row.
        if (!folhas.isEmpty())
            p.em(55, 2, "Folha " + folhas);
        p.em(56, 1, "A-02013000");
        canhoto(p);
    }
};

TEST_F(Brandoa, SeventeenRowsFitOneSheet)
{
    // 9 + 8 = 17 rows fill rows 19 to 35, the most that one sheet takes.
    notaBrandoa(9, 8);
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    PaginaEsperada p(66);
    cabecalho(p, false);
    for (int i = 0; i < 9; ++i)
        picanha(p, 19 + i);
    for (int i = 0; i < 8; ++i)
        costela(p, 28 + i);
    fechamento(p, {});
    confere(jobs[0]->job.pages[0], p);
    EXPECT_EQ(rows("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "I|2|321");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.pedido WHERE sequencial_pedido = 50 AND data_impressao_nota IS NOT NULL"),
              "1");
}

// 18 rows: 17 on the first sheet, the 18th after the amount brought over.
TEST_F(Brandoa, EighteenRowsCarryTheLastToASecondSheet)
{
    notaBrandoa(9, 9);
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    PaginaEsperada primeira(66), segunda(66);
    cabecalho(primeira, false);
    for (int i = 0; i < 9; ++i)
        picanha(primeira, 19 + i);
    for (int i = 0; i < 8; ++i)
        costela(primeira, 28 + i);
    // 9 x 20,00 + 8 x 30,00 = 420,00.
    transportada(primeira, "420,00", "01 / 02");
    cabecalho(segunda, true);
    // The amount brought over takes up row 19, so the items start on row 20 and one fewer fits.
    segunda.em(19, 10, "DE TRANSPORTE .....  420,00");
    costela(segunda, 20);
    fechamento(segunda, "02 / 02");
    confere(jobs[0]->job.pages[0], primeira);
    confere(jobs[0]->job.pages[1], segunda);
}

// 34 rows: the second sheet holds 16 after the amount brought over, so a third follows,
// and every sheet line counts three sheets.
TEST_F(Brandoa, ThirtyFourRowsTakeThreeSheetsAndSaySo)
{
    // Counting 17 rows to a sheet would give two sheets for 34. The line brought over cuts the
    // second to 16, so 17 + 16 + 1 needs a third, and the total of 03 must already be known when
    // the first sheet is printed.
    notaBrandoa(17, 17);
    imprime();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 3u);
    PaginaEsperada primeira(66), segunda(66), terceira(66);
    cabecalho(primeira, false);
    for (int i = 0; i < 17; ++i)
        picanha(primeira, 19 + i);
    transportada(primeira, "340,00", "01 / 03");
    cabecalho(segunda, true);
    segunda.em(19, 10, "DE TRANSPORTE .....  340,00");
    for (int i = 0; i < 16; ++i)
        costela(segunda, 20 + i);
    // 340,00 brought over plus 16 x 30,00 = 820,00.
    transportada(segunda, "820,00", "02 / 03");
    cabecalho(terceira, true);
    terceira.em(19, 10, "DE TRANSPORTE .....  820,00");
    costela(terceira, 20);
    fechamento(terceira, "03 / 03");
    confere(jobs[0]->job.pages[0], primeira);
    confere(jobs[0]->job.pages[1], segunda);
    confere(jobs[0]->job.pages[2], terceira);
}

TEST_F(Brandoa, AForeignCustomerGetsTheContractAndTheOrderNoteInsteadOfTheSummary)
{
    notaBrandoa(1, 0);
    sql("UPDATE talvo_fin.cliente SET uf = 'EX', tipo_pessoa = 'E'");
    sql("INSERT INTO talvo_pcp.contrato_pedido (sequencial_pedido, numero_contrato) VALUES (50, 'EXP-2026/17')");
    // The note has 79 + 79 + 3 characters, so it fills two rows of 79 and leaves CCC for a third.
    sql(QStringLiteral("UPDATE talvo_ven.pedido SET observacao_nota = '%1' WHERE sequencial_pedido = 50")
            .arg(QString(79, u'A') + QString(79, u'B') + QStringLiteral("CCC")));
    // The product total now equals the ICMS base of 400, and row 37, which holds the ICMS text in
    // the other tests, is expected to be blank.
    sql("UPDATE talvo_mat.nota_saida SET total_produtos = 400 WHERE sequencial_nota_saida = 1");
    imprime();
    // Both indexes count from 0: `linhas[10].mid(103, 18)` is row 11 from column 104.
    const QStringList linhas = pageLines(trabalhos().at(0)->job.pages[0]);
    EXPECT_EQ(linhas[10].mid(103, 18), "00.000.000/0000-00");
    // Reading from column 97, where the state normally stands, shows that ISENTO is the only text
    // left and EX is not printed.
    EXPECT_EQ(linhas[14].mid(96).trimmed(), "ISENTO");
    EXPECT_EQ(linhas[36].trimmed(), "");
    EXPECT_EQ(linhas[51].mid(59), "EXP-2026/17");
    EXPECT_EQ(linhas[53], QString(79, u'A'));
    EXPECT_EQ(linhas[54], QString(79, u'B'));
    EXPECT_EQ(linhas[55], "CCC");
    // The order note occupies rows 54 to 56, so the classification is found on row 59 instead of
    // row 56.
    EXPECT_EQ(linhas[58].left(11), "A-02013000");
}

TEST_F(Brandoa, ACancelledPrinterDialogPrintsAndWritesNothing)
{
    notaBrandoa(1, 0);
    // An empty answer stands for the cancelled dialog. `imprime` is not used here because it would
    // supply a printer choice.
    respostas.answerPrint(std::nullopt);
    layouts::ImprimeNotaSaidaBrandoa(variavel());
    EXPECT_TRUE(sink.deliveries.empty());
    // The note keeps status G, where a printed one would read I.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

} // namespace
} // namespace talvo::test
