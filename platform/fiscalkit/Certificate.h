#pragma once
// An A1 certificate: a PKCS#12 file opened with its password. The private key stays in this
// process's memory; the password is used to open the file and is never kept, logged or put in
// a message.

#include <QDateTime>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace talvo::fiscalkit {

class A1Certificate {
public:
    // Throws KitError when the file is missing, unreadable, not PKCS#12, or the password is wrong.
    static A1Certificate open(const QString& path, const QString& password);

    QDateTime notAfter() const;        // expiry, local time
    QString subject() const;
    // RSA-SHA1 signature of data, in Base64 (the signed part of a contingency QR code).
    std::string signSha1Base64(std::string_view data) const;

    EVP_PKEY* key() const { return m_key.get(); }
    X509* certificate() const { return m_cert.get(); }

private:
    std::shared_ptr<EVP_PKEY> m_key;
    std::shared_ptr<X509> m_cert;
};

} // namespace talvo::fiscalkit
