#pragma once
// A1 digital certificates: a PKCS#12 file (.pfx/.p12) opened with its password, for TLS
// client authentication and for reading the certificate's dates. The private key stays in
// memory; the password is never part of a message.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace talvo::net {

enum class CertificateErrorKind { File, Password, Format };

class CertificateError : public std::runtime_error {
public:
    CertificateError(CertificateErrorKind kind, const QString& message);
    CertificateErrorKind kind() const { return kind_; }
    QString message() const { return message_; }

private:
    CertificateErrorKind kind_;
    QString message_;
};

struct ClientCertificate {
    QString subject;        // "CN=EMPRESA LTDA:12345678000195, OU=..., O=ICP-Brasil, C=BR"
    QString commonName;
    QString issuer;
    QString serialNumber;   // upper-case hexadecimal
    QDateTime notBefore;    // UTC
    QDateTime notAfter;     // UTC: the expiry the windows warn about
    QByteArray certificatePem; // the certificate followed by its chain
    QByteArray privateKeyPem;  // unencrypted, in memory only

    // Opens the file; throws CertificateError (missing file, wrong password, not PKCS#12).
    // Files protected with the older algorithms (RC2, 3DES) open as well.
    static ClientCertificate loadPkcs12(const QString& path, const QString& password);
    static ClientCertificate fromPkcs12(const QByteArray& der, const QString& password, const QString& name = {});
};

} // namespace talvo::net
