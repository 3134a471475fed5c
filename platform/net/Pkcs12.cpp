/*
 * Turns the bytes of a PKCS#12 file and its password into a ClientCertificate holding PEM text and
 * readable fields. Loading from a path only reads the file and hands the bytes on to the parser,
 * so both entry points share one set of checks. Those run in a fixed order: container structure,
 * password, contents, then presence of key and certificate, with failures reported as
 * CertificateError. OpenSSL objects are held by owning pointers, and the result keeps only Qt
 * copies, so it outlives them.
 */
#include "platform/net/Pkcs12.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>

namespace talvo::net {

namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, Deleter<PKCS12, PKCS12_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// Frees the certificates as well as the stack that holds them.
void freeChain(STACK_OF(X509)* chain) { sk_X509_pop_free(chain, X509_free); }

// Many A1 files still protect their bags with RC2 or 3DES, which OpenSSL 3 keeps in its
// legacy provider; it is loaded beside the default one the first time a file needs it.
void loadLegacyAlgorithms()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Loading a provider explicitly turns off OpenSSL's automatic fallback to the default one,
        // so without the second load the legacy provider would stand alone, lacking AES and SHA-2.
        OSSL_PROVIDER_load(nullptr, "legacy");
        OSSL_PROVIDER_load(nullptr, "default");
    });
}

QString nameText(const X509_NAME* name)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    // RFC 2253 order puts the last name entry first, usually the CN. Clearing ESC_MSB leaves
    // accented letters as UTF-8 bytes instead of \C3\A3 escapes, which the fromUtf8 below relies
    // on.
    X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    // The pointer refers to the BIO's own buffer, so the text must be copied before bio is
    // destroyed.
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QString::fromUtf8(data, n);
}

QDateTime timeOf(const ASN1_TIME* t)
{
    tm parts{};
    if (!t || ASN1_TIME_to_tm(t, &parts) != 1)
        return {};
    // tm counts years from 1900 and months from 0: 125 and 2 become March 2025. An absent or
    // unreadable time has already returned an invalid QDateTime.
    return QDateTime(QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
                     QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC);
}

QByteArray pemOf(X509* cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, n);
}

} // namespace

CertificateError::CertificateError(CertificateErrorKind kind, const QString& message)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(message)
{
}

ClientCertificate ClientCertificate::loadPkcs12(const QString& path, const QString& password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CertificateError(CertificateErrorKind::File,
                               QStringLiteral("Não foi possível abrir o certificado digital %1: %2")
                                   .arg(path, file.errorString()));
    return fromPkcs12(file.readAll(), password, path);
}

ClientCertificate ClientCertificate::fromPkcs12(const QByteArray& der, const QString& password, const QString& name)
{
    const QString shown = name.isEmpty() ? QStringLiteral("informado") : name;
    // d2i_PKCS12 advances the pointer it is given, hence a separate variable.
    const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
    Pkcs12Ptr p12(d2i_PKCS12(nullptr, &p, long(der.size())));
    if (!p12) {
        // The error queue belongs to the thread; entries left here could be taken for the failure
        // of a later OpenSSL or TLS call.
        ERR_clear_error();
        throw CertificateError(CertificateErrorKind::Format,
                               QStringLiteral("O arquivo %1 não é um certificado digital A1 (PKCS#12).").arg(shown));
    }
    const QByteArray pass = password.toUtf8();
    // Checking the MAC first tells a wrong password apart from unreadable contents. A file without
    // a MAC skips this, so a wrong password there surfaces as a Format error from the parse.
    if (PKCS12_mac_present(p12.get()) && PKCS12_verify_mac(p12.get(), pass.constData(), int(pass.size())) != 1) {
        ERR_clear_error();
        throw CertificateError(CertificateErrorKind::Password,
                               QStringLiteral("Senha do certificado digital %1 inválida.").arg(shown));
    }

    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (PKCS12_parse(p12.get(), pass.constData(), &key, &cert, &chain) != 1) {
        ERR_clear_error();
        loadLegacyAlgorithms();
        key = nullptr;
        cert = nullptr;
        // PKCS12_parse appends to a stack passed in through chain, so the second attempt has to
        // start from null.
        chain = nullptr;
        if (PKCS12_parse(p12.get(), pass.constData(), &key, &cert, &chain) != 1) {
            ERR_clear_error();
            throw CertificateError(CertificateErrorKind::Format,
                                   QStringLiteral("Não foi possível ler o certificado digital %1.").arg(shown));
        }
    }
    KeyPtr keyOwner(key);
    X509Ptr certOwner(cert);
    std::unique_ptr<STACK_OF(X509), decltype(&freeChain)> chainOwner(chain, freeChain);
    // A successful parse can still leave either pointer null. The owners above already hold
    // whatever was returned, so throwing here frees it.
    if (!key || !cert)
        throw CertificateError(CertificateErrorKind::Format,
                               QStringLiteral("O certificado digital %1 não contém a chave privada.").arg(shown));

    ClientCertificate c;
    c.subject = nameText(X509_get_subject_name(cert));
    // Longer names are cut to 255 bytes plus the terminator; a subject without a CN leaves
    // commonName empty.
    char cn[256] = {0};
    if (X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn) > 0)
        c.commonName = QString::fromUtf8(cn);
    c.issuer = nameText(X509_get_issuer_name(cert));
    // Serials can exceed 64 bits, so the conversion goes through a BIGNUM; 255 becomes "FF".
    if (BIGNUM* serial = ASN1_INTEGER_to_BN(X509_get_serialNumber(cert), nullptr)) {
        char* hex = BN_bn2hex(serial);
        c.serialNumber = QString::fromLatin1(hex);
        OPENSSL_free(hex);
        BN_free(serial);
    }
    c.notBefore = timeOf(X509_get0_notBefore(cert));
    c.notAfter = timeOf(X509_get0_notAfter(cert));
    c.certificatePem = pemOf(cert);
    // The chain is null when the file carries no extra certificates. The client's own certificate
    // was written first, as TLS libraries expect of a PEM chain.
    for (int i = 0; chain && i < sk_X509_num(chain); ++i)
        c.certificatePem += pemOf(sk_X509_value(chain, i));
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    PEM_write_bio_PrivateKey(keyBio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(keyBio.get(), &data);
    c.privateKeyPem = QByteArray(data, n);
    // Wipes the BIO's copy of the unencrypted key before its memory is released; privateKeyPem has
    // its own copy and is unaffected.
    OPENSSL_cleanse(data, size_t(n));
    return c;
}

} // namespace talvo::net
