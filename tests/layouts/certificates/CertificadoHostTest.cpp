// The certificate layouts at the plug-in boundary: patchmod_2 exports them as
// kind-A print entry points, and the stand-in host prints each one from its own copy
// of the certificate window over the demo's invoice of forty items into a file.

#include "platform/plugin/ExportTable.h"
#include "platform/plugin/ElfExports.h"
#include "platform/plugin/PluginLibrary.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace talvo::test {
namespace {

const char* const kExports[] = {
    "ex_impressao_certificado_sanitario_monteiva",    "ex_impressao_certificado_sanitario_monteiva_praxedo",
    "ex_impressao_certificado_sanitario_monteiva_ruvel", "ex_impressao_certificado_sanitario_vorlena",
    "ex_impressao_certificado_sanitario_vorlenanorte", "ex_impressao_certificado_sanitario_ostrova",
    "ex_impressao_certificado_sanitario_quelmar",
};

// The large family and the Tremora, Ferraldo and Vorlena forms, names as they are
// spelled, letter case included.
const char* const kFamilia[] = {
    "ex_ImpressaoCertificadoSanitarioMonteivaLavrin", "ex_impressao_certificado_sanitario_jurevo",
    "ex_impressao_guia_transito_pedrulha",            "ex_impressao_guia_transito_monteiva",
    "ex_impressao_guia_transito_monteiva_praxedo",    "ex_ImpressaoGuiaTransitoMonteivaLavrin",
    "ex_impressao_guia_transito_lavrin",              "ex_impressao_certificado_sanitario_tremora",
    "ex_impressao_certificado_sanitario_ferraldo",    "ex_impressao_guia_transito_vorlena",
};

// The small forms, spelled as they are ("ex_impressaoGuiaTransitoRudessa" with its small "i").
const char* const kPequenos[] = {
    "ex_ImpressaoGuiaTransitoQuelmar",                   "ex_impressao_certificado_sanitario_tambora",
    "ex_impressao_guia_transito_tambora",                "ex_impressao_certificado_sanitario_avulso_pendrix",
    "ex_impressao_guia_transito_avulso_pendrix",         "ex_impressao_certificado_sanitario_lunardo",
    "ex_impressao_guia_transito_lunardo",                "ex_impressao_certificado_sanitario_orvinha",
    "ex_impressao_guia_transito_orvinha",                "ex_impressao_certificado_sanitario_ormelo",
    "ex_impressao_guia_transito_bruvena",                "ex_impressaoGuiaTransitoRudessa",
    "ex_impressao_guia_transito_rudessa_peravel",
};

TEST(CertificadosNoHost, PatchmodTwoExportsTheSevenCertificatesOfKindA)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod_2.so");
    for (const char* nome : kExports) {
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end()) << nome;
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA) << nome;
    }
}

TEST(CertificadosNoHost, PatchmodTwoExportsTheSecondSetByItsExactNames)
{
    const auto nomes = plugin::exportedFunctions(buildDir() + "/plugins/libpatchmod_2.so");
    std::vector<const char*> todos(std::begin(kFamilia), std::end(kFamilia));
    todos.insert(todos.end(), std::begin(kPequenos), std::end(kPequenos));
    for (const char* nome : todos) {
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), std::string(nome)), nomes.end()) << nome;
        EXPECT_EQ(plugin::kindOfExport(nome), plugin::ExportKind::PrintA) << nome;
        // a name that differs only in letter case is another name
        const std::string minusculo = QString::fromLatin1(nome).toLower().toStdString();
        if (minusculo != nome)
            EXPECT_EQ(std::find(nomes.begin(), nomes.end(), minusculo), nomes.end()) << minusculo;
    }
}

TEST(CertificadosNoHost, TheHostPrintsEachCertificateIntoAFile)
{
    const QString pasta = QString::fromStdString(tempDir());
    // forty items: three Monteiva pages (Praxedo four), four of Vorlena, five of Quelmar
    // (ten a page, then the observation)
    const struct {
        const char* nome;
        const char* texto;
        int paginas;
    } casos[] = {
        {kExports[0], "MONTEIVA", 3}, {kExports[1], "MONTEIVA", 4}, {kExports[2], "MONTEIVA", 3},
        {kExports[3], "CONTINUA...", 4}, {kExports[4], "BERMUNO DISTRIBUIDORA LTDA", 4},
        {kExports[5], "Obs:CARGA LACRADA", 0}, {kExports[6], "OBS: CARGA LACRADA", 5},
        // the large family, with a one-line observation block: 17, 15, 13, 17, 11, 17 and
        // 11 items on the first page
        {kFamilia[0], "MONTEIVA", 3}, {kFamilia[1], "MONTEIVA", 3}, {kFamilia[2], "FRICALVESA", 3},
        {kFamilia[3], "MONTEIVA", 3}, {kFamilia[4], "MONTEIVA", 4}, {kFamilia[5], "MONTEIVA", 3},
        {kFamilia[6], "1001/", 4},
        // ten items a page and the observation on a fifth; the guide's block on every page
        {kFamilia[7], "Temp.: ", 5}, {kFamilia[8], "FERRALDO - SIF", 5}, {kFamilia[9], "CARIMBO OFICIAL", 4},
        // the small forms (the demo bills by METODO_C): 10, 16, 12 (edible), 11, 22 or 12
        // items a page; a full last page before the observation takes one more
        {kPequenos[0], "OBS: CARGA LACRADA", 5}, {kPequenos[1], "OBS: CARGA LACRADA", 3},
        {kPequenos[2], "OBS: CARGA LACRADA", 3}, {kPequenos[3], "OBS: CARGA LACRADA", 5},
        {kPequenos[4], "OBS: CARGA LACRADA", 4}, {kPequenos[5], "OBS: CARGA LACRADA", 4},
        {kPequenos[6], "OBS: CARGA LACRADA", 4}, {kPequenos[7], "OBS: CARGA LACRADA", 2},
        {kPequenos[8], "OBS: CARGA LACRADA", 2}, {kPequenos[9], "RUDESSA", 5},
        {kPequenos[10], "BRUVENA - S.I.F.: 6193", 5}, {kPequenos[11], "RUDESSA", 4},
        {kPequenos[12], "RUDESSA", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString saida = pasta + u'/' + QString::fromLatin1(c.nome) + QStringLiteral(".txt");
        QProcess host;
        host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
        host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"),
                           QStringLiteral("--data"), pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                           QString::fromLatin1(c.nome), QStringLiteral("--out"), saida});
        host.start();
        ASSERT_TRUE(host.waitForFinished(180000));
        EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardOutput().toStdString();
        QFile f(saida);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(texto.contains(QString::fromLatin1(c.texto)));
        EXPECT_TRUE(texto.contains(QStringLiteral("CORTE BOVINO LOTE 40")));
        if (c.paginas > 0)
            EXPECT_EQ(texto.count(QStringLiteral("\f\n")) + 1, c.paginas);
    }
}

} // namespace
} // namespace talvo::test
