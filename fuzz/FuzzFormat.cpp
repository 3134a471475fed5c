// The formats of the run-time: masks and texts from anywhere give a text or a
// conversion error; a date read from a text writes back to a text that reads the same.

#include "platform/format/ConvertError.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace talvo::format;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9 || size > 2048)
        return 0;
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 9), qsizetype(size - 9));
    try {
        switch (data[0] % 5) {
        case 0:
            (void)FormatFloat(text, value);
            break;
        case 1:
            (void)FormatDateTime(text, value);
            break;
        case 2:
            (void)StrToFloat(text);
            (void)FloatToStr(value);
            break;
        case 3: {
            const QDate d = StrToDate(text);
            if (StrToDate(DateToStr(d)) != d)
                std::abort(); // a date does not survive its own text
            break;
        }
        default:
            (void)StrToDateTime(text);
            (void)DateTimeToStr(value);
            break;
        }
    } catch (const ConvertError&) {
    }
    return 0;
}
