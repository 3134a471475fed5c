/*
 * Splits a TX2 text into numbered lines, each a lone word or a label with its value. readTx2
 * converts the text to UTF-8, checks the caps in bytes and works on views of that buffer, copying
 * the trimmed pieces into each Tx2Line.
 */
#include "platform/fiscalkit/Tx2Reader.h"

#include "platform/fiscalkit/KitError.h"

#include <cctype>

namespace talvo::fiscalkit {

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the same characters, so it must not outlive them.
static std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::vector<Tx2Line> readTx2(const QString& text, const Tx2Limits& limits)
{
    const QByteArray bytes = text.toUtf8();
    if (std::size_t(bytes.size()) > limits.maxBytes)
        throw KitError(QStringLiteral("TX2 com %1 bytes, acima do limite de %2 bytes.")
                           .arg(bytes.size())
                           .arg(qulonglong(limits.maxBytes)));
    std::vector<Tx2Line> lines;
    const std::string_view all(bytes.constData(), std::size_t(bytes.size()));
    std::size_t pos = 0;
    int number = 0;
    // The <= lets an empty text, or the empty piece after a final line break, pass through once;
    // it is then skipped as blank.
    while (pos <= all.size()) {
        std::size_t end = all.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = all.size();
        // Blank lines are counted too, so numbers match the caller's text.
        ++number;
        const std::string_view raw = all.substr(pos, end - pos);
        // Measured before trimming, so padding counts towards the cap.
        if (raw.size() > limits.maxLineBytes)
            throw KitError(QStringLiteral("TX2 linha %1: linha com %2 bytes, acima do limite de %3 bytes.")
                               .arg(number)
                               .arg(raw.size())
                               .arg(qulonglong(limits.maxLineBytes)));
        const std::string_view line = trimmed(raw);
        if (!line.empty()) {
            Tx2Line l;
            l.number = number;
            // Only the first "=" splits: "a=b=c" gives label "a" and value "b=c".
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos) {
                l.label = std::string(line);
            } else {
                l.pair = true;
                l.label = std::string(trimmed(line.substr(0, eq)));
                l.value = std::string(trimmed(line.substr(eq + 1)));
            }
            l.lower = lowerAscii(l.label);
            lines.push_back(std::move(l));
        }
        if (end == all.size())
            break;
        // CR LF counts as one line break.
        pos = end + 1;
        if (all[end] == '\r' && pos < all.size() && all[pos] == '\n')
            ++pos;
    }
    return lines;
}

} // namespace talvo::fiscalkit
