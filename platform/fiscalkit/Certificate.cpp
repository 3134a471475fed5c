/*
 * Reads a PKCS#12 file into an OpenSSL private key and certificate, then answers questions and
 * signs from those two handles without going back to the file. The open step checks the path,
 * size, container format, password and contents in that order, so each kind of failure has its own
 * message. Copies of the resulting object share the same handles.
 */
#include "platform/fiscalkit/Certificate.h"

#include "platform/fiscalkit/KitError.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <ctime>

namespace talvo::fiscalkit {

namespace {

// A PKCS#12 of an A1 certificate is a few kilobytes.
constexpr qint64 MaxFileBytes = 1024 * 1024;

// OpenSSL keeps its errors in a per-thread queue. Emptying it before throwing keeps a later,
// unrelated OpenSSL call on this thread from reporting them.
[[noreturn]] void fail(const QString& text)
{
    ERR_clear_error();
    throw KitError(text);
}

} // namespace

A1Certificate A1Certificate::open(const QString& path, const QString& password)
{
    if (path.isEmpty())
        fail(QStringLiteral("Caminho do certificado digital não informado."));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        fail(QStringLiteral("Certificado digital não encontrado: %1").arg(path));
    // The limit also keeps the narrowing to int below in range.
    if (info.size() > MaxFileBytes)
        fail(QStringLiteral("Arquivo do certificado digital grande demais: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Não foi possível ler o certificado digital %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();

    // The memory BIO reads from bytes without copying it, so bytes must stay alive and unchanged
    // while bio is in use.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(bytes.constData(), int(bytes.size())), BIO_free);
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> p12(d2i_PKCS12_bio(bio.get(), nullptr), PKCS12_free);
    if (!p12)
        fail(QStringLiteral("O arquivo %1 não é um certificado A1 (PKCS#12) válido.").arg(path));

    // The MAC is verified separately from parsing so that a wrong password can be told apart from
    // a file lacking its key or certificate.
    QByteArray secret = password.toUtf8();
    const bool macOk = PKCS12_verify_mac(p12.get(), secret.constData(), int(secret.size())) == 1;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool parsed = macOk && PKCS12_parse(p12.get(), secret.constData(), &key, &cert, &chain) == 1;
    // Wipes the UTF-8 copy before any of the throws below; the caller's QString is untouched.
    OPENSSL_cleanse(secret.data(), std::size_t(secret.size()));
    sk_X509_pop_free(chain, X509_free);
    if (!macOk)
        fail(QStringLiteral("Senha do certificado digital incorreta (%1).").arg(path));
    // Parsing can succeed with the key or the certificate absent. Both are still raw pointers
    // here, so they are freed by hand before the throw; the free functions accept null.
    if (!parsed || !key || !cert) {
        EVP_PKEY_free(key);
        X509_free(cert);
        fail(QStringLiteral("O certificado digital %1 não contém a chave privada e o certificado.").arg(path));
    }
    ERR_clear_error();
    A1Certificate a1;
    // The deleter is given here, where OpenSSL's headers are included; the class itself needs only
    // forward declarations.
    a1.m_key.reset(key, EVP_PKEY_free);
    a1.m_cert.reset(cert, X509_free);
    return a1;
}

// OpenSSL breaks the time down in UTC, with years counted from 1900 and months from 0: tm_year 126
// and tm_mon 0 mean January 2026.
QDateTime A1Certificate::notAfter() const
{
    std::tm tm{};
    if (ASN1_TIME_to_tm(X509_get0_notAfter(m_cert.get()), &tm) != 1)
        fail(QStringLiteral("Data de validade do certificado digital ilegível."));
    const QDateTime utc(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday),
                        QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
    return utc.toLocalTime();
}

QString A1Certificate::subject() const
{
    // With a null buffer OpenSSL allocates the text, which must go back through OPENSSL_free. A
    // null result becomes an empty string.
    char* text = X509_NAME_oneline(X509_get_subject_name(m_cert.get()), nullptr, 0);
    const QString s = QString::fromUtf8(text ? text : "");
    OPENSSL_free(text);
    return s;
}

std::string A1Certificate::signSha1Base64(std::string_view data) const
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::size_t len = 0;
    // The first EVP_DigestSign call has no output buffer and only reports the largest signature
    // size; the second one signs.
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha1(), nullptr, m_key.get()) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        fail(QStringLiteral("Não foi possível assinar com o certificado digital."));
    std::string sig(len, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &len,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size()) != 1)
        fail(QStringLiteral("Não foi possível assinar com o certificado digital."));
    // The second call sets len to the bytes actually written, which may be fewer than reserved. A
    // 2048-bit RSA key gives 256 bytes, or 344 Base64 characters.
    sig.resize(len);
    return QByteArray(sig.data(), qsizetype(sig.size())).toBase64().toStdString();
}

} // namespace talvo::fiscalkit
