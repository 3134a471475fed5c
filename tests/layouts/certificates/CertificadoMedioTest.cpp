// The Tremora and Ferraldo certificates and the Vorlena transit guide, printed through the
// print-parameter window and compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates/FixtureCertificado.h"
#include "tests/layouts/certificates/PaginaCertificado.h"

#include "platform/db/Query.h"

namespace talvo::test {
namespace {

using textprint::normal;

const QString kRemetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kDestino = QStringLiteral("SAO PAULO - SP");
const textprint::TFonte kSemEstilo{};

QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

class Medios : public Certificados {
protected:
    const textprint::Job& imprimeGuia(layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        j.rgTipoDocumento->SetItemIndex(0);
        EXPECT_FALSE(clica(j.B_Imprime));
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    void confereGuiaPorProduto()
    {
        configura(nullptr, "ex_impressao_guia_transito_vorlena");
        struct Caso {
            const char* razao;
            QString remetente, embarcador;
        } casos[] = {
            {"CORVELINA", QStringLiteral("VORLENA ALIMENTOS SA"), QStringLiteral("FRIGORIFICO VORLENA LTDA")},
            {"Corvelina", QStringLiteral("Corvelina"), QStringLiteral("Corvelina")},
        };
        nota(20, 700, 4, 2, "I", "");
        item(20, "SEBO", QStringLiteral("ACEM SEBOSO"), 1, 10);
        item(20, "BOV", QStringLiteral("PALETA"), 1, 10);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.razao);
            captura.deliveries.clear();
            db->Execute(QStringLiteral("UPDATE talvo_fis.empresa SET razao_social = '%1' WHERE codigo_empresa = 4")
                            .arg(QLatin1String(c.razao)));
            auto j = janela(20, 4);
            const textprint::Job& job = imprimeGuia(*j);
            ASSERT_EQ(job.pages.size(), 1u);
            PaginaCertificado p(44);
            p.em(12, 5, "PALETA").em(12, 76, "         10,000").em(12, 96, "     1,00").em(12, 115, "CAIXA");
            p.em(13, 5, "ACEM SEBOSO").em(13, 76, "         10,000").em(13, 96, "     1,00").em(13, 115, "FARDO");
            p.em(14, 5, QString(126, u'*'));
            // the company's own defaults: series 1, no degrees, three copies
            p.em(27, 18, "700").em(27, 58, "1").em(27, 76, "         20,000").em(27, 96, "     2,00").em(27, 122, "0 GRAUS");
            p.em(29, 28, "RONDONOPOLIS - MT").em(29, 84, c.remetente);
            p.em(31, 28, "CARIMBO OFICIAL").em(31, 84, "ATACADO NORTE SA");
            p.em(32, 35, "S.I.F 4455").em(32, 86, c.embarcador);
            p.em(34, 33, "CAMINHAO").em(34, 84, "MANAUS - AM");
            p.em(35, 35, "14:30:00").em(35, 84, "778899 / S.I.F 4455");
            p.em(37, 74, "03").em(39, 72, "RONDONOPOLIS");
            p.normal(39, 98, diaHoje()).normal(39, 110, mesHoje()).normal(39, 128, anoHoje(true));
            confere(job.pages[0], p);
        }
    }
};

// ---- Tremora ----

void itemTremora(PaginaCertificado& p, int linha, const QString& descricao)
{
    p.em(linha, 6, descricao).em(linha, 70, "         10,000").em(linha, 83, "      1,00").em(linha, 102, "CAIXA");
}

void rodapeTremora(PaginaCertificado& p, bool comMarca)
{
    p.em(24, 22, "500").em(24, 52, "A").em(24, 110, "Temp.: -18 GRAUS");
    p.em(26, 90, kRemetente);
    if (comMarca)
        p.em(27, 35, "SERRA AZUL");
    p.em(27, 90, kConsignatario).em(28, 90, kRemetente);
    p.em(29, 50, "ABC1234").em(29, 90, kDestino);
    p.em(30, 35, "14:30:00").em(30, 90, "778899");
    p.normal(34, 55, "CAMPO GRANDE,").normal(34, 88, diaHoje()).normal(34, 102, mesHoje()).normal(34, 129, anoHoje(false));
}

TEST_F(Medios, TremoraTenItemsWithoutObservationFitOnePageWithoutBrand)
{
    configura("ex_impressao_certificado_sanitario_tremora");
    cortes(10);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    // the certificate default set-up: 44 lines, the form's 142 columns
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 142);
    PaginaCertificado p(44);
    for (int i = 0; i < 10; ++i)
        itemTremora(p, 14 + i, corte(i + 1));
    rodapeTremora(p, false);
    confere(job.pages[0], p);
}

TEST_F(Medios, TremoraObservationThatFindsThePageFullStartsTheNextWithTheBrandOnTheFirst)
{
    configura("ex_impressao_certificado_sanitario_tremora");
    cortes(9);
    auto j = janela();
    j->Memo1->SetText(QString(126, u'A') + QString(74, u'B'));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(44);
    for (int i = 0; i < 9; ++i)
        itemTremora(p1, 14 + i, corte(i + 1));
    p1.normal(23, 6, QString(73, u'*'));
    rodapeTremora(p1, true);
    p1.em(22, 124, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    p2.em(14, 6, QString(126, u'A')).em(15, 6, QString(74, u'B'));
    rodapeTremora(p2, false);
    confere(job.pages[1], p2);
}

TEST_F(Medios, TremoraElevenItemsCarryTheLastOneAndAThirdLineOfOneCharacter)
{
    configura("ex_impressao_certificado_sanitario_tremora");
    cortes(11);
    auto j = janela();
    // 253 characters: the third line holds the last one; the line break prints as blanks
    j->Memo1->SetText(QString(60, u'A') + QStringLiteral("\n") + QString(65, u'A') + QString(126, u'B')
                      + QStringLiteral("C"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(44);
    for (int i = 0; i < 10; ++i)
        itemTremora(p1, 14 + i, corte(i + 1));
    rodapeTremora(p1, true);
    p1.em(23, 124, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    itemTremora(p2, 14, corte(11));
    p2.normal(15, 6, QString(73, u'*'));
    p2.em(16, 6, QString(60, u'A') + QStringLiteral(" ") + QString(65, u'A'));
    p2.em(17, 6, QString(126, u'B')).em(18, 6, "C");
    rodapeTremora(p2, false);
    confere(job.pages[1], p2);
}

// ---- Ferraldo ----

void rodapeFerraldo(PaginaCertificado& p, bool diversos, bool hora)
{
    p.em(24, 12, "500", kSemEstilo).em(24, 45, "A", kSemEstilo).em(24, 75, "-18 GRAUS", kSemEstilo);
    p.em(26, 18, kRemetente, kSemEstilo).em(26, 56, diversos ? QStringLiteral("DIVERSOS") : kConsignatario, kSemEstilo);
    p.em(27, 17, "FERRALDO - SIF 1234", kSemEstilo);
    p.em(28, 23, "FERRALDO", kSemEstilo).em(28, 56, kRemetente, kSemEstilo);
    p.em(29, 18, "ABC1234", kSemEstilo).em(29, 53, diversos ? QStringLiteral("DIVERSOS") : kDestino, kSemEstilo);
    if (hora)
        p.em(30, 24, "14:30:00", kSemEstilo);
    p.em(31, 13, "778899", kSemEstilo).em(32, 55, "2", kSemEstilo);
    p.em(34, 47, "CAMPO GRANDE - MS");
    p.em(34, 66, diaHoje(), kSemEstilo).em(34, 71, mesHoje(), kSemEstilo).em(34, 89, anoHoje(false), kSemEstilo);
}

void itemFerraldo(PaginaCertificado& p, int linha, const QString& descricao)
{
    p.em(linha, 4, descricao).em(linha, 55, "    10,000", kSemEstilo).em(linha, 66, "   1,00", kSemEstilo).em(linha, 78, "CAIXA", kSemEstilo);
}

TEST_F(Medios, FerraldoTenItemsAndAnObservationGoOnAPageOfTheirOwnOnTheLayoutsSetUp)
{
    configura("ex_impressao_certificado_sanitario_ferraldo");
    cortes(9);
    item(10, "BOV", QStringLiteral("CORTE 10 ") + QString(55, u'L'), 1, 10);
    auto j = janela();
    // an earlier print of this window found several consignees
    j->ImprimeDiversos = true;
    j->ChecouDiversos = true;
    j->VuvoduDateTimeEdit3->SetTime(QTime(0, 0));
    j->Memo1->SetText(QStringLiteral("MANTER CONGELADO"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 94);
    EXPECT_EQ(job.pages[0].pitch, textprint::S10cpp);
    PaginaCertificado p1(44);
    for (int i = 0; i < 9; ++i)
        itemFerraldo(p1, 12 + i, corte(i + 1));
    itemFerraldo(p1, 21, (QStringLiteral("CORTE 10 ") + QString(55, u'L')).left(50));
    rodapeFerraldo(p1, true, false);
    p1.em(22, 4, "CONTINUA...", kSemEstilo);
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    p2.em(12, 4, "MANTER CONGELADO", kSemEstilo);
    rodapeFerraldo(p2, true, false);
    confere(job.pages[1], p2);
    EXPECT_EQ(j->Consignatario_Ini, kConsignatario);
    EXPECT_EQ(j->Destino_Ini, kDestino);
}

TEST_F(Medios, FerraldoOneConsigneePrintsItsNameDestinationAndSealTime)
{
    configura("ex_impressao_certificado_sanitario_ferraldo");
    cortes(1);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(44);
    itemFerraldo(p, 12, corte(1));
    p.em(13, 3, QString(90, u'*'), kSemEstilo);
    rodapeFerraldo(p, false, true);
    confere(job.pages[0], p);
}

// ---- Vorlena guide ----

void itemGuia(PaginaCertificado& p, int linha, const QString& descricao)
{
    p.em(linha, 5, descricao).em(linha, 76, "         10,000").em(linha, 96, "     1,00").em(linha, 115, "CAIXA");
}

void rodapeGuia(PaginaCertificado& p, const QString& peso, const QString& quantidade,
                const QString& remetente = kRemetente, const QString& embarcador = kRemetente,
                const QString& consignatario = kConsignatario, const QString& destino = kDestino)
{
    p.em(27, 18, "500").em(27, 58, "A").em(27, 76, peso).em(27, 96, quantidade).em(27, 122, "-18 GRAUS");
    p.em(29, 28, "CAMPO GRANDE - MS").em(29, 84, remetente);
    p.em(31, 28, "CARIMBO OFICIAL").em(31, 84, consignatario);
    p.em(32, 35, "ABATEDOURO SERRA AZUL").em(32, 86, embarcador);
    p.em(34, 33, "CAMINHAO").em(34, 84, destino);
    p.em(35, 35, "14:30:00").em(35, 84, "778899 / S.I.F 1234");
    p.em(37, 74, "02").em(39, 72, "CAMPO GRANDE");
    p.normal(39, 98, diaHoje()).normal(39, 110, mesHoje()).normal(39, 128, anoHoje(true));
}

TEST_F(Medios, VorlenaGuideClosesEachPageWithTheBlockAndCrossesOutTheLast)
{
    configura(nullptr, "ex_impressao_guia_transito_vorlena");
    // one product per item, so the order by product is the order by description
    for (int i = 1; i <= 20; ++i) {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, "
                                   "comestivel, especie_volume) VALUES (%1, 'P%2', 'CORTE', 1, 'CAIXA')")
                        .arg(100 + i)
                        .arg(i, 2, 10, QLatin1Char('0')));
        item(10, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), corte(i), 1, 10);
    }
    auto j = janela();
    j->Memo1->SetText(QString(100, u'O'));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 136);
    const QString estrelas(126, u'*');
    const QString obs = QStringLiteral("Obs:") + QString(100, u'O') + QString(22, u'X');
    PaginaCertificado p1(44);
    for (int i = 0; i < 13; ++i)
        itemGuia(p1, 12 + i, corte(i + 1));
    p1.em(25, 5, estrelas).em(26, 5, obs);
    rodapeGuia(p1, QStringLiteral("        130,000"), QStringLiteral("    13,00"));
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    for (int i = 0; i < 7; ++i)
        itemGuia(p2, 12 + i, corte(14 + i));
    p2.em(19, 5, estrelas).em(20, 5, obs);
    for (int linha = 21; linha <= 26; ++linha)
        p2.em(linha, 5, QString(126, u'X'));
    rodapeGuia(p2, QStringLiteral("         70,000"), QStringLiteral("     7,00"));
    confere(job.pages[1], p2);
}

TEST_F(Medios, VorlenaGuideSortsByProductAndNamesTheHeadOfficeForCorvelinaOnly)
{
    confereGuiaPorProduto();
}

// The guide's wrapped query on the shared server, where the SQL goes out in its dialect.
class MediosNoServidor : public Medios {
protected:
    void SetUp() override
    {
        if (!pgTestAvailable())
            return;
        servidor = true;
        Certificados::SetUp();
    }
};

TEST_F(MediosNoServidor, VorlenaGuideSortsByProductOnTheSharedServer)
{
    TALVO_REQUIRE_PG_TEST();
    confereGuiaPorProduto();
}

} // namespace
} // namespace talvo::test
