/*
 * Builds a throwaway PKI by running the openssl command line: two self-signed CAs, then a server
 * and a client certificate issued by the first. All files get fixed names under one directory, and
 * the returned struct carries their paths, not the key material. The steps run strictly in
 * sequence, because issuing a leaf reads CA files already on disk. The first step that fails
 * throws, leaving whatever was written before it.
 */
#include "tests/support/fakehttp/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <stdexcept>

namespace talvo::test {

namespace {

// Blocks until the command ends and throws unless it exited normally with code 0. A program that
// cannot be started, or that runs past 60 seconds, takes the same path because waitForFinished
// then returns false.
void openssl(const QStringList& args)
{
    QProcess p;
    // openssl reports its errors on stderr; merging the channels lets readAll carry them into the
    // exception.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("openssl " + args.join(QLatin1Char(' ')).toStdString() + ": "
                                 + p.readAll().toStdString());
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// -nodes leaves the key unencrypted; otherwise openssl would ask for a passphrase that nobody is
// there to type.
QStringList ecKey() { return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                              QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")}; }

void makeCa(const QString& cert, const QString& key, const QString& name)
{
    openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey()
            + QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                          QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                          QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
}

// The stem decides the file names: "server" yields server.key and server.crt in dir, which must
// match the paths generate() puts in the struct.
void makeLeaf(const QString& dir, const QString& stem, const QString& subject, const QString& extensions,
              const QString& caCert, const QString& caKey)
{
    const QString key = dir + QLatin1Char('/') + stem + QStringLiteral(".key");
    const QString csr = dir + QLatin1Char('/') + stem + QStringLiteral(".csr");
    const QString cert = dir + QLatin1Char('/') + stem + QStringLiteral(".crt");
    const QString ext = dir + QLatin1Char('/') + stem + QStringLiteral(".ext");
    writeFile(ext, extensions.toUtf8());
    openssl(QStringList{QStringLiteral("req")} + ecKey()
            + QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"), csr, QStringLiteral("-subj"), subject});
    // The extensions are passed again as a file because x509 -req does not copy them from the
    // request by default.
    openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), csr, QStringLiteral("-CA"), caCert,
             QStringLiteral("-CAkey"), caKey, QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), cert,
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), ext});
}

} // namespace

TestCertificates TestCertificates::generate(const std::string& dirPath)
{
    const QString dir = QString::fromStdString(dirPath);
    QDir().mkpath(dir);
    TestCertificates c;
    c.dir = dirPath;
    c.caCert = dirPath + "/ca.crt";
    c.caKey = dirPath + "/ca.key";
    c.serverCert = dirPath + "/server.crt";
    c.serverKey = dirPath + "/server.key";
    c.clientCert = dirPath + "/client.crt";
    c.clientKey = dirPath + "/client.key";
    c.otherCaCert = dirPath + "/other-ca.crt";
    c.otherCaKey = dirPath + "/other-ca.key";

    makeCa(QString::fromStdString(c.caCert), QString::fromStdString(c.caKey), QStringLiteral("Talvo Test CA"));
    makeCa(QString::fromStdString(c.otherCaCert), QString::fromStdString(c.otherCaKey),
           QStringLiteral("Unrelated Test CA"));
    // The address has to be in subjectAltName: TLS clients match an IP address against that
    // extension, and the common name alone would not satisfy them.
    makeLeaf(dir, QStringLiteral("server"), QStringLiteral("/CN=127.0.0.1"),
             QStringLiteral("basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n"),
             QString::fromStdString(c.caCert), QString::fromStdString(c.caKey));
    makeLeaf(dir, QStringLiteral("client"), QStringLiteral("/CN=talvo-client"),
             QStringLiteral("basicConstraints=CA:FALSE\nextendedKeyUsage=clientAuth\n"),
             QString::fromStdString(c.caCert), QString::fromStdString(c.caKey));
    return c;
}

} // namespace talvo::test
