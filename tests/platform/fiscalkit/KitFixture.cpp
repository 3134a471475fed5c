/*
 * Builds one throwaway kit installation and gives the tests their helpers around it. install()
 * makes the key, the certificate and the A1 file with openssl on first use, and its folder is
 * where writeFile() puts settings, servers files and test documents. configure() joins the two: it
 * writes a settings file, loads it into a component and sets the certificate. The signature and
 * schema helpers turn outside results into a bool or a message, so tests compare plain values.
 * Failures of the setup itself are thrown as std::runtime_error, which errorOf() does not catch.
 */
#include "tests/platform/fiscalkit/KitFixture.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>

namespace talvo::fiscalkit::test {

// Returns -1 when the program does not start, runs past 60 seconds or crashes. In the first two
// cases output is not touched and keeps its earlier text.
int run(const QString& program, const QStringList& args, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString writeFile(const QString& name, const QString& text)
{
    const QString path = install().dir + QLatin1Char('/') + name;
    // name may carry a subfolder, as in servidores/producao.ini, so the folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    f.write(text.toUtf8());
    return path;
}

const KitInstall& install()
{
    // A static local is set up once; if the lambda throws, the next call tries again. The lambda
    // must not call writeFile(), which calls install() and would re-enter this initialisation.
    static const KitInstall k = [] {
        KitInstall k;
        k.dir = QString::fromStdString(talvo::test::tempDir());
        const QString key = k.dir + QStringLiteral("/key.pem");
        k.certificatePem = k.dir + QStringLiteral("/cert.pem");
        k.certificate = k.dir + QStringLiteral("/a1.pfx");
        QString out;
        // The steps depend on each other: key and self-signed certificate, then both packed as
        // PKCS#12, then the expiry read back. The first failure ends the chain. Arguments go to
        // openssl without a shell, so the space and # in the password need no quoting.
        if (run(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", k.certificatePem,
                 "-days", "400", "-subj", "/CN=FRIGORIFICO EXEMPLO LTDA:12345678000195"},
                &out)
                != 0
            || run(QStringLiteral("openssl"),
                   {"pkcs12", "-export", "-inkey", key, "-in", k.certificatePem, "-out", k.certificate, "-passout",
                    "pass:" + k.password},
                   &out)
                != 0
            || run(QStringLiteral("openssl"),
                   {"x509", "-enddate", "-noout", "-dateopt", "iso_8601", "-in", k.certificatePem}, &out)
                != 0)
            throw std::runtime_error("openssl: " + out.toStdString());
        // openssl prints notAfter= and the time on one line; the part after the equals sign is
        // kept, without the line end.
        k.notAfterIso = out.trimmed().section(QLatin1Char('='), 1);
        return k;
    }();
    return k;
}

QString writeConfig(const QString& name, int ambiente, const QString& extraPastas)
{
    writeFile(QStringLiteral("servidores/homologacao.ini"),
              QStringLiteral("[CTe]\nQRCode.SP=https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/qrCode\n"
                             "QRCode=https://dfe-portal.svrs.rs.gov.br/cte/qrCode\n"
                             "[MDFe]\nQRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n"));
    writeFile(QStringLiteral("servidores/producao.ini"), QStringLiteral("[CTe]\n[MDFe]\n"));
    // extraPastas lands at the end of [Pastas], so it must be whole lines, the last one ending in
    // \n too, or the [Comunicacao] heading would run into it.
    return writeFile(name,
                     // With the byte-order mark Windows editors put in front.
                     QStringLiteral("\uFEFF[NFe]\nIntervaloConsulta=5000\nNumeroTentativas=2\n"
                                    "[Kit]\nAmbiente=%1\nServidoresProducao=servidores/producao.ini\n"
                                    "ServidoresHomologacao=servidores/homologacao.ini\n"
                                    "[Pastas]\nXmlDestinatario=xml/destinatario\nTemplates=templates\n"
                                    "Enviados=xml/enviados\nLog=log\n%2"
                                    "[Comunicacao]\nCertificadosCA=/etc/ssl/certs/ca-certificates.crt\n"
                                    "TempoConexao=15000\nTempoResposta=60000\nTamanhoMaximoResposta=5242880\n")
                         .arg(ambiente)
                         .arg(extraPastas));
}

void configure(KitComponent& c, const QString& configName)
{
    // LoadConfig refuses to run while this is true, so it is cleared first.
    c.AtualizarArquivoServidores = false;
    // Ambiente 2 selects homologação. The taker folder is given because the CT-e component does
    // not load without it.
    c.LoadConfig(writeConfig(configName, 2, QStringLiteral("XmlTomadorServico=xml/tomador\n")));
    c.CNPJ = QStringLiteral("12345678000195");
    c.UF = QStringLiteral("SP");
    c.CaminhoCertificado = install().certificate;
    c.SenhaCertificado = install().password;
}

static QString readSource(const QString& name)
{
    const QString path = QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/platform/fiscalkit/fixtures/") + name;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + path.toStdString());
    return QString::fromUtf8(f.readAll());
}

QString fixture(const QString& name) { return readSource(name); }

QString golden(const QString& name)
{
    QString text = readSource(name);
    // A gap between two tags is removed only when it holds a line break; a space between tags on
    // one line stays, and so do line breaks inside text.
    return text.replace(QRegularExpression(QStringLiteral(">\\s*\\n\\s*<")), QStringLiteral("><")).trimmed();
}

bool verifies(const QString& xml, const QString& idElement, QString* output)
{
    const QString path = writeFile(QStringLiteral("verify.xml"), xml);
    QString out;
    // Without a DTD xmlsec1 has to be told which element's Id the signature refers to. The result
    // is also false when xmlsec1 cannot start, so a negative check needs a positive one beside it.
    const int rc = run(QStringLiteral("xmlsec1"),
                       {"--verify", "--id-attr:Id", idElement, "--trusted-pem", install().certificatePem, path}, &out);
    if (output)
        *output = out;
    return rc == 0;
}

QString schemaProblems(const QString& xml, const QString& schema)
{
    try {
        validateXml(xml.toStdString(), schemaRoot() + "/" + schema.toStdString());
    } catch (const KitError& e) {
        return e.text();
    }
    return {};
}

QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const KitError& e) {
        return e.text();
    }
    return QStringLiteral("(no error)");
}

QString replaceLine(const QString& tx2, const QString& prefix, const QString& replacement)
{
    QStringList lines = tx2.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        // The whole line is replaced, so replacement must bring its own label. It may hold several
        // lines separated by \r\n, which moves the later ones down.
        if (lines[i].startsWith(prefix)) {
            if (replacement.isEmpty())
                lines.removeAt(i);
            else
                lines[i] = replacement;
            return lines.join(QStringLiteral("\r\n"));
        }
    }
    // A prefix that has gone from the fixture stops the test instead of leaving the text unedited.
    throw std::runtime_error("no line " + prefix.toStdString());
}

} // namespace talvo::fiscalkit::test
