// The bank-slip layouts against golden pages written from their rows and columns: one
// slip per title on a page of its own, each bank's shift and amount column, Credinosp's
// 32 lines at 8 lpi, the co-operative's lines at 111 columns; the titles numbered from
// the first slip number and marked printed only once the job has gone out.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/bankslip/U_Impressao_Boleto_Ormelo.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Real.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "platform/textprint/SetupDialog.h"
#include "platform/textprint/Destination.h"
#include "tests/support/DestinoImpressao.h"
#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QPushButton>

namespace talvo::test {
namespace {

using namespace textprint;
using Layout = void (*)(void*, void*);

// The values of one slip as the pages show them.
struct Slip {
    // All four are kept as finished page text, so a layout's number and date formatting is checked
    // along with its columns. `contador` is the slip number with its thousands point: 1234 reads
    // 1.234.
    QString numero, vencimento, valor, contador;
    // the interest of a day late as the settlement charges it: 0.04 % of 1,234.50 =
    // 0.4938 and of 12,345,678.90 = 4,938.27156, in cents; 1.23 an amount a day
    QString moraDia;
};
// Kept in title-number order, the order `consulta` sorts by, so index i is both the slip and its
// page. Changing an amount or date here means changing the matching title in `SetUp`.
const Slip kSlips[] = {
    {"300101", "14/01/2027", "1.234,50", "1.234", "R$ 0,49"},
    {"300102", "14/02/2027", "12.345.678,90", "1.235", "R$ 4.938,27"},
    {"300103", "14/03/2027", "50,00", "1.236", "R$ 1,23"},
};

// Holds one print component and one slip query over a small set of titles. Note 1 owns titles 11
// to 13, which go on the slips; title 14 belongs to note 2 and is there to show that a layout
// leaves other notes' titles untouched.
class Boletos : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the calls below already write through its
        // database.
        NotaSaidaFixture::SetUp();
        nota(1, 3001);
        nota(2, 3002);
        titulo(1, 11, QStringLiteral("300101"), QStringLiteral("2027-01-14"), 1234.5);
        titulo(1, 12, QStringLiteral("300102"), QStringLiteral("2027-02-14"), 12345678.9);
        titulo(1, 13, QStringLiteral("300103"), QStringLiteral("2027-03-14"), 50);
        titulo(2, 14, QStringLiteral("300201"), QStringLiteral("2027-01-20"), 80);
        // Puts all four titles into the state that `kIntactos` spells out, so that a later
        // difference can only come from the layout under test.
        sql("UPDATE talvo_fin.titulo_receber SET data_emissao = DATE '2026-12-14', situacao = 'A', "
            "numero_titulo_banco = NULL");
        // The amount is written again as a decimal literal in the SQL, so page two's 12.345.678,90
        // does not hang on how the double above was passed on.
        sql("UPDATE talvo_fin.titulo_receber SET valor = 12345678.9 WHERE sequencial_titulo_receber = 12");
        // Only title 11 gets a discount, which is why just the first Bradesco slip shows R$ 3,50
        // and a discount date.
        sql("UPDATE talvo_fin.titulo_receber SET desconto = 3.5, data_desconto = DATE '2027-01-10' "
            "WHERE sequencial_titulo_receber = 11");
        rd = new TRDprint(&dono);
        // Lines, columns and pitch start at values that `geometria` expects from no layout (66,
        // 136 and 20 cpp against 24 or 32, 82 or 111 and 12 cpp), so a layout that did not set its
        // own would be noticed.
        rd->TamanhoQteLinhas = 66;
        rd->TamanhoQteColunas = 136;
        rd->FonteTamanhoPadrao = S20cpp;
        rd->TamanhoQteLPP = Oito;
    }

    // The print-detail window's slip query over note 1's titles, by title number; the
    // minimum slip value stands above the amount only for the third title, and the
    // additional fee is left out when `semTaxa` so that the third slip fails.
    void consulta(bool semTaxa = false)
    {
        // Only the connection and the text are set here; the query is not opened. Every row
        // carries the same first slip number, 1234, and the layout has to count up from it: 1234,
        // 1235, 1236. The filter on note 1 keeps title 14 out.
        dados.SetDatabase(db.get());
        dados.SQL().setLines({
            QStringLiteral("SELECT t.sequencial_titulo_receber, 1234 numero_primeiro_boleto, t.data_emissao DATA_EMISSAO,"),
            QStringLiteral("       t.numero_titulo NUMERO_TITULO, t.data_vencimento DATA_VENCIMENTO, t.valor VALOR,"),
            QStringLiteral("       t.desconto VALOR_DESCONTO, t.data_desconto DATA_DESCONTO, t.valor VALOR_TITULO,"),
            // the third title's interest is an amount a day, the others' a percentage
            QStringLiteral("       CASE WHEN t.sequencial_titulo_receber = 13 THEN 1.23 ELSE 0.04 END MORA_DIARIA,"),
            QStringLiteral("       CASE WHEN t.sequencial_titulo_receber = 13 THEN 'METODO_A' ELSE 'METODO_C' END CALCULO_MORA,"),
            QStringLiteral("       CASE WHEN t.sequencial_titulo_receber = 13 THEN NULL ELSE 0.02 END MORA,"),
            QStringLiteral("       '99888777000166' CNPJ, 'MERCADO CENTRAL LTDA' RAZAO_SOCIAL,"),
            QStringLiteral("       '11.222.333/0001-81' CNPJ_CLIENTE, 'MERCADO CENTRAL LTDA - 11.222.333/0001-81' NOME_CGC_CLIENTE,"),
            QStringLiteral("       'RUA A 10' ENDERECO, 'CENTRO' BAIRRO, '01001-000' CEP, 'SAO PAULO' CIDADE, 'SP' UF,"),
            QStringLiteral("       t.codigo_cliente CODIGO_CLIENTE, 3 CODIGO_REPRESENTANTE, '1/3' CODIGO_CLIENTE_REPRESENTANTE,"),
            QStringLiteral("       CASE WHEN t.sequencial_titulo_receber = 13 THEN 100 ELSE 0 END VALOR_MINIMO_BOLETO,"),
            semTaxa ? QStringLiteral("       'CARTEIRA' observacao_especie")
                    : QStringLiteral("       2.5 TAXA_ADICIONAL, 'CARTEIRA' observacao_especie"),
            QStringLiteral("  FROM talvo_fin.titulo_receber t"),
            QStringLiteral(" WHERE t.sequencial_nota_saida = 1"),
            QStringLiteral(" order by t.numero_titulo "),
        });
    }

    // The layouts take untyped addresses of the caller's variables, not the objects themselves,
    // hence the two local pointers and the `&` on each. Passing `&dados` directly would compile
    // just as well, since the parameters are `void*`, but would hand over the wrong level of
    // indirection.
    void imprime(Layout layout, bool semTaxa = false)
    {
        consulta(semTaxa);
        db::Query* vDados = &dados;
        TRDprint* vRd = rd;
        layout(&vDados, &vRd);
    }

    // Gives all titles as one string, columns parted by | and rows by ; with an empty number as
    // NULL: a slip numbered 1234 and printed reads 11|1234|I. Sorting by the first column keeps
    // the comparison stable.
    std::string marcas() { return rows("SELECT sequencial_titulo_receber, numero_titulo_banco, situacao "
                                   "FROM talvo_fin.titulo_receber ORDER BY 1").toStdString(); }
    static constexpr const char* kIntactos = "11|NULL|A;12|NULL|A;13|NULL|A;14|NULL|A";

    // Expects exactly one delivery. When the page is missing it records a failure and hands back
    // an empty page, so the caller's comparison still runs without reading past the end.
    const Page& pagina(size_t i)
    {
        // Static because the function returns a reference, which must outlive the call.
        static const Page vazia;
        // The delivery count is tested first, as `deliveries[0]` may only be read once there is
        // one.
        if (sink.deliveries.size() != 1 || sink.deliveries[0].job.pages.size() <= i) {
            ADD_FAILURE() << "no page " << i;
            return vazia;
        }
        return sink.deliveries[0].job.pages[i];
    }

    // The 12 cpp pitch is fixed here because all five layouts share it; lines, columns and line
    // spacing are passed in as they vary from bank to bank.
    static void geometria(const Page& p, int linhas, int colunas, TLPP lpp)
    {
        EXPECT_EQ(p.lines, linhas);
        EXPECT_EQ(p.columns, colunas);
        EXPECT_EQ(p.pitch, S12cpp);
        EXPECT_EQ(p.lpp, lpp);
    }

    // Given to the print component as its owner; no test deletes `rd` itself.
    QObject dono;
    TRDprint* rd = nullptr;
    // As a member of the derived fixture it is destroyed before the base's database, which it
    // points to.
    db::Query dados;
};

TEST_F(Boletos, BancoDoBrasilNumbersEachTitleOnAPageOfItsOwn)
{
    imprime(layouts::ImprimeBoletosNotaSaidaBancoDoBrasil);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    ASSERT_EQ(sink.deliveries[0].job.pages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Slip& s = kSlips[i];
        PaginaEsperada p(24);
        p.em(2, 67, s.vencimento, negrito | comp12);
        p.em(5, 2, "14/12/2026").em(5, 14, s.numero).em(5, 38, "DM").em(5, 47, "N").em(5, 51, "14/12/2026");
        // `ate` takes the column where the text ends, so amounts of different length line up on
        // the right: 1.234,50 has 8 characters and fills columns 73 to 80, 12.345.678,90 has 13
        // and fills 68 to 80.
        p.ate(6, 80, s.valor);
        p.em(8, 2, s.contador);
        p.em(9, 2, "Permanencia por dia: " + s.moraDia);
        p.em(10, 2, "Apos o vencimento pagar somente no Banco do Brasil.");
        p.em(11, 2, "CNPJ cedente : 99888777000166");
        p.em(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
        p.em(15, 6, "MERCADO CENTRAL LTDA - 11.222.333/0001-81");
        p.em(16, 6, "RUA A 10 - CENTRO");
        p.em(17, 6, "01001-000 - SAO PAULO").ate(17, 80, "1/3");
        confere(pagina(i), p);
        geometria(pagina(i), 24, 82, Seis);
    }
    // Three slips take 1234 to 1236 and turn from A to I; title 14, on the other note, keeps its
    // empty number.
    EXPECT_EQ(marcas(), "11|1234|I;12|1235|I;13|1236|I;14|NULL|A");
}

TEST_F(Boletos, BradescoShiftsOneColumnLeftAndShowsTheFeeUnderTheMinimum)
{
    imprime(layouts::ImprimeBoletosNotaSaidaBradesco);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    ASSERT_EQ(sink.deliveries[0].job.pages.size(), 3u);
    const QString descontos[] = {"R$ 3,50", "R$ 0,00", "R$ 0,00"};
    const QString datasDesconto[] = {"10/01/2027", "", ""};
    for (size_t i = 0; i < 3; ++i) {
        const Slip& s = kSlips[i];
        PaginaEsperada p(24);
        p.em(1, 68, s.vencimento, negrito | comp12);
        p.em(2, 1, "SAO PAULO");
        p.em(5, 1, "14/12/2026").em(5, 13, s.numero).em(5, 43, "14/12/2026");
        p.ate(6, 77, s.valor);
        p.em(8, 1, descontos[i]).em(8, 23, datasDesconto[i]).em(8, 35, s.moraDia);
        p.em(10, 1, s.contador);
        p.em(11, 1, "CNPJ cedente: 99888777000166");
        p.em(12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
        // The query gives title 13 a minimum of 100 against a value of 50, so its slip names the
        // fee of 2,50. The other two have a minimum of 0 and show no fee line.
        if (i == 2)
            p.em(13, 1, "Taxa Adicional: 2,50");
        p.em(14, 1, "CARTEIRA");
        p.em(15, 5, "MERCADO CENTRAL LTDA - 11.222.333/0001-81");
        p.em(16, 5, "RUA A 10 - CENTRO");
        p.em(17, 5, "01001-000 - SAO PAULO - SP").ate(17, 77, "1/3");
        confere(pagina(i), p);
        geometria(pagina(i), 24, 82, Seis);
    }
    EXPECT_EQ(marcas(), "11|1234|I;12|1235|I;13|1236|I;14|NULL|A");
}

// The co-operative's observations: three rows joined on the first line; a long text cut
// at 55 and 166 characters on a page widened to 111 columns; none for a title without.
class Cooperativa : public Boletos {
protected:
    // Adds the observations on top of the titles, so the base fixture must have run. The ids run
    // on across both loops (1 to 3 for title 11, 4 to 6 for title 12), and title 13 gets none.
    void SetUp() override
    {
        Boletos::SetUp();
        sql("UPDATE talvo.config_talvo SET codigo_cooperativa = 7");
        int id = 0;
        for (const char* o : {"1", "2", "3"})
            sql(QStringLiteral("INSERT INTO talvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                               "sequencial_titulo_receber, observacao2) VALUES (%1, 11, '%2')")
                    .arg(++id)
                    .arg(QLatin1String(o)));
        for (const QString& o : {QString(60, u'A'), QString(60, u'B'), QString(60, u'C')})
            sql(QStringLiteral("INSERT INTO talvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                               "sequencial_titulo_receber, observacao2) VALUES (%1, 12, '%2')")
                    .arg(++id)
                    .arg(o));
        // Another title's observation stays off these slips.
        sql("INSERT INTO talvo_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, "
            "observacao2) VALUES (99, 14, 'OUTRA')");
    }
    // "Nota Fiscal: " + A*60 + "/" + B*60 + "/" + C*60: 55 characters, then 111.
    static QString longa() { return QStringLiteral("Nota Fiscal: ") + QString(60, u'A') + u'/' + QString(60, u'B') + u'/' + QString(60, u'C'); }
};

TEST_F(Cooperativa, CredinospPrintsThirtyTwoLinesAtEightLpi)
{
    imprime(layouts::ImprimeBoletosNotaSaidaCredinosp);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    ASSERT_EQ(sink.deliveries[0].job.pages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Slip& s = kSlips[i];
        // 32 lines at 8 to the inch make four inches, the same slip height as the other banks' 24
        // lines at 6 to the inch.
        PaginaEsperada p(32);
        p.em(3, 62, s.vencimento, negrito | comp12);
        p.em(7, 1, "14/12/2026").em(7, 13, s.numero).em(7, 44, "14/12/2026", comp17);
        p.ate(9, 69, s.valor);
        p.em(12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", comp12);
        p.em(13, 1, "DE 5% AO MES", comp12);
        if (i == 0)
            p.em(15, 1, "Nota Fiscal: 1/2/3", comp20);
        if (i == 1)
            p.em(15, 1, longa().left(55), comp20).em(16, 1, longa().mid(55, 111), comp20);
        p.em(21, 3, "MERCADO CENTRAL LTDA - 11.222.333/0001-81", comp20);
        p.em(22, 3, "RUA A 10 - CENTRO", comp20);
        p.em(23, 3, "01001-000 - SAO PAULO - SP", comp20);
        confere(pagina(i), p);
        // The width follows from having observations at all, not from their length: title 11's
        // short 1/2/3 widens its page to 111 columns just as title 12's long text does, while
        // title 13 stays at 82.
        geometria(pagina(i), 32, i < 2 ? 111 : 82, Oito);
    }
    // Guards the test data: were the text shorter than 166 characters, the second line would end
    // by itself and the cut would go untested.
    EXPECT_EQ(longa().mid(55, 111).size(), 111);
    EXPECT_EQ(marcas(), "11|1234|I;12|1235|I;13|1236|I;14|NULL|A");
    // `SetUp` had set 136, so 82 shows that the layout writes its width to the caller's component
    // and does not put the old one back.
    EXPECT_EQ(rd->TamanhoQteColunas, 82) << "the slip's width is left on the component";
}

TEST_F(Cooperativa, RealPrintsTheBlockOnlyForAConfiguredCooperative)
{
    // 0 and NULL both count as no co-operative. The observation rows stay in the database for all
    // three passes, so the setting alone decides whether the block appears.
    for (const char* codigo : {"7", "0", "NULL"}) {
        SCOPED_TRACE(codigo);
        sql(QStringLiteral("UPDATE talvo.config_talvo SET codigo_cooperativa = %1").arg(QLatin1String(codigo)));
        // Each pass needs unmarked titles, or the marks checked at its end could be left over from
        // the pass before.
        sql("UPDATE talvo_fin.titulo_receber SET situacao = 'A', numero_titulo_banco = NULL");
        // `pagina` accepts exactly one delivery, so the previous pass's job has to go first.
        sink.deliveries.clear();
        imprime(layouts::ImprimeBoletosNotaSaidaReal);
        ASSERT_EQ(sink.deliveries.size(), 1u);
        ASSERT_EQ(sink.deliveries[0].job.pages.size(), 3u);
        const bool bloco = QLatin1String(codigo) == u"7";
        for (size_t i = 0; i < 3; ++i) {
            const Slip& s = kSlips[i];
            PaginaEsperada p(24);
            p.em(2, 1, "SAO PAULO").em(2, 68, s.vencimento, negrito | comp12);
            p.em(6, 1, "14/12/2026").em(6, 13, s.numero).em(6, 47, "14/12/2026");
            p.ate(7, 77, s.valor);
            p.em(9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%");
            p.em(10, 1, "AO MES");
            if (bloco && i == 0)
                p.em(12, 1, "Nota Fiscal: 1/2/3", comp20);
            if (bloco && i == 1)
                p.em(12, 1, longa().left(55), comp20).em(13, 1, longa().mid(55, 111), comp20);
            p.em(15, 5, "MERCADO CENTRAL LTDA - 11.222.333/0001-81", comp20);
            p.em(16, 5, "RUA A 10 - CENTRO", comp20);
            p.em(17, 5, "01001-000 - SAO PAULO - SP", comp20);
            confere(pagina(i), p);
            geometria(pagina(i), 24, bloco && i < 2 ? 111 : 82, Seis);
        }
        EXPECT_EQ(marcas(), "11|1234|I;12|1235|I;13|1236|I;14|NULL|A");
    }
}

TEST_F(Boletos, OrmeloWritesTheWindowsSetupAndEndsAmountsOnColumn71)
{
    imprime(layouts::ImprimeBoletoOrmelo);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    ASSERT_EQ(sink.deliveries[0].job.pages.size(), 3u);
    // the settlement's day, not the customer's or species' rate (MORA) times the value
    for (size_t i = 0; i < 3; ++i) {
        const Slip& s = kSlips[i];
        PaginaEsperada p(24);
        p.em(2, 2, "SAO PAULO").em(2, 62, s.vencimento);
        p.em(6, 2, "14/12/2026").em(6, 14, s.numero).em(6, 30, "DUPL.").em(6, 39, "N");
        p.ate(7, 71, s.valor);
        // For title 11 the settlement's day is 0,49; the query's MORA of 0.02 times 1,234.50 would
        // give 24,69 instead, so the two sources cannot be mistaken for each other.
        p.em(9, 36, s.moraDia);
        p.em(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO");
        p.em(12, 2, "NAO EFETUAR DEPOSITOS");
        p.em(16, 9, "MERCADO CENTRAL LTDA - 11.222.333/0001-81");
        p.em(17, 9, "RUA A 10 - CENTRO");
        p.em(18, 9, "01001-000 - SAO PAULO");
        confere(pagina(i), p);
        geometria(pagina(i), 24, 82, Seis);
    }
    // Reads the printed page directly, as a check on the column arithmetic behind `ate`. Rows and
    // columns count from 0 here: index 6 is row 7 and index 63 is column 64, and 64 + 8 - 1 = 71.
    // For the longer amount 59 + 13 - 1 gives 71 as well.
    EXPECT_EQ(pageLines(pagina(0))[6].indexOf(u"1.234,50"), 63) << "column 64";
    EXPECT_EQ(pageLines(pagina(1))[6].indexOf(u"12.345.678,90"), 58) << "column 59";
    EXPECT_EQ(marcas(), "11|1234|I;12|1235|I;13|1236|I;14|NULL|A");
}

struct Caso {
    const char* nome;
    Layout layout;
};
// The tests below run through this table, so a layout added here is also held to the rules on
// cancelling, failed output and empty queries. The name serves only to tell the passes apart in a
// failure message.
const Caso kLayouts[] = {
    {"Ormelo", layouts::ImprimeBoletoOrmelo},
    {"BancoDoBrasil", layouts::ImprimeBoletosNotaSaidaBancoDoBrasil},
    {"Bradesco", layouts::ImprimeBoletosNotaSaidaBradesco},
    {"Credinosp", layouts::ImprimeBoletosNotaSaidaCredinosp},
    {"Real", layouts::ImprimeBoletosNotaSaidaReal},
};

TEST_F(Boletos, ACancelledSetupLeavesEveryTitleAsItWas)
{
    // Returning false stands for the user closing the set-up window without confirming. The titles
    // are not reset between layouts, because no pass may change them.
    sink.onSetup = [](TRDprint&) { return false; };
    for (const Caso& c : kLayouts) {
        SCOPED_TRACE(c.nome);
        imprime(c.layout);
        EXPECT_TRUE(sink.deliveries.empty());
        EXPECT_EQ(marcas(), kIntactos);
        EXPECT_FALSE(db->InTransaction());
    }
}

// The slips' numbers are kept only for slips that came out: with no printer the confirmed
// set-up fails and every title stays as it was; printed to a PDF file, the file holds the
// slips and their titles are numbered and printed.
TEST_F(Boletos, TitlesAreNumberedOnlyForSlipsThatComeOut)
{
    const QString pdf = QString::fromStdString(tempDir()) + QStringLiteral("/boletos.pdf");
    for (const Caso& c : kLayouts) {
        for (const bool arquivo : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (arquivo ? ", a PDF file" : ", no printer"));
            // Without this the file from an earlier layout would satisfy the existence check
            // below.
            QFile::remove(pdf);
            sql("UPDATE talvo_fin.titulo_receber SET situacao = 'A', numero_titulo_banco = NULL");
            DestinoImpressao destino;
            if (arquivo)
                destino.arquivo(pdf);
            else
                destino.semImpressora();
            // Has to be arranged before printing starts, since the modal window holds up the call
            // to `imprime` until something presses its button.
            respostas.driveModal<TRDprintSetup>(
                [](TRDprintSetup& setup) { setup.findChild<QPushButton*>(QStringLiteral("B_OK"))->click(); });
            QString erro;
            try {
                imprime(c.layout);
            } catch (const PrintError& e) {
                erro = e.message();
            }
            // An empty message means no error was thrown, which must be so exactly when the output
            // went to the file.
            EXPECT_EQ(erro.isEmpty(), arquivo) << erro.toStdString();
            EXPECT_EQ(QFile::exists(pdf), arquivo);
            // The same component serves all ten passes, so a job left open by one would carry over
            // into the next.
            EXPECT_FALSE(rd->jobOpen());
            EXPECT_FALSE(db->InTransaction());
            if (arquivo)
                EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE situacao = 'I' "
                               "AND numero_titulo_banco IS NOT NULL").toStdString(), "3");
            else
                EXPECT_EQ(marcas(), kIntactos);
        }
    }
}

TEST_F(Boletos, AnEmptyQueryOpensAndClosesAnEmptyJob)
{
    sql("DELETE FROM talvo_fin.relacionamento_titulo_receber");
    // With all titles moved to note 2, the query on note 1 returns no row.
    sql("UPDATE talvo_fin.titulo_receber SET sequencial_nota_saida = 2");
    for (const Caso& c : kLayouts) {
        SCOPED_TRACE(c.nome);
        sink.deliveries.clear();
        // The counter runs on over all layouts, so each one is measured against its value just
        // before the call.
        const int setups = sink.setupCount;
        imprime(c.layout);
        EXPECT_EQ(sink.setupCount, setups + 1);
        ASSERT_EQ(sink.deliveries.size(), 1u);
        // Even without a slip the job carries a first page, and that page must be blank.
        EXPECT_FALSE(sink.deliveries[0].job.pages.at(0).hasCells());
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE situacao = 'I'"), "0");
}

// The third slip fails (its fee column is missing): the two titles numbered before it
// are rolled back and nothing is printed.
TEST_F(Boletos, AFailureHalfwayNumbersNoTitleAndPrintsNoSlip)
{
    // Bradesco reads the fee only for a slip under its minimum, so the missing column first
    // matters at title 13, after 1234 and 1235 have been given out.
    EXPECT_ANY_THROW(imprime(layouts::ImprimeBoletosNotaSaidaBradesco, true));
    EXPECT_TRUE(sink.deliveries.empty());
    // No set-up was asked for, which shows that the slips are all built before the window opens.
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_EQ(marcas(), kIntactos);
    EXPECT_FALSE(db->InTransaction());
}

} // namespace
} // namespace talvo::test
