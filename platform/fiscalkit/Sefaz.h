#pragma once
// The tax authorities' web services: SOAP 1.2 document/literal over HTTPS with the A1 as
// client certificate, as the public web-service manuals describe them. One call sends one
// document and hands back the service's result element; every way a call can go wrong ends
// in a KitError that says which service failed and how. Nothing is ever sent twice: after a
// time-out the authority may hold the document, and only a query settles it.

#include "platform/fiscalkit/KitSettings.h"
#include "platform/xml/Xml.h"

#include <QString>

#include <string>

namespace talvo::fiscalkit {

struct SefazService {
    const char* name;         // key of its address in the servers file ("NFeAutorizacao4")
    const char* wsdl;         // namespace of the message elements
    const char* operation;    // the SOAP action is wsdl + "/" + operation
    const char* dataElement;  // body element holding the document
    bool compressed;          // document sent gzip-compressed and Base64-encoded
    const char* header;       // header element (cUF and versaoDados), or null
    const char* version;      // versaoDados of the header
};

namespace services {
extern const SefazService NFeAutorizacao, NFeRetAutorizacao, NFeConsultaProtocolo, NFeStatusServico,
    NFeRecepcaoEvento, NFeInutilizacao;
extern const SefazService CTeRecepcaoSinc, CTeConsulta, CTeStatusServico, CTeRecepcaoEvento;
extern const SefazService MDFeRecepcaoSinc, MDFeConsulta, MDFeStatusServico, MDFeRecepcaoEvento;
} // namespace services

struct SefazEndpoint {
    QString url;
    QString authorizer;       // for messages: "SP", "SVC-AN", "EPEC" ...
};

struct SefazCredentials {
    QString certificatePath;
    QString certificatePassword;
};

// The service's result element (the body's first child) in the parsed reply.
struct SefazReply {
    xml::Document document;
    const xml::Element* result = nullptr;
    // The first element inside the result: the authority's ret... element.
    const xml::Element* ret() const { return result ? result->firstChild() : nullptr; }
};

// Sends document (an XML text, with or without declaration) and reads the reply with the
// connection's caps. logFolder not empty: the envelope and the reply are written there.
SefazReply callSefaz(const SefazService& service, const SefazEndpoint& endpoint, const std::string& document,
                     const QString& cUF, const KitConnection& connection, const SefazCredentials& credentials,
                     const QString& logFolder = {});

// An element as text, with its namespace as the default one and no prefix.
QString elementXml(const xml::Element& e);
// Text of the first descendant with that local name, depth-first; empty when none.
QString findText(const xml::Element& e, std::string_view name);
const xml::Element* findElement(const xml::Element& e, std::string_view name);

// gzip, for the compressed services (and their tests).
QByteArray gzip(const QByteArray& data);
QByteArray gunzip(const QByteArray& data, qint64 maxBytes);

} // namespace talvo::fiscalkit
