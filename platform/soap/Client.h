#pragma once
// SOAP calls: the remote-interface object (THTTPRIO) with its endpoint, envelope version,
// transport and before/after-execute hooks, and one Invocation per operation call, which
// writes the request from the interface's registration, sends it and reads the result.
//
//     THTTPRIO rio;
//     rio.URL = soapEndpoint("ISMP", defaultUrl);
//     Invocation call(rio, ISMP_Info, "CancelaSMP");
//     call.arg("token", token).arg("cancelaSMPModeloIntegracao", request);
//     std::unique_ptr<RetornoCancelaSMP2> reply = call.invokeObject<RetornoCancelaSMP2>();

#include "platform/soap/Registry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace talvo::soap {

inline constexpr std::string_view Soap11EnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr std::string_view Soap12EnvelopeNamespace = "http://www.w3.org/2003/05/soap-envelope";

enum class SoapVersion { Soap11, Soap12 };

// A fault reply, raised out of the call with the fault text as its message.
class SoapFault : public SoapError {
public:
    SoapFault(const std::string& faultString, std::string faultCode, std::string faultActor, std::string detail)
        : SoapError(faultString), m_code(std::move(faultCode)), m_actor(std::move(faultActor)),
          m_detail(std::move(detail))
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    const std::string& faultCode() const { return m_code; }
    const std::string& faultActor() const { return m_actor; }
    const std::string& detail() const { return m_detail; } // the detail element's content as XML

private:
    std::string m_code;
    std::string m_actor;
    std::string m_detail;
};

// No usable reply: connection failure, time-out, an HTTP error without a SOAP fault, or a
// reply that is not a SOAP envelope.
class SoapTransportError : public SoapError {
public:
    SoapTransportError(const std::string& message, int status = 0) : SoapError(message), m_status(status) {}
    int status() const { return m_status; }

private:
    int m_status;
};

struct TransportRequest {
    QString url;
    QByteArray body;
    QByteArray soapAction;   // SOAP 1.1: sent quoted in the SOAPAction header
    QByteArray contentType;  // with charset (and action for SOAP 1.2)
    bool soap11 = true;
    int timeoutMs = 0;       // 0: the transport's default
};

struct TransportReply {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// What carries a request to the endpoint. Throws SoapTransportError when nothing came back.
class SoapTransport {
public:
    virtual ~SoapTransport() = default;
    virtual TransportReply send(const TransportRequest& request) = 0;
};

// The default transport, on the platform's HTTP client.
std::shared_ptr<SoapTransport> defaultTransport();

// Endpoint of a service from the application's settings (group "soap", key
// "<service>/url"), or fallback when none is configured.
QString soapEndpoint(const QString& service, const QString& fallback);

class THTTPRIO {
public:
    THTTPRIO();

    QString URL;
    SoapVersion soapVersion = SoapVersion::Soap11;
    int timeoutMs = 0;
    xml::ReadLimits readLimits;
    // Receives the request text before it is sent (it may be changed) and the reply text
    // when it arrives.
    std::function<void(const QString& methodName, QByteArray& request)> OnBeforeExecute;
    std::function<void(const QString& methodName, QByteArray& response)> OnAfterExecute;

    void setTransport(std::shared_ptr<SoapTransport> transport) { m_transport = std::move(transport); }
    SoapTransport& transport();

private:
    std::shared_ptr<SoapTransport> m_transport;
};

// One call of an operation of a registered interface.
class Invocation {
public:
    Invocation(THTTPRIO& rio, const InterfaceInfo& iface, std::string_view method,
               const TRemotableTypeRegistry& types = remTypeRegistry(),
               const TInvokableClassRegistry& interfaces = invRegistry());
    ~Invocation();
    Invocation(const Invocation&) = delete;
    Invocation& operator=(const Invocation&) = delete;

    // Writes one parameter, in call order. A null contract is sent as nil when the
    // parameter is registered nillable and left out otherwise.
    template <class T>
    Invocation& arg(std::string_view name, const T& value)
    {
        const ParamSlot slot = beginParam(name, Codec<T>::isNull(value), Codec<T>::type());
        if (slot.write) {
            Codec<T>::write(*m_writer, value, ItemContext{nullptr, nullptr, slot.itemName, slot.itemNs});
            m_writer->endElement();
        }
        return *this;
    }
    Invocation& arg(std::string_view name, const char* value) { return arg(name, QString::fromUtf8(value)); }

    // Sends the request and reads the reply; faults are thrown as SoapFault.
    void execute();

    // The result element of the reply, or null when the reply carries none.
    const xml::Element* resultElement() const;

    // Sends (once) and decodes the result; a contract result the reply does not carry (or
    // carries as nil) comes back null.
    template <class C>
    std::unique_ptr<C> invokeObject()
    {
        execute();
        const xml::Element* e = resultElement();
        if (!e || e->isNil())
            return nullptr;
        C* obj = nullptr;
        Codec<C*>::read(*m_reader, *e, obj, {});
        return std::unique_ptr<C>(obj);
    }
    template <class V>
    V invokeValue()
    {
        execute();
        V value{};
        const xml::Element* e = resultElement();
        if (e && !e->isNil())
            Codec<V>::read(*m_reader, *e, value, {});
        return value;
    }
    void invokeVoid() { execute(); }

    const QByteArray& requestText() const { return m_request; }
    const QByteArray& responseText() const { return m_response; }

private:
    struct ParamSlot {
        bool write = false;
        std::string_view itemName;
        std::string_view itemNs;
    };
    ParamSlot beginParam(std::string_view name, bool isNull, const TypeInfo& type);

    THTTPRIO& m_rio;
    const TRemotableTypeRegistry& m_types;
    const TInvokableClassRegistry::InterfaceEntry* m_iface;
    const TInvokableClassRegistry::MethodEntry* m_method;
    std::string m_methodName;
    Style m_style;
    xml::Encoding m_encoding;
    std::unique_ptr<xml::Writer> m_xml;
    std::unique_ptr<SoapWriter> m_writer;
    bool m_executed = false;
    QByteArray m_request;
    QByteArray m_response;
    xml::Document m_reply;
    const xml::Element* m_body = nullptr;
    std::unique_ptr<SoapReader> m_reader;
};

} // namespace talvo::soap
