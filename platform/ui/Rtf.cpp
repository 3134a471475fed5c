/*
 * Converts between RTF bytes and a QTextDocument. Reading is one pass: Reader keeps a stack of
 * groups, turns control words into character state, and gathers characters of equal state into a
 * run that is inserted whole when the state changes or a paragraph ends. Writing walks the
 * document's fragments, emits controls only where the state changes, and puts the header with its
 * colour table in front at the end. Both sides share CharState, sizes in half points and colour
 * indexes where 0 is the automatic colour.
 */
#include "platform/ui/Rtf.h"

#include "platform/format/Windows1252.h"

#include <QColor>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace talvo::ui::rtf {

namespace {

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's size
    int color = 0;      // index in the colour table; 0: the automatic colour
    bool operator==(const CharState&) const = default;
};

enum class Destination { Text, Skip, ColorTable };

// What a brace saves and restores. An opening brace pushes a copy, so an inner group starts with
// the outer one's format and destination; the closing brace brings the outer values back.
struct Group {
    CharState chars;
    Destination destination = Destination::Text;
    int uc = 1; // characters standing for the last \uN
};

// Destinations whose content is no text of the document.
bool skippedDestination(const QByteArray& word)
{
    static const QSet<QByteArray> names{
        "fonttbl",   "stylesheet", "info",          "pict",      "object",      "header",      "headerl",
        "headerr",   "headerf",    "footer",        "footerl",   "footerr",     "footerf",     "listtable",
        "listoverridetable",       "rsidtbl",       "generator", "xmlnstbl",    "themedata",   "colorschememapping",
        "latentstyles",            "datastore",     "pgdsctbl",  "fldinst",     "revtbl",      "filetbl",
        "userprops", "nonshppict", "shpinst",       "footnote",  "annotation",  "template",    "mmathPr",
    };
    return names.contains(word);
}

// Rounds to the nearest half point: 8.25 points give 17. A font sized in pixels reports no
// positive point size and counts as 10 points, that is 20.
int defaultHalfPoints(const QTextDocument& doc)
{
    const double points = doc.defaultFont().pointSizeF();
    return points > 0 ? int(points * 2 + 0.5) : 20;
}

// Reads one RTF text into a document, once per object. The bytes are held by reference and must
// outlive the reader.
class Reader {
public:
    Reader(const QByteArray& in, QTextDocument& doc, bool appending) : in_(in), cursor_(&doc)
    {
        cursor_.movePosition(QTextCursor::End);
        // An append to a document with content has to start in a new paragraph; a pending block
        // does that as soon as something is inserted.
        needBlock_ = appending && !doc.isEmpty();
        defaultHalfPoints_ = defaultHalfPoints(doc);
    }

    // Ends at the brace that closes the outermost group; bytes after it are not looked at. When it
    // throws halfway, the runs already inserted stay in the document.
    void run()
    {
        if (!isRtf(in_))
            throw RtfError("the text is no RTF document");
        std::vector<Group> stack;
        Group cur;
        bool started = false;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                stack.push_back(cur);
                started = true;
                ++pos_;
            } else if (c == '}') {
                if (stack.empty())
                    throw RtfError("a group closes that was not opened");
                // Keeps a last colour that has no closing semicolon: "{\colortbl;\red255}" still
                // gives two entries.
                if (cur.destination == Destination::ColorTable && componentSet_)
                    endColor();
                cur = stack.back();
                stack.pop_back();
                ++pos_;
                if (stack.empty() && started) {
                    finish();
                    return;
                }
            } else if (c == '\\') {
                ++pos_;
                control(cur);
            } else if (c == '\r' || c == '\n') {
                // Line breaks in the source only wrap it and are no text; paragraphs come from
                // control words.
                ++pos_;
            } else {
                ++pos_;
                byteText(cur, c);
            }
        }
        throw RtfError("the RTF document ends inside a group");
    }

private:
    void control(Group& cur)
    {
        if (pos_ >= in_.size())
            throw RtfError("the RTF document ends inside a control word");
        const char c = in_[pos_];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            QByteArray word;
            while (pos_ < in_.size() && ((in_[pos_] >= 'a' && in_[pos_] <= 'z') || (in_[pos_] >= 'A' && in_[pos_] <= 'Z')))
                word += in_[pos_++];
            bool hasParam = false;
            bool negative = false;
            int param = 0;
            if (pos_ < in_.size() && in_[pos_] == '-') {
                negative = true;
                ++pos_;
            }
            while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
                hasParam = true;
                param = param * 10 + (in_[pos_++] - '0');
            }
            if (negative)
                param = -param;
            // One space after a control word belongs to the word: "\fs24 abc" sets 24 half points
            // and gives "abc". A second space would be text.
            if (pos_ < in_.size() && in_[pos_] == ' ')
                ++pos_;
            controlWord(cur, word, hasParam, param);
            return;
        }
        ++pos_;
        switch (c) {
        case '\'': {
            if (pos_ + 2 > in_.size())
                throw RtfError("the RTF document ends inside a \\' escape");
            bool ok = false;
            const int byte = in_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok)
                byteText(cur, char(byte));
            break;
        }
        case '*':
            // The mark stands before destinations a reader may ignore. All of them are dropped
            // here, up to the brace that closes the group and restores the outer destination.
            cur.destination = Destination::Skip;
            break;
        case '~':
            text(cur, QChar(0xA0));
            break;
        case '_':
            text(cur, QChar(u'-'));
            break;
        case '\\':
        case '{':
        case '}':
            byteText(cur, c);
            break;
        case '\r':
        case '\n':
            if (cur.destination == Destination::Text)
                paragraph();
            break;
        default: // \- (optional hyphen), \: and the like
            break;
        }
    }

    void controlWord(Group& cur, const QByteArray& w, bool hasParam, int param)
    {
        // Comes before the test for skipped groups because the raw bytes, usually inside a
        // picture, may contain braces or backslashes that would upset the group count. A length
        // past the end stops the loop in run(), which then throws.
        if (w == "bin") {
            pos_ += std::max(param, 0);
            return;
        }
        if (cur.destination == Destination::Skip)
            return;
        if (w == "colortbl") {
            cur.destination = Destination::ColorTable;
            colors_.clear();
            return;
        }
        if (skippedDestination(w)) {
            cur.destination = Destination::Skip;
            return;
        }
        if (cur.destination == Destination::ColorTable) {
            const int v = std::clamp(param, 0, 255);
            if (w == "red")
                rgb_.setRed(v);
            else if (w == "green")
                rgb_.setGreen(v);
            else if (w == "blue")
                rgb_.setBlue(v);
            else
                return;
            componentSet_ = true;
            return;
        }
        // A switch without a number turns on, as does any number but 0: \b and \b1 start bold, \b0
        // ends it.
        const bool on = !hasParam || param != 0;
        CharState& s = cur.chars;
        if (w == "par" || w == "sect" || w == "row" || w == "line" || w == "page")
            paragraph();
        else if (w == "tab" || w == "cell")
            text(cur, QChar(u'\t'));
        else if (w == "b")
            s.bold = on;
        else if (w == "i")
            s.italic = on;
        else if (w == "ul")
            s.underline = on;
        else if (w == "ulnone")
            s.underline = false;
        else if (w == "fs")
            s.halfPoints = hasParam ? param : 0;
        else if (w == "cf")
            s.color = param;
        else if (w == "plain")
            s = CharState{};
        else if (w == "uc")
            cur.uc = std::max(param, 0);
        else if (w == "u") {
            text(cur, QChar(char16_t(param < 0 ? param + 65536 : param)));
            skipChars_ = cur.uc;
        } else if (w == "emdash")
            text(cur, QChar(0x2014));
        else if (w == "endash")
            text(cur, QChar(0x2013));
        else if (w == "bullet")
            text(cur, QChar(0x2022));
        else if (w == "lquote")
            text(cur, QChar(0x2018));
        else if (w == "rquote")
            text(cur, QChar(0x2019));
        else if (w == "ldblquote")
            text(cur, QChar(0x201C));
        else if (w == "rdblquote")
            text(cur, QChar(0x201D));
    }

    // Bytes are decoded as Windows-1252 whatever code page or font charset the RTF names. In the
    // colour table only the semicolon counts, as the end of an entry.
    void byteText(Group& cur, char byte)
    {
        if (cur.destination == Destination::ColorTable) {
            if (byte == ';')
                endColor();
            return;
        }
        text(cur, format::fromWindows1252(QByteArray(1, byte)).at(0));
    }

    void text(Group& cur, QChar ch)
    {
        // Counts down before the destination and the format are looked at, so a fallback character
        // is used up without ending the current run.
        if (skipChars_ > 0) {
            --skipChars_;
            return;
        }
        if (cur.destination != Destination::Text)
            return;
        if (!run_.isEmpty() && !(runState_ == cur.chars))
            flush();
        runState_ = cur.chars;
        run_ += ch;
        lastWasParagraph_ = false;
    }

    void endColor()
    {
        // An entry without components is stored as an invalid colour, meaning automatic.
        // "{\colortbl ;\red255\green0\blue0;}" thus gives an invalid entry 0 and red as entry 1,
        // which \cf1 selects.
        colors_.push_back(componentSet_ ? rgb_ : QColor());
        rgb_ = QColor(0, 0, 0);
        componentSet_ = false;
    }

    QTextCharFormat formatOf(const CharState& s) const
    {
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        // The document's own size stays unset, so the text follows the document's font.
        if (s.halfPoints > 0 && s.halfPoints != defaultHalfPoints_)
            f.setFontPointSize(s.halfPoints / 2.0);
        // The automatic colour, an index beyond the table and an invalid entry all leave the
        // foreground unset.
        if (s.color > 0 && s.color < int(colors_.size()) && colors_[std::size_t(s.color)].isValid())
            f.setForeground(colors_[std::size_t(s.color)]);
        return f;
    }

    // Makes the paragraph that a mark or an append has only announced. The delay keeps a final
    // \par from leaving an empty paragraph; the blank formats keep the new block from inheriting
    // the previous one's.
    void openBlock()
    {
        if (needBlock_) {
            cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
            needBlock_ = false;
        }
    }

    void flush()
    {
        if (run_.isEmpty())
            return;
        openBlock();
        cursor_.insertText(run_, formatOf(runState_));
        run_.clear();
    }

    void paragraph()
    {
        flush();
        // Makes the empty paragraph between two marks in a row: "A\par\par B\par" gives A, an
        // empty paragraph and B. Without it the pending flag would just be set twice.
        openBlock();
        needBlock_ = true;
        lastWasParagraph_ = true;
    }

    void finish()
    {
        // Writing the last run also makes its pending block. The test below can therefore only
        // hold for an append without text or paragraph marks, which adds one empty paragraph.
        flush();
        // The paragraph mark that ends the last paragraph opens none after it.
        if (needBlock_ && !lastWasParagraph_)
            openBlock();
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextCursor cursor_;
    std::vector<QColor> colors_;
    QColor rgb_{0, 0, 0};
    bool componentSet_ = false;
    QString run_;
    CharState runState_;
    int skipChars_ = 0;
    int defaultHalfPoints_ = 20;
    bool needBlock_ = false;
    bool lastWasParagraph_ = false;
};

QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else {
            const QByteArray b = format::toWindows1252(QString(ch));
            if (b != "?" && format::fromWindows1252(b) == QString(ch))
                out += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace

bool isRtf(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b = b.mid(3);
    return b.trimmed().startsWith("{\\rtf");
}

void read(const QByteArray& rtf, QTextDocument& document)
{
    // Clearing comes before the bytes are checked, so the old content is lost even when the reader
    // throws.
    document.clear();
    Reader(rtf, document, false).run();
}

void append(const QByteArray& rtf, QTextDocument& document)
{
    Reader(rtf, document, true).run();
}

QByteArray write(const QTextDocument& document)
{
    const QFont base = document.defaultFont();
    const int baseHalfPoints = defaultHalfPoints(document);

    std::vector<QColor> colors;
    // Gives a colour its place in the table, adding it when new. Numbers start at 1 because entry
    // 0 is the automatic colour.
    auto colorIndex = [&](const QColor& c) {
        for (std::size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == c)
                return int(i) + 1;
        colors.push_back(c);
        return int(colors.size());
    };

    // The body is built before the header, since the colours for the table are known only after
    // all fragments have been visited.
    QByteArray body;
    CharState state;
    // The state a reader is in when the body starts: the header sets this size, so text in the
    // default size needs no \fs. The state carries over from one paragraph to the next.
    state.halfPoints = baseHalfPoints;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            CharState want;
            want.bold = f.fontWeight() >= QFont::DemiBold;
            want.italic = f.fontItalic();
            want.underline = f.fontUnderline();
            want.halfPoints = f.fontPointSize() > 0 ? int(f.fontPointSize() * 2 + 0.5) : baseHalfPoints;
            const bool coloured = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
            want.color = coloured ? colorIndex(f.foreground().color()) : 0;
            QByteArray controls;
            if (want.color != state.color)
                controls += "\\cf" + QByteArray::number(want.color);
            if (want.bold != state.bold)
                controls += want.bold ? "\\b" : "\\b0";
            if (want.italic != state.italic)
                controls += want.italic ? "\\i" : "\\i0";
            if (want.underline != state.underline)
                controls += want.underline ? "\\ul" : "\\ulnone";
            if (want.halfPoints != state.halfPoints)
                controls += "\\fs" + QByteArray::number(want.halfPoints);
            if (!controls.isEmpty())
                body += controls + ' ';
            state = want;
            body += escaped(frag.text());
        }
        // The last paragraph gets its mark too; the reader opens no block for it.
        body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 "
        + escaped(base.family().isEmpty() ? QStringLiteral("Tahoma") : base.family()) + ";}}\r\n";
    if (!colors.empty()) {
        // The lone semicolon is entry 0, the automatic colour, which moves the first real colour
        // to index 1.
        out += "{\\colortbl ;";
        for (const QColor& c : colors)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ';';
        out += "}\r\n";
    }
    out += "\\viewkind4\\uc1\\pard\\f0\\fs" + QByteArray::number(baseHalfPoints) + ' ';
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace talvo::ui::rtf
