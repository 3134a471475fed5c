// patchmod's transit guides at the plug-in boundary: in libpatchmod.so's table by
// their exact names, and printed by the stand-in host from its certificate window over
// the demo's order 240 (three edible items) into a file.

#include "platform/plugin/ElfExports.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plugin/PluginLibrary.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

namespace talvo::test {
namespace {

const char* const kGuias[] = {
    "ex_impressao_guia_transito_ormelo",  "ex_ImpressaoGuiaTransitoRudessa",    "ex_impressao_guia_transito_rudessa_peravel",
    "ex_impressao_guia_transito_lavrin",  "ex_ImpressaoGuiaTransitoQuelmar",    "ex_impressao_guia_transito_orvinha",
    "ex_impressao_guia_transito_pendrix", "ex_impressao_guia_transito_lunardo",
};

TEST(GuiasNoHost, InTheTableAndPrintedFromTheCertificateWindow)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : kGuias) {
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
        // The three items on one page with the invoice and the boarding point.
        for (const char* t : {"PICANHA BOVINA RESFRIADA", "CONTRA FILE BOVINO RESFRIADO", "ALCATRA BOVINA CONGELADA", "9240",
                              "CAMPO GRANDE - MS"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("\f")), 0) << texto.toStdString();
    }
}

// The Ostrova guides: the stand-alone one from the stand-alone window (no product typed),
// the other on RDprint2 over the grid's order 240, which belongs to no load: no line,
// the foot block once.
TEST(GuiasNoHost, TheOstrovaGuides)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const char* nome : {"ex_impressao_guia_transito_avulso_ostrova", "ex_impressao_guia_transito_ostrovabeef"}) {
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
        EXPECT_EQ(texto.count(QStringLiteral("CARIMBO OFICIAL")), 1) << texto.toStdString();
        EXPECT_EQ(texto.count(QStringLiteral("\f")), 0) << texto.toStdString();
    }
}

// The large and medium guides over the demo's orders 630 (20 items of customer 1, edible
// and inedible) and 631 (customer 2): every one in the table, printed into a file with
// the first item and the invoices; Vorlena's guide query finds no load for them and
// prints its block alone.
TEST(GuiasNoHost, TheLargeAndMediumGuides)
{
    const struct {
        const char* nome;
        int paginas;
    } guias[] = {
        {"ex_impressao_guia_transito_monteiva", 2},     {"ex_impressao_guia_transito_monteiva_praxedo", 2},
        {"ex_ImpressaoGuiaTransitoMonteivaLavrin", 2},  {"ex_impressao_guia_transito_pedrulha", 2},
        {"ex_impressao_guia_transito_vorlenanorte", 3}, {"ex_impressao_guia_transito_zoltara", 2},
        {"ex_impressao_guia_transito_bruvena", 3},      {"ex_impressao_guia_transito_tremora", 3},
        {"ex_impressao_guia_transito_tremora_vevovo", 2}, {"ex_impressao_guia_transito_vorlena", 1},
    };
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod.so");
    const QString pasta = QString::fromStdString(tempDir());
    for (const auto& g : guias) {
        SCOPED_TRACE(g.nome);
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(g.nome)), nomes.end());
        EXPECT_EQ(plugin::kindOfExport(g.nome), plugin::ExportKind::PrintA);
        const QString saida = pasta + u'/' + QString::fromLatin1(g.nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QStringLiteral("patchmod:") + QString::fromLatin1(g.nome), QStringLiteral("--note"),
                           QStringLiteral("630"), QStringLiteral("--note"), QStringLiteral("631"),
                           QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        EXPECT_EQ(texto.count(QStringLiteral("\f")) + 1, g.paginas) << texto.toStdString();
        if (g.paginas > 1)
            EXPECT_TRUE(texto.contains(QStringLiteral("PICANHA BOVINA RESFRIADA"))) << texto.toStdString();
    }
}

} // namespace
} // namespace talvo::test
