#pragma once
// One fake tax authority per test program, a kit installation pointing at it, and the
// documents the tests send (built from the kit's TX2 fixtures).

#include "edoc/U_ControleTipoDocumento.h"
#include "platform/fiscalkit/Components.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace talvo::edoc::test {

using talvo::test::FakeTaxAuthority;
using talvo::test::TaxAnswer;
using talvo::test::TaxInstall;

FakeTaxAuthority& fake();
const TaxInstall& install();
// Reply time-out of the installation, in milliseconds.
constexpr int ReplyTimeoutMs = 6000;

// Empties the kit's folders of the installation and resets the fake.
void freshStart();

// A configured component, as the window's factory leaves it.
void configure(fiscalkit::KitComponent& c, const std::string& settingsFile);

QString kitFixture(const QString& name);
QString readFile(const QString& path);
bool fileExists(const QString& path);
QStringList filesIn(const QString& folder);

// An NF-e batch TX2 of one note with that number and emission form.
QString nfeTx2(int number, int tpEmis = 1, bool ignorarModo = false);
QString nfeKey(int number, int tpEmis = 1);

// The document with its issuer's CNPJ replaced, in emit and in the key (Id after prefix, its
// digit counted again, and cDV): a document whose key still matches its parts.
QString reissued(QString xml, const QString& prefix, const QString& cnpj);

// The document with `part` at `at` of its key (Id after prefix, its digit counted again, and cDV).
QString rekeyed(QString xml, const QString& prefix, int at, const QString& part);
// An emission date this far ahead of the authority's clock, as dhEmi and as the key's AAMM.
QString dateAhead(int days);
QString monthAhead(int days);
// The authority's clock this many seconds ahead, in the company's zone and written without it
// ("yyyy-MM-ddTHH:mm:ss"), as the event calls take it beside their zone.
QString clockAhead(int seconds = 0);

// A message changed after it was signed (what each pattern `from` matches replaced by its `to`)
// and signed again by the kit, so the authority reads its signature as sound and judges what it says.
std::function<std::string(const std::string&)> resigned(const fiscalkit::KitComponent& kit,
                                                        std::vector<std::pair<std::string, std::string>> changes);

// The message of the kit error f raises, or "(no error)".
QString errorOf(const std::function<void()>& f);

// A document whose key's check digit is wrong: the kit refuses it before sending, with
// `message`, and the authority's own rules would refuse it too (253).
void expectWrongDigitRefused(const std::function<void()>& send, const QString& document, const QString& message);

// A party the fixture's document has none of: `from` replaced by `to`, refused by the
// authority's rules with its own code and reason.
struct PartyRefusal {
    const char* name;
    const char* from;
    const char* to;
    const char* cStat;
    const char* reason;
};
void expectPartiesRefused(const QString& unsignedXml, std::initializer_list<PartyRefusal> parties);

// How an event or a voiding reaches the authority: as it was signed, altered after signing
// (`from` replaced by `to`), with its SignatureValue altered, or naming another document's
// protocol (only the events that name one); the answer the authority gives each.
struct Tampering {
    const char* name;
    std::function<std::string(const std::string&)> alter; // empty: sent as signed
    bool otherProtocol;
    QString cStat;
    QString reason;
};
std::vector<Tampering> tamperings(const std::string& from, const std::string& to, bool namesProtocol, const QString& soundStat,
                                  const QString& soundReason);
// A CT-e or MDF-e sent on a fresh authority, the sound one authorised before it when soundFirst;
// "%2" in reason stands for that first protocol.
struct SendCase {
    const char* name;
    bool soundFirst;
    QString signedXml;
    QString cStat;
    QString reason;
};
void expectSyncAnswers(const std::vector<SendCase>& cases, const std::function<QString()>& authorise,
                       const std::function<QString(const QString&)>& send);

// A protocol number no document of the fake holds.
inline const QString OtherProtocol = QStringLiteral("135999999999999");

} // namespace talvo::edoc::test

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
