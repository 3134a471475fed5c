#pragma once
#include <QString>
#include <stdexcept>

namespace talvo::report {

// A report that cannot be built, loaded or written: unknown field or data source,
// bad template, unwritable output.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace talvo::report
