/*
 * Lays a value's characters into an edit mask. parse turns the mask into a row of cells, each a
 * literal or a placeholder with its letter case, and FormatMaskText walks that row. If literals
 * are saved, the value may already contain them; otherwise it is taken as bare characters and can
 * be aligned to the right.
 */
#include "platform/format/EditMask.h"

#include <vector>

namespace talvo::format {

namespace {

struct Slot {
    bool placeholder = false;
    QChar literal;
    int caseMode = 0; // 1 upper, -1 lower
};

struct ParsedMask {
    std::vector<Slot> cells;
    bool saveLiterals = true;
    bool fromRight = false;
};

// The kinds of placeholder are not told apart afterwards: each takes whatever character comes
// next, without checking that it is a digit or a letter.
bool isPlaceholder(QChar c)
{
    switch (c.unicode()) {
    case u'L': case u'l': case u'A': case u'a': case u'C': case u'c':
    case u'0': case u'9': case u'#':
        return true;
    default:
        return false;
    }
}

ParsedMask parse(const QString &editMask)
{
    ParsedMask m;
    int caseMode = 0;
    qsizetype i = 0;
    const qsizetype n = editMask.size();
    for (; i < n; ++i) {
        const QChar c = editMask[i];
        if (c == u';')
            break;
        if (c == u'\\') {
            if (i + 1 < n)
                m.cells.push_back({false, editMask[++i], 0});
        } else if (c == u'!') {
            m.fromRight = true;
        } else if (c == u'<' && i + 1 < n && editMask[i + 1] == u'>') {
            // Must be tested before the single '<', which would otherwise switch to lower case and
            // leave the '>' to switch to upper.
            caseMode = 0;
            ++i;
        } else if (c == u'>') {
            caseMode = 1;
        } else if (c == u'<') {
            caseMode = -1;
        } else if (isPlaceholder(c)) {
            m.cells.push_back({true, {}, caseMode});
        } else {
            m.cells.push_back({false, c == u'_' ? QChar(u' ') : c, 0});
        }
    }
    if (i < n) {
        const qsizetype saveAt = i + 1;
        if (saveAt < n && editMask[saveAt] == u'0')
            m.saveLiterals = false;
    }
    return m;
}

QChar cased(QChar c, int mode)
{
    return mode > 0 ? c.toUpper() : mode < 0 ? c.toLower() : c;
}

} // namespace

QString FormatMaskText(const QString &editMask, const QString &value)
{
    const ParsedMask m = parse(editMask);
    const QChar blank = u' ';

    if (m.saveLiterals) {
        QString out;
        qsizetype v = 0;
        for (const Slot &s : m.cells) {
            if (!s.placeholder) {
                // With the mask 000.000, both "123456" and "123.456" give "123.456", because a
                // point already in place is consumed here.
                if (v < value.size() && value[v] == s.literal)
                    ++v;
                out += s.literal;
            } else {
                out += v < value.size() ? cased(value[v++], s.caseMode) : blank;
            }
        }
        return out + value.mid(v);
    }

    qsizetype placeholders = 0;
    for (const Slot &s : m.cells)
        placeholders += s.placeholder ? 1 : 0;
    // Characters beyond the placeholders stay, after them (before them when filling from the right).
    QString extra;
    QString chars = value;
    if (chars.size() > placeholders) {
        if (m.fromRight) {
            extra = chars.left(chars.size() - placeholders);
            chars = chars.right(placeholders);
        } else {
            extra = chars.mid(placeholders);
            chars.truncate(placeholders);
        }
    }
    // Filling from the right leaves the first placeholders blank: "1234" in !000-000;0 misses 2,
    // so slots 0 and 1 are blank, slot 2 takes character 0, and the result is "  1-234".
    const qsizetype missing = placeholders - chars.size();
    QString out = m.fromRight ? extra : QString();
    qsizetype slot = 0;
    for (const Slot &s : m.cells) {
        if (!s.placeholder) {
            out += s.literal;
            continue;
        }
        const qsizetype at = m.fromRight ? slot - missing : slot;
        out += at >= 0 && at < chars.size() ? cased(chars[at], s.caseMode) : blank;
        ++slot;
    }
    return m.fromRight ? out : out + extra;
}

} // namespace talvo::format
