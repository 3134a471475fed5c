// JSON: any text parses or is refused; what parses writes back to the same value, and
// the field search answers on it.

#include "platform/json/Json.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const json::Json j = json::parse(bytes);
    (void)json::findFieldText(QString::fromUtf8(bytes), QStringLiteral("status"));
    if (!json::isValid(j))
        return 0;
    const QByteArray once = json::toUtf8(j);
    if (json::toUtf8(json::parse(once)) != once)
        std::abort(); // written and read back, the value changed
    (void)json::findField(j, QStringLiteral("id"));
    return 0;
}
