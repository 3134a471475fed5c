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

} // namespace talvo::edoc::test

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
