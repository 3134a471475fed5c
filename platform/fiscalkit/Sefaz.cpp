/*
 * Wraps a fiscal document in a SOAP 1.2 envelope, posts it over HTTPS with the client certificate
 * and returns the parsed reply. The constants in services hold what differs between the web
 * services, and callSefaz reads them to choose compression, header and action. The order is fixed:
 * build, log, send, log, sort out transport errors, parse, look for a SOAP fault, check the HTTP
 * status, locate the result. Failures found on the way are thrown as KitError, so a reply that is
 * returned has a result with at least one child element.
 */
#include "platform/fiscalkit/Sefaz.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/net/HttpClient.h"
#include "platform/soap/Client.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>

#include <zlib.h>

namespace talvo::fiscalkit {

namespace services {
// These prefixes end in a slash because the service name is joined straight onto them as an
// adjacent string literal.
#define NFE_WS "http://www.portalfiscal.inf.br/nfe/wsdl/"
#define CTE_WS "http://www.portalfiscal.inf.br/cte/wsdl/"
#define MDFE_WS "http://www.portalfiscal.inf.br/mdfe/wsdl/"
// The extern declarations in the header give these const objects external linkage; without them
// they would be local to this file and other files would fail to link.
const SefazService NFeAutorizacao{"NFeAutorizacao4", NFE_WS "NFeAutorizacao4", "nfeAutorizacaoLote", "nfeDadosMsg", false, nullptr, nullptr};
const SefazService NFeRetAutorizacao{"NFeRetAutorizacao4", NFE_WS "NFeRetAutorizacao4", "nfeRetAutorizacaoLote", "nfeDadosMsg", false, nullptr, nullptr};
const SefazService NFeConsultaProtocolo{"NFeConsultaProtocolo4", NFE_WS "NFeConsultaProtocolo4", "nfeConsultaNF", "nfeDadosMsg", false, nullptr, nullptr};
const SefazService NFeStatusServico{"NFeStatusServico4", NFE_WS "NFeStatusServico4", "nfeStatusServicoNF", "nfeDadosMsg", false, nullptr, nullptr};
const SefazService NFeRecepcaoEvento{"NFeRecepcaoEvento4", NFE_WS "NFeRecepcaoEvento4", "nfeRecepcaoEvento", "nfeDadosMsg", false, nullptr, nullptr};
const SefazService NFeInutilizacao{"NFeInutilizacao4", NFE_WS "NFeInutilizacao4", "nfeInutilizacaoNF", "nfeDadosMsg", false, nullptr, nullptr};
// The true makes callSefaz send gzip and Base64 text in place of the XML; of the services here,
// only this one and MDFeRecepcaoSinc use it.
const SefazService CTeRecepcaoSinc{"CTeRecepcaoSincV4", CTE_WS "CTeRecepcaoSincV4", "cteRecepcao", "cteDadosMsg", true, nullptr, nullptr};
const SefazService CTeConsulta{"CTeConsultaV4", CTE_WS "CTeConsultaV4", "cteConsultaCT", "cteDadosMsg", false, nullptr, nullptr};
const SefazService CTeStatusServico{"CTeStatusServicoV4", CTE_WS "CTeStatusServicoV4", "cteStatusServicoCT", "cteDadosMsg", false, nullptr, nullptr};
const SefazService CTeRecepcaoEvento{"CTeRecepcaoEventoV4", CTE_WS "CTeRecepcaoEventoV4", "cteRecepcaoEvento", "cteDadosMsg", false, nullptr, nullptr};
// An entry that names a header element needs a version too: callSefaz appends both to a
// std::string, and a null version there would be undefined behaviour.
const SefazService MDFeRecepcaoSinc{"MDFeRecepcaoSinc", MDFE_WS "MDFeRecepcaoSinc", "mdfeRecepcao", "mdfeDadosMsg", true, "mdfeCabecMsg", "3.00"};
const SefazService MDFeConsulta{"MDFeConsulta", MDFE_WS "MDFeConsulta", "mdfeConsultaMDF", "mdfeDadosMsg", false, "mdfeCabecMsg", "3.00"};
const SefazService MDFeStatusServico{"MDFeStatusServico", MDFE_WS "MDFeStatusServico", "mdfeStatusServicoMDF", "mdfeDadosMsg", false, "mdfeCabecMsg", "3.00"};
const SefazService MDFeRecepcaoEvento{"MDFeRecepcaoEvento", MDFE_WS "MDFeRecepcaoEvento", "mdfeRecepcaoEvento", "mdfeDadosMsg", false, "mdfeCabecMsg", "3.00"};
#undef NFE_WS
#undef CTE_WS
#undef MDFE_WS
} // namespace services

namespace {

// Nesting cap for the parsed reply. It also bounds the recursion of findElement when that walks a
// reply.
constexpr int MaxReplyDepth = 64;

// An XML declaration is only allowed at the very start of a text, so a document keeping its own
// would make the envelope malformed. Leading white space goes as well: a line feed, then <?xml
// version="1.0"?><NFe/>, becomes <NFe/>. A declaration without its closing mark is left as it is.
std::string withoutDeclaration(const std::string& xml)
{
    std::size_t start = 0;
    while (start < xml.size() && std::isspace(static_cast<unsigned char>(xml[start])))
        ++start;
    if (xml.compare(start, 5, "<?xml") == 0) {
        const std::size_t end = xml.find("?>", start);
        if (end != std::string::npos)
            start = end + 2;
    }
    return xml.substr(start);
}

// A folder or file that cannot be written is passed over without an exception, so a logging
// problem does not stop the call. QSaveFile puts the file in place only at commit, so a partly
// written log does not appear under the final name.
void writeLog(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QSaveFile f(QDir(folder).filePath(name));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.commit();
    }
}

// Gives the name used in error messages, such as "NFeAutorizacao4 (SP)".
QString serviceName(const SefazService& s, const SefazEndpoint& e)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(s.name), e.authorizer);
}

// A SOAP fault in the reply body, when there is one.
QString faultText(const xml::Document& doc)
{
    const xml::Element* root = doc.root();
    if (!root || root->name() != "Envelope")
        return {};
    const xml::Element* body = root->childNamed("Body");
    const xml::Element* fault = body ? body->firstChild() : nullptr;
    if (!fault || fault->name() != "Fault")
        return {};
    // SOAP 1.2 puts the reason in Text and SOAP 1.1 in faultstring; Value, the 1.2 fault code, is
    // the last resort.
    QString text = findText(*fault, "Text");
    if (text.isEmpty())
        text = findText(*fault, "faultstring");
    if (text.isEmpty())
        text = findText(*fault, "Value");
    // An empty return means "no fault" to callSefaz, so a fault without any text must still yield
    // a non-empty string.
    return text.isEmpty() ? QStringLiteral("falha sem descrição") : text;
}

} // namespace

QByteArray gzip(const QByteArray& data)
{
    z_stream z{};
    // Window bits 15 plus 16 make zlib write a gzip header and trailer instead of its own format.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw KitError("Não foi possível compactar o documento.");
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH can complete;
    // anything but Z_STREAM_END is therefore an error.
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    // The unused tail is cut off: a 150-byte buffer with 40 bytes still available holds 110 bytes
    // of output.
    const qsizetype written = out.size() - qsizetype(z.avail_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw KitError("Não foi possível compactar o documento.");
    out.resize(written);
    return out;
}

// Unpacks in 16 KiB steps and checks the size after each one, so a small input that expands
// enormously is stopped at most one step past maxBytes. Each exit after a successful inflateInit2
// by error must call inflateEnd first, since z_stream does not free its own state.
QByteArray gunzip(const QByteArray& data, qint64 maxBytes)
{
    z_stream z{};
    // Adding 32 makes zlib detect from the header whether the data is gzip or zlib.
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        throw KitError("Não foi possível descompactar o documento.");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    QByteArray out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            throw KitError("Documento compactado inválido.");
        }
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        if (out.size() > maxBytes) {
            inflateEnd(&z);
            throw KitError("Documento compactado grande demais.");
        }
        // Input used up with room left in the buffer means the stream was cut short. If the buffer
        // is full, more output may be pending, so the loop goes round again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            inflateEnd(&z);
            throw KitError("Documento compactado incompleto.");
        }
    }
    inflateEnd(&z);
    return out;
}

// Tests a child, then its descendants, then the next sibling; e itself is not compared. The
// pointer returned belongs to the document of e and is valid only as long as that is.
const xml::Element* findElement(const xml::Element& e, std::string_view name)
{
    for (const xml::Element* c : e.children()) {
        if (c->name() == name)
            return c;
        if (const xml::Element* d = findElement(*c, name))
            return d;
    }
    return nullptr;
}

// An element that is absent and one that is present but empty both give empty text; use
// findElement where the difference matters.
QString findText(const xml::Element& e, std::string_view name)
{
    const xml::Element* f = findElement(e, name);
    return f ? f->qtext() : QString();
}

QString elementXml(const xml::Element& e)
{
    xml::Writer w({xml::Encoding::Utf8, false, false});
    w.element(e);
    return QString::fromStdString(w.finish());
}

// Sends once, with no retry, since after a time-out the outcome is unknown. The document is
// inserted unescaped, so it must be well-formed XML.
SefazReply callSefaz(const SefazService& service, const SefazEndpoint& endpoint, const std::string& document,
                     const QString& cUF, const KitConnection& connection, const SefazCredentials& credentials,
                     const QString& logFolder)
{
    const std::string doc = withoutDeclaration(document);
    const std::string wsdl = service.wsdl;
    std::string data;
    if (service.compressed) {
        // The compressed bytes are binary and could not stand in XML, hence the Base64 step after
        // gzip.
        const QByteArray packed = gzip(QByteArray::fromStdString(doc)).toBase64();
        data = packed.toStdString();
    } else {
        data = doc;
    }
    std::string envelope = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"";
    envelope += soap::Soap12EnvelopeNamespace;
    envelope += "\">";
    if (service.header) {
        envelope += "<soap12:Header><" + std::string(service.header) + " xmlns=\"" + wsdl + "\"><cUF>"
            + cUF.toStdString() + "</cUF><versaoDados>" + service.version + "</versaoDados></" + service.header
            + "></soap12:Header>";
    }
    // The data element sets wsdl as the default namespace, so a plain document without an xmlns of
    // its own would inherit it.
    envelope += "<soap12:Body><" + std::string(service.dataElement) + " xmlns=\"" + wsdl + "\">" + data + "</"
        + service.dataElement + "></soap12:Body></soap12:Envelope>";

    net::HttpSettings settings;
    settings.connectTimeoutMs = connection.connectTimeoutMs;
    settings.totalTimeoutMs = connection.replyTimeoutMs;
    settings.maxReplyBytes = connection.maxReplyBytes;
    // A followed redirect could carry the envelope to an address other than endpoint.url.
    settings.followRedirects = false;
    settings.cookiesEnabled = false;
    settings.userAgent = QStringLiteral("talvo-fiscalkit");
    settings.tls.verifyPeer = true;
    settings.tls.verifyHost = true;
    settings.tls.caFile = connection.caBundle;
    settings.tls.clientPkcs12File = credentials.certificatePath;
    settings.tls.clientPkcs12Password = credentials.certificatePassword;
    net::HttpClient client(settings);

    net::HttpRequest request;
    request.method = QStringLiteral("POST");
    request.url = endpoint.url;
    request.body = QByteArray::fromStdString(envelope);
    // SOAP 1.2 carries the action as a parameter of the content type, not in a separate SOAPAction
    // header.
    request.contentType = QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1/%2\"")
                              .arg(QString::fromStdString(wsdl), QLatin1String(service.operation));
    request.accept = QStringLiteral("application/soap+xml, text/xml");

    // Taken once, before sending, so the -env and -ret files of one call share the same stem and
    // sort together.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    const QString logStem = stamp + QLatin1Char('-') + QLatin1String(service.name);
    // Written before the send, so the envelope is on disk even when no reply comes.
    if (!logFolder.isEmpty())
        writeLog(logFolder, logStem + QStringLiteral("-env.xml"), request.body);

    const net::HttpResponse response = client.send(request);
    // Logged before parsing, so a reply that is then refused as invalid can still be read in the
    // folder.
    if (!logFolder.isEmpty() && response.transportOk())
        writeLog(logFolder, logStem + QStringLiteral("-ret.xml"), response.body);

    const QString who = serviceName(service, endpoint);
    switch (response.error.kind) {
    case net::ErrorKind::None:
    // An HTTP error status is let through here because SOAP faults usually arrive with one, and
    // the body explains more than the number does.
    case net::ErrorKind::HttpStatus:
        break;
    case net::ErrorKind::Timeout:
        throw KitError(QStringLiteral("O serviço %1 não respondeu no tempo configurado (%2 ms). O documento pode ter "
                                      "sido recebido pela SEFAZ: consulte-o antes de enviar de novo.")
                           .arg(who)
                           .arg(connection.replyTimeoutMs));
    case net::ErrorKind::TooLarge:
        throw KitError(QStringLiteral("A resposta do serviço %1 passou do tamanho máximo configurado (%2 bytes).")
                           .arg(who)
                           .arg(connection.maxReplyBytes));
    case net::ErrorKind::Tls:
        throw KitError(QStringLiteral("Falha na conexão segura com o serviço %1: %2").arg(who, response.error.message));
    default:
        throw KitError(QStringLiteral("Falha de comunicação com o serviço %1: %2").arg(who, response.error.message));
    }

    xml::ReadLimits limits;
    limits.maxBytes = std::size_t(connection.maxReplyBytes);
    limits.maxDepth = MaxReplyDepth;
    SefazReply reply;
    try {
        reply.document = xml::Document::parse(std::string_view(response.body.constData(), std::size_t(response.body.size())),
                                              limits, response.charset().toStdString());
    } catch (const xml::Error& e) {
        // A body that is not XML, such as a proxy's HTML error page, is reported by its HTTP
        // status; the parser's message is kept for replies with a status below 400.
        if (response.status >= 400)
            throw KitError(QStringLiteral("O serviço %1 respondeu HTTP %2.").arg(who).arg(response.status));
        throw KitError(QStringLiteral("Resposta inválida do serviço %1: %2").arg(who, QString::fromUtf8(e.what())));
    }
    // Must come before the status check: a fault sent with HTTP 500 is then reported with its own
    // text and not just as "HTTP 500".
    const QString fault = faultText(reply.document);
    if (!fault.isEmpty())
        throw KitError(QStringLiteral("O serviço %1 recusou a mensagem (falha SOAP): %2").arg(who, fault));
    if (response.status >= 400)
        throw KitError(QStringLiteral("O serviço %1 respondeu HTTP %2.").arg(who).arg(response.status));
    const xml::Element* root = reply.document.root();
    // Both SOAP namespaces are accepted for the reply, and Body must be in the same one as its
    // Envelope.
    const bool envelopeOk = root && root->name() == "Envelope"
        && (root->ns() == soap::Soap12EnvelopeNamespace || root->ns() == soap::Soap11EnvelopeNamespace);
    const xml::Element* body = envelopeOk ? root->child(root->ns(), "Body") : nullptr;
    // Points into the tree held by reply.document, so it must not be used after that document is
    // gone.
    reply.result = body ? body->firstChild() : nullptr;
    // Refusing a result without a child element here is what lets callers count on ret() being
    // non-null.
    if (!reply.result || !reply.result->firstChild())
        throw KitError(QStringLiteral("Resposta inválida do serviço %1: sem o resultado da SEFAZ.").arg(who));
    return reply;
}

} // namespace talvo::fiscalkit
