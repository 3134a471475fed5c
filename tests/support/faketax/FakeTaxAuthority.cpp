/*
 * Plays the tax authority over mutual TLS: a request's path names authorizer and service, and
 * handle() takes the message out of the SOAP body, checks signatures and schema, then passes it to
 * nfe(), cte() or mdfe() for the reply. What those accept is kept per access key in m_keys, so
 * later queries, events and voidings answer from what earlier requests did. Tests steer it through
 * queued answers and alterations, one taken per message. The scripting methods and the handler
 * share m_mutex, and the private helpers count on handle() holding it. writeInstall() writes a
 * client installation that points at this server.
 */
#include "tests/support/faketax/FakeTaxAuthority.h"

#include "tests/support/faketax/AuthorityRules.h"

#include "platform/xml/Xml.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlschemas.h>

#include <xmlsec/xmlsec.h>
#include <xmlsec/errors.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>

#include <openssl/x509.h>

#include <zlib.h>

#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace talvo::test {

namespace {

const char* const NFeNs = "http://www.portalfiscal.inf.br/nfe";
const char* const CTeNs = "http://www.portalfiscal.inf.br/cte";
const char* const MDFeNs = "http://www.portalfiscal.inf.br/mdfe";
const char* const Soap12 = "http://www.w3.org/2003/05/soap-envelope";

// Shifts UTC by three hours and writes the matching offset by hand, so the result does not depend
// on the machine's time zone: 15:00:00 UTC comes out as 12:00:00-03:00.
std::string now()
{
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString()
        + "-03:00";
}

// Depth-first search in document order, e itself excluded: a child is tested before its own
// descendants, and those before the child's next sibling. When a name occurs at several depths the
// first one written wins. The pointer belongs to the parsed document, which must outlive it.
const xml::Element* find(const xml::Element& e, std::string_view name)
{
    for (const xml::Element* c : e.children()) {
        if (c->name() == name)
            return c;
        if (const xml::Element* d = find(*c, name))
            return d;
    }
    return nullptr;
}

// An absent element and an empty one both give the empty string, so callers that must tell them
// apart use find().
std::string text(const xml::Element& e, std::string_view name)
{
    const xml::Element* f = find(e, name);
    return f ? f->text() : std::string();
}

// The value goes in as it is, without escaping, so it must already be valid as XML content.
std::string tag(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// Searches the text rather than the tree: with prefix "NFe" it looks for Id="NFe and takes the 44
// characters after it. The attribute must be written with double quotes. Without a match the key
// is empty, and a text that ends early gives a shorter one, which is why users of the key check
// for 44 characters before cutting it up.
std::string keyOfId(const std::string& doc, const std::string& prefix)
{
    const std::string marker = "Id=\"" + prefix;
    const std::size_t at = doc.find(marker);
    return at == std::string::npos ? std::string() : doc.substr(at + marker.size(), 44);
}

std::string gunzip(const std::string& data)
{
    // 15 is zlib's largest window and the added 32 makes it detect a gzip or a zlib header by
    // itself.
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
        // All input is consumed and the output buffer was not filled, so nothing is pending and
        // the stream is cut short. With a full buffer the loop goes on, since inflate may still
        // hold output.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0)
            break;
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts. Truncated or corrupt data gives an empty string,
    // which handle() then answers as a request with no message.
    return rc == Z_STREAM_END ? out : std::string();
}

// ---- signatures ------------------------------------------------------------------------

void initXmlsec()
{
    // The libraries are set up once per process, whatever the number of fakes or threads. If the
    // set-up throws, call_once leaves the flag unset and the next caller tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // A signature that does not verify is an expected outcome here and is reported through
        // signatureError, so the library's own error output is switched off.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        if (xmlSecInit() < 0 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
            throw std::runtime_error("xmlsec init");
    });
}

// A signature's reference points at its element by Id, and xmlsec resolves it through the
// document's table of IDs. The parser fills that table from a DTD, which these messages are not
// read with, so each Id attribute is entered by hand. Without this step the references would not
// resolve and verification would fail.
void registerIds(xmlDoc* doc, xmlNode* e)
{
    for (xmlNode* c = e; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (xmlAttr* id = xmlHasProp(c, BAD_CAST "Id")) {
            xmlChar* v = xmlNodeListGetString(doc, id->children, 1);
            // When two elements carry the same Id, the first in document order keeps the entry.
            if (v && !xmlGetID(doc, v))
                xmlAddID(nullptr, doc, v, id);
            xmlFree(v);
        }
        registerIds(doc, c->children);
    }
}

// Gathers the signatures in document order without descending into one that is found. A batch of
// two signed notes gives two entries.
void collectSignatures(xmlNode* e, std::vector<xmlNode*>& out)
{
    for (xmlNode* c = e; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (xmlSecCheckNodeName(c, xmlSecNodeSignature, xmlSecDSigNs))
            out.push_back(c);
        else
            collectSignatures(c->children, out);
    }
}

// Reads the first certificate embedded in the signature and returns its subject in OpenSSL's
// one-line form, such as "/CN=...". checkSignatures compares it as text with the TLS client's
// subject, so both must be in this form. A missing or unreadable certificate gives an empty
// string.
std::string certificateSubject(xmlNode* signature)
{
    xmlNode* cert = xmlSecFindNode(signature, xmlSecNodeX509Certificate, xmlSecDSigNs);
    if (!cert)
        return {};
    xmlChar* content = xmlNodeGetContent(cert);
    // The certificate is usually wrapped over several lines; Qt's default decoding skips the
    // characters that are not base64, line breaks included.
    const QByteArray der = QByteArray::fromBase64(QByteArray(reinterpret_cast<const char*>(content)));
    xmlFree(content);
    // d2i_X509 advances the pointer it is given, so it works on a copy and not on the array's own.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
    X509* x = d2i_X509(nullptr, &p, long(der.size()));
    if (!x)
        return {};
    char line[512];
    X509_NAME_oneline(X509_get_subject_name(x), line, sizeof line);
    X509_free(x);
    return line;
}

// Fills in r.signatures, r.signatureError and r.signaturesValid from r.document and
// r.clientCertSubject. The valid flag is set only at the end, after each signature has verified
// against the CA in caFile and has been found to come from the certificate that opened the
// connection. The first failure stops the check with its reason.
void checkSignatures(TaxRequest& r, const std::string& caFile)
{
    initXmlsec();
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(r.document.data(), int(r.document.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (!doc) {
        r.signatureError = "document not well-formed";
        return;
    }
    xmlNode* root = xmlDocGetRootElement(doc.get());
    // Must come before verification, which looks the references up by Id.
    registerIds(doc.get(), root);
    std::vector<xmlNode*> signatures;
    collectSignatures(root, signatures);
    r.signatures = int(signatures.size());
    // An unsigned message is no error in itself, as queries carry no signature: it leaves with a
    // count of 0, no error text and the valid flag not set. The services that need a signature
    // refuse on the flag.
    if (signatures.empty())
        return;
    std::unique_ptr<xmlSecKeysMngr, decltype(&xmlSecKeysMngrDestroy)> mngr(xmlSecKeysMngrCreate(), xmlSecKeysMngrDestroy);
    if (!mngr || xmlSecOpenSSLAppDefaultKeysMngrInit(mngr.get()) < 0
        || xmlSecOpenSSLAppKeysMngrCertLoad(mngr.get(), caFile.c_str(), xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0) {
        r.signatureError = "keys manager";
        return;
    }
    // A signature context serves a single verification, so each signature gets its own, while the
    // keys manager with the trusted CA is shared.
    for (xmlNode* s : signatures) {
        std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(xmlSecDSigCtxCreate(mngr.get()),
                                                                             xmlSecDSigCtxDestroy);
        // Both tests are needed: a negative return means the verification could not be carried
        // out, while a digest or signature that does not match returns normally and shows only in
        // the status.
        if (!ctx || xmlSecDSigCtxVerify(ctx.get(), s) < 0 || ctx->status != xmlSecDSigStatusSucceeded) {
            r.signatureError = "signature does not verify";
            return;
        }
        if (certificateSubject(s) != r.clientCertSubject) {
            r.signatureError = "signed by " + certificateSubject(s) + ", connected as " + r.clientCertSubject;
            return;
        }
    }
    r.signaturesValid = true;
}

// ---- replies ---------------------------------------------------------------------------

FakeReply envelope(const std::string& kind, const std::string& wsdl, const std::string& ret)
{
    FakeReply reply;
    reply.status = 200;
    reply.headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
    reply.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + std::string(Soap12)
        + "\"><soap:Body><" + kind + "ResultMsg xmlns=\"" + wsdl + "\">" + ret + "</" + kind
        + "ResultMsg></soap:Body></soap:Envelope>";
    return reply;
}

// Builds the answers that fail at the transport or SOAP level, in place of a service's reply. It
// handles the same values as isMisbehaviour(); one listed there without a case here would give a
// default FakeReply.
FakeReply misbehave(TaxAnswer a, int timeoutDelayMs)
{
    FakeReply reply;
    switch (a) {
    case TaxAnswer::SoapFault:
        reply.status = 500;
        reply.headers = {{"Content-Type", "application/soap+xml; charset=utf-8"}};
        reply.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" + std::string(Soap12)
            + "\"><soap:Body><soap:Fault><soap:Code><soap:Value>soap:Receiver</soap:Value></soap:Code><soap:Reason>"
              "<soap:Text xml:lang=\"pt-BR\">Servidor indisponivel para processamento</soap:Text></soap:Reason>"
              "</soap:Fault></soap:Body></soap:Envelope>";
        break;
    case TaxAnswer::Http500:
        reply = FakeReply::html(500, "<html><body><h1>500 - Internal server error.</h1></body></html>");
        break;
    // The text stops inside cStat with no element closed, so the status line promises success and
    // the body cannot be parsed.
    case TaxAnswer::Malformed:
        reply = FakeReply::text(200, "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"" + std::string(Soap12)
                                         + "\"><soap:Body><nfeResultMsg><retEnviNFe><cStat>103",
                                "application/soap+xml; charset=utf-8");
        break;
    case TaxAnswer::Oversized:
        reply = FakeReply::text(200, "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"" + std::string(Soap12)
                                         + "\"><soap:Body><nfeResultMsg><![CDATA[",
                                "application/soap+xml; charset=utf-8");
        // Asks for 8 x 1024 x 1024 = 8,388,608 bytes of filler. To see the reply refused for its
        // size, the installation's maxReplyBytes must be below that.
        reply.fillerBytes = 8u * 1024u * 1024u;
        break;
    case TaxAnswer::Timeout:
        reply = FakeReply::text(200, "", "application/soap+xml; charset=utf-8");
        // The client gives up only if this delay is longer than the replyTimeoutMs written into
        // its configuration by writeInstall().
        reply.delayMs = timeoutDelayMs;
        break;
    default:
        break;
    }
    return reply;
}

// These answers are sent before any service runs, so a request that draws one changes no key,
// batch or voided range.
bool isMisbehaviour(TaxAnswer a)
{
    return a == TaxAnswer::SoapFault || a == TaxAnswer::Http500 || a == TaxAnswer::Malformed
        || a == TaxAnswer::Oversized || a == TaxAnswer::Timeout;
}

// The fields shared by the event replies of the three document types, in the order they are sent;
// keyName is chNFe, chCTe or chMDFe. A refused event comes with an empty nProt, and the element is
// then left out altogether.
std::string retEventoInfo(const std::string& keyName, const std::string& key, const std::string& tpEvento,
                          const std::string& seq, const std::string& cStat, const std::string& motivo,
                          const std::string& nProt, const std::string& cOrgao)
{
    std::string s = "<tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic><cOrgao>" + cOrgao + "</cOrgao>" + tag("cStat", cStat)
        + tag("xMotivo", motivo) + tag(keyName, key) + tag("tpEvento", tpEvento) + tag("nSeqEvento", seq)
        + tag("dhRegEvento", now());
    if (!nProt.empty())
        s += tag("nProt", nProt);
    return s;
}

// The same key with another document number, its check digit recomputed.
std::string otherKey(const std::string& key)
{
    if (key.size() != 44)
        return key;
    std::string k = key.substr(0, 43);
    // Index 33 is the last of the nine digits of the document number (25 to 33). It goes up by one
    // without a carry, 9 turning to 0: number 128 becomes 129, and 129 becomes 120.
    k[33] = k[33] == '9' ? '0' : char(k[33] + 1);
    // Modulo 11 from right to left with the weights 2 to 9 repeating. A remainder of 4 gives the
    // digit 7; remainders 0 and 1 would give 11 and 10, which are no single digit, and become 0.
    int sum = 0, weight = 2;
    for (int i = 42; i >= 0; --i) {
        sum += (k[std::size_t(i)] - '0') * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return k + char('0' + (rest < 2 ? 0 : 11 - rest));
}

// The number that identifies a document whatever its key: state, issuer, model, series and
// number (the emission form, date and code may differ between two keys of one document).
std::string naturalKey(const std::string& key)
{
    // Keeps indexes 0-1 (state) and 6-33: issuer 6-19, model 20-21, series 22-24, number 25-33,
    // that is 14 + 2 + 3 + 9 = 28 characters. Left out are year and month (2-5), emission form
    // (34), code (35-42) and check digit (43). A key of another length stands for itself.
    return key.size() == 44 ? key.substr(0, 2) + key.substr(6, 28) : key;
}

// The protocol number inside a prot... element or an event's detail.
std::string nProtOf(const std::string& xml)
{
    // Takes the first nProt in the text, written without attributes; 7 is the length of "<nProt>".
    // No element, or no end tag, gives an empty string.
    const std::size_t open = xml.find("<nProt>");
    const std::size_t close = open == std::string::npos ? open : xml.find("</nProt>", open);
    return close == std::string::npos ? std::string() : xml.substr(open + 7, close - open - 7);
}

// The events whose detail names the document's authorisation: cancellation and closing.
bool namesProtocol(const std::string& tpEvento) { return tpEvento == "110111" || tpEvento == "110112"; }

// The event handlers recognise this refusal by comparing cStat with the literal "297", because it
// takes precedence over the state of the document. A change of the code here has to be made there
// too.
const Refusal kSignatureRefused{"297", "Assinatura difere do calculado"};
const Refusal kProtocolRefused{"222", "Protocolo de Autorizacao de Uso difere do cadastrado"};
const Refusal kEventRepeated{"573", "Duplicidade de evento"};
const Refusal kRangeUsed{"241", "Um numero da faixa ja foi utilizado"};

// The authority takes a sender's clock a few minutes ahead of its own.
constexpr long long ClockToleranceSecs = 5 * 60;

long long nowSecs() { return QDateTime::currentSecsSinceEpoch(); }

// The instant a date-time of a message names, read with its zone; 0 when it names none.
long long instantOf(const std::string& written)
{
    // The ISO format reads the offset, so 10:00:00-03:00 and 13:00:00Z are the same instant. The 0
    // for an unreadable date is never ahead of the clock, but it does lie before any real
    // authorisation time.
    const QDateTime at = QDateTime::fromString(QString::fromStdString(written), Qt::ISODate);
    return at.isValid() ? at.toSecsSinceEpoch() : 0;
}

// Reads a part of the key as a number, so leading zeros do not matter: series "001" equals the "1"
// of a message. The substring throws when at lies past the end, so callers first make sure that
// the key has 44 characters.
int numberAt(const std::string& key, std::size_t at, std::size_t size)
{
    return std::atoi(key.substr(at, size).c_str());
}

// The fields of an NF-e event against its Id, its key and the authority's clock: the Id is
// "ID" + tpEvento + chNFe + nSeqEvento (two digits), the issuer's events (11xxxx) are the key's
// issuer's, and none is dated past the authority's clock.
Refusal nfeEventFields(const xml::Element& evento, const std::string& key, const std::string& tp, const std::string& seq)
{
    const xml::Element* inf = find(evento, "infEvento");
    // Nothing to compare without infEvento; the schema of the message is what demands the element.
    if (!inf)
        return {};
    const std::string* id = inf->attribute("", "Id");
    // The message may write the sequence as "1" while the Id holds two digits, so "1" becomes "01"
    // and "12" stays. Longer values are not cut, and then have to match the Id as they are.
    const std::string seq2 = seq.size() < 2 ? std::string(2 - seq.size(), '0') + seq : seq;
    if (!id || *id != "ID" + tp + key + seq2)
        return {"572", "Erro Atributo ID do evento nao corresponde a concatenacao dos campos (\"ID\" + tpEvento + chNFe + "
                       "nSeqEvento)"};
    // Looks at the direct children of infEvento only, so that a CNPJ or CPF deeper in the event's
    // detail is not taken for its author.
    const xml::Element* cnpj = inf->childNamed("CNPJ");
    const xml::Element* cpf = inf->childNamed("CPF");
    // The key has 14 places for its issuer. A CPF has 11 digits and is compared with three zeros
    // before it.
    const std::string author = cnpj ? cnpj->text() : cpf ? "000" + cpf->text() : std::string();
    if (tp.rfind("11", 0) == 0 && key.size() == 44 && author != key.substr(6, 14))
        return {"574", "O autor do evento diverge do emissor da NF-e"};
    // The tolerance is 300 seconds: an event dated four minutes ahead of this clock passes and one
    // dated six minutes ahead is refused.
    if (instantOf(text(*inf, "dhEvento")) > nowSecs() + ClockToleranceSecs)
        return {"578", "A data do evento nao pode ser maior que a data do processamento"};
    return {};
}

// Events are stored inside a procEvento element and schema checks get fragments of text, and a
// declaration is allowed only at the very start of a document. Text that has none, or whose
// declaration never closes, comes back unchanged.
std::string stripDeclaration(const std::string& xml)
{
    if (xml.compare(0, 5, "<?xml") == 0) {
        const std::size_t end = xml.find("?>");
        if (end != std::string::npos)
            return xml.substr(end + 2);
    }
    return xml;
}

// The first element named name (a start tag "<name " or "<name>") up to its end tag.
// ---- schema checks ---------------------------------------------------------------------

void collectSchemaError(void* ctx, const char* fmt, ...)
{
    auto* out = static_cast<std::string*>(ctx);
    // The validator may report many errors, each through one or more calls. Adding stops once the
    // text is past 2000 characters; as one call adds at most 1023, the message ends at 3023 or
    // less.
    if (out->size() > 2000)
        return;
    char buf[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    out->append(buf);
}

// Parsed schemas, kept for the life of the process: parsing the NF-e set takes longer than a request.
xmlSchema* loadSchema(const std::string& path)
{
    // Requests reach this before handle() takes its main lock, so the cache has a lock of its own.
    // It is held during the parse as well: a second request for the same schema waits and then
    // finds it ready, instead of parsing it again.
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)>> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(path);
    // The raw pointer stays good because entries are never removed from the cache.
    if (it != cache.end())
        return it->second.get();
    // A missing file is a fault in the test's set-up, not a refusal of the message. The exception
    // leaves handle() as a plain HTTP error, so it cannot be mistaken for an answer of the
    // authority.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        throw std::runtime_error("schema " + path + " not found");
    std::string errors;
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> pctx(xmlSchemaNewParserCtxt(path.c_str()),
                                                                                  xmlSchemaFreeParserCtxt);
    xmlSchemaSetParserErrors(pctx.get(), collectSchemaError, collectSchemaError, &errors);
    xmlSchema* schema = xmlSchemaParse(pctx.get());
    if (!schema)
        throw std::runtime_error("schema " + path + " unreadable: " + errors);
    // Only a parsed schema is stored, so one that failed is read again at the next request.
    cache.emplace(path, std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)>(schema, xmlSchemaFree));
    return schema;
}

// The validator's message, empty when the text passes the schema.
std::string schemaError(const std::string& path, const std::string& xml)
{
    // The schema is loaded before the text is parsed, so a missing schema is reported even when
    // the document itself is malformed.
    xmlSchema* schema = loadSchema(path);
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(xml.data(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!doc)
        return "XML mal formado";
    std::string errors;
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vctx(xmlSchemaNewValidCtxt(schema),
                                                                                xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidErrors(vctx.get(), collectSchemaError, collectSchemaError, &errors);
    // Zero is the only success: a positive value is a validation error and a negative one a
    // failure of the validator. Should no message have been collected, "invalid" stands in,
    // because callers take an empty string as a pass.
    if (xmlSchemaValidateDoc(vctx.get(), doc.get()) != 0)
        return errors.empty() ? std::string("invalid") : errors;
    return {};
}

// The schema of the message each service receives.
std::string messageSchema(const std::string& service, const std::string& doc)
{
    const auto has = [&](const char* s) { return doc.find(s) != std::string::npos; };
    static const std::map<std::string, std::string> fixed = {
        {"NFeAutorizacao4", "nfe/enviNFe_v4.00.xsd"},      {"NFeRetAutorizacao4", "nfe/consReciNFe_v4.00.xsd"},
        {"NFeConsultaProtocolo4", "nfe/consSitNFe_v4.00.xsd"}, {"NFeStatusServico4", "nfe/consStatServ_v4.00.xsd"},
        {"NFeInutilizacao4", "nfe/inutNFe_v4.00.xsd"},     {"CTeRecepcaoSincV4", "cte/cte_v4.00.xsd"},
        {"CTeConsultaV4", "cte/consSitCTe_v4.00.xsd"},     {"CTeStatusServicoV4", "cte/consStatServCTe_v4.00.xsd"},
        {"CTeRecepcaoEventoV4", "cte/eventoCTe_v4.00.xsd"}, {"MDFeRecepcaoSinc", "mdfe/mdfe_v3.00.xsd"},
        {"MDFeConsulta", "mdfe/consSitMDFe_v3.00.xsd"},    {"MDFeStatusServico", "mdfe/consStatServMDFe_v3.00.xsd"},
        {"MDFeRecepcaoEvento", "mdfe/eventoMDFe_v3.00.xsd"},
    };
    // The schema of an NF-e event depends on its type, which is looked for in the text in this
    // order; the closing "<" makes the match cover the whole code. Other types are checked only
    // against the general event schema.
    if (service == "NFeRecepcaoEvento4")
        return has("<tpEvento>110111<") ? "nfe/envEventoCancNFe_v1.00.xsd"
            : has("<tpEvento>110110<")  ? "nfe/envCCe_v1.00.xsd"
            : has("<tpEvento>110140<")  ? "nfe/envEPEC_v1.00.xsd"
                                        : "nfe/envEvento_v1.00.xsd";
    auto it = fixed.find(service);
    // An unknown service has no schema, and handle() then skips the check and lets the request go
    // on to the service's own fallback reply.
    return it == fixed.end() ? std::string() : it->second;
}

// The schema of the detail of a CT-e or MDF-e event, by its tpEvento (the envelope's schema
// takes detEvento as any element), and the detail standing alone in the event's namespace.
std::string eventDetailSchema(const std::string& service, const std::string& doc)
{
    struct Detail {
        const char* service;
        const char* tpEvento;
        const char* schema;
    };
    static const Detail details[] = {
        {"CTeRecepcaoEventoV4", "110111", "cte/evCancCTe_v4.00.xsd"},
        {"CTeRecepcaoEventoV4", "110110", "cte/evCCeCTe_v4.00.xsd"},
        {"MDFeRecepcaoEvento", "110111", "mdfe/evCancMDFe_v3.00.xsd"},
        {"MDFeRecepcaoEvento", "110112", "mdfe/evEncMDFe_v3.00.xsd"},
        {"MDFeRecepcaoEvento", "110114", "mdfe/evIncCondutorMDFe_v3.00.xsd"},
    };
    // Service and event type must both match, since 110111 occurs for CT-e and MDF-e with
    // different schemas. A type that is not in the table gets an empty path, and its detail goes
    // unchecked.
    for (const Detail& d : details)
        if (service == d.service && doc.find(std::string("<tpEvento>") + d.tpEvento + "</tpEvento>") != std::string::npos)
            return d.schema;
    return {};
}

// Cuts out what stands between the detEvento tags and makes it a document of its own. If either
// tag is missing the result is empty, which schemaError() then reports as malformed.
std::string eventDetail(const std::string& doc, const std::string& ns)
{
    const std::size_t open = doc.find("<detEvento");
    const std::size_t start = open == std::string::npos ? open : doc.find('>', open);
    const std::size_t end = doc.find("</detEvento>");
    if (start == std::string::npos || end == std::string::npos || end < start)
        return {};
    std::string inner = doc.substr(start + 1, end - start - 1);
    const std::size_t nameEnd = inner.find_first_of(" />");
    const std::size_t tagEnd = inner.find('>');
    // Inside the message the detail inherits its namespace from the event; on its own it would
    // have none and fail the schema. So <evCancCTe> becomes <evCancCTe xmlns="...">, unless its
    // start tag already declares one.
    if (!inner.empty() && inner[0] == '<' && nameEnd != std::string::npos && tagEnd != std::string::npos
        && inner.substr(0, tagEnd).find("xmlns=") == std::string::npos)
        inner.insert(nameEnd, " xmlns=\"" + ns + "\"");
    return inner;
}

// A document service rejects the document itself (225); the others the message (215).
bool carriesDocument(const std::string& service)
{
    return service == "NFeAutorizacao4" || service == "CTeRecepcaoSincV4" || service == "MDFeRecepcaoSinc";
}

// The 215 answer of a service: its reply element with the rejection.
std::string messageRejection(const std::string& service, const std::string& cOrgao)
{
    struct Reply {
        const char* root;
        const char* ns;
        const char* version;
        bool infEvento;
    };
    static const std::map<std::string, Reply> replies = {
        {"NFeAutorizacao4", {"retEnviNFe", NFeNs, "4.00", false}},
        {"NFeRetAutorizacao4", {"retConsReciNFe", NFeNs, "4.00", false}},
        {"NFeConsultaProtocolo4", {"retConsSitNFe", NFeNs, "4.00", false}},
        {"NFeStatusServico4", {"retConsStatServ", NFeNs, "4.00", false}},
        {"NFeRecepcaoEvento4", {"retEnvEvento", NFeNs, "1.00", false}},
        {"NFeInutilizacao4", {"retInutNFe", NFeNs, "4.00", true}},
        {"CTeConsultaV4", {"retConsSitCTe", CTeNs, "4.00", false}},
        {"CTeStatusServicoV4", {"retConsStatServCTe", CTeNs, "4.00", false}},
        {"CTeRecepcaoEventoV4", {"retEventoCTe", CTeNs, "4.00", true}},
        {"MDFeConsulta", {"retConsSitMDFe", MDFeNs, "3.00", false}},
        {"MDFeStatusServico", {"retConsStatServMDFe", MDFeNs, "3.00", false}},
        {"MDFeRecepcaoEvento", {"retEventoMDFe", MDFeNs, "3.00", true}},
    };
    // Throws for a service that is not in the table. handle() gets here only after a schema
    // failure in a service that carries no document, and an unknown service has no schema to fail.
    const Reply& r = replies.at(service);
    // The organ falls back to 35 when the message named none. It is written only for the replies
    // that hold an infEvento and for the reply to an NF-e event batch, while the others go
    // straight from verAplic to cStat.
    const std::string inner = std::string("<tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>")
        + (service == "NFeRecepcaoEvento4" || r.infEvento ? tag("cOrgao", cOrgao.empty() ? "35" : cOrgao) : "")
        + "<cStat>215</cStat><xMotivo>Rejeicao: Falha no schema XML</xMotivo>";
    return "<" + std::string(r.root) + " xmlns=\"" + r.ns + "\" versao=\"" + r.version + "\">"
        + (r.infEvento ? "<infEvento>" + inner + "</infEvento>" : inner) + "</" + r.root + ">";
}

// Cuts an element out of the text byte for byte, which keeps its signature verifiable, as printing
// it again from a tree might not. It ends at the first matching end tag, so an element must not
// contain another of its own name. *next is set just past the end on success and is left alone
// otherwise; loops stop on the empty result.
std::string slice(const std::string& xml, const std::string& name, std::size_t from = 0, std::size_t* next = nullptr)
{
    std::size_t start = from;
    while (true) {
        start = xml.find("<" + name, start);
        if (start == std::string::npos)
            return {};
        // The character after the name tells a whole name from the start of a longer one. If the
        // text ends right there, indexing at size() yields a null character and the search moves
        // on.
        const char c = xml[start + name.size() + 1];
        if (c == ' ' || c == '>')
            break;
        ++start;
    }
    const std::string close = "</" + name + ">";
    const std::size_t end = xml.find(close, start);
    if (end == std::string::npos)
        return {};
    if (next)
        *next = end + close.size();
    return xml.substr(start, end + close.size() - start);
}

} // namespace

namespace {

// Runs the command-line tool and waits up to 60 seconds. Error output is merged into standard
// output so that the exception can quote what the tool said.
void openssl(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("openssl " + args.join(QLatin1Char(' ')).toStdString() + ": " + p.readAll().toStdString());
}

} // namespace

// One generated CA stands behind everything: it signs the server's certificate and the client's
// A1, and it is the root that checkSignatures() trusts. A document signed with the A1 and sent
// over a connection opened with it therefore passes both checks. The CN ends in the holder's CNPJ
// after a colon.
FakeTaxAuthority::FakeTaxAuthority(const std::string& dir)
    : m_certs(TestCertificates::generate(dir + "/certs"))
{
    const QString certs = QString::fromStdString(dir + "/certs/");
    m_a1Key = dir + "/certs/a1.key";
    m_a1Cert = dir + "/certs/a1.crt";
    {
        // The block closes the file before openssl runs; until then the text could still sit in
        // Qt's buffer and the tool would read an incomplete file.
        QFile ext(certs + QStringLiteral("a1.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write a1.ext");
        ext.write("basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,nonRepudiation,keyEncipherment\n"
                  "extendedKeyUsage=clientAuth\n");
    }
    // First a key and a request for the A1, then its certificate signed by the CA; the second
    // command reads the a1.csr that the first one writes.
    openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", QString::fromStdString(m_a1Key), "-out",
             certs + "a1.csr", "-subj", "/CN=FRIGORIFICO EXEMPLO LTDA:12345678000195"});
    openssl({"x509", "-req", "-in", certs + "a1.csr", "-CA", QString::fromStdString(m_certs.caCert), "-CAkey",
             QString::fromStdString(m_certs.caKey), "-CAcreateserial", "-out", QString::fromStdString(m_a1Cert),
             "-days", "365", "-extfile", certs + "a1.ext"});

    FakeTlsOptions tls;
    tls.certFile = m_certs.serverCert;
    tls.keyFile = m_certs.serverKey;
    tls.clientCaFile = m_certs.caCert;
    // Without a client certificate there would be no subject to compare the signer with, so the
    // connection itself demands one.
    tls.requireClientCert = true;
    m_server = std::make_unique<FakeHttpServer>(tls);
    // The handler captures this object, which must therefore stay at its address for as long as
    // the server runs.
    m_server->setFallback([this](const FakeRequest& r) { return handle(r); });
}

FakeTaxAuthority::~FakeTaxAuthority()
{
    // The server stops before any member is destroyed, because a request still being handled would
    // use the mutex, the maps and the certificates.
    m_server->stop();
}

// Queues an answer for the next requests of one service, first in first out. With Timeout queued
// once and then Duplicate twice, the service times out, reports two duplicates and then goes back
// to its usual answer. A count of zero or less queues nothing.
void FakeTaxAuthority::answer(const std::string& service, TaxAnswer answer, int times)
{
    std::lock_guard lock(m_mutex);
    for (int i = 0; i < times; ++i)
        m_answers[service].push_back(answer);
}

// Each function alters one message of the service, in the order queued. It is applied before the
// signatures and the schema are checked, so a change to signed content also makes the signature
// fail.
void FakeTaxAuthority::alterNext(const std::string& service, std::function<std::string(const std::string&)> alter)
{
    std::lock_guard lock(m_mutex);
    m_alterations[service].push_back(std::move(alter));
}

// Each of the next n queries for a known receipt answers "in process". The count is shared by all
// batches, not kept for each.
void FakeTaxAuthority::setProcessingQueries(int n)
{
    std::lock_guard lock(m_mutex);
    m_processing = n;
}

// Returns a copy made under the lock, so a test can read it while the server goes on recording.
std::vector<TaxRequest> FakeTaxAuthority::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void FakeTaxAuthority::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Forgets documents, batches, voided ranges, scripts and recorded requests. m_counter is left
// running, so protocol and receipt numbers given out later do not repeat earlier ones.
void FakeTaxAuthority::reset()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
    m_answers.clear();
    m_alterations.clear();
    m_keys.clear();
    m_voided.clear();
    m_batches.clear();
    m_processing = 0;
}

// A copy of what is held for the key; for an unknown key, a default state with no status.
TaxKeyState FakeTaxAuthority::state(const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_keys.find(key);
    return it == m_keys.end() ? TaxKeyState{} : it->second;
}

// Takes the oldest queued answer, or usual when none is queued. The caller must hold m_mutex.
TaxAnswer FakeTaxAuthority::next(const std::string& service, TaxAnswer usual)
{
    auto& queue = m_answers[service];
    if (queue.empty())
        return usual;
    const TaxAnswer a = queue.front();
    queue.pop_front();
    return a;
}

// Gives 15 digits: "135" and the counter padded to 12, so that the counter at 7 yields
// 135000000000008. The counter also numbers receipts. The caller must hold m_mutex.
std::string FakeTaxAuthority::protocol()
{
    const std::string n = std::to_string(++m_counter);
    return "135" + std::string(12 - n.size(), '0') + n;
}

Refusal FakeTaxAuthority::repeated(const std::string& key, const std::string& kind, const std::string& keyName) const
{
    // A key known only through an EPEC event does not count as taken: that event announces a note
    // which is still to be sent for authorisation. Authorised, denied, cancelled and closed
    // documents do count.
    const auto held = [](const TaxKeyState& s) { return !s.status.empty() && s.status != "epec"; };
    // The same key is refused with 204. Another key for the same document, say one that differs
    // only in the emission form at index 34 and in the check digit, is refused with 539, which
    // names the key held and its protocol.
    if (auto it = m_keys.find(key); it != m_keys.end() && held(it->second))
        return Refusal{"204", "Duplicidade de " + kind};
    for (const auto& [other, s] : m_keys)
        if (other != key && held(s) && naturalKey(other) == naturalKey(key))
            return Refusal{"539", "Duplicidade de " + kind + ", com diferenca na Chave de Acesso [" + keyName + ":" + other
                                      + "][nProt:" + nProtOf(s.prot) + "]"};
    return {};
}

bool FakeTaxAuthority::signedSound(const std::string& part) const
{
    // When the whole message verified, so did each part. Otherwise the part is checked alone, so
    // one bad signature in a batch does not refuse its neighbours. The part must carry its own
    // namespace declaration, or the signed content would differ from what the sender signed.
    if (m_signaturesValid)
        return true;
    TaxRequest signature;
    signature.document = part;
    signature.clientCertSubject = m_subject;
    checkSignatures(signature, m_certs.caCert);
    return signature.signaturesValid;
}

// The checks shared by the events of the three document types. The signature comes first; whether
// the document is known or authorised is left to the callers, which know their own codes for it.
Refusal FakeTaxAuthority::eventRefusal(const std::string& event, const std::string& tpEvento, const TaxKeyState& s) const
{
    if (!signedSound(event))
        return kSignatureRefused;
    const std::size_t detail = event.find("<detEvento");
    // Searches from detEvento on, so that only the protocol named in the detail is compared. With
    // no protocol held for the key there is nothing to compare, and the caller refuses the unknown
    // document itself.
    if (namesProtocol(tpEvento) && !s.prot.empty() && detail != std::string::npos
        && nProtOf(event.substr(detail)) != nProtOf(s.prot))
        return kProtocolRefused;
    return {};
}

// A key held under another kind counts as unknown. The pointer goes into m_keys and may be used
// only while the lock is held.
TaxKeyState* FakeTaxAuthority::held(const std::string& key, const std::string& kind)
{
    auto it = m_keys.find(key);
    return it != m_keys.end() && it->second.kind == kind ? &it->second : nullptr;
}

// Decides on a voiding and, if nothing stands against it, records the range: a successful call
// changes the state, so it must run once per message and after the other grounds for refusal.
Refusal FakeTaxAuthority::voidingRefusal(const xml::Element& inf)
{
    const std::string cnpj = text(inf, "CNPJ");
    if (!cnpj.empty() && !validCnpj(cnpj))
        return {"207", "CNPJ do emitente invalido"};
    const long long first = std::atoll(text(inf, "nNFIni").c_str()), last = std::atoll(text(inf, "nNFFin").c_str());
    if (first > last)
        return {"224", "A faixa inicial e maior que a faixa final"};
    const int mod = std::atoi(text(inf, "mod").c_str()), serie = std::atoi(text(inf, "serie").c_str());
    for (const auto& [key, s] : m_keys) {
        // Only NF-e keys of full length can be cut into issuer, model, series and number. A key
        // announced by EPEC alone has not used its number yet.
        if (s.kind != "nfe" || key.size() != 44 || s.status.empty() || s.status == "epec")
            continue;
        const long long number = std::atoll(key.substr(25, 9).c_str());
        if (key.substr(6, 14) == cnpj && numberAt(key, 20, 2) == mod && numberAt(key, 22, 3) == serie && number >= first
            && number <= last)
            return kRangeUsed;
    }
    // Two ranges overlap when each begins no later than the other ends. With 8-10 voided, 5-8 is
    // refused (5 <= 10 and 8 <= 8), while 5-7 passes because 8 <= 7 is false.
    for (const VoidedRange& v : m_voided)
        if (v.cnpj == cnpj && v.mod == mod && v.serie == serie && v.first <= last && first <= v.last)
            return {"256", "Uma NF-e da faixa ja esta inutilizada na Base de dados da SEFAZ"};
    m_voided.push_back(VoidedRange{cnpj, mod, serie, first, last});
    return {};
}

Refusal FakeTaxAuthority::voided(const std::string& key) const
{
    // A shorter key cannot be cut into its parts, as the substrings would throw; it passes here.
    if (key.size() != 44)
        return {};
    const long long number = std::atoll(key.substr(25, 9).c_str());
    for (const VoidedRange& v : m_voided)
        if (v.cnpj == key.substr(6, 14) && v.mod == numberAt(key, 20, 2) && v.serie == numberAt(key, 22, 3)
            && number >= v.first && number <= v.last)
            return {"206", "NF-e ja esta inutilizada na Base de dados da SEFAZ"};
    return {};
}

// Places a document in the authority's books without a request, for tests that start from an
// authorised one. An empty nProt draws the next protocol number, and any kind other than cte or
// mdfe is taken as nfe. authorisedAt is what an NF-e event's date is later compared with. For a
// key already held, its events are kept.
void FakeTaxAuthority::authorise(const std::string& key, const std::string& kind, const std::string& nProt,
                                 long long authorisedAt)
{
    std::lock_guard lock(m_mutex);
    const std::string keyName = kind == "cte" ? "chCTe" : kind == "mdfe" ? "chMDFe" : "chNFe";
    const std::string prot = kind == "cte" ? "protCTe" : kind == "mdfe" ? "protMDFe" : "protNFe";
    const std::string version = kind == "cte" ? "4.00" : kind == "mdfe" ? "3.00" : "4.00";
    TaxKeyState& s = m_keys[key];
    s.status = "authorized";
    s.kind = kind == "cte" || kind == "mdfe" ? kind : "nfe";
    s.authorisedAt = authorisedAt;
    s.prot = "<" + prot + " versao=\"" + version + "\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>"
        + tag(keyName, key) + tag("dhRecbto", now()) + tag("nProt", nProt.empty() ? protocol() : nProt) + tag("digVal", "AAAA")
        + "<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></" + prot + ">";
}

// Works in two stages. Reading the message and checking signatures and schema run outside the main
// lock, as they are slow and depend on this request alone. From the recording of the request on,
// the lock is held to the end, because the services share the state and read this request's
// m_current, m_subject, m_signaturesValid and m_refusal.
FakeReply FakeTaxAuthority::handle(const FakeRequest& request)
{
    TaxRequest r;
    // The search starts after the leading slash: /SP/NFeAutorizacao4 gives authorizer "SP" and
    // service "NFeAutorizacao4". writeInstall() writes the addresses in this form.
    const std::size_t slash = request.path.find('/', 1);
    if (slash != std::string::npos) {
        r.authorizer = request.path.substr(1, slash - 1);
        r.service = request.path.substr(slash + 1);
    }
    r.contentType = request.header("Content-Type");
    r.clientCertSubject = request.clientCertSubject;
    // The message between the start and the end of the data element.
    const std::string& body = request.body;
    std::string dataName = r.service.rfind("CTe", 0) == 0 ? "cteDadosMsg"
        : r.service.rfind("MDFe", 0) == 0                 ? "mdfeDadosMsg"
                                                          : "nfeDadosMsg";
    const std::size_t open = body.find("<" + dataName);
    const std::size_t openEnd = open == std::string::npos ? open : body.find('>', open);
    const std::size_t close = body.rfind("</" + dataName + ">");
    if (openEnd != std::string::npos && close != std::string::npos && close > openEnd)
        r.document = body.substr(openEnd + 1, close - openEnd - 1);
    // A message that does not start with "<" is taken as base64 of compressed XML. If it cannot be
    // expanded it becomes empty and is answered with 400.
    if (!r.document.empty() && r.document.front() != '<')
        r.document = gunzip(QByteArray::fromBase64(QByteArray::fromStdString(r.document)).toStdString());
    // The state code is taken only when the envelope has a header element, since <cUF> also occurs
    // in the messages themselves; 5 is the length of the tag and the code has two digits.
    const std::size_t cuf = body.find("<cUF>");
    if (body.find("CabecMsg") != std::string::npos && cuf != std::string::npos)
        r.headerCUF = body.substr(cuf + 5, 2);
    {
        // The lock covers only the queue of alterations and is released at the end of the block,
        // before the slow checks and before it is taken again below. The function itself runs
        // under it, so other requests wait meanwhile.
        std::lock_guard lock(m_mutex);
        auto& alterations = m_alterations[r.service];
        if (!alterations.empty() && !r.document.empty()) {
            // An alteration is used up only by a request that has a message to alter.
            r.document = alterations.front()(r.document);
            alterations.pop_front();
        }
    }
    // The outcome is only noted in r here; the refusal, if any, is given by the service, after the
    // schema has been judged.
    checkSignatures(r, m_certs.caCert);
    const std::string xsd = r.document.empty() ? std::string() : messageSchema(r.service, r.document);
    try {
        if (!xsd.empty())
            r.schemaError = schemaError(m_schemas + "/" + xsd, stripDeclaration(r.document));
        // The road modal inside infModal has its own schema.
        const bool cte = r.service == "CTeRecepcaoSincV4", mdfe = r.service == "MDFeRecepcaoSinc";
        // The slice starts with "<rodo"; dropping those five characters and writing the start
        // again adds the namespace, which the element otherwise inherits from the document around
        // it.
        const std::string rodo = cte || mdfe ? slice(r.document, "rodo") : std::string();
        if (r.schemaError.empty() && !rodo.empty())
            r.schemaError = schemaError(m_schemas + (cte ? "/cte/cteModalRodoviario_v4.00.xsd" : "/mdfe/mdfeModalRodoviario_v3.00.xsd"),
                                        "<rodo xmlns=\"" + std::string(cte ? CTeNs : MDFeNs) + "\"" + rodo.substr(5));
        const std::string detail = r.document.empty() ? std::string() : eventDetailSchema(r.service, r.document);
        // The detail is checked only if the message passed, so the first error found is the one
        // kept.
        if (r.schemaError.empty() && !detail.empty())
            r.schemaError = schemaError(m_schemas + "/" + detail,
                                        eventDetail(r.document, r.service.rfind("CTe", 0) == 0 ? CTeNs : MDFeNs));
    } catch (const std::exception& e) {
        // A missing or unreadable schema ends here. The request is not recorded and uses up no
        // queued answer.
        return FakeReply::text(500, e.what());
    }

    std::lock_guard lock(m_mutex);
    // Recorded before anything can turn the request away, so requests() also shows the ones
    // without a message and the ones answered with a fault.
    m_requests.push_back(r);
    if (r.document.empty())
        return FakeReply::text(400, "no message");
    const TaxAnswer usual = TaxAnswer::Authorized;
    // One queued answer is used per message, even when a refusal later takes its place.
    m_current = next(r.service, usual);
    if (isMisbehaviour(m_current))
        return misbehave(m_current, m_timeoutDelayMs);
    const std::string kind = r.service.rfind("CTe", 0) == 0 ? "cte" : r.service.rfind("MDFe", 0) == 0 ? "mdfe" : "nfe";
    const std::string wsdl = "http://www.portalfiscal.inf.br/" + kind + "/wsdl/" + r.service;
    // These members hold the current request for the helpers below and mean nothing once the lock
    // is released.
    m_subject = r.clientCertSubject;
    m_signaturesValid = r.signaturesValid;
    m_refusal = {};
    if (r.schemaError.empty() && (r.service == "CTeRecepcaoSincV4" || r.service == "MDFeRecepcaoSinc")) {
        // Past the schema, the signature, then the content, as the authority checks them.
        if (!r.signaturesValid)
            m_refusal = Refusal{"297", "Assinatura difere do calculado"};
        else
            m_refusal = checkDocument(stripDeclaration(r.document));
    }
    if (!r.schemaError.empty()) {
        if (!carriesDocument(r.service)) {
            const std::size_t o = r.document.find("<cOrgao>");
            // The reply repeats the organ of the message, the two digits after the 8-character
            // tag, or gets none and uses the fallback.
            return envelope(kind, wsdl, messageRejection(r.service, o == std::string::npos ? "" : r.document.substr(o + 8, 2)));
        }
        // A CT-e or MDF-e is the message itself; the notes of a batch are checked one by one below.
        if (kind != "nfe")
            m_current = TaxAnswer::Rejected;
    }
    // The prefixes are matched at the start of the name, and whatever is neither CTe nor MDFe goes
    // to the NF-e services. Exceptions, such as a message that does not parse, become a 400.
    try {
        if (r.service.rfind("CTe", 0) == 0)
            return envelope("cte", wsdl, cte(r.service, r.document));
        if (r.service.rfind("MDFe", 0) == 0)
            return envelope("mdfe", wsdl, mdfe(r.service, r.document));
        return envelope("nfe", wsdl, nfe(r.service, r.document));
    } catch (const std::exception& e) {
        return FakeReply::text(400, std::string("bad message: ") + e.what());
    }
}

// Answers the NF-e services. Authorisation has two steps: the batch is judged at once, but its
// sender gets only a receipt number, and the results are handed out when that receipt is queried.
std::string FakeTaxAuthority::nfe(const std::string& service, const std::string& raw)
{
    const std::string doc = stripDeclaration(raw);
    // root points into parsed, which has to stay alive to the end of the method.
    const xml::Document parsed = xml::Document::parse(doc);
    const xml::Element& root = *parsed.root();
    const std::string head = "<tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>";
    const std::string ns = std::string(" xmlns=\"") + NFeNs + "\"";
    if (service == "NFeStatusServico4") {
        const bool up = m_current != TaxAnswer::Rejected;
        return "<retConsStatServ" + ns + " versao=\"4.00\">" + head
            + (up ? "<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo>"
                  : "<cStat>108</cStat><xMotivo>Servico Paralisado Momentaneamente (curto prazo)</xMotivo>")
            + "<cUF>35</cUF>" + tag("dhRecbto", now()) + "</retConsStatServ>";
    }
    if (service == "NFeAutorizacao4") {
        // The notes alone, each with the namespace it takes from the batch.
        std::vector<std::string> notes;
        // slice() leaves at just past the note it found, and the loop goes on from there until
        // none is left.
        for (std::size_t from = 0, at = 0;; from = at) {
            const std::string note = slice(doc, "NFe", from, &at);
            if (note.empty())
                break;
            const std::size_t tagEnd = note.find('>');
            // A note cut out of its batch loses the namespace it inherited. It is written into the
            // start tag again (4 is the length of "<NFe"), or both the schema and the signature
            // would fail.
            notes.push_back(note.substr(0, tagEnd).find("xmlns=") != std::string::npos
                                ? note
                                : "<NFe xmlns=\"" + std::string(NFeNs) + "\"" + note.substr(4));
        }
        // A note that fails its schema refuses the batch at reception, with no receipt; sound
        // notes in a message that fails its own schema: the message is refused (215).
        for (const std::string& note : notes)
            if (!schemaError(m_schemas + "/nfe/nfe_v4.00.xsd", note).empty())
                return "<retEnviNFe" + ns + " versao=\"4.00\">" + head
                    + "<cStat>225</cStat><xMotivo>Rejeicao: Falha no Schema XML da NFe</xMotivo><cUF>35</cUF>"
                    + tag("dhRecbto", now()) + "</retEnviNFe>";
        if (!schemaError(m_schemas + "/nfe/enviNFe_v4.00.xsd", doc).empty())
            return messageRejection(service, "");
        // The receipt has 15 digits: "35" and the next counter value padded to 13, so with the
        // counter at 7 it is 350000000000008. The counter moves on right after, so the protocols
        // of the notes do not take the same number.
        const std::string nRec = "35" + std::string(13 - std::to_string(m_counter + 1).size(), '0')
            + std::to_string(m_counter + 1);
        ++m_counter;
        Batch batch;
        for (const std::string& note : notes) {
            // Past the schema, the note's signature (each one on its own only when the batch's
            // do not all verify), then its content.
            Refusal refusal = signedSound(note) ? checkDocument(note) : kSignatureRefused;
            // The first ground found stands: signature, content, voided number, repeated document.
            // It also wins over a queued answer. Because notes are entered one at a time, a second
            // copy of a note authorised earlier in the same batch is refused as a duplicate.
            if (!refusal.refused())
                refusal = voided(keyOfId(note, "NFe"));
            if (!refusal.refused())
                refusal = repeated(keyOfId(note, "NFe"), "NF-e", "chNFe");
            // The checks above used the key that was sent. With OtherKey the result, and the state
            // kept below, go under the altered key, so a query for the key sent does not find the
            // note.
            const std::string key = m_current == TaxAnswer::OtherKey ? otherKey(keyOfId(note, "NFe")) : keyOfId(note, "NFe");
            std::string cStat = "100", motivo = "Autorizado o uso da NF-e", nProt;
            if (refusal.refused()) {
                cStat = refusal.cStat;
                motivo = "Rejeicao: " + refusal.reason;
            } else if (m_current == TaxAnswer::Rejected) {
                cStat = "225";
                motivo = "Rejeicao: Falha no Schema XML da NFe";
            } else if (m_current == TaxAnswer::Duplicate) {
                cStat = "204";
                motivo = "Rejeicao: Duplicidade de NF-e";
            } else if (m_current == TaxAnswer::Denied) {
                // A denied note gets a protocol and is kept, unlike a rejected one, so sending it
                // again is a duplicate.
                cStat = "302";
                motivo = "Uso Denegado: Irregularidade fiscal do destinatario";
                nProt = protocol();
            } else {
                nProt = protocol();
            }
            std::string prot = "<protNFe versao=\"4.00\"><infProt>" + head + tag("chNFe", key) + tag("dhRecbto", now())
                + (nProt.empty() ? "" : tag("nProt", nProt)) + tag("digVal", "AAAA") + tag("cStat", cStat)
                + tag("xMotivo", motivo) + "</infProt></protNFe>";
            // Only notes with a protocol change the state; a rejected one leaves no trace and may
            // be sent again. The assignment replaces the whole entry, including one left by an
            // EPEC event.
            if (!nProt.empty())
                m_keys[key] = TaxKeyState{cStat == "100" ? "authorized" : "denied", prot, {}, "nfe", nowSecs(), {}};
            // Rejected notes have their result in the batch too, in the order in which they were
            // sent.
            batch.prots.push_back(prot);
        }
        m_batches[nRec] = batch;
        return "<retEnviNFe" + ns + " versao=\"4.00\">" + head
            + "<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>35</cUF>" + tag("dhRecbto", now())
            + "<infRec>" + tag("nRec", nRec) + "<tMed>1</tMed></infRec></retEnviNFe>";
    }
    if (service == "NFeRetAutorizacao4") {
        const std::string nRec = text(root, "nRec");
        std::string out = "<retConsReciNFe" + ns + " versao=\"4.00\">" + head + tag("nRec", nRec);
        auto it = m_batches.find(nRec);
        if (it == m_batches.end())
            return out + "<cStat>106</cStat><xMotivo>Lote nao localizado</xMotivo><cUF>35</cUF>" + tag("dhRecbto", now())
                + "</retConsReciNFe>";
        // With the count at 2, two queries answer 105 and the third gives the results. The receipt
        // is looked up first, so an unknown one does not lower the count.
        if (m_current == TaxAnswer::InProcess || m_processing > 0) {
            if (m_processing > 0)
                --m_processing;
            return out + "<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo><cUF>35</cUF>"
                + tag("dhRecbto", now()) + "</retConsReciNFe>";
        }
        out += "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>" + tag("dhRecbto", now());
        for (const std::string& p : it->second.prots)
            out += p;
        return out + "</retConsReciNFe>";
    }
    if (service == "NFeConsultaProtocolo4") {
        const std::string key = text(root, "chNFe");
        std::string out = "<retConsSitNFe" + ns + " versao=\"4.00\">" + head;
        if (m_current == TaxAnswer::ConsumptionRefused)
            return out + "<cStat>656</cStat><xMotivo>Rejeicao: Consumo Indevido</xMotivo><cUF>35</cUF>"
                + tag("dhRecbto", now()) + tag("chNFe", key) + "</retConsSitNFe>";
        auto it = m_keys.find(key);
        // A key known only through EPEC answers as unknown, because the note itself has not
        // arrived yet.
        if (it == m_keys.end() || it->second.status == "epec" || it->second.kind != "nfe")
            return out + "<cStat>217</cStat><xMotivo>Rejeicao: NF-e nao consta na base de dados da SEFAZ</xMotivo>"
                + "<cUF>35</cUF>" + tag("dhRecbto", now()) + tag("chNFe", key) + "</retConsSitNFe>";
        const TaxKeyState& s = it->second;
        if (s.status == "cancelled")
            out += "<cStat>101</cStat><xMotivo>Cancelamento de NF-e homologado</xMotivo>";
        else if (s.status == "denied")
            out += "<cStat>302</cStat><xMotivo>Uso Denegado: Irregularidade fiscal do destinatario</xMotivo>";
        else
            out += "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>";
        // The protocol comes first, then the registered events in the order they were accepted, so
        // a cancelled note still shows its original authorisation.
        out += "<cUF>35</cUF>" + tag("dhRecbto", now()) + tag("chNFe", key) + s.prot;
        for (const std::string& e : s.events)
            out += e;
        return out + "</retConsSitNFe>";
    }
    // The batch itself is always answered 128; acceptance or refusal stands in each retEvento, and
    // one refused event does not hold back the others.
    if (service == "NFeRecepcaoEvento4") {
        std::string out = "<retEnvEvento" + ns + " versao=\"1.00\">" + tag("idLote", text(root, "idLote")) + head
            + "<cOrgao>" + text(root, "cOrgao") + "</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento Processado</xMotivo>";
        std::size_t from = 0, at = 0;
        while (true) {
            const std::string evento = slice(doc, "evento", from, &at);
            if (evento.empty())
                break;
            from = at;
            const xml::Document ev = xml::Document::parse(evento);
            const std::string key = text(*ev.root(), "chNFe");
            const std::string tp = text(*ev.root(), "tpEvento");
            const std::string seq = text(*ev.root(), "nSeqEvento");
            std::string cStat, motivo, nProt;
            // Stands in for a key that is not held, so the code below can read s without a null
            // check. Its status is empty, so it never reaches 135, the one branch after which s is
            // written to.
            TaxKeyState unknown;
            TaxKeyState* found = held(key, "nfe");
            TaxKeyState& s = found ? *found : unknown;
            const std::string xEvento = tp == "110111" ? "Cancelamento registrado"
                : tp == "110110"                       ? "Carta de Correcao registrada"
                                                       : "EPEC";
            // An event checked alone keeps the namespace it takes from the batch.
            const Refusal refusal = eventRefusal(
                evento.substr(0, evento.find('>')).find("xmlns=") != std::string::npos
                    ? evento
                    : "<evento xmlns=\"" + std::string(NFeNs) + "\"" + evento.substr(7),
                tp, s);
            // The order of the branches decides which code is sent. A bad signature and wrong
            // fields are reported even for an unknown note; the protocol is compared only once the
            // note is known to be authorised, so an unknown note gets 217 and not 222.
            if (m_current == TaxAnswer::EventRejected) {
                cStat = "573";
                motivo = "Rejeicao: Duplicidade de evento";
            } else if (refusal.cStat == "297") {
                cStat = refusal.cStat;
                motivo = "Rejeicao: " + refusal.reason;
            } else if (const Refusal f = nfeEventFields(*ev.root(), key, tp, seq); f.refused()) {
                cStat = f.cStat;
                motivo = "Rejeicao: " + f.reason;
            } else if (tp == "110140") {
                cStat = "136";
                motivo = "Evento registrado, mas nao vinculado a NF-e";
                nProt = protocol();
                // Keeps the announcement only for a key not seen before; an existing state must
                // not fall back to "epec". The answer is 136, so the event is not added to the
                // note's events.
                if (!found && m_keys.find(key) == m_keys.end())
                    m_keys[key] = TaxKeyState{"epec", {}, {}, "nfe", 0, {}};
            } else if (s.status != "authorized") {
                // A cancelled note has its own code. Unknown, denied and merely announced notes
                // share 217.
                cStat = s.status == "cancelled" ? "218" : "217";
                motivo = s.status == "cancelled" ? "Rejeicao: NF-e ja esta cancelada na base de dados da SEFAZ"
                                                 : "Rejeicao: NF-e nao consta na base de dados da SEFAZ";
            } else if (refusal.refused()) {
                cStat = refusal.cStat;
                motivo = "Rejeicao: " + refusal.reason;
            } else if (key.size() == 44 && key[34] == '1' && instantOf(text(*ev.root(), "dhEvento")) < s.authorisedAt) {
                // A note issued in contingency may carry events dated before its authorisation.
                cStat = "579";
                motivo = "Rejeicao: A data do evento nao pode ser menor que a data de autorizacao para NF-e nao emitida em "
                         "contingencia";
            } else if (s.registered.count(tp + "/" + seq)) {
                cStat = kEventRepeated.cStat;
                motivo = "Rejeicao: " + kEventRepeated.reason;
            } else {
                cStat = "135";
                motivo = "Evento registrado e vinculado a NF-e";
                nProt = protocol();
            }
            const std::string retEvento = "<retEvento versao=\"1.00\"><infEvento>"
                + retEventoInfo("chNFe", key, tp, seq, cStat, motivo, nProt, text(*ev.root(), "cOrgao"))
                + tag("xEvento", xEvento) + "</infEvento></retEvento>";
            // Only 135 changes the note. The event is stored with its answer, in the form that the
            // query by key returns.
            if (cStat == "135") {
                if (tp == "110111")
                    s.status = "cancelled";
                s.registered.insert(tp + "/" + seq);
                s.events.push_back("<procEventoNFe versao=\"1.00\">" + evento + retEvento + "</procEventoNFe>");
            }
            out += retEvento;
        }
        return out + "</retEnvEvento>";
    }
    if (service == "NFeInutilizacao4") {
        std::string out = "<retInutNFe" + ns + " versao=\"4.00\"><infInut>" + head;
        // The order matters, because voidingRefusal() records the range when it finds nothing
        // wrong. Coming last, it is not reached by a message that is refused for its signature or
        // by a queued answer.
        const Refusal refusal = !m_signaturesValid             ? kSignatureRefused
            : m_current == TaxAnswer::Rejected                 ? kRangeUsed
            : find(root, "infInut") ? voidingRefusal(*find(root, "infInut"))
                                    : Refusal{};
        const bool refused = refusal.refused();
        if (refused)
            out += "<cStat>" + refusal.cStat + "</cStat><xMotivo>Rejeicao: " + refusal.reason + "</xMotivo>";
        else
            out += "<cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo>";
        out += "<cUF>35</cUF>" + tag("ano", text(root, "ano")) + tag("CNPJ", text(root, "CNPJ")) + tag("mod", text(root, "mod"))
            + tag("serie", text(root, "serie")) + tag("nNFIni", text(root, "nNFIni")) + tag("nNFFin", text(root, "nNFFin"))
            + tag("dhRecbto", now());
        if (!refused)
            out += tag("nProt", protocol());
        return out + "</infInut></retInutNFe>";
    }
    return "<retUnknown" + ns + "><cStat>999</cStat></retUnknown>";
}

namespace {

// The synchronous reception of CT-e and MDF-e.
std::string syncReply(TaxAnswer a, const Refusal& refusal, const std::string& root, const std::string& ns,
                      const std::string& version, const std::string& protName, const std::string& keyName,
                      const std::string& key, const std::string& nProt, std::string* prot)
{
    // A refusal found by the checks goes before the queued answer, and with neither the document
    // is authorised. *prot is filled in every case; the caller keeps it only for an authorised or
    // denied document.
    std::string cStat = "100", motivo = "Autorizado o uso";
    if (refusal.refused()) {
        cStat = refusal.cStat;
        motivo = "Rejeicao: " + refusal.reason;
    } else if (a == TaxAnswer::Rejected) {
        cStat = "225";
        motivo = "Rejeicao: Falha no Schema XML";
    } else if (a == TaxAnswer::Duplicate) {
        cStat = "204";
        motivo = "Rejeicao: Duplicidade";
    } else if (a == TaxAnswer::Denied) {
        cStat = "110";
        motivo = "Uso Denegado";
    }
    // A denial carries a protocol number just as an authorisation does; a rejection does not.
    const bool hasProt = cStat == "100" || cStat == "110";
    *prot = "<" + protName + " versao=\"" + version + "\"><infProt><tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>"
        + tag(keyName, a == TaxAnswer::OtherKey ? otherKey(key) : key) + tag("dhRecbto", now()) + (hasProt ? tag("nProt", nProt) : "") + tag("digVal", "AAAA")
        + tag("cStat", cStat) + tag("xMotivo", motivo) + "</infProt></" + protName + ">";
    return "<" + root + " xmlns=\"" + ns + "\" versao=\"" + version + "\"><tpAmb>2</tpAmb><cUF>35</cUF>"
        + "<verAplic>FAKE-SEFAZ</verAplic>" + tag("cStat", cStat) + tag("xMotivo", motivo) + *prot + "</" + root + ">";
}

} // namespace

// Answers the CT-e services. Reception is synchronous: the result comes back in the same reply,
// with no receipt to query.
std::string FakeTaxAuthority::cte(const std::string& service, const std::string& raw)
{
    const std::string doc = stripDeclaration(raw);
    const xml::Document parsed = xml::Document::parse(doc);
    const xml::Element& root = *parsed.root();
    const std::string ns = CTeNs;
    const std::string head = "<tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>";
    if (service == "CTeStatusServicoV4")
        return "<retConsStatServCTe xmlns=\"" + ns + "\" versao=\"4.00\">" + head
            + (m_current == TaxAnswer::Rejected ? "<cStat>108</cStat><xMotivo>Servico Paralisado Momentaneamente</xMotivo>"
                                                : "<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo>")
            + "<cUF>35</cUF>" + tag("dhRecbto", now()) + "</retConsStatServCTe>";
    if (service == "CTeRecepcaoSincV4") {
        const std::string key = keyOfId(doc, "CTe");
        // Looks for a repeated document only when the answer is the usual one; a queued answer is
        // given as it is.
        if (!m_refusal.refused() && m_current == TaxAnswer::Authorized)
            m_refusal = repeated(key, "CT-e", "chCTe");
        std::string prot;
        // The protocol number is drawn before the outcome is known, so a refused document uses one
        // up as well and the numbers have gaps.
        const std::string ret =
            syncReply(m_current, m_refusal, "retCTe", ns, "4.00", "protCTe", "chCTe", key, protocol(), &prot);
        // Only the outcomes that the authority would hold are stored. After OtherKey nothing is
        // kept, so a query for the key sent answers 217.
        if (!m_refusal.refused() && (m_current == TaxAnswer::Authorized || m_current == TaxAnswer::Denied))
            m_keys[key] = TaxKeyState{m_current == TaxAnswer::Authorized ? "authorized" : "denied", prot, {}, "cte", nowSecs(), {}};
        return ret;
    }
    if (service == "CTeConsultaV4") {
        const std::string key = text(root, "chCTe");
        std::string out = "<retConsSitCTe xmlns=\"" + ns + "\" versao=\"4.00\">" + head;
        // The refusal for excessive use is given before the lookup, and so is the same for known
        // and unknown keys.
        if (m_current == TaxAnswer::ConsumptionRefused)
            return out + "<cStat>656</cStat><xMotivo>Rejeicao: Consumo Indevido</xMotivo><cUF>35</cUF></retConsSitCTe>";
        auto it = m_keys.find(key);
        if (it == m_keys.end() || it->second.kind != "cte")
            return out + "<cStat>217</cStat><xMotivo>Rejeicao: CT-e nao consta na base de dados da SEFAZ</xMotivo>"
                         "<cUF>35</cUF></retConsSitCTe>";
        const TaxKeyState& s = it->second;
        out += s.status == "cancelled" ? "<cStat>101</cStat><xMotivo>Cancelamento de CT-e homologado</xMotivo>"
            : s.status == "denied"     ? "<cStat>110</cStat><xMotivo>Uso Denegado</xMotivo>"
                                       : "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>";
        out += "<cUF>35</cUF>" + s.prot;
        for (const std::string& e : s.events)
            out += e;
        return out + "</retConsSitCTe>";
    }
    if (service == "CTeRecepcaoEventoV4") {
        const std::string key = text(root, "chCTe");
        const std::string tp = text(root, "tpEvento");
        TaxKeyState unknown;
        TaxKeyState* found = held(key, "cte");
        TaxKeyState& s = found ? *found : unknown;
        std::string cStat = "135", motivo = "Evento registrado e vinculado a CT-e", nProt;
        // The message is a single event, so the whole of it is what was signed; no part has to be
        // cut out as in an NF-e batch.
        const Refusal refusal = eventRefusal(doc, tp, s);
        if (m_current == TaxAnswer::EventRejected) {
            cStat = "573";
            motivo = "Rejeicao: Duplicidade de evento";
        } else if (refusal.cStat == "297" || (s.status == "authorized" && refusal.refused())) {
            cStat = refusal.cStat;
            motivo = "Rejeicao: " + refusal.reason;
        } else if (s.status != "authorized") {
            cStat = "217";
            motivo = "Rejeicao: CT-e nao consta na base de dados da SEFAZ";
        } else {
            nProt = protocol();
        }
        const std::string ret = "<retEventoCTe xmlns=\"" + ns + "\" versao=\"4.00\"><infEvento>"
            + retEventoInfo("chCTe", key, tp, text(root, "nSeqEvento"), cStat, motivo, nProt, text(root, "cOrgao"))
            + "</infEvento></retEventoCTe>";
        if (cStat == "135") {
            if (tp == "110111")
                s.status = "cancelled";
            s.registered.insert(tp + "/" + text(root, "nSeqEvento"));
            s.events.push_back("<procEventoCTe versao=\"4.00\">" + doc + ret + "</procEventoCTe>");
        }
        return ret;
    }
    return "<retUnknown xmlns=\"" + ns + "\"><cStat>999</cStat></retUnknown>";
}

// Answers the MDF-e services in the manner of cte(), with two more events: closing (110112) and
// the inclusion of a driver (110114).
std::string FakeTaxAuthority::mdfe(const std::string& service, const std::string& raw)
{
    const std::string doc = stripDeclaration(raw);
    const xml::Document parsed = xml::Document::parse(doc);
    const xml::Element& root = *parsed.root();
    const std::string ns = MDFeNs;
    const std::string head = "<tpAmb>2</tpAmb><verAplic>FAKE-SEFAZ</verAplic>";
    if (service == "MDFeStatusServico")
        return "<retConsStatServMDFe xmlns=\"" + ns + "\" versao=\"3.00\">" + head
            + (m_current == TaxAnswer::Rejected ? "<cStat>108</cStat><xMotivo>Servico Paralisado Momentaneamente</xMotivo>"
                                                : "<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo>")
            + "<cUF>35</cUF>" + tag("dhRecbto", now()) + "</retConsStatServMDFe>";
    if (service == "MDFeRecepcaoSinc") {
        const std::string key = keyOfId(doc, "MDFe");
        if (!m_refusal.refused() && m_current == TaxAnswer::Authorized)
            m_refusal = repeated(key, "MDF-e", "chMDFe");
        std::string prot;
        const std::string ret =
            syncReply(m_current, m_refusal, "retMDFe", ns, "3.00", "protMDFe", "chMDFe", key, protocol(), &prot);
        if (!m_refusal.refused() && (m_current == TaxAnswer::Authorized || m_current == TaxAnswer::Denied))
            m_keys[key] = TaxKeyState{m_current == TaxAnswer::Authorized ? "authorized" : "denied", prot, {}, "mdfe", nowSecs(), {}};
        return ret;
    }
    if (service == "MDFeConsulta") {
        const std::string key = text(root, "chMDFe");
        std::string out = "<retConsSitMDFe xmlns=\"" + ns + "\" versao=\"3.00\">" + head;
        if (m_current == TaxAnswer::ConsumptionRefused)
            return out + "<cStat>656</cStat><xMotivo>Rejeicao: Consumo Indevido</xMotivo><cUF>35</cUF></retConsSitMDFe>";
        auto it = m_keys.find(key);
        if (it == m_keys.end() || it->second.kind != "mdfe")
            return out + "<cStat>217</cStat><xMotivo>Rejeicao: MDF-e nao consta na base de dados da SEFAZ</xMotivo>"
                         "<cUF>35</cUF></retConsSitMDFe>";
        const TaxKeyState& s = it->second;
        out += s.status == "cancelled" ? "<cStat>101</cStat><xMotivo>Cancelamento de MDF-e homologado</xMotivo>"
            : s.status == "closed"     ? "<cStat>132</cStat><xMotivo>Encerramento de MDF-e homologado</xMotivo>"
            : s.status == "denied"     ? "<cStat>110</cStat><xMotivo>Uso Denegado</xMotivo>"
                                       : "<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>";
        out += "<cUF>35</cUF>" + s.prot;
        for (const std::string& e : s.events)
            out += e;
        return out + "</retConsSitMDFe>";
    }
    if (service == "MDFeRecepcaoEvento") {
        const std::string key = text(root, "chMDFe");
        const std::string tp = text(root, "tpEvento");
        TaxKeyState unknown;
        TaxKeyState* found = held(key, "mdfe");
        TaxKeyState& s = found ? *found : unknown;
        std::string cStat = "135", motivo = "Evento registrado e vinculado a MDF-e", nProt;
        Refusal refusal = eventRefusal(doc, tp, s);
        // A driver is added by CPF, whose check digits the schema cannot verify. The result joins
        // the other refusals and so, like a wrong protocol, is reported only for an authorised
        // manifest.
        if (!refusal.refused() && tp == "110114") {
            const xml::Element* driver = find(root, "condutor");
            if (!driver || !validCpf(text(*driver, "CPF")))
                refusal = Refusal{"645", "CPF do condutor invalido"};
        }
        if (m_current == TaxAnswer::EventRejected) {
            cStat = "573";
            motivo = "Rejeicao: Duplicidade de evento";
        } else if (refusal.cStat == "297" || (s.status == "authorized" && refusal.refused())) {
            cStat = refusal.cStat;
            motivo = "Rejeicao: " + refusal.reason;
        } else if (!found) {
            cStat = "217";
            motivo = "Rejeicao: MDF-e nao consta na base de dados da SEFAZ";
        } else if (s.status != "authorized") {
            cStat = "609";
            motivo = "Rejeicao: MDF-e nao autorizado";
        } else {
            nProt = protocol();
        }
        const std::string ret = "<retEventoMDFe xmlns=\"" + ns + "\" versao=\"3.00\"><infEvento>"
            + retEventoInfo("chMDFe", key, tp, text(root, "nSeqEvento"), cStat, motivo, nProt, text(root, "cOrgao"))
            + "</infEvento></retEventoMDFe>";
        if (cStat == "135") {
            // Closing and cancelling both end the authorised state, so a later event for the
            // manifest gets 609. Adding a driver leaves the state as it is.
            if (tp == "110112")
                s.status = "closed";
            else if (tp == "110111")
                s.status = "cancelled";
            s.registered.insert(tp + "/" + text(root, "nSeqEvento"));
            s.events.push_back("<procEventoMDFe versao=\"3.00\">" + doc + ret + "</procEventoMDFe>");
        }
        return ret;
    }
    return "<retUnknown xmlns=\"" + ns + "\"><cStat>999</cStat></retUnknown>";
}

// ---- installation ----------------------------------------------------------------------

namespace {

// Creates the missing folders first. A stream that could not be opened ignores the write and stays
// failed, so the one test afterwards covers opening as well.
void writeText(const std::string& path, const std::string& text)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

// Writes a complete installation into dir: the A1 as a PFX, the lists of servers, the CA and one
// configuration per document type. The addresses are those of this object's running server, so the
// installation is of use only while the object lives.
TaxInstall FakeTaxAuthority::writeInstall(const std::string& dir, int replyTimeoutMs, int maxReplyBytes) const
{
    TaxInstall t;
    t.dir = dir;
    t.a1 = dir + "/a1.pfx";
    QDir().mkpath(QString::fromStdString(dir));
    openssl({"pkcs12", "-export", "-inkey", QString::fromStdString(m_a1Key), "-in", QString::fromStdString(m_a1Cert),
             "-out", QString::fromStdString(t.a1), "-passout", QStringLiteral("pass:") + QString::fromStdString(t.a1Password)});

    const std::string base = m_server->baseUrl();
    struct Kind {
        const char* section;
        std::vector<std::string> authorizers;
        std::vector<std::string> services;
    };
    const std::vector<Kind> kinds = {
        {"NFe", {"SP", "SVC-AN", "SVC-RS", "EPEC"},
         {"NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4", "NFeStatusServico4", "NFeRecepcaoEvento4",
          "NFeInutilizacao4"}},
        {"NFCe", {"SP"}, {"NFeConsultaProtocolo4", "NFeStatusServico4", "NFeRecepcaoEvento4"}},
        {"CTe", {"SP", "SVC-SP", "SVC-RS"}, {"CTeRecepcaoSincV4", "CTeConsultaV4", "CTeStatusServicoV4", "CTeRecepcaoEventoV4"}},
        {"MDFe", {"SP"}, {"MDFeRecepcaoSinc", "MDFeConsulta", "MDFeStatusServico", "MDFeRecepcaoEvento"}},
    };
    std::string servers;
    for (const Kind& k : kinds) {
        servers += std::string("[") + k.section + "]\n";
        for (const std::string& a : k.authorizers)
            for (const std::string& s : k.services)
                if (a != "EPEC" || s == "NFeRecepcaoEvento4" || s == "NFeStatusServico4")
                    servers += a + "." + s + "=" + base + "/" + a + "/" + s + "\n";
        servers += "QRCode=https://dfe-portal.svrs.rs.gov.br/qrCode\n";
    }
    // Both environments get the same list, so the client reaches this fake whichever of the two it
    // is set to.
    writeText(dir + "/servidores/homologacao.ini", servers);
    writeText(dir + "/servidores/producao.ini", servers);

    // extra is placed at the end of the [Pastas] section, so it must hold whole lines of that
    // section, each with its line break. NFC-e has no schema folder of its own and uses that of
    // the NF-e.
    auto config = [&](const std::string& name, const std::string& kind, const std::string& extra) {
        const std::string path = dir + "/" + name;
        writeText(path, "[NFe]\nIntervaloConsulta=10\nNumeroTentativas=2\n[Kit]\nAmbiente=2\n"
                        "ServidoresProducao=servidores/producao.ini\nServidoresHomologacao=servidores/homologacao.ini\n"
                        "[Pastas]\nXmlDestinatario=" + kind + "/destinatario\nTemplates=" + kind + "/templates\n"
                        "Esquemas=" + m_schemas + (kind == "cte" || kind == "mdfe" ? "/" + kind : std::string("/nfe"))
                        + "\nEnviados=" + kind + "/enviados\nLog=" + kind + "/log\n" + extra
                        + "[Comunicacao]\nCertificadosCA=certs/ca.crt\nTempoConexao=3000\nTempoResposta="
                        + std::to_string(replyTimeoutMs) + "\nTamanhoMaximoResposta=" + std::to_string(maxReplyBytes) + "\n");
        return path;
    };
    // The server's certificate comes from the test CA, which no system trusts, so the client is
    // given that CA to verify the connection with.
    writeText(dir + "/certs/ca.crt", [&] {
        std::ifstream in(m_certs.caCert, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    t.nfeConfig = config("nfeConfig.ini", "nfe", "");
    t.nfceConfig = config("nfceConfig.ini", "nfce", "");
    t.cteConfig = config("cteConfig.ini", "cte", "XmlTomadorServico=cte/tomador\n");
    t.mdfeConfig = config("mdfeConfig.ini", "mdfe", "");
    return t;
}

} // namespace talvo::test
