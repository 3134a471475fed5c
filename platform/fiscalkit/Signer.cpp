/*
 * Signs fiscal XML with XML-DSig through libxml2 and xmlsec, and validates XML against a schema.
 * signXml parses the text, collects pairs of parent and element to sign, builds one key from the
 * certificate, signs the pairs in document order and writes the tree back as text. validateXml
 * uses the same parser with its limits. Both run initialise first, because the libraries'
 * process-wide set-up must precede other use of them. Errors are thrown as KitError, so no partly
 * signed text is returned.
 */
#include "platform/fiscalkit/Signer.h"

#include "platform/fiscalkit/Certificate.h"
#include "platform/fiscalkit/KitError.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <xmlsec/xmlsec.h>
#include <xmlsec/crypto.h>
#include <xmlsec/base64.h>
#include <xmlsec/errors.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace talvo::fiscalkit {

namespace {

// 16 MiB, or 16777216 bytes, which also keeps the size within the int that xmlReadMemory takes.
constexpr std::size_t MaxXmlBytes = 16u * 1024u * 1024u;

// Runs once per process, also when threads arrive together. If it throws, call_once does not count
// it as done and the next caller tries again.
void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        // The kit reports its own messages; xmlsec's go nowhere.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        if (xmlSecInit() < 0 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
            throw KitError("Não foi possível iniciar a biblioteca de assinatura XML.");
        // The authorities' documents are one line: no line feeds in the signature either.
        xmlSecSetDefaultLineFeed(BAD_CAST "");
        // A line size of 1048576 characters keeps Base64 values on one line; the 256-byte
        // signature of a 2048-bit RSA key takes 344.
        xmlSecBase64SetDefaultLineSize(1 << 20);
    });
}

using DocPtr = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// XML_PARSE_NONET keeps the parser off the network.
DocPtr parse(const std::string& xml)
{
    if (xml.size() > MaxXmlBytes)
        throw KitError("XML grande demais para assinar.");
    DocPtr doc(xmlReadMemory(xml.data(), int(xml.size()), nullptr, nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
    if (!doc || !xmlDocGetRootElement(doc.get()))
        throw KitError("XML mal formado: não foi possível lê-lo para assinar.");
    // A DTD can define entities and ID attributes, and signOne relies on the ID table holding what
    // it registered itself.
    if (doc->intSubset)
        throw KitError("XML com DTD não é aceito.");
    return doc;
}

// Adds no indentation or line breaks: white space changed inside a signed element would invalidate
// its digest. Only the root element is written, so comments or processing instructions outside it
// are dropped, and the declaration is put in front by hand.
std::string serialise(xmlDoc* doc)
{
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL);
    xmlSaveTree(save, xmlDocGetRootElement(doc));
    xmlSaveClose(save);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    out.append(reinterpret_cast<const char*>(xmlBufferContent(buf)), std::size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    return out;
}

// Matches the local name whatever the namespace. Without an Id there is nothing for the Reference
// to point at, so such an element does not count.
bool isSignedPart(const xmlNode* n)
{
    static const char* const names[] = {"infNFe", "infCte", "infMDFe", "infEvento", "infInut"};
    if (n->type != XML_ELEMENT_NODE)
        return false;
    for (const char* name : names)
        if (std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0)
            return xmlHasProp(const_cast<xmlNode*>(n), BAD_CAST "Id") != nullptr;
    return false;
}

// Gathers pairs of parent and part without changing the tree, so signOne can add and remove nodes
// later without disturbing the walk. A batch with two NFe gives two pairs, each NFe with its
// infNFe. It does not search inside a part it has found.
void collect(xmlNode* e, std::vector<std::pair<xmlNode*, xmlNode*>>& out)
{
    for (xmlNode* c = e->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        if (isSignedPart(c))
            out.emplace_back(e, c);
        else
            collect(c, out);
    }
}

struct KeyDeleter {
    void operator()(xmlSecKey* k) const { xmlSecKeyDestroy(k); }
};

std::unique_ptr<xmlSecKey, KeyDeleter> makeKey(const A1Certificate& a1)
{
    // The key data adopted below frees its EVP_PKEY when destroyed, so it needs a reference of its
    // own; otherwise the certificate object would be left with a freed key.
    EVP_PKEY_up_ref(a1.key());
    xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(a1.key());
    if (!value) {
        // Nothing was adopted, so the extra reference is given back here.
        EVP_PKEY_free(a1.key());
        throw KitError("Chave privada do certificado digital não aceita para assinatura.");
    }
    std::unique_ptr<xmlSecKey, KeyDeleter> key(xmlSecKeyCreate());
    if (!key || xmlSecKeySetValue(key.get(), value) < 0) {
        xmlSecKeyDataDestroy(value);
        throw KitError("Chave privada do certificado digital não aceita para assinatura.");
    }
    xmlSecKeyDataPtr x509 = xmlSecKeyEnsureData(key.get(), xmlSecOpenSSLKeyDataX509Id);
    // Each adopt call takes ownership of the X509 it receives, hence two copies: one tied to the
    // key and one for the certificate list. Until adopted, a copy must be freed on the error
    // paths.
    X509* keyCert = X509_dup(a1.certificate());
    X509* listed = X509_dup(a1.certificate());
    if (!x509 || xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, keyCert) < 0) {
        X509_free(keyCert);
        X509_free(listed);
        throw KitError("Certificado digital não aceito para assinatura.");
    }
    // Only the signing certificate goes to KeyInfo, never the chain of the PKCS#12.
    if (xmlSecOpenSSLKeyDataX509AdoptCert(x509, listed) < 0) {
        X509_free(listed);
        throw KitError("Certificado digital não aceito para assinatura.");
    }
    return key;
}

void signOne(xmlDoc* doc, xmlNode* holder, xmlNode* part, xmlSecKey* key)
{
    for (xmlNode* c = holder->children; c;) {
        // Read before the node is freed, as c->next would be gone afterwards.
        xmlNode* next = c->next;
        if (c->type == XML_ELEMENT_NODE && xmlSecCheckNodeName(c, xmlSecNodeSignature, xmlSecDSigNs)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        }
        c = next;
    }
    xmlAttr* idAttr = xmlHasProp(part, BAD_CAST "Id");
    xmlChar* id = xmlNodeListGetString(doc, idAttr->children, 1);
    const std::string idText = id ? reinterpret_cast<const char*>(id) : "";
    xmlFree(id);
    // Without a DTD the parser does not know that Id is an ID, so it is registered by hand for the
    // "#" reference to resolve. Two events with the same Id fail here at the second one, as the
    // first is already registered.
    if (xmlGetID(doc, BAD_CAST idText.c_str()))
        throw KitError("Id repetido no XML: " + idText);
    if (!xmlAddID(nullptr, doc, BAD_CAST idText.c_str(), idAttr))
        throw KitError("Id inválido no XML: " + idText);

    xmlNode* sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    if (!sig)
        throw KitError("Não foi possível montar a assinatura.");
    // Attached before signing because inclusive canonicalisation of SignedInfo takes in the
    // namespaces of its ancestors; moving the signature afterwards could invalidate it.
    xmlAddChild(holder, sig);
    const std::string uri = "#" + idText;
    xmlNode* ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr, BAD_CAST uri.c_str(), nullptr);
    // Transforms run in the order they are added: the enveloped one works on nodes, so it must
    // precede the canonicalisation that turns them into bytes.
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId)
        || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        throw KitError("Não foi possível montar a assinatura.");
    // Leaves an empty certificate slot in KeyInfo, which signing fills from the certificate stored
    // with the key.
    xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
    xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
    if (!x509 || !xmlSecTmplX509DataAddCertificate(x509))
        throw KitError("Não foi possível montar a assinatura.");

    std::unique_ptr<xmlSecDSigCtx, decltype(&xmlSecDSigCtxDestroy)> ctx(xmlSecDSigCtxCreate(nullptr),
                                                                         xmlSecDSigCtxDestroy);
    if (!ctx)
        throw KitError("Não foi possível montar a assinatura.");
    // The context destroys its signKey, so it gets a duplicate and the caller's key stays usable
    // for the next element.
    ctx->signKey = xmlSecKeyDuplicate(key);
    if (!ctx->signKey || xmlSecDSigCtxSign(ctx.get(), sig) < 0)
        throw KitError("Falha ao assinar o elemento " + idText + ".");
}

} // namespace

std::string signXml(const std::string& xml, const A1Certificate& certificate)
{
    initialise();
    DocPtr doc = parse(xml);
    std::vector<std::pair<xmlNode*, xmlNode*>> targets;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    // The signature goes beside the signed element, which is impossible for a root since a
    // document has only one.
    if (isSignedPart(root))
        throw KitError("O elemento a assinar precisa estar dentro do documento.");
    collect(root, targets);
    if (targets.empty())
        throw KitError("XML sem elemento a assinar (infNFe, infCte, infMDFe, infEvento ou infInut com Id).");
    auto key = makeKey(certificate);
    for (auto& [holder, part] : targets)
        signOne(doc.get(), holder, part, key.get());
    return serialise(doc.get());
}

namespace {

// Receives libxml2's messages, with ctx pointing to the string that gathers them. A message is cut
// at 1023 characters and new ones are ignored once the text exceeds 2000, so it stays at or below
// 3023.
void collectError(void* ctx, const char* fmt, ...)
{
    auto* out = static_cast<std::string*>(ctx);
    if (out->size() > 2000)
        return;
    char buf[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    out->append(buf);
}

} // namespace

void validateXml(const std::string& xml, const std::string& xsdPath)
{
    initialise();
    // Declared before the contexts that hold its address, so it is destroyed after them.
    std::string errors;
    std::unique_ptr<xmlSchemaParserCtxt, decltype(&xmlSchemaFreeParserCtxt)> pctx(
        xmlSchemaNewParserCtxt(xsdPath.c_str()), xmlSchemaFreeParserCtxt);
    xmlSchemaSetParserErrors(pctx.get(), collectError, collectError, &errors);
    std::unique_ptr<xmlSchema, decltype(&xmlSchemaFree)> schema(xmlSchemaParse(pctx.get()), xmlSchemaFree);
    if (!schema)
        throw KitError("Não foi possível ler o esquema " + xsdPath + ": " + errors);
    DocPtr doc = parse(xml);
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> vctx(xmlSchemaNewValidCtxt(schema.get()),
                                                                                xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidErrors(vctx.get(), collectError, collectError, &errors);
    // Non-zero covers both a document that breaks the schema (positive) and an internal failure of
    // the validator (negative).
    if (xmlSchemaValidateDoc(vctx.get(), doc.get()) != 0) {
        // libxml2 ends its messages with a line feed, which would otherwise trail in the exception
        // text.
        while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' '))
            errors.pop_back();
        throw KitError("XML recusado pelo esquema " + xsdPath + ": " + errors);
    }
}

} // namespace talvo::fiscalkit
