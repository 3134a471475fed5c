// patchmod's certificate exports at the plug-in boundary: in libpatchmod.so's table by
// their exact names, and printed by the stand-in host from its certificate window over
// the demo's order 240 (three edible items) into a file.

#include "platform/plugin/ElfExports.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plugin/PluginLibrary.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo::test {
namespace {

const char* const kExports[] = {
    "ex_impressao_certificado_sanitario_monteiva",       "ex_impressao_certificado_sanitario_monteiva_praxedo",
    "ex_impressao_certificado_sanitario_monteiva_ruvel", "ex_ImpressaoCertificadoSanitarioMonteivaLavrin",
    "ex_impressao_certificado_sanitario_jurevo",         "ex_impressao_certificado_sanitario_vistral",
};

TEST(CertificadosJanelaNoHost, PatchmodExportsTheSixByTheirExactNames)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    for (const char* nome : kExports) {
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end()) << nome;
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA) << nome;
    }
}

TEST(CertificadosJanelaNoHost, TheHostPrintsEachFromItsCertificateWindow)
{
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : kExports) {
        SCOPED_TRACE(nome);
        const QString saida = pasta + u'/' + QString::fromLatin1(nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QStringLiteral("patchmod:") + QString::fromLatin1(nome), QStringLiteral("--note"),
                           QStringLiteral("240"), QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        // The three items, the invoice number, the city's date line, the filler lines.
        for (const char* t : {"PICANHA BOVINA RESFRIADA", "CONTRA FILE BOVINO RESFRIADO", "ALCATRA BOVINA CONGELADA", "9240",
                              "CAMPO GRANDE - MS", "MANTER RESFRIADO ENTRE 0 E 4 GRAUS", "xxxxxxxxxx", "915,750"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("\f\n")), 0);
    }
}

// Two orders to two consignees: the window's items read DIVERSOS and the first and the
// last invoice number.
TEST(CertificadosJanelaNoHost, TwoConsigneesPrintDiversos)
{
    const QString pasta = QString::fromStdString(tempDir());
    const QString saida = pasta + QStringLiteral("/diversos.txt");
    QProcess host;
    host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
    host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"), QStringLiteral("--data"),
                       pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                       QStringLiteral("patchmod:ex_impressao_certificado_sanitario_monteiva"), QStringLiteral("--note"),
                       QStringLiteral("240"), QStringLiteral("--note"), QStringLiteral("242"), QStringLiteral("--out"), saida});
    host.start();
    ASSERT_TRUE(host.waitForFinished(180000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("9240 a 9242"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("DIVERSOS")), 2) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("BOI GORDO")));
}

// The small certificates: in the table, and printed by the host over order 240 with their
// asterisk fillers.
TEST(CertificadosJanelaNoHost, TheHostPrintsTheSmallOnes)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : {"ex_impressao_certificado_sanitario_quelmar", "ex_impressao_certificado_sanitario_pendrix",
                             "ex_impressao_certificado_sanitario_lunardo",
                             "ex_impressao_certificado_sanitario_ormelo", "ex_impressao_certificado_sanitario_orvinha"}) {
        SCOPED_TRACE(nome);
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end());
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA);
        const QString saida = pasta + u'/' + QString::fromLatin1(nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QStringLiteral("patchmod:") + QString::fromLatin1(nome), QStringLiteral("--note"),
                           QStringLiteral("240"), QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const char* t : {"PICANHA BOVINA RESFRIADA", "CONTRA FILE BOVINO RESFRIADO", "ALCATRA BOVINA CONGELADA", "9240",
                              "**********"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    }
}

// The medium certificates: in the table, and printed by the host over order 240 (Tremora
// and Ferraldo on RDprint1, TremoraVevovo and Vorlena on RDprint2), those of the current
// order with its observation and the temperature line where the form has one.
TEST(CertificadosJanelaNoHost, TheHostPrintsTremoraTremoraVevovoAndFerraldo)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : {"ex_impressao_certificado_sanitario_tremora", "ex_impressao_certificado_sanitario_tremora_vevovo",
                             "ex_impressao_certificado_sanitario_ferraldo", "ex_impressao_certificado_sanitario_vorlena"}) {
        SCOPED_TRACE(nome);
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end());
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA);
        const QString saida = pasta + u'/' + QString::fromLatin1(nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QStringLiteral("patchmod:") + QString::fromLatin1(nome), QStringLiteral("--note"),
                           QStringLiteral("240"), QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        const std::string n(nome);
        const char* proprio = n == "ex_impressao_certificado_sanitario_ferraldo" ? "FERRALDO - SIF "
                              : n == "ex_impressao_certificado_sanitario_vorlena" ? "*************************"
                                                                                  : "Temp.: ";
        for (const char* t : {"PICANHA BOVINA RESFRIADA", "CONTRA FILE BOVINO RESFRIADO", "ALCATRA BOVINA CONGELADA", "9240",
                              n == "ex_impressao_certificado_sanitario_vorlena" ? "9240" : "MANTER RESFRIADO ENTRE 0 E 4 GRAUS",
                              proprio})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    }
}

// The stand-alone Ostrova prints from the host's stand-alone window: nothing typed, the
// item area below its first line filled with "X", the window's default edits in the block.
TEST(CertificadosJanelaNoHost, TheHostPrintsTheStandAloneOstrovaFromItsWindow)
{
    const char* nome = "ex_impressao_certificado_sanitario_avulso_ostrova";
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end());
    EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA);
    const QString pasta = QString::fromStdString(tempDir());
    const QString saida = pasta + QStringLiteral("/avulso_ostrova.txt");
    QProcess host;
    host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
    host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"), QStringLiteral("--data"),
                       pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                       QStringLiteral("patchmod:") + QString::fromLatin1(nome), QStringLiteral("--note"),
                       QStringLiteral("240"), QStringLiteral("--out"), saida});
    host.start();
    ASSERT_TRUE(host.waitForFinished(180000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_EQ(texto.count(QString(126, u'X')), 11) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0 GRAUS"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("PICANHA")));
}

// Ostrova and VorlenaNorte over the orders of invoices 1001 and 1002 (demo load 1): a
// certificate per invoice, in the table by their exact names.
TEST(CertificadosJanelaNoHost, TheHostPrintsOstrovaAndVorlenaNorteAnInvoiceEach)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : {"ex_impressao_certificado_sanitario_ostrova", "ex_impressao_certificado_sanitario_vorlenanorte"}) {
        SCOPED_TRACE(nome);
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end());
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA);
        const QString saida = pasta + u'/' + QString::fromLatin1(nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QStringLiteral("patchmod:") + QString::fromLatin1(nome), QStringLiteral("--note"),
                           QStringLiteral("1"), QStringLiteral("--note"), QStringLiteral("2"), QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        for (const char* t : {"PICANHA BOVINA RESFRIADA", "MIUDOS BOVINOS CONGELADOS", "980,000", "330,500", "PLACA: RBO1A23"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        const QStringList linhas = texto.split(u'\n');
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^ {21}1001 "))).size(), 1) << texto.toStdString();
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^ {21}1002 "))).size(), 1) << texto.toStdString();
    }
}

// The demo's billing method is METODO_C, so Ormelo's columns start ten to the left; the
// host's switch stores another method first. An unknown method is refused.
TEST(CertificadosJanelaNoHost, OrmeloUnderTheBillingMethodTheHostSets)
{
    const QString pasta = QString::fromStdString(tempDir());
    struct Caso {
        const char* metodo;
        int coluna; // of the first item's description
        int saida;
    } casos[] = {{nullptr, 10, 0}, {"METODO_A", 20, 0}, {"METODO_C", 10, 0}, {"metodo_a'; drop", 0, 2}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo ? c.metodo : "demo");
        const QString dados = pasta + QStringLiteral("/metodo%1").arg(++n);
        const QString saida = dados + QStringLiteral(".txt");
        QStringList args{QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"), QStringLiteral("--data"),
                         dados};
        if (c.metodo)
            args << QStringLiteral("--billing-method") << QString::fromLatin1(c.metodo);
        args << QStringLiteral("print") << QStringLiteral("patchmod:ex_impressao_certificado_sanitario_ormelo")
             << QStringLiteral("--note") << QStringLiteral("240") << QStringLiteral("--out") << saida;
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments(args);
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        const QString saidaHost = QString::fromUtf8(host.readAllStandardOutput());
        EXPECT_EQ(host.exitCode(), c.saida) << saidaHost.toStdString();
        if (c.saida != 0) {
            EXPECT_TRUE(saidaHost.contains(QStringLiteral("unknown billing method metodo_a'; drop (METODO_A, METODO_B, ...)")))
                << saidaHost.toStdString();
            EXPECT_FALSE(QFile::exists(saida));
            continue;
        }
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        const qsizetype linha = texto.indexOf(QStringLiteral("PICANHA BOVINA RESFRIADA"));
        ASSERT_GE(linha, 0) << texto.toStdString();
        EXPECT_EQ(linha - texto.lastIndexOf(u'\n', linha), c.coluna) << texto.toStdString();
    }
}

} // namespace
} // namespace talvo::test
