#pragma once
// A fake tax authority (SEFAZ) on 127.0.0.1 for the fiscal-document kit: HTTPS with a
// required client certificate, the NF-e, NFC-e, CT-e and MDF-e services at
// "/<authorizer>/<service>", state per access key (a query after a cancellation or a
// closing carries its event), and each answer a test asks for, transport failures included.
// Every request is recorded with the check of its client certificate and of its XML
// signatures against the test CA. Every message and document is checked against the
// authorities' schemas as the real services do: a document that fails answers 225 (a batch
// of notes at its reception, with no receipt), the message around it 215. Past the schema a
// document is refused as the authority refuses it: 297 when its signature does not verify,
// then the content checks of AuthorityRules.h (key, parties, totals, CFOP), then a repeat of a
// document it holds (204, or 539 for its number under another key), or of a number it voided
// (206). Events and voidings are refused for their signature too (297), and a cancellation or
// closing naming another protocol than the document's (222). Each service holds only its own
// kind's keys, each key its events by type and sequence; an NF-e event is checked for its Id,
// its author and its date, a voiding for its issuer, its range and the numbers it covers.

#include "platform/fiscalkit/SchemaRoot.h"
#include "tests/support/faketax/AuthorityRules.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace talvo::xml {
class Element;
}

namespace talvo::test {

enum class TaxAnswer {
    Authorized,         // sends: authorised (100); status 107; voiding 102; events 135
    Rejected,           // sends 225; status 108; voiding 241
    Denied,             // sends: use denied (302 for NF-e, 110 for CT-e and MDF-e)
    InProcess,          // receipt query: 105 once
    Duplicate,          // sends: 204
    EventRejected,      // events: 573
    ConsumptionRefused, // queries: 656 at the root
    SoapFault,          // HTTP 500 with a SOAP 1.2 fault
    Http500,            // HTTP 500 with an HTML page
    Malformed,          // HTTP 200 with a cut-off envelope
    Oversized,          // HTTP 200 with a body of several megabytes
    Timeout,            // answers only after timeoutDelayMs
    OtherKey,           // sends: authorised, but the protocol names another (valid) key
};

struct TaxRequest {
    std::string authorizer;        // "SP", "SVC-AN", "EPEC" ...
    std::string service;           // "NFeAutorizacao4" ...
    std::string contentType;
    std::string document;          // the message inside the body, decompressed
    std::string headerCUF;         // cUF of the header, when the service has one
    std::string clientCertSubject; // empty: no client certificate
    int signatures = 0;            // Signature elements in the document
    bool signaturesValid = false;  // all verified, by a certificate of the test CA equal to the TLS one
    std::string signatureError;
    std::string schemaError;       // the validator's message; empty when the message passed its schema
};

struct TaxKeyState {
    std::string status;            // "authorized", "denied", "cancelled", "closed", "epec"
    std::string prot;              // the prot...(protNFe, protCTe, protMDFe) element
    std::vector<std::string> events; // procEvento... elements, in order
    std::string kind;              // "nfe" (NF-e and NFC-e), "cte", "mdfe": the services that hold it
    long long authorisedAt = 0;    // seconds since the epoch (UTC) of the authorisation
    std::set<std::string> registered; // tpEvento + "/" + nSeqEvento of each event registered
};

// The settings a kit installation needs to talk to a fake: the four settings files, the two
// servers files, the CA bundle and an A1 of the test CA.
struct TaxInstall {
    std::string dir;
    std::string a1;
    std::string a1Password = "Senh@ A1 teste";
    std::string nfeConfig, nfceConfig, cteConfig, mdfeConfig;
};

class FakeTaxAuthority {
public:
    // Makes the test certificates in dir/certs, and the A1 (RSA, "/CN=FRIGORIFICO EXEMPLO
    // LTDA:12345678000195") signed by the test CA.
    explicit FakeTaxAuthority(const std::string& dir);
    ~FakeTaxAuthority();

    const TestCertificates& certificates() const { return m_certs; }
    std::string baseUrl() const { return m_server->baseUrl(); }

    // Writes the installation into dir (relative paths in the files), with the reply time-out
    // and size cap given; the servers files point every authorizer at this fake.
    TaxInstall writeInstall(const std::string& dir, int replyTimeoutMs = 4000, int maxReplyBytes = 262144) const;

    // The next answers of a service, in order; when none is queued the service answers normally.
    void answer(const std::string& service, TaxAnswer answer, int times = 1);
    // Receipt queries answer "in process" (105) this many times before the batch is processed.
    void setProcessingQueries(int n);
    // The next message of the service is changed by alter as it arrives, before any check (a
    // message altered after it was signed).
    void alterNext(const std::string& service, std::function<std::string(const std::string&)> alter);
    void setTimeoutDelayMs(int ms) { m_timeoutDelayMs = ms; }
    // The folder holding nfe/, cte/ and mdfe/ (by default the kit's, see schemaRoot).
    void setSchemaFolder(const std::string& folder) { m_schemas = folder; }

    std::vector<TaxRequest> requests() const;
    void clearRequests();
    // Forgets requests, queued answers, keys and batches.
    void reset();
    TaxKeyState state(const std::string& key) const;
    // A key the authority already knows as authorised (for queries and events), under the
    // protocol given (one of its own when empty), at the instant given (seconds since the
    // epoch; 0: before anything the test sends).
    void authorise(const std::string& key, const std::string& kind, const std::string& nProt = {},
                   long long authorisedAt = 0);

private:
    FakeReply handle(const FakeRequest& request);
    TaxAnswer next(const std::string& service, TaxAnswer usual);
    std::string protocol();
    // 204 for a key the authority already holds, 539 for its number under another key;
    // kind names the document in the motive ("NF-e", "CT-e", "MDF-e").
    Refusal repeated(const std::string& key, const std::string& kind, const std::string& keyName) const;
    // The signatures of part of the request verify (all of them do when the whole request's do).
    bool signedSound(const std::string& part) const;
    // An event refused past its schema: 297 for its signature, 222 when it names another
    // protocol than the document's.
    Refusal eventRefusal(const std::string& event, const std::string& tpEvento, const TaxKeyState& s) const;
    // The key as the services of kind hold it, or null (another kind's key is unknown to them).
    TaxKeyState* held(const std::string& key, const std::string& kind);
    // The voiding's refusal past its signature, or none (the range is then voided).
    Refusal voidingRefusal(const xml::Element& inf);
    // 206 for an NF-e key whose number was voided.
    Refusal voided(const std::string& key) const;
    std::string nfe(const std::string& service, const std::string& doc);
    std::string cte(const std::string& service, const std::string& doc);
    std::string mdfe(const std::string& service, const std::string& doc);

    TestCertificates m_certs;
    std::string m_a1Key, m_a1Cert;   // RSA, as A1 certificates are, signed by the test CA
    std::unique_ptr<FakeHttpServer> m_server;
    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<TaxAnswer>> m_answers;
    std::map<std::string, std::deque<std::function<std::string(const std::string&)>>> m_alterations;
    std::vector<TaxRequest> m_requests;
    std::map<std::string, TaxKeyState> m_keys;
    // The NF-e numbers voided: issuer, model, series, first and last.
    struct VoidedRange {
        std::string cnpj;
        int mod = 0, serie = 0;
        long long first = 0, last = 0;
    };
    std::vector<VoidedRange> m_voided;
    struct Batch {
        std::vector<std::string> prots;
    };
    std::map<std::string, Batch> m_batches;
    int m_processing = 0;
    int m_timeoutDelayMs = 8000;
    long long m_counter = 0;
    TaxAnswer m_current = TaxAnswer::Authorized;
    std::string m_subject;  // the client certificate of the request being answered
    bool m_signaturesValid = false; // every signature of that request verified
    Refusal m_refusal;      // the authority's refusal of the CT-e or MDF-e being received
    std::string m_schemas = fiscalkit::schemaRoot();
};

} // namespace talvo::test
