/*
 * Makes one SOAP call over HTTP, from the request envelope to the element that holds the result.
 * Invocation opens Envelope, Body and method element in its constructor, beginParam adds the
 * parameters, execute() sends the text and checks the reply, and resultElement() finds the return
 * value; the calls must come in that order. THTTPRIO supplies the address, the SOAP version, the
 * time-out, the handlers and the transport. Failures surface as SoapTransportError, or as
 * SoapFault when the service itself reports one.
 */
#include "platform/soap/Client.h"

#include "platform/net/HttpClient.h"

#include <QElapsedTimer>
#include <QSettings>

namespace talvo::soap {

namespace {

// The HTTP client's own limit for a whole request when the caller sets none.
constexpr qint64 TransportDefaultTimeoutMs = 120000;

class NetTransport : public SoapTransport {
public:
    TransportReply send(const TransportRequest& request) override
    {
        net::HttpRequest r;
        r.method = QStringLiteral("POST");
        r.url = request.url;
        r.body = request.body;
        r.contentType = QString::fromLatin1(request.contentType);
        // SOAP 1.1 names the action in this header, in quotes. For 1.2 execute() has already put
        // it into the content type.
        if (request.soap11)
            r.headers.append({QStringLiteral("SOAPAction"), QLatin1Char('"') + QString::fromUtf8(request.soapAction)
                                                                  + QLatin1Char('"')});
        if (request.timeoutMs > 0)
            r.totalTimeoutMs = request.timeoutMs;
        const net::HttpResponse response = m_client.send(r);
        // The HTTP status is not judged here: execute() must first look for a Fault in the body,
        // which an error status may accompany.
        if (!response.transportOk())
            throw SoapTransportError(response.error.message.toStdString(), response.status);
        return {response.status, response.body, response.contentType().toLatin1()};
    }

private:
    net::HttpClient m_client;
};

// Gives the charset of a content type without its quotes, so that text/xml; charset="utf-8" yields
// utf-8. It is empty when none is named.
std::string charsetOf(const QByteArray& contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    for (const QByteArray& part : parts) {
        const QByteArray p = part.trimmed();
        if (p.toLower().startsWith("charset=")) {
            QByteArray value = p.mid(8).trimmed();
            // The size test keeps a lone quote, which both starts and ends the value, from being
            // cut twice.
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value.toStdString();
        }
    }
    return {};
}

std::string innerXml(const xml::Element& e)
{
    std::string out;
    for (const auto& c : e.children()) {
        xml::Writer w({xml::Encoding::Utf8, false, false});
        w.element(*c);
        out += w.finish();
    }
    if (out.empty())
        out = e.text();
    return out;
}

} // namespace

std::shared_ptr<SoapTransport> defaultTransport()
{
    return std::make_shared<NetTransport>();
}

QString soapEndpoint(const QString& service, const QString& fallback)
{
    QSettings settings;
    const QString url = settings.value(QStringLiteral("soap/") + service + QStringLiteral("/url")).toString().trimmed();
    return url.isEmpty() ? fallback : url;
}

THTTPRIO::THTTPRIO() = default;

SoapTransport& THTTPRIO::transport()
{
    // Created at the first call and then kept, so later calls through this object share one
    // transport. One that is already set is used as it is.
    if (!m_transport)
        m_transport = defaultTransport();
    return *m_transport;
}

// ---------------------------------------------------------------------------------------

Invocation::Invocation(THTTPRIO& rio, const InterfaceInfo& iface, std::string_view method,
                       const TRemotableTypeRegistry& types, const TInvokableClassRegistry& interfaces)
    : m_rio(rio), m_types(types), m_iface(interfaces.entry(iface)), m_methodName(method)
{
    if (!m_iface)
        throw SoapError(std::string("Interface não registrada: ") + iface.name);
    m_method = m_iface->method(method);
    const unsigned options = m_iface->invokeOptions;
    // ioDocument outranks ioLiteral, and with neither the call is RPC encoded.
    m_style = (options & ioDocument) ? Style::Document : (options & ioLiteral) ? Style::RpcLiteral : Style::RpcEncoded;
    m_encoding = xml::encodingFromName(m_iface->encoding);
    // Stored in the rio and not only here, because execute() reads the version from there to
    // choose the content type. It must precede the choice of envNs.
    if (options & ioSOAP12)
        m_rio.soapVersion = SoapVersion::Soap12;
    const std::string_view envNs =
        m_rio.soapVersion == SoapVersion::Soap12 ? Soap12EnvelopeNamespace : Soap11EnvelopeNamespace;

    m_xml = std::make_unique<xml::Writer>(xml::WriteOptions{m_encoding, true, false});
    m_writer = std::make_unique<SoapWriter>(*m_xml, m_types, m_style);
    m_xml->startElement(envNs, "Envelope", "SOAP-ENV");
    m_xml->declareNamespace(xml::XsdNamespace, "xsd");
    m_xml->declareNamespace(xml::XsiNamespace, "xsi");
    if (m_style == Style::RpcEncoded)
        m_xml->declareNamespace(SoapEncodingNamespace, "SOAP-ENC");
    m_xml->startElement(envNs, "Body");
    // m_method is null for a method that is not registered; the name given by the caller then goes
    // on the wire.
    const std::string_view wireName = m_method ? std::string_view(m_method->wireName()) : std::string_view(m_methodName);
    if (m_style == Style::Document) {
        m_xml->startElement(m_iface->ns, wireName);
    } else {
        m_xml->startElement(m_iface->ns, wireName, "NS1");
        if (m_style == Style::RpcEncoded && m_rio.soapVersion == SoapVersion::Soap11)
            m_xml->attribute(envNs, "encodingStyle", SoapEncodingNamespace);
    }
}

Invocation::~Invocation() = default;

// For a value, leaves the parameter's element open: the caller writes the content and closes it.
// Document style puts parameters in the interface's namespace, RPC styles in none.
Invocation::ParamSlot Invocation::beginParam(std::string_view name, bool isNull, const TypeInfo& /*type*/)
{
    if (m_executed)
        throw SoapError("Parâmetro informado depois da chamada");
    const TInvokableClassRegistry::ParamEntry* p = m_method ? m_method->param(name) : nullptr;
    const std::string_view wire = p ? std::string_view(p->wireName()) : name;
    const std::string_view ns = m_style == Style::Document ? std::string_view(m_iface->ns) : std::string_view();
    if (isNull) {
        // An encoded call states a null as a nil element. The literal styles do so only for a
        // parameter registered with Nil, and otherwise leave it out.
        if ((p && (p->flags & Nil)) || m_style == Style::RpcEncoded) {
            m_writer->startElement(ns, wire);
            m_writer->writeNil();
            m_writer->endElement();
        }
        return {};
    }
    m_writer->startElement(ns, wire);
    ParamSlot slot;
    slot.write = true;
    if (p) {
        slot.itemName = p->itemName;
        slot.itemNs = p->ns;
    }
    return slot;
}

void Invocation::execute()
{
    if (m_executed)
        return;
    // Set before anything can fail, so a call that threw is not sent again by a second execute(),
    // and beginParam refuses parameters from here on.
    m_executed = true;
    const std::string text = m_xml->finish();
    m_request = QByteArray(text.data(), qsizetype(text.size()));
    const QString methodName = QString::fromUtf8(m_methodName.data(), qsizetype(m_methodName.size()));
    // Runs before the address is read, so the handler can still set URL.
    if (m_rio.OnBeforeExecute)
        m_rio.OnBeforeExecute(methodName, m_request);

    if (m_rio.URL.trimmed().isEmpty())
        throw SoapTransportError("Endereço do serviço SOAP não informado");
    TransportRequest request;
    request.url = m_rio.URL.trimmed();
    request.body = m_request;
    request.soapAction = QByteArray::fromStdString(m_iface->soapAction(m_methodName));
    request.timeoutMs = m_rio.timeoutMs;
    const QByteArray charset = xml::encodingName(m_encoding);
    if (m_rio.soapVersion == SoapVersion::Soap12) {
        request.soap11 = false;
        request.contentType = "application/soap+xml; charset=" + charset;
        if (!request.soapAction.isEmpty())
            request.contentType += "; action=\"" + request.soapAction + '"';
    } else {
        request.contentType = "text/xml; charset=" + charset;
    }

    QElapsedTimer clock;
    clock.start();
    const TransportReply reply = m_rio.transport().send(request);
    m_response = reply.body;
    if (m_rio.OnAfterExecute)
        m_rio.OnAfterExecute(methodName, m_response);

    // Kept for later, not acted on at once: a Fault in the body says more than the status. The
    // status decides only when the body is empty, unreadable, no envelope or without a Fault.
    const bool httpOk = reply.status >= 200 && reply.status < 300;
    auto httpError = [&]() {
        QByteArray snippet = m_response.left(200);
        throw SoapTransportError("HTTP " + std::to_string(reply.status) + ": " + snippet.toStdString(), reply.status);
    };
    if (m_response.trimmed().isEmpty()) {
        if (!httpOk)
            httpError();
        return; // a one-way answer: no result
    }
    try {
        // reading the reply counts against the request's time-out, as its transfer did
        xml::ReadLimits limits = m_rio.readLimits;
        // The clock started before the send, so with a time-out of 30000 and a transfer of 29000
        // ms, parsing has about 1000 ms left. A check already set by the caller is kept.
        const qint64 allowedMs = m_rio.timeoutMs > 0 ? m_rio.timeoutMs : TransportDefaultTimeoutMs;
        if (!limits.expired)
            limits.expired = [&clock, allowedMs] { return clock.elapsed() > allowedMs; };
        m_reply = xml::Document::parse(std::string_view(m_response.constData(), std::size_t(m_response.size())),
                                       limits, charsetOf(reply.contentType));
    } catch (const xml::Error& e) {
        if (!httpOk)
            httpError();
        throw SoapTransportError(std::string("Resposta inválida do serviço SOAP: ") + e.what(), reply.status);
    }
    const xml::Element* root = m_reply.root();
    // Either envelope version is accepted, whatever was sent. Body and Fault must then be in the
    // namespace of the envelope received.
    const bool isEnvelope = root->name() == "Envelope"
        && (root->ns() == Soap11EnvelopeNamespace || root->ns() == Soap12EnvelopeNamespace);
    if (!isEnvelope) {
        if (!httpOk)
            httpError();
        throw SoapTransportError("Resposta do serviço SOAP sem envelope", reply.status);
    }
    m_body = root->child(root->ns(), "Body");
    if (!m_body)
        throw SoapTransportError("Resposta do serviço SOAP sem corpo", reply.status);
    const xml::Element* first = m_body->firstChild();
    if (first && first->name() == "Fault" && first->ns() == root->ns()) {
        std::string code, text, actor, detail;
        if (root->ns() == Soap11EnvelopeNamespace) {
            if (const auto* c = first->childNamed("faultcode"))
                code = c->text();
            if (const auto* c = first->childNamed("faultstring"))
                text = c->text();
            if (const auto* c = first->childNamed("faultactor"))
                actor = c->text();
            if (const auto* c = first->childNamed("detail"))
                detail = innerXml(*c);
        } else {
            if (const auto* c = first->childNamed("Code"); c && c->childNamed("Value"))
                code = c->childNamed("Value")->text();
            if (const auto* c = first->childNamed("Reason"); c && c->childNamed("Text"))
                text = c->childNamed("Text")->text();
            if (const auto* c = first->childNamed("Role"))
                actor = c->text();
            if (const auto* c = first->childNamed("Detail"))
                detail = innerXml(*c);
        }
        // A fault without text shows its code instead, so the message is not empty.
        if (text.empty())
            text = code.empty() ? "Falha SOAP sem descrição" : code;
        throw SoapFault(text, code, actor, detail);
    }
    if (!httpOk)
        httpError();
    m_reader = std::make_unique<SoapReader>(m_types, m_style, m_body);
}

// Call after execute() has returned normally. Gives null for an empty reply or an empty Body. The
// registered return name, or "return", is tried first; what follows depends on the style.
const xml::Element* Invocation::resultElement() const
{
    if (!m_body)
        return nullptr;
    const xml::Element* wrapper = m_body->firstChild();
    if (!wrapper)
        return nullptr;
    const std::string returnName = m_method && !m_method->returnName.empty() ? m_method->returnName : "return";
    if (const xml::Element* e = wrapper->childNamed(returnName))
        return &m_reader->resolve(*e);
    if (m_style == Style::Document) {
        // A method "GetPrice" is looked up as "GetPriceResult". If that is missing the answer is
        // null, with no fallback to the first child as in RPC.
        const std::string wcfName = (m_method ? m_method->wireName() : m_methodName) + "Result";
        const xml::Element* e = wrapper->childNamed(wcfName);
        return e ? &m_reader->resolve(*e) : nullptr;
    }
    // RPC: the first accessor of the response is the return value.
    const xml::Element* e = wrapper->firstChild();
    return e ? &m_reader->resolve(*e) : nullptr;
}

} // namespace talvo::soap
