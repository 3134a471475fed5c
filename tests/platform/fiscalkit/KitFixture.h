#pragma once
// A test installation of the kit: an A1 certificate made by openssl, settings and servers
// files in a fresh folder, and the fixture TX2 texts.

#include "platform/fiscalkit/Components.h"

#include <QString>

#include <ostream>

#include <functional>
#include <string>

namespace talvo::fiscalkit::test {

struct KitInstall {
    QString dir;
    QString certificate;    // a1.pfx
    QString certificatePem;
    QString password = QStringLiteral("Segr3do#A1 x");
    QString notAfterIso;    // openssl's own reading of the expiry, "yyyy-MM-dd HH:mm:ssZ"
};

// Made once per test program.
const KitInstall& install();

// Writes nfeConfig.ini-like settings into the install folder and returns the path.
QString writeConfig(const QString& name, int ambiente, const QString& extraPastas = {});

void configure(KitComponent& c, const QString& configName);

QString fixture(const QString& name);
// Golden XML written indented for reading; the kit writes it unindented.
QString golden(const QString& name);

// Runs a program; returns exit code and fills output (stdout and stderr).
int run(const QString& program, const QStringList& args, QString* output = nullptr);

// Writes text to a file in the install folder; returns its path.
QString writeFile(const QString& name, const QString& text);

// xmlsec1 --verify of a signed document, trusting the test certificate.
bool verifies(const QString& xml, const QString& idElement, QString* output = nullptr);

// The schema validator's message for xml against one of the kit's schemas ("nfe/nfe_v4.00.xsd"),
// empty when it passes.
QString schemaProblems(const QString& xml, const QString& schema);

// The message of the KitError f raises, or "(no error)".
QString errorOf(const std::function<void()>& f);

// Replaces the first line starting with prefix (label and "=") by replacement; "" removes it.
QString replaceLine(const QString& tx2, const QString& prefix, const QString& replacement);

} // namespace talvo::fiscalkit::test

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
