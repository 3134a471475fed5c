#pragma once
#include <QString>
#include <stdexcept>

namespace talvo::format {

// Raised by the StrToXxx conversions on bad input, with the run-time's own
// message text ("'abc' is not a valid floating point value").
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace talvo::format
