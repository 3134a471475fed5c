#pragma once
// The one error type of the fiscal-document kit. Its text is shown to the user as it stands,
// so it is plain Portuguese and never carries the certificate password.

#include <QString>

#include <stdexcept>
#include <string>

namespace talvo::fiscalkit {

class KitError : public std::runtime_error {
public:
    explicit KitError(const std::string& message) : std::runtime_error(message) {}
    explicit KitError(const char* message) : std::runtime_error(message) {}
    explicit KitError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString text() const { return QString::fromUtf8(what()); }
};

} // namespace talvo::fiscalkit
