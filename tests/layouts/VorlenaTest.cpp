// The Vorlena forms against golden pages written from their rows and columns: one job for
// the selection, a page per invoice, every invoice updated.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_NotaSaidaVorlena.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class Vorlena : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        db->connection().session().fixedNow = QDateTime(QDate(2026, 12, 15), QTime(8, 30, 12));
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'");
    }

    void notaVorlena(int seq, int numero, int itens = 2)
    {
        nota(seq, numero);
        for (int i = 0; i < itens; ++i)
            item(seq, 1 + i % 2, i % 2 ? 50 : 100, 10);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = 45.5, observacoes = 'CARGA PALETIZADA', "
                           "observacoes_corpo = 'ENTREGAR' || CHR(13) || CHR(10) || 'PELA MANHA' "
                           "WHERE sequencial_nota_saida = %1")
                .arg(seq));
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 750);
        titulo(seq, seq * 10 + 2, QStringLiteral("5001-2"), QStringLiteral("2027-02-14"), 750);
        icms(seq, 1500, 180);
    }

    void imprimeVorlena()
    {
        respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        layouts::ImprimeNotaSaidaVorlena(variavel());
    }

    static void itens(PaginaEsperada& p, int linha, TFonte e, bool norte)
    {
        const int cst = norte ? 50 : 51, qtd = norte ? 56 : 57, peso = norte ? 64 : 65;
        p.em(linha, 1, "  101", e).em(linha, 7, "PICANHA BOVINA RESFRIADA", e).em(linha, cst, "000", e);
        p.em(linha, qtd, "    001", e).em(linha, peso, "100,00", e).em(linha, 72, "   10,00", e);
        p.em(linha, 83, "  1.000,00", e).em(linha, 94, "12", e);
        p.em(linha + 1, 1, "  202", e).em(linha + 1, 7, "COSTELA BOVINA CONGELADA", e).em(linha + 1, cst, "000", e);
        p.em(linha + 1, qtd, "    001", e).em(linha + 1, peso, " 50,00", e).em(linha + 1, 72, "   10,00", e);
        p.em(linha + 1, 83, "    500,00", e).em(linha + 1, 94, "12", e);
    }

    static PaginaEsperada paginaVorlena(const QString& numero)
    {
        PaginaEsperada p(66);
        p.em(3, 60, "XX", normal).em(3, 86, numero, normal);
        p.em(8, 2, "5101-VENDA DE PRODUCAO DO ESTA", normal).em(8, 30, "5101", normal);
        p.em(11, 2, "MERCADO CENTRAL", normal).em(11, 62, "11.222.333/0001-81", normal).em(11, 85, "14/12/2026", normal);
        p.em(13, 2, "RUA A 10", normal).em(13, 53, "CENTRO", normal).em(13, 73, "01001-000", normal);
        p.em(13, 85, "15/12/2026", normal).em(14, 86, "08:30");
        p.em(15, 2, "SAO PAULO", normal).em(15, 38, "1133334444", normal).em(15, 57, "SP", normal);
        p.em(15, 62, "110.042.490.114", normal);
        itens(p, 19, comp12, false);
        p.em(35, 11, "ENTREGAR PELA MANHA");
        p.em(39, 40, "CARGA PALETIZADA");
        p.em(41, 8, "1.500,00", normal).em(41, 24, "180,00", normal).em(41, 50, "0,00", normal);
        p.em(41, 70, "0,00", normal).em(41, 82, "1.500,00", normal);
        p.em(43, 8, "45,50", normal).em(43, 24, "0,00", normal).em(43, 50, "0,00", normal);
        p.em(43, 70, "0,00", normal).em(43, 82, "1.500,00", normal);
        p.em(46, 2, "TRANSPORTES RAPIDO LTDA", normal).em(46, 56, "1", normal).em(46, 59, "ABC1234", normal);
        p.em(46, 75, "22.333.444/0001-55", normal);
        p.em(48, 2, "AV B 200", normal).em(48, 48, "CAMPINAS", normal).em(48, 71, "SP", normal);
        p.em(48, 75, "123456789", normal);
        p.em(50, 10, "12", normal).em(50, 20, "CAIXAS", normal).em(50, 67, "310,500", normal).em(50, 84, "150,000", normal);
        p.em(53, 2, "ICMS CONFORME DECRETO 123", comp17);
        p.em(57, 1, "GADO ABATIDO NO FRIGOIFICO VORLENA LTDA", comp12);
        p.em(58, 1, "CORVELINA/SP - CNPJ 43.210.987/0001-06", comp12);
        p.em(62, 54, "RG:", comp12).em(62, 86, numero, comp12);
        p.em(64, 20, "11 - MERCADO CENTRAL", comp12).em(64, 75, "R$ 1.500,00", comp12);
        return p;
    }
};

TEST_F(Vorlena, OneJobPrintsAPagePerInvoiceAndUpdatesEach)
{
    notaVorlena(1, 0);
    notaVorlena(2, 0);
    seleciona({1, 2});
    imprimeVorlena();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 96);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S12cpp);
    confere(jobs[0]->job.pages[0], paginaVorlena("004712"));
    confere(jobs[0]->job.pages[1], paginaVorlena("004713"));
    EXPECT_EQ(respostas.prints().size(), 1u);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, serie, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|1|4712;2|I|1|4713");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
}

TEST_F(Vorlena, ACancelledPrinterChoicePrintsAndWritesNothing)
{
    notaVorlena(1, 0);
    seleciona({1});
    respostas.answerPrint(std::nullopt);
    layouts::ImprimeNotaSaidaVorlena(variavel());
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

// The body observation follows the item count: fixed rows, or right below the tenth item.
TEST_F(Vorlena, TheBodyObservationRowDependsOnTheItemCount)
{
    const struct {
        int itens, linha;
    } casos[] = {{9, 35}, {10, 29}, {11, 36}, {12, 36}, {13, 37}};
    int seq = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        ++seq;
        sink.deliveries.clear();
        notaVorlena(seq, 0, c.itens);
        seleciona({seq});
        imprimeVorlena();
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
        EXPECT_EQ(linhas[c.linha - 1].mid(10, 19), "ENTREGAR PELA MANHA");
    }
}

// Seven digits: Vorlena shows the last six plainly, the northern form all of them; under
// N1 Vorlena never prints 000000.
TEST_F(Vorlena, LongFormNumbers)
{
    notaVorlena(1, 0);
    seleciona({1});
    janela().controla_formulario = 1;
    janela().numero_nota_inicial = 1234567;
    imprimeVorlena();
    Page pagina = trabalhos()[0]->job.pages[0];
    EXPECT_EQ(pageLines(pagina)[2].mid(85), "234567");
    EXPECT_TRUE(rowRuns(pagina.rows[2]).back().cell->style.empty());
    EXPECT_EQ(janela().numero_nota_inicial, 1234568);

    sink.deliveries.clear();
    janela().numero_nota_inicial = 1234568;
    layouts::ImprimeNotaSaidaVorlenaNorte(variavel());
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[1].mid(85), "1234568");

    sink.deliveries.clear();
    janela().controla_formulario = 0;
    sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 999999");
    imprimeVorlena();
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[2].mid(85), "000001");
    EXPECT_EQ(rows("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "1000001");
}

TEST_F(Vorlena, TheNorthernFormPrintsPlainlyWithTheDueDatesOfACollectionOrder)
{
    notaVorlena(1, 0);
    seleciona({1});
    sql("UPDATE talvo_fin.especie_cobranca SET tipo = 'CO'");
    layouts::ImprimeNotaSaidaVorlenaNorte(variavel());
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 166);
    PaginaEsperada p(66);
    p.em(2, 60, "XX").em(2, 86, "004712").em(7, 2, "VENDA DE PRODUCAO DO ESTABEL").em(7, 30, "5101");
    p.em(10, 2, "MERCADO CENTRAL").em(10, 62, "11.222.333/0001-81").em(10, 86, "14/12/2026");
    p.em(12, 2, "RUA A 10").em(12, 52, "CENTRO").em(12, 73, "01001-000").em(12, 86, "15/12/2026");
    p.em(14, 2, "SAO PAULO").em(14, 37, "1133334444").em(14, 56, "SP").em(14, 62, "110.042.490.114").em(14, 86, "08:30");
    itens(p, 23, {}, true);
    p.em(34, 11, "ENTREGAR PELA MANHA").em(38, 40, "CARGA PALETIZADA");
    p.em(40, 8, "1.500,00").em(40, 24, "180,00").em(40, 50, "0,00").em(40, 70, "0,00").em(40, 82, "1.500,00");
    p.em(42, 8, "45,50").em(42, 24, "0,00").em(42, 50, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
    p.em(45, 2, "TRANSPORTES RAPIDO LTDA").em(45, 55, "1").em(45, 59, "ABC1234").em(45, 75, "22333444000155");
    p.em(47, 2, "AV B 200").em(47, 48, "CAMPINAS").em(47, 70, "SP").em(47, 75, "123456789");
    p.em(49, 10, "12").em(49, 20, "CAIXAS").em(49, 67, "310,500").em(49, 84, "150,000");
    p.em(52, 2, "ICMS CONFORME DECRETO 123", comp17);
    p.em(55, 1, "Venc. 14/01/2027  14/02/2027", comp17);
    p.em(56, 1, "GADO ABATIDO NO FRIGORIFICO VORLENA LTDA").em(57, 1, "CORVELINA/SP - CNPJ 43.210.987/0001-06");
    p.em(61, 54, "RG:").em(61, 86, "004712").em(63, 20, "11 - MERCADO CENTRAL").em(63, 75, "R$ 1.500,00");
    confere(jobs[0]->job.pages[0], p);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
}

TEST_F(Vorlena, CancellingTheNorthernSetupStopsSilently)
{
    notaVorlena(1, 0);
    seleciona({1});
    sink.onSetup = [](TRDprint&) { return false; };
    EXPECT_THROW(layouts::ImprimeNotaSaidaVorlenaNorte(variavel()), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
}

} // namespace
} // namespace talvo::test
