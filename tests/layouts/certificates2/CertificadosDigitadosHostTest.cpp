// patchmod's certificate windows through the stand-in host's print command with what a
// clerk types: the means of transport, the plate, the seal number and time and the
// observation stand where the forms print them.

#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

const QStringList kDigitado{QStringLiteral("--transport"), QStringLiteral("carreta frigorifica"),
                            QStringLiteral("--plate"),     QStringLiteral("qwe4r56"),
                            QStringLiteral("--seal"),      QStringLiteral("991122"),
                            QStringLiteral("--seal-time"), QStringLiteral("05:40"),
                            QStringLiteral("--observation"), QStringLiteral("MANTER A MENOS 18 GRAUS")};

// The host's print of patchmod's `entrada` over the order of demo invoice 240, with the
// options given; the file's lines.
QStringList imprime(const char* entrada, const QString& arquivo, const QStringList& opcoes)
{
    const QString pasta = QString::fromStdString(tempDir());
    QProcess host;
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
    host.setArguments(QStringList{QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                                  QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                                  QStringLiteral("patchmod:") + QString::fromLatin1(entrada), QStringLiteral("--note"),
                                  QStringLiteral("240"), QStringLiteral("--out"), pasta + u'/' + arquivo}
                      + opcoes);
    host.start();
    if (!host.waitForFinished(180000) || host.exitCode() != 0) {
        ADD_FAILURE() << host.readAll().toStdString();
        return {};
    }
    QFile f(pasta + u'/' + arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith('\n'));
    bytes.chop(1);
    return QString::fromUtf8(bytes).split(u'\n');
}

// Tremora's certificate on the window's 66-line page: the typed plate and seal in the
// data block instead of the load's (order 240 has no load, so none without typing), the
// typed observation before the order's own.
TEST(CertificadosDigitadosNoHost, TheTremoraCertificatePrintsWhatTheClerkTyped)
{
    const QStringList impresso = imprime("ex_impressao_certificado_sanitario_tremora", QStringLiteral("tremora.txt"), kDigitado);
    PaginaEsperada p(66);
    const struct {
        const char *descricao, *peso, *quantidade;
    } itens[] = {{"PICANHA BOVINA RESFRIADA", "400,000", "20,00"},
                 {"CONTRA FILE BOVINO RESFRIADO", "310,500", "15,00"},
                 {"ALCATRA BOVINA CONGELADA", "205,250", "10,00"}};
    int linha = 15;
    for (const auto& i : itens) {
        p.em(linha, 6, QString::fromLatin1(i.descricao)).ate(linha, 82, QString::fromLatin1(i.peso));
        p.ate(linha, 101, QString::fromLatin1(i.quantidade)).em(linha, 110, QStringLiteral("CAIXA"));
        ++linha;
    }
    p.em(18, 6, QString(73, u'*'));
    p.em(19, 6, QStringLiteral("MANTER A MENOS 18 GRAUS MANTER RESFRIADO ENTRE 0 E 4 GRAUS"));
    p.em(20, 6, QStringLiteral("Temp.: 0 GRAUS"));
    p.em(25, 22, QStringLiteral("9240")).em(25, 52, QStringLiteral("A")).ate(25, 82, QStringLiteral("915,750"));
    p.ate(25, 101, QStringLiteral("45,00"));
    const QString sif = QStringLiteral("1234 - FRIGORIFICO SERRA AZUL LTDA");
    p.em(27, 90, sif);
    p.em(28, 28, QStringLiteral("FRIGOSERRA - S.I.F.: 1234")).em(28, 90, QStringLiteral("SUPERMERCADO BOM PRECO LTDA"));
    p.em(29, 35, QStringLiteral("ABATEDOURO FRIGOSERRA")).em(29, 90, sif);
    p.em(30, 52, QStringLiteral("QWE4R56")).em(30, 90, QStringLiteral("SAO PAULO - SP"));
    p.em(31, 35, QStringLiteral("05:40:00")).em(31, 90, QStringLiteral("991122"));
    p.em(33, 71, QStringLiteral("03"));
    p.em(35, 54, QStringLiteral("CAMPO GRANDE - MS")).em(35, 92, QStringLiteral("10")).em(35, 102, QStringLiteral("Março"));
    p.em(35, 132, QStringLiteral("25"));
    ASSERT_EQ(impresso.size(), 66);
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(impresso[i].toStdString(), semBrancosFinais(p.l[i]).toStdString()) << "line " << i + 1;

    // Without typing: the invoice's plate, no seal, the order's observation alone.
    const QStringList proprio = imprime("ex_impressao_certificado_sanitario_tremora", QStringLiteral("tremora0.txt"), {});
    ASSERT_EQ(proprio.size(), 66);
    EXPECT_EQ(proprio[18].toStdString(), "     MANTER RESFRIADO ENTRE 0 E 4 GRAUS");
    PaginaEsperada q(31);
    q.em(30, 52, QStringLiteral("RBO1A23")).em(30, 90, QStringLiteral("SAO PAULO - SP"));
    EXPECT_EQ(proprio[29].toStdString(), q.l[29].toStdString());
    EXPECT_EQ(proprio[30].toStdString(), "");
}

// The stand-alone window's edits: the means of transport before the edit's "PLACA: " and
// the plate after it, the seal time as the edit holds it, the seal number before " / "
// and the empty origin, the observation filled up with "X" to 126.
TEST(CertificadosDigitadosNoHost, TheStandAloneWindowTakesWhatTheClerkTyped)
{
    const QStringList impresso =
        imprime("ex_impressao_certificado_sanitario_avulso_ostrova", QStringLiteral("avulso.txt"), kDigitado);
    ASSERT_GE(impresso.size(), 30);
    PaginaEsperada p(30);
    const QString obs = QStringLiteral("MANTER A MENOS 18 GRAUS");
    p.em(12, 9, obs + QString(126 - obs.size(), u'X'));
    p.em(29, 29, QStringLiteral("CARRETA FRIGORIFICA PLACA: QWE4R56"));
    p.em(30, 30, QStringLiteral("05:40:00")).em(30, 86, QStringLiteral("991122 /"));
    for (int l : {12, 29, 30})
        EXPECT_EQ(impresso[l - 1].toStdString(), p.l[l - 1].toStdString()) << "line " << l;
}

} // namespace
} // namespace talvo::test
