// The Monteiva stand-alone invoice form against golden pages written from its rows and
// columns, the single-page limit, the hand-over to the Morvale and Casteno forms and the
// block that marks invoices printed.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_ImpressaoNotaAvulsaDunavel.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

const QString kLonga = QString(50, u'A') + QString(50, u'B') + QString(50, u'C') + QString(20, u'D');

class Monteiva : public NotaAvulsaPlanta {
protected:
    void imprime(TRDprint& rd) { layouts::ImprimeNotaAvulsaMonteiva(nullptr, &rd); }
};

// Three rows of words put the titles on rows 27 to 31 (the sixth is left out); a
// 170-character description takes four rows; taxation, additional observations,
// legend and stub below. The totals run two columns past column 160: the page widens to 162.
TEST_F(Monteiva, AnInvoicePrintsItsFormAndIsMarkedPrinted)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET valor_total = 777777777777.77, total_produtos = 777777777777.77");
    sql("UPDATE talvo_mat.nota_saida SET frete = 50, placa_veiculo = 'ABC1D23', observacoes_corpo = 'ENTREGA NA DOCA 3', "
        "observacoes_adicionais = '" + QString(70, u'X') + QString(70, u'Y') + QString(60, u'Z') + "' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME RICMS'");
    servico(1, 101, kLonga);
    servico(1, 202, "COSTELA", "0", "041", 3, 5, 7, 40, 0);
    for (int t = 1; t <= 6; ++t)
        titulo(1, t, QStringLiteral("1-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    imprime(rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    const Page& pagina = jobs[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 86);
    EXPECT_EQ(pagina.columns, 162);
    EXPECT_EQ(pagina.lpp, Oito);
    const QString hora = pageLines(pagina).value(20).mid(139, 8);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(hora).hasMatch()) << hora.toStdString();

    PaginaEsperada p(86);
    p.em(4, 98, "007001", comp12).em(6, 98, "XX");
    p.em(12, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(12, 52, "5.101");
    p.em(16, 1, "11 - MERCADO CENTRAL").em(16, 96, "11.222.333/0001-81").em(16, 140, "14/12/2026");
    p.em(19, 1, "RUA A 10").em(19, 83, "CENTRO").em(19, 112, "01001-000").em(19, 140, "15/12/2026");
    p.em(21, 1, "SAO PAULO").em(21, 61, "1133334444").em(21, 89, "SP").em(21, 96, "110042490114").em(21, 140, hora);
    p.em(25, 14, "SETECENTOS E SETENTA E SETE BILHoES SETECENTOS E SETENTA E SETE MILHoES SETECENT");
    p.em(26, 14, "OS E SETENTA E SETE MIL SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTA");
    p.em(27, 14, "VOS");
    const char* valores[] = {"    100,00", "    200,00", "    300,00", "    400,00", "    500,00"};
    for (int t = 0; t < 5; ++t)
        p.em(27 + t, 101, QStringLiteral("1-%1").arg(t + 1)).em(27 + t, 123, QStringLiteral("%1/01/2027").arg(t + 11))
            .em(27 + t, 145, valores[t]);
    p.em(33, 1, "    101").em(33, 11, QString(50, u'A')).em(33, 60, "    002").em(33, 70, "A").em(33, 76, "000");
    p.em(33, 84, "KG").em(33, 97, " 10,50").em(33, 113, "   30,0000").em(33, 135, "    315,00").em(33, 149, "12,0");
    p.em(33, 155, "0,0");
    p.em(34, 11, QString(50, u'B')).em(35, 11, QString(50, u'C')).em(36, 11, QString(20, u'D'));
    p.em(37, 1, "    202").em(37, 11, "COSTELA").em(37, 60, "    000").em(37, 70, "A").em(37, 76, "041").em(37, 84, "0");
    p.em(37, 97, "  5,00").em(37, 113, "    0,0000").em(37, 135, "     40,00").em(37, 149, "0,0").em(37, 155, "0,0");
    p.em(38, 11, "ENTREGA NA DOCA 3").em(39, 11, "ICMS CONFORME RICMS");
    p.em(41, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00");
    p.em(56, 19, "1.000,00").em(56, 50, "120,00").em(56, 85, "0,00").em(56, 115, "0,00").em(56, 145, "777.777.777.777,77");
    p.em(59, 19, "0,00").em(59, 50, "0,00").em(59, 85, "0,00").em(59, 115, "0,00").em(59, 145, "777.777.777.777,77");
    p.em(63, 2, "TRANSPORTES RAPIDO LTDA").em(63, 95, "1").em(63, 100, "ABC1D23", comp12).em(63, 126, "22333444000155");
    p.em(65, 2, "AV B 200").em(65, 90, "CAMPINAS").em(65, 120, "SP").em(65, 126, "123456789");
    p.em(68, 11, "12").em(68, 20, "CAIXAS").em(68, 120, "310,50").em(68, 146, "300,00");
    p.em(71, 2, "MERCADORIA PRODUZIDA POR FRIGORIFICO DUNAVEL SIF 1234");
    p.em(72, 81, "   5101").em(72, 90, "    1.000,00").em(72, 103, "VENDA                 ").em(72, 128, "      120,00")
        .em(72, 145, "12,00");
    p.em(73, 2, QString(70, u'X')).em(74, 2, QString(70, u'Y'));
    p.em(77, 84, "A-02013000");
    p.em(86, 36, "Cliente: 11 - MERCADO CENTRAL").em(86, 104, "Valor Total: 777.777.777.777,77");
    confere(pagina, p);

    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"),
              "7001-1;7001-2;7001-3;7001-4;7001-5;7001-6");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "7001");
}

// 20 body lines print; a 21st (here the CIF freight line) stops the run with nothing marked.
TEST_F(Monteiva, TheBodyHoldsTwentyLines)
{
    struct Caso {
        int itens;
        double frete;
        bool imprime;
    };
    for (const Caso c : {Caso{20, 0, true}, Caso{19, 50, true}, Caso{20, 50, false}}) {
        SCOPED_TRACE(c.itens * 100 + int(c.frete));
        sql("DELETE FROM talvo_mat.item_nota_servico");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2)");
        sink.deliveries.clear();
        avulsa(1, 7001);
        avulsa(2, 7002);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = %1 WHERE sequencial_nota_saida = 1").arg(c.frete));
        for (int i = 0; i < c.itens; ++i)
            servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
        servico(2, 101, "PICANHA");
        seleciona({1, 2});
        ui::testing::ScriptedAnswerer respostas;
        TRDprint rd;
        if (c.imprime) {
            imprime(rd);
            ASSERT_EQ(trabalhos().size(), 1u);
            ASSERT_EQ(trabalhos()[0]->job.pages.size(), 2u);
            const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
            EXPECT_EQ(linhas[32 + c.itens - 1].mid(10, 10), QStringLiteral("PICANHA %1").arg(c.itens - 1));
            EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
                      "I;I");
            continue;
        }
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(imprime(rd), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
        EXPECT_TRUE(trabalhos().empty());
        EXPECT_FALSE(rd.jobOpen());
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
                  "G;G");
    }
}

// The after-print block: an invoice already printed changes nothing; the company's
// counter goes up to the invoice's number, never down.
TEST_F(Monteiva, TheCounterOnlyGoesUpAndAPrintedInvoiceStaysAsItIs)
{
    struct Caso {
        int numero;
        const char* situacao;
        const char* titulo;
        const char* contador;
    };
    for (const Caso c : {Caso{4000, "G", "4000-1", "4711"}, Caso{5000, "G", "5000-1", "5000"},
                         Caso{6000, "I", "1-1", "4711"}}) {
        SCOPED_TRACE(c.numero);
        sql("DELETE FROM talvo_fin.relacionamento_titulo_receber");
        sql("DELETE FROM talvo_fin.titulo_receber");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = 4711 WHERE codigo_empresa = 1");
        avulsa(1, c.numero, 1, 1500, c.situacao);
        titulo(1, 1, "1-1", "2027-01-10", 1500);
        seleciona({1});
        TRDprint rd;
        imprime(rd);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), c.titulo);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), c.contador);
    }
}

// Only stand-alone invoices of key 0 print; a cancelled set-up writes nothing.
TEST_F(Monteiva, OnlySelectedStandAloneInvoicesPrintAndACancelledSetupWritesNothing)
{
    avulsa(1, 7001);
    avulsa(2, 7002);
    nota(3, 7003); // not stand-alone
    seleciona({1, 3});
    sink.onSetup = [](TRDprint&) { return false; };
    TRDprint rd;
    EXPECT_THROW(imprime(rd), ui::SilentAbort);
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2, 3) ORDER BY sequencial_nota_saida"), "G;G;G");
    sink.onSetup = nullptr;
    imprime(rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0]).value(3).mid(97, 6), "007001");
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2, 3) ORDER BY sequencial_nota_saida"), "I;G;G");
}

// A selection whose greatest company is 4 goes whole to the Morvale form (company 1's
// invoice too) and the call ends silently; 5 goes to Casteno.
TEST_F(Monteiva, CompaniesFourAndFiveGoToTheirPlantsForms)
{
    avulsa(1, 7001, 1);
    avulsa(2, 8001, 4);
    avulsa(3, 9001, 5);
    struct Caso {
        std::initializer_list<int> notas;
        int paginas;
        int linha, coluna;
    };
    for (const Caso c : {Caso{{1, 2}, 2, 3, 120}, Caso{{1, 3}, 2, 2, 120}}) {
        sink.deliveries.clear();
        seleciona(c.notas);
        TRDprint rd;
        EXPECT_THROW(imprime(rd), ui::SilentAbort);
        ASSERT_EQ(trabalhos().size(), 1u);
        const auto& paginas = trabalhos()[0]->job.pages;
        ASSERT_EQ(int(paginas.size()), c.paginas);
        EXPECT_EQ(paginas[0].lines, 96);
        EXPECT_EQ(paginas[0].columns, 150);
        QStringList numeros;
        for (const Page& p : paginas)
            numeros << pageLines(p).value(c.linha - 1).mid(c.coluna - 1, 6);
        numeros.sort();
        EXPECT_EQ(numeros.join(u','), c.linha == 3 ? "007001,008001" : "007001,009001");
    }
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 4"), "8001");
}

// The produced-by line by company (none for 15, none without an SIF), and a foreign
// client's placeholders whatever is stored.
TEST_F(Monteiva, TheProducedByLineAndAForeignClient)
{
    struct Caso {
        int empresa;
        const char* sif;
        const char* linha;
    };
    for (const Caso c : {Caso{2, "55", "MERCADORIA PRODUZIDA POR FRIGORIFICO GRAVELO S/A SIF 55"},
                         Caso{6, "66", "MERCADORIA PRODUZIDA POR IND. COM. ALIM. VALMIRA LTDA SIF 66"},
                         Caso{15, "15", ""}, Caso{1, "NULL", ""}}) {
        SCOPED_TRACE(c.empresa);
        sql(QStringLiteral("DELETE FROM talvo_fis.empresa WHERE codigo_empresa = %1 AND codigo_empresa <> 1").arg(c.empresa));
        if (c.empresa != 1)
            sql(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, id_pais, ativa) "
                               "VALUES (%1, 'PLANTA', 1058, 1)")
                    .arg(c.empresa));
        sql(QStringLiteral("UPDATE talvo_fis.empresa SET sif = %1 WHERE codigo_empresa = %2").arg(c.sif).arg(c.empresa));
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql("UPDATE talvo_fin.cliente SET tipo_pessoa = 'E'");
        sink.deliveries.clear();
        avulsa(1, 7001, c.empresa);
        seleciona({1});
        TRDprint rd;
        imprime(rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
        EXPECT_EQ(linhas.value(70).trimmed(), QString::fromLatin1(c.linha));
        EXPECT_EQ(linhas.value(15).mid(95, 18), "00.000.000/0000-00");
        EXPECT_EQ(linhas.value(20).mid(95, 7), "ISENTO ");
    }
}

// The Morvale and Casteno forms, from their own exports: two titles a row (Morvale's fifth
// alone in the right half of row 19, Casteno's dropped), the box of the produced-by line
// and additional observations beside the taxation lines, the stub with the number and
// Morvale's second part.
TEST_F(Monteiva, TheMorvaleAndCastenoFormsPrintTheirCells)
{
    sql("UPDATE talvo_fis.empresa SET sif = 77 WHERE codigo_empresa IN (4, 5)");
    for (const bool morvale : {true, false}) {
        SCOPED_TRACE(morvale ? "Morvale" : "Casteno");
        sql("DELETE FROM talvo_fin.relacionamento_titulo_receber");
        sql("DELETE FROM talvo_fin.titulo_receber");
        sql("DELETE FROM talvo_mat.item_nota_servico");
        sql("DELETE FROM talvo_fis.tributacao_saida");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sink.deliveries.clear();
        avulsa(1, 8001, morvale ? 4 : 5);
        sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '" + QString(48, u'P') + QString(48, u'Q')
            + QString(4, u'R') + "' WHERE sequencial_nota_saida = 1");
        servico(1, 101, "PICANHA BOVINA");
        for (int t = 1; t <= 5; ++t)
            titulo(1, t, QStringLiteral("8-%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
        icms(1, 1000, 120);
        seleciona({1});
        TRDprint rd;
        if (morvale)
            layouts::ImprimeNotaAvulsaMonteivaMorvale(nullptr, &rd);
        else
            layouts::ImprimeNotaAvulsaMonteivaCasteno(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
        const Page& pagina = trabalhos()[0]->job.pages[0];
        EXPECT_EQ(pagina.lines, 96);
        EXPECT_EQ(pagina.columns, 150);
        EXPECT_EQ(pagina.lpp, Oito);
        const QString hora = pageLines(pagina).value(14).mid(122, 8);
        const QString produzido = morvale ? "MERCADORIA PRODUZIDA POR MORVALE SIF 77" : "MERCADORIA PRODUZIDA POR CASTENO SIF 77";
        PaginaEsperada p(96);
        if (morvale) {
            p.em(3, 87, "XX").em(3, 120, "008001", comp12).em(8, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(8, 48, "5.101");
            p.em(11, 5, "11 - MERCADO CENTRAL").em(11, 92, "11.222.333/0001-81").em(11, 123, "14/12/2026");
            p.em(13, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 104, "01001-000").em(13, 123, "15/12/2026");
            p.em(15, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 83, "SP").em(15, 92, "110042490114").em(15, 123, hora);
        } else {
            p.em(2, 85, "XX").em(2, 120, "008001", comp12).em(7, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(7, 47, "5.101");
            p.em(10, 5, "11 - MERCADO CENTRAL").em(11, 88, "11.222.333/0001-81").em(11, 123, "14/12/2026");
            p.em(12, 5, "RUA A 10").em(13, 81, "CENTRO").em(13, 103, "01001-000").em(13, 123, "15/12/2026");
            p.em(14, 5, "SAO PAULO").em(15, 61, "1133334444").em(15, 81, "SP").em(15, 92, "110042490114").em(15, 123, hora);
        }
        p.em(17, 12, "8-1").em(17, 38, "11/01/2027").em(17, 57, "    100,00");
        p.em(17, 79, "8-2").em(17, 104, "12/01/2027").em(17, 123, "    200,00");
        p.em(18, 12, "8-3").em(18, 38, "13/01/2027").em(18, 57, "    300,00");
        p.em(18, 79, "8-4").em(18, 104, "14/01/2027").em(18, 123, "    400,00");
        if (morvale) {
            p.em(19, 79, "8-5").em(19, 104, "15/01/2027").em(19, 123, "    500,00");
            p.em(22, 6, "    101").em(22, 16, "PICANHA BOVINA").em(22, 68, "    002").em(22, 78, "000").em(22, 82, "KG");
            p.em(22, 91, " 10,50").em(22, 104, "     30,0000").em(22, 122, "    315,00").em(22, 134, "12,0");
            p.em(43, 21, "1.000,00").em(43, 46, "120,00").em(43, 75, "0,00").em(43, 101, "0,00").em(43, 126, "1.500,00");
            p.em(45, 21, "0,00").em(45, 46, "0,00").em(45, 75, "0,00").em(45, 101, "0,00").em(45, 126, "1.500,00");
            p.em(48, 5, "TRANSPORTES RAPIDO LTDA").em(48, 89, "1").em(48, 120, "22333444000155");
            p.em(50, 5, "AV B 200").em(50, 74, "CAMPINAS").em(50, 102, "SP").em(50, 120, "123456789");
            p.em(52, 11, "12").em(52, 32, "CAIXAS").em(52, 100, "310,50").em(52, 120, "300,00");
            p.em(55, 5, produzido).em(56, 5, QString(48, u'P')).em(57, 5, QString(48, u'Q')).em(58, 5, "RRRR");
        } else {
            p.em(21, 6, "    101").em(21, 16, "PICANHA BOVINA").em(21, 72, "    002").em(21, 83, "000").em(21, 87, "KG");
            p.em(21, 91, " 10,50").em(21, 100, "     30,0000").em(21, 118, "    315,00").em(21, 133, "12,0");
            p.em(39, 21, "1.000,00").em(39, 46, "120,00").em(39, 75, "0,00").em(39, 101, "0,00").em(39, 126, "1.500,00");
            p.em(41, 21, "0,00").em(41, 46, "0,00").em(41, 75, "0,00").em(41, 101, "0,00").em(41, 126, "1.500,00");
            p.em(44, 5, "TRANSPORTES RAPIDO LTDA").em(45, 89, "1").em(45, 120, "22333444000155");
            p.em(46, 5, "AV B 200").em(47, 74, "CAMPINAS").em(47, 102, "SP").em(47, 120, "123456789");
            p.em(48, 11, "12").em(48, 32, "CAIXAS").em(49, 100, "310,50").em(49, 120, "300,00");
            p.em(51, 5, produzido).em(52, 5, QString(48, u'P')).em(53, 5, QString(48, u'Q')).em(54, 5, "RRRR");
        }
        const int tributacao = morvale ? 55 : 52, legenda = morvale ? 62 : 59, canhoto = morvale ? 66 : 64;
        p.em(tributacao, 54, "   5101").em(tributacao, 63, "    1.000,00").em(tributacao, 76, "VENDA                 ");
        p.em(tributacao, 95, "      120,00").em(tributacao, 111, "12,00");
        p.em(legenda, 54, "A-02013000");
        p.em(canhoto, 20, "14/12/2026").em(canhoto, 36, "Cliente: 11 - MERCADO CENTRAL");
        p.em(canhoto, 90, "Valor Total: 1.500,00").em(canhoto, 118, "008001", comp12);
        if (morvale) {
            p.em(70, 11, "11 - MERCADO CENTRAL").em(70, 75, "008001").em(70, 114, "14/12/2026");
            p.em(72, 9, "    101").em(72, 17, "PICANHA BOVINA").em(72, 101, " 10,50").em(72, 108, "     30,0000");
            p.em(72, 122, "    315,00");
        }
        confere(pagina, p);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    }
}

// The Dunavel form: titles along row 18 wrapping before column 146, whole descriptions,
// the body observation in two pieces of 150, FOB freight in the totals, no carrier.
TEST_F(Monteiva, TheDunavelFormPrintsItsCells)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET tipo_frete = 'F', frete = 50, sequencial_transportadora = NULL, "
        "observacoes_corpo = '" + QString(150, u'O') + QString(150, u'P') + QString(20, u'Q') + "' WHERE sequencial_nota_saida = 1");
    servico(1, 101, "PICANHA BOVINA");
    for (int t = 1; t <= 5; ++t)
        titulo(1, t, QStringLiteral("7001-0%1").arg(t), QStringLiteral("2027-01-%1").arg(t + 10), 100 * t);
    icms(1, 1000, 120);
    seleciona({1});
    TRDprint rd;
    layouts::ImprimeNotaAvulsaDunavel(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    const Page& pagina = trabalhos()[0]->job.pages[0];
    EXPECT_EQ(pagina.lines, 66);
    EXPECT_EQ(pagina.columns, 160);
    EXPECT_EQ(pagina.lpp, Seis);
    EXPECT_TRUE(rd.UsaGerenciadorImpr);
    PaginaEsperada p(66);
    p.em(4, 96, "XX").em(4, 128, "007001", comp12).em(9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 52, "5.101");
    p.em(12, 1, "11 - MERCADO CENTRAL").em(12, 96, "11.222.333/0001-81").em(12, 138, "14/12/2026");
    p.em(14, 1, "RUA A 10").em(14, 83, "CENTRO").em(14, 111, "01001-000").em(14, 138, "15/12/2026");
    p.em(16, 1, "SAO PAULO").em(16, 68, "1133334444").em(16, 89, "SP").em(16, 96, "110042490114");
    p.em(18, 1, "7001-01  11/01/2027  100,00").em(18, 38, "7001-02  12/01/2027  200,00");
    p.em(18, 75, "7001-03  13/01/2027  300,00").em(18, 112, "7001-04  14/01/2027  400,00");
    p.em(19, 1, "7001-05  15/01/2027  500,00");
    p.em(22, 1, "  101").em(22, 9, "PICANHA BOVINA").em(22, 76, "A").em(22, 84, "000").em(22, 93, "KG");
    p.em(22, 97, " 10,50").em(22, 108, "   30,0000").em(22, 127, "    315,00").em(22, 145, "12,0");
    p.em(23, 9, QString(150, u'O')).em(24, 9, QString(150, u'P'));
    p.em(41, 19, "1.000,00").em(41, 50, "120,00").em(41, 85, "0,00").em(41, 115, "0,00").em(41, 140, "1.500,00");
    p.em(43, 19, "50,00").em(43, 50, "0,00").em(43, 85, "0,00").em(43, 115, "0,00").em(43, 140, "1.500,00");
    p.em(46, 2, "O PROPRIO").em(46, 73, "2");
    p.em(50, 11, "12").em(50, 20, "CAIXAS").em(50, 105, "310,500").em(50, 138, "300,000");
    confere(pagina, p);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// Dunavel's body holds 13 lines: 12 items and the CIF line (on row 34, no blank row) print.
TEST_F(Monteiva, TheDunavelBodyHoldsThirteenLines)
{
    struct Caso {
        int itens;
        double frete;
        bool imprime;
    };
    for (const Caso c : {Caso{13, 0, true}, Caso{14, 0, false}, Caso{12, 50, true}, Caso{13, 50, false}}) {
        SCOPED_TRACE(c.itens * 100 + int(c.frete));
        sql("DELETE FROM talvo_mat.item_nota_servico");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sink.deliveries.clear();
        avulsa(1, 7001);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = %1 WHERE sequencial_nota_saida = 1").arg(c.frete));
        for (int i = 0; i < c.itens; ++i)
            servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
        seleciona({1});
        ui::testing::ScriptedAnswerer respostas;
        TRDprint rd;
        if (c.imprime) {
            layouts::ImprimeNotaAvulsaDunavel(nullptr, &rd);
            ASSERT_EQ(trabalhos().size(), 1u);
            const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
            EXPECT_EQ(linhas.value(21 + c.itens - 1).mid(8, 10), QStringLiteral("PICANHA %1").arg(c.itens - 1));
            if (c.frete > 0)
                EXPECT_EQ(linhas.value(33).mid(10, 24), "VENDA SOB. CLAUSULA CIF.");
            EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
            continue;
        }
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(layouts::ImprimeNotaAvulsaDunavel(nullptr, &rd), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "A nota possui mais itens que o permitido!");
        EXPECT_TRUE(trabalhos().empty());
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G");
    }
}

} // namespace
} // namespace talvo::test
