#pragma once
#include <QString>

#include <stdexcept>

namespace talvo::boleto {

// A title that cannot become a slip: the message names the property at fault.
class BoletoError : public std::runtime_error {
public:
    BoletoError(QString field, const QString& message)
        : std::runtime_error(message.toStdString()), field_(std::move(field)), message_(message)
    {
    }
    const QString& field() const { return field_; }
    const QString& message() const { return message_; }

private:
    QString field_;
    QString message_;
};

} // namespace talvo::boleto
