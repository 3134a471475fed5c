#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

class QProcess;

namespace talvo::host {

// The fake document manager (with the fake SAT it carries) beside the host, on 127.0.0.1,
// for the demo database: it points the companies' manager parameters at itself, so the
// manager-mode windows send, print and cancel against it. It runs the fake tax authority as
// well and installs, beside the host program, the kit that talks to it (with the native
// company's certificate), so the native window consults and cancels against it; the
// installation is one per program folder, so one host with demo services runs from it at a
// time. It also runs a fake of the bank-slip registration service, and the host's
// settings name it (its addresses, its certificate's authority and a software-house token
// made for the session) while this object lives; the settings found before come back
// afterwards. The program is built with the tests (talvo-fake-edoc-manager); it runs while
// this object lives.
class DemoServices {
public:
    ~DemoServices();

    // Starts the program found in programDir over the embedded database file; on failure
    // returns null and says why in error.
    static std::unique_ptr<DemoServices> start(const QString& programDir, const QString& databaseFile, QString& error);

    // What the program said when it started (its addresses).
    const QString& banner() const { return banner_; }

private:
    DemoServices() = default;
    void apontaRegistroBoletos();
    std::unique_ptr<QProcess> process_;
    QString banner_;
    QVariantMap registroAnterior_; // the registration settings found before, by key
};

} // namespace talvo::host
