#pragma once

#include <QString>

#include <memory>

class QProcess;

namespace talvo::host {

// The fake document manager (with the fake SAT it carries) beside the host, on 127.0.0.1,
// for the demo database: it points the companies' manager parameters at itself, so the
// manager-mode windows send, print and cancel against it. The program is built with the
// tests (talvo-fake-edoc-manager); it runs while this object lives.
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
    std::unique_ptr<QProcess> process_;
    QString banner_;
};

} // namespace talvo::host
