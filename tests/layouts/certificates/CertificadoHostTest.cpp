// The certificate layouts at the plug-in boundary: patchmod_2 exports them as
// kind-A print entry points, and the stand-in host prints each one from its own copy
// of the certificate window over the demo's invoice of forty items into a file.

#include "platform/plugin/ExportTable.h"
#include "platform/plugin/ElfExports.h"
#include "platform/plugin/PluginLibrary.h"
#include "tests/support/TestPaths.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStringList>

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

// A page of text lines with each text placed at its line and column (from 1).
struct PaginaTexto {
    explicit PaginaTexto(int linhas) : l(linhas) {}
    PaginaTexto& em(int linha, int coluna, const QString& texto)
    {
        QString& s = l[linha - 1];
        if (s.size() < coluna - 1 + texto.size())
            s = s.leftJustified(coluna - 1 + int(texto.size()), u' ');
        s.replace(coluna - 1, texto.size(), texto);
        return *this;
    }
    // The text file of a job of this one page: lines without trailing blanks, each ended.
    QByteArray arquivo() const
    {
        QStringList linhas;
        for (QString s : l) {
            while (!s.isEmpty() && s.back() == u' ')
                s.chop(1);
            linhas << s;
        }
        return linhas.join(u'\n').toUtf8() + '\n';
    }
    QStringList l;
};

// The host's print of `entrada` over the demo's stand-alone invoice 5503 (key 93) with
// what the clerk typed given as options; the file it wrote.
QByteArray imprimeDigitado(const char* entrada, const QString& arquivo)
{
    const QString pasta = QString::fromStdString(tempDir());
    QProcess host;
    host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
    host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"), QStringLiteral("--data"),
                       pasta + QStringLiteral("/dados"), QStringLiteral("print"), QString::fromLatin1(entrada),
                       QStringLiteral("--note"), QStringLiteral("93"), QStringLiteral("--transport"),
                       QStringLiteral("carreta frigorifica"), QStringLiteral("--plate"), QStringLiteral("QWE4R56"),
                       QStringLiteral("--seal"), QStringLiteral("991122"), QStringLiteral("--seal-time"), QStringLiteral("05:40"),
                       QStringLiteral("--observation"), QStringLiteral("MANTER A MENOS 18 GRAUS"), QStringLiteral("--out"),
                       pasta + u'/' + arquivo});
    host.start();
    if (!host.waitForFinished(180000) || host.exitCode() != 0) {
        ADD_FAILURE() << host.readAllStandardOutput().toStdString();
        return {};
    }
    QFile f(pasta + u'/' + arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Today's day, month name and year at the given columns of a line, as the forms print them.
void dataDeHoje(PaginaTexto& p, int linha, int dia, int mes, int ano)
{
    static const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                                        "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    const QDate hoje = QDate::currentDate();
    p.em(linha, dia, hoje.toString(QStringLiteral("dd"))).em(linha, mes, QString::fromUtf8(meses[hoje.month() - 1]));
    p.em(linha, ano, hoje.toString(QStringLiteral("yy")));
}

// Invoice 5503: three edible items of company 1, whose parameters give series A, -18
// degrees, three copies and the SIF edit (its company's 1234), without the company's
// data on the form. The items by their certificate description, from row 15.
void itensDigitados(PaginaTexto& p, int peso, int quantidade)
{
    const char* descricoes[] = {"CONTRA FILE BOVINO RESFRIADO CX 20KG", "MIUDOS BOVINOS CONGELADOS", "PICANHA BOVINA RESFRIADA"};
    const char* pesos[] = {"        500,000", "        240,000", "        600,000"};
    const char* quantidades[] = {"     25,00", "     12,00", "     30,00"};
    for (int i = 0; i < 3; ++i)
        p.em(15 + i, 4, descricoes[i]).em(15 + i, peso, pesos[i]).em(15 + i, quantidade, quantidades[i]);
}

// The Quelmar certificate with what the clerk typed: the transport line, the seal's time
// and number and the observation on the page.
TEST(CertificadosNoHost, ThePrintCommandTakesWhatTheClerkTypesInTheCertificateWindow)
{
    const QByteArray impresso = imprimeDigitado("ex_impressao_certificado_sanitario_quelmar", QStringLiteral("quelmar.txt"));
    // The edible design: ten items a page, columns shifted four to the left.
    PaginaTexto p(48);
    itensDigitados(p, 72, 92);
    for (int linha = 15; linha <= 17; ++linha)
        p.em(linha, 109, "CAIXA");
    const QString obs = QStringLiteral("OBS: MANTER A MENOS 18 GRAUS");
    p.em(18, 4, obs + QString(132 - obs.size(), u'*'));
    for (int linha = 19; linha <= 24; ++linha)
        p.em(linha, 4, QString(132, u'*'));
    p.em(25, 22, "5503").em(25, 55, "A").em(25, 72, "      1.340,000").em(25, 92, "   67,000").em(25, 109, "-18 GRAUS");
    // The company's establishment and the SIF edit; the means of transport and the plate
    // as typed (the edit takes capitals).
    p.em(27, 33, "CAMPO GRANDE - MS").em(28, 33, "SERRA AZUL").em(29, 33, "ABATEDOURO FRIGOSERRA- S.I.F 1234");
    p.em(30, 33, "CARRETA FRIGORIFICA - QWE4R56");
    p.em(31, 33, "05:40:00").em(31, 89, "991122");
    p.em(27, 89, "FRIGORIFICO SERRA AZUL LTDA").em(28, 89, "DISTRIBUIDORA DE CARNES PANTANAL LTDA");
    p.em(29, 89, "FRIGORIFICO SERRA AZUL LTDA").em(30, 89, "CUIABA - MT");
    p.em(33, 71, "03").em(35, 62, "                 CAMPO GRANDE,");
    dataDeHoje(p, 35, 94, 107, 130);
    EXPECT_EQ(impresso.toStdString(), p.arquivo().toStdString());
}

// The Quelmar guide of the same invoice and typing: the observation 133 wide, the data
// block from row 26 with the guide's totals.
TEST(CertificadosNoHost, ThePrintCommandTakesWhatTheClerkTypesForAGuideToo)
{
    const QByteArray impresso = imprimeDigitado("ex_ImpressaoGuiaTransitoQuelmar", QStringLiteral("guia_quelmar.txt"));
    PaginaTexto p(48);
    itensDigitados(p, 76, 96);
    for (int linha = 15; linha <= 17; ++linha)
        p.em(linha, 113, "CAIXA");
    const QString obs = QStringLiteral("OBS: MANTER A MENOS 18 GRAUS");
    p.em(18, 4, obs + QString(133 - obs.size(), u'*'));
    for (int linha = 19; linha <= 24; ++linha)
        p.em(linha, 4, QString(133, u'*'));
    p.em(26, 19, "5503").em(26, 52, "A").em(26, 76, "      1.340,000").em(26, 96, "     67,00").em(26, 113, "-18 GRAUS");
    p.em(28, 33, "CAMPO GRANDE - MS").em(28, 89, "FRIGORIFICO SERRA AZUL LTDA");
    p.em(29, 33, "SERRA AZUL").em(29, 89, "DISTRIBUIDORA DE CARNES PANTANAL LTDA");
    p.em(30, 33, "ABATEDOURO FRIGOSERRA- S.I.F 1234").em(30, 89, "FRIGORIFICO SERRA AZUL LTDA");
    p.em(31, 33, "CARRETA FRIGORIFICA - QWE4R56").em(31, 89, "CUIABA - MT");
    p.em(32, 33, "05:40:00").em(32, 89, "991122");
    p.em(34, 69, "03");
    dataDeHoje(p, 36, 94, 107, 130);
    EXPECT_EQ(impresso.toStdString(), p.arquivo().toStdString());
}

// A seal time that is no time of day is refused before anything prints.
TEST(CertificadosNoHost, ThePrintCommandRefusesASealTimeThatIsNoTime)
{
    const QString pasta = QString::fromStdString(tempDir());
    const QString saida = pasta + QStringLiteral("/quelmar_hora.txt");
    QProcess host;
    host.setProgram(QString::fromStdString(buildDir() + "/bin/talvo-host"));
    host.setArguments({QStringLiteral("--plugins"), QString::fromStdString(buildDir() + "/plugins"), QStringLiteral("--data"),
                       pasta + QStringLiteral("/dados"), QStringLiteral("print"),
                       QStringLiteral("ex_impressao_certificado_sanitario_quelmar"), QStringLiteral("--seal-time"),
                       QStringLiteral("25:10"), QStringLiteral("--out"), saida});
    host.start();
    ASSERT_TRUE(host.waitForFinished(180000));
    EXPECT_EQ(host.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(host.readAllStandardOutput()).contains(QStringLiteral("a seal time is HH:MM, not 25:10")));
    EXPECT_FALSE(QFile::exists(saida));
}

} // namespace
} // namespace talvo::test
