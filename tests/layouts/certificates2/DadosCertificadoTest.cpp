// The several-consignees check and the Ormelo data block on the host's window, and the
// once-per-run batch stamping of the orders under key 0.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "frame/U_RotinasBanco.h"
#include "layouts/certificates2/DadosCertificado.h"
#include "layouts/certificates2/QuadroCertificado.h"

namespace talvo::test {
namespace {

using namespace talvo::layouts::certificados2;
using textprint::comp17;

// One window state with the item rows to go with it. The two lists run in parallel: row i takes
// entry i of both and the loop counts by consignatarios, so they must be equally long.
struct CasoDiversos {
    const char* nome;
    bool metodoC;
    int selecao;
    QString consignatarioAnterior, destinoAnterior; // the host's (or, under METODO_C, the initial pair)
    QStringList consignatarios, destinos;           // the item rows
    bool diversos;
};

// From a pair of rows that counts as several, the cases change one condition at a time. Consignee
// and destination must both differ, the texts are compared exactly (another case or a trailing
// blank is a difference), and without METODO_C fewer than two selected orders give false.
TEST_F(CertificadoJanela, VerificaDiversosCertificado)
{
    const QString c = QStringLiteral("MERCADO CENTRAL LTDA"), d = QStringLiteral("SAO PAULO - SP");
    const CasoDiversos casos[] = {
        {"both differ, two orders", false, 2, c, d, {c, "ATACADO NORTE SA"}, {d, "MANAUS - AM"}, true},
        {"both differ, METODO_C", true, 2, c, d, {c, "ATACADO NORTE SA"}, {d, "MANAUS - AM"}, true},
        {"selection of one", false, 1, c, d, {c, "ATACADO NORTE SA"}, {d, "MANAUS - AM"}, false},
        {"selection of none", false, 0, c, d, {c, "ATACADO NORTE SA"}, {d, "MANAUS - AM"}, false},
        {"only the consignee differs", false, 2, c, d, {c, "ATACADO NORTE SA"}, {d, d}, false},
        {"only the destination differs", false, 2, c, d, {c, c}, {d, "MANAUS - AM"}, false},
        {"case differs", false, 2, c, d, {c, "Mercado Central Ltda"}, {d, "Sao Paulo - SP"}, true},
        {"trailing blank", false, 2, c, d, {c, c + u' '}, {d, d + u' '}, true},
        {"one row, METODO_C", true, 2, c, d, {c}, {d}, false},
    };
    // The cases share one window and one database, so the steps before the call must undo what the
    // case before left behind.
    for (const CasoDiversos& caso : casos) {
        SCOPED_TRACE(caso.nome);
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        // SetUp inserts a single configuration row, hence an update without a WHERE clause.
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1'")
                        .arg(caso.metodoC ? QStringLiteral("METODO_C") : QStringLiteral("METODO_A")));
        for (int i = 0; i < caso.consignatarios.size(); ++i) {
            Linha l;
            l.consignatario = caso.consignatarios[i];
            l.destino = caso.destinos[i];
            linha(l);
        }
        // A decision already marked as made is kept by later calls, so both fields have to go or
        // the first case's true would carry over into the next ones.
        janela.campos.remove(QStringLiteral("DiversosVerificado"));
        janela.campos.remove(QStringLiteral("DiversosConsignatarios"));
        janela.campos[QStringLiteral("QuantidadeSelecao")] = caso.selecao;
        // Under METODO_C the pair goes in as the initial one, and ConsignatarioAnterior is then
        // expected to hold that same initial consignee after the call.
        const char* anterior = caso.metodoC ? "Inicial" : "Anterior";
        janela.campos[QStringLiteral("Consignatario") + QLatin1String(anterior)] = caso.consignatarioAnterior;
        janela.campos[QStringLiteral("Destino") + QLatin1String(anterior)] = caso.destinoAnterior;
        // Reopening makes the dataset read the rows just inserted and start again from the first.
        itens.Close();
        itens.Open();
        // As the layouts call it: after the first row, on the next one (or the last).
        itens.Next();
        VerificaDiversosCertificado(janela);
        EXPECT_EQ(janela.field(QStringLiteral("DiversosConsignatarios")).toBool(), caso.diversos);
        EXPECT_TRUE(janela.field(QStringLiteral("DiversosVerificado")).toBool());
        // For the one-row case value(1, c) falls back to c: there is no second row to move to, so
        // the current consignee stays that of the first.
        EXPECT_EQ(janela.field(QStringLiteral("ConsignatarioAtual")).toString(), caso.consignatarios.value(1, c));
        if (caso.metodoC)
            EXPECT_EQ(janela.field(QStringLiteral("ConsignatarioAnterior")).toString(), caso.consignatarioAnterior);
    }
}

// Later calls follow the rows but keep the decision.
TEST_F(CertificadoJanela, VerificaDiversosChamadasSeguintes)
{
    // Consignee and destination share a letter in each row, so two different rows differ in both
    // at once.
    for (const char* nome : {"A", "B", "C"}) {
        Linha l;
        l.consignatario = QString::fromLatin1(nome);
        l.destino = QString::fromLatin1(nome);
        linha(l);
    }
    janela.campos[QStringLiteral("QuantidadeSelecao")] = 2;
    // The previous pair equals the second row, on which the first call is made: B against B
    // decides false, although row A differs.
    janela.campos[QStringLiteral("ConsignatarioAnterior")] = QStringLiteral("B");
    janela.campos[QStringLiteral("DestinoAnterior")] = QStringLiteral("B");
    itens.Open();
    itens.Next();
    VerificaDiversosCertificado(janela);
    EXPECT_FALSE(janela.field(QStringLiteral("DiversosConsignatarios")).toBool());
    // X differs from row C in both fields, which a new check would report as several with two
    // orders selected. The false expected below therefore shows that the first decision was kept,
    // while the current pair still moves on to C.
    janela.campos[QStringLiteral("ConsignatarioAnterior")] = QStringLiteral("X");
    janela.campos[QStringLiteral("DestinoAnterior")] = QStringLiteral("X");
    itens.Next();
    VerificaDiversosCertificado(janela);
    EXPECT_FALSE(janela.field(QStringLiteral("DiversosConsignatarios")).toBool());
    EXPECT_EQ(janela.field(QStringLiteral("ConsignatarioAtual")).toString(), QStringLiteral("C"));
    EXPECT_EQ(janela.field(QStringLiteral("DestinoAtual")).toString(), QStringLiteral("C"));
}

// Prints the data block by itself, without a layout around it, from one item row and totals set by
// hand.
class DadosOrmelo : public CertificadoJanela {
protected:
    // Opens the datasets itself, so a change to the tables they read has to be made before this
    // call. The whole job runs in here, and the tests only look at the delivered page and at the
    // window fields left behind.
    void prepara(bool metodo, const QString& observacao)
    {
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1'")
                        .arg(metodo ? QStringLiteral("METODO_C") : QStringLiteral("METODO_A")));
        // Four numbers fill the row of SIF cells. The sif query is not opened here, unlike the
        // other three.
        for (int s : {1234, 2345, 3456, 4567})
            db->Execute(QStringLiteral("INSERT INTO talvo.certificado_sif_teste (sif) VALUES (%1)").arg(s));
        Linha l;
        l.descricao = QStringLiteral("CORTE 01");
        l.observacao = observacao;
        linha(l);
        itens.Open();
        empresa.Open();
        verifica.Open();
        janela.campos[QStringLiteral("ColunaBase")] = 10;
        // The run totals and the page totals differ on purpose: the printed figures tell which
        // pair was taken, 1.234,500 and 12,00 under METODO_C, 30,000 and 3,00 otherwise.
        janela.campos[QStringLiteral("TotalQuantidade")] = 12.0;
        janela.campos[QStringLiteral("TotalPeso")] = 1234.5;
        janela.campos[QStringLiteral("TotalQuantidadePagina")] = 3.0;
        janela.campos[QStringLiteral("TotalPesoPagina")] = 30.0;
        janela.campos[QStringLiteral("ConsignatarioAnterior")] = QStringLiteral("MERCADO CENTRAL LTDA");
        janela.campos[QStringLiteral("edObsGeral")] = QStringLiteral("GERAL");
        // The year alone, four characters from column 10 + 150, ends at 163, past the 160 columns
        // that SetUp gives the printer.
        rd1.TamanhoQteColunas = 180; // the block reaches column B+153
        rd1.Abrir();
        ImprimeDadosCertificadoOrmelo(janela);
        rd1.Fechar();
    }
};

TEST_F(DadosOrmelo, MetodoCComQuatroSifEObservacaoDe100)
{
    // The letter changes where the text is expected to break, after 82 characters, so a break one
    // character off would put an A or a B on the wrong row.
    const QString obs = QString(82, u'A') + QString(18, u'B');
    prepara(true, obs);
    // Has to equal the ColunaBase set in prepara, as the expected columns are counted from it.
    const int b = 10;
    PaginaEsperada pg(33);
    pg.em(22, b + 80, QStringLiteral("Totais"), comp17);
    // The weight has three decimals in 15 characters and the quantity two decimals in 12, both
    // padded on the left: 1234.5 becomes six blanks and 1.234,500.
    pg.em(22, b + 88, QStringLiteral("      1.234,500"), comp17);
    pg.em(22, b + 107, QStringLiteral("       12,00"), comp17);
    pg.em(23, b + 25, QStringLiteral("5500 a 5502"), comp17);
    pg.em(23, b + 75, QStringLiteral("A"), comp17);
    pg.em(23, b + 129, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(24, b + 5, QStringLiteral("GERAL"), textprint::expandido);
    pg.em(25, b + 28, QStringLiteral("CAMPO GRANDE - MS"), comp17);
    pg.em(25, b + 92, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(26, b + 27, QStringLiteral("ORMELO"), comp17);
    pg.em(26, b + 96, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    pg.em(27, b + 36, QString(), comp17);
    pg.em(27, b + 93, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(27, b + 52, QStringLiteral("S.I.F."), comp17);
    // The numbers are padded to five characters and follow one another in steps of five columns,
    // from 58 to 73.
    pg.em(27, b + 58, QStringLiteral(" 1234"), comp17);
    pg.em(27, b + 63, QStringLiteral(" 2345"), comp17);
    pg.em(27, b + 68, QStringLiteral(" 3456"), comp17);
    pg.em(27, b + 73, QStringLiteral(" 4567"), comp17);
    pg.em(28, b + 27, QStringLiteral("CAMINHAO"), comp17);
    pg.em(28, b + 88, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(29, b + 74, QString(82, u'A'), comp17);
    pg.em(30, b + 74, QString(18, u'B'), comp17);
    pg.em(29, b + 39, QStringLiteral("14:30:00"), comp17);
    pg.em(30, b + 20, QStringLiteral("778899"), comp17);
    pg.em(31, b + 93, QStringLiteral("03"), comp17);
    pg.em(33, b + 71, QStringLiteral("CAMPO GRANDE - MS"), textprint::normal);
    // Day, month name and year match the emission date 10/03/2025 that linha writes in the row.
    pg.em(33, b + 109, QStringLiteral("10"), textprint::normal);
    pg.em(33, b + 121, QStringLiteral("Março"), textprint::normal);
    pg.em(33, b + 150, QStringLiteral("2025"), textprint::normal);
    ASSERT_EQ(captura.deliveries.size(), 1u);
    confere(captura.deliveries[0].job.pages.at(0), pg);
    EXPECT_EQ(janela.field(QStringLiteral("ColunaBase")).toInt(), 10);
    // Under METODO_C the page weight ends up as the run's: it went in as 30 and comes out as
    // 1234.5.
    EXPECT_DOUBLE_EQ(janela.field(QStringLiteral("TotalPesoPagina")).toDouble(), 1234.5);
}

TEST_F(DadosOrmelo, OutroMetodoComImprimeDadosEObservacaoDe200)
{
    // Must come before prepara, which opens the query that reads this parameter.
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = 1"));
    // With this method the expected page has no cell for the observation, whatever its length.
    prepara(false, QString(200, u'A'));
    const int b = 10;
    PaginaEsperada pg(34);
    pg.em(23, b + 77, QStringLiteral("         30,000"), comp17);
    pg.em(23, b + 97, QStringLiteral("      3,00"), comp17);
    pg.em(23, b + 30, QStringLiteral("5500 a 5502"), comp17);
    pg.em(23, b + 60, QStringLiteral("A"), comp17);
    pg.em(23, b + 113, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(25, b + 15, QStringLiteral("GERAL"), textprint::expandido);
    pg.em(26, b + 37, QStringLiteral("CAMPO GRANDE - MS"), comp17);
    pg.em(26, b + 103, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(27, b + 33, QStringLiteral("SERRA AZUL"), comp17);
    pg.em(27, b + 103, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    // These eleven characters run from b + 47 to b + 57 while the list of numbers starts at b +
    // 52, so the cells overlap and their order here matters.
    pg.em(28, b + 47, QStringLiteral("S.I.F. 1234"), comp17);
    pg.em(28, b + 103, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(28, b + 52, QStringLiteral(" 1234"), comp17);
    pg.em(28, b + 57, QStringLiteral(" 2345"), comp17);
    pg.em(28, b + 62, QStringLiteral(" 3456"), comp17);
    pg.em(28, b + 67, QStringLiteral(" 4567"), comp17);
    pg.em(29, b + 39, QStringLiteral("Rodoviário - CAMINHAO"), comp17);
    pg.em(29, b + 96, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(30, b + 47, QStringLiteral("14:30:00"), comp17);
    pg.em(30, b + 100, QStringLiteral("778899"), comp17);
    pg.em(31, b + 87, QStringLiteral("03"), comp17);
    pg.em(34, b + 94, QStringLiteral("10"), textprint::normal);
    pg.em(34, b + 106, QStringLiteral("Março"), textprint::normal);
    pg.em(34, b + 135, QStringLiteral("2025"), textprint::normal);
    ASSERT_EQ(captura.deliveries.size(), 1u);
    confere(captura.deliveries[0].job.pages.at(0), pg);
    EXPECT_EQ(janela.field(QStringLiteral("ColunaBase")).toInt(), 10);
}

// Once per run: every order under key 0, the company's own SIF only.
TEST_F(CertificadoJanela, CarimboUmaVezPelasOrdensDaChave0)
{
    // The list under key 0 does not belong to the fixture, so orders left there by an earlier test
    // have to be cleared first.
    frame::LimpaClausulaIn(0);
    frame::InsereClausulaIn(0, 500);
    frame::InsereClausulaIn(0, 504);
    // The fixture's default is 1; with 0 the stamps are expected to be of type G.
    janela.campos[QStringLiteral("VuvoduRadioGroup1")] = 0;
    {
        // No item row is added, so the orders can only come from key 0. The inner scope ends the
        // stamping object before the stamps are read back.
        CarimboLotes carimbo(janela, QString());
        carimbo.umaVez();
        carimbo.concluir();
    }
    // Batches 1 and 2 carry the SIF of order 500's company, 3 has SIF 9999, 4 belongs to order
    // 503, which is not in the list, and 5 matches company 2, the company of order 504.
    EXPECT_EQ(carimbos(), (QStringList{"G/777", "G/777", "-", "-", "G/777"}));
}

} // namespace
} // namespace talvo::test
