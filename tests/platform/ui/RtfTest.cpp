/*
 * Tests rtf::write, rtf::read and rtf::append by comparing documents as text. fill() builds a
 * QTextDocument from TextRuns, and describe() turns a document into one line per paragraph with
 * the formats in brackets, so a wrong run shows in the failure message. The input comes from the
 * writer itself, from RTF literals and, where it is installed, from LibreOffice.
 */
#include "platform/ui/Rtf.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace talvo::ui;

namespace {

// Each paragraph on a line of its own, each run as [b i u #rrggbb 12pt]text.
QString describe(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            QStringList marks;
            if (f.fontWeight() >= QFont::DemiBold)
                marks << "b";
            if (f.fontItalic())
                marks << "i";
            if (f.fontUnderline())
                marks << "u";
            // foreground() returns a default brush when no colour was set, so the property is
            // asked for first and only an explicit colour is listed.
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                marks << f.foreground().color().name();
            if (f.fontPointSize() > 0)
                marks << QStringLiteral("%1pt").arg(f.fontPointSize());
            line += (marks.isEmpty() ? QString() : "[" + marks.join(' ') + "]") + it.fragment().text();
        }
        lines << line;
    }
    return lines.join('\n');
}

// Builds a document from runs: text, bold, italic, colour (invalid: none), size (0: none); "\n" opens a paragraph.
struct TextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    QColor color = QColor();
    double size = 0;
};

void fill(QTextDocument& doc, const std::vector<TextRun>& runs)
{
    QTextCursor c(&doc);
    for (const TextRun& r : runs) {
        if (r.text == "\n") {
            c.insertBlock();
            continue;
        }
        QTextCharFormat f;
        f.setFontWeight(r.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(r.italic);
        if (r.color.isValid())
            f.setForeground(r.color);
        if (r.size > 0)
            f.setFontPointSize(r.size);
        c.insertText(r.text, f);
    }
}

TEST(Rtf, WrittenDocumentsReadBackTheSame)
{
    const QColor verde(0, 128, 0), vermelho(255, 0, 0);
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
    };
    // The runs of "empty paragraphs kept" read as "a", an empty line, "b" and an empty last line:
    // a "\n" run opens a paragraph even at the end.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one plain line", {{"Enviando NFC-e"}}},
        {"log colours and weights",
         {{"   Enviando"}, {"\n"}, {"   Autorizado o uso", true, false, verde}, {"\n"},
          {"   Rejeição: 539", true, false, vermelho}, {"\n"}, {"fim"}}},
        {"italic and sizes in one line", {{"normal "}, {"itálico", false, true}, {" grande", false, false, {}, 14}}},
        {"empty paragraphs kept", {{"a"}, {"\n"}, {"\n"}, {"b"}, {"\n"}}},
        {"escapes and characters outside the code page",
         {{"{chave} \\ barra\tTab ç€ “aspas” – Ω 漢"}}},
    };
    for (const Case& c : cases) {
        QTextDocument original;
        fill(original, c.runs);
        const QByteArray rtf = rtf::write(original);
        EXPECT_TRUE(rtf::isRtf(rtf)) << c.name;
        // The cast matters where char is signed: there a byte such as 0xE7 is negative and would
        // pass the comparison.
        for (const char ch : rtf)
            ASSERT_TRUE(uchar(ch) < 0x80) << c.name << ": RTF is plain ASCII";
        QTextDocument back;
        rtf::read(rtf, back);
        EXPECT_EQ(describe(back), describe(original)) << c.name << "\n" << rtf.constData();
        // And once more: written again it gives the same bytes.
        EXPECT_EQ(rtf::write(back), rtf) << c.name;
    }
}

TEST(Rtf, ReadsWhatTheWindowsRichEditWrote)
{
    const QByteArray fita =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
        "{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1046\\f0\\fs16    Enviando NFC-e\\par\r\n"
        "\\cf1\\b    Autorizado o uso da NF-e\\par\r\n"
        "\\cf2    Rejei\\'e7\\'e3o: 539 \\u8364?\\par\r\n"
        "\\cf0\\b0\\par\r\n"
        "}\r\n";
    QTextDocument doc;
    doc.setDefaultFont(QFont("Sans Serif", 10));
    rtf::read(fita, doc);
    EXPECT_EQ(describe(doc), "[8pt]   Enviando NFC-e\n"
                             "[b #008000 8pt]   Autorizado o uso da NF-e\n"
                             "[b #ff0000 8pt]   Rejeição: 539 €\n");
}

TEST(Rtf, AStoredLogTakesTheTapeAsMoreLines)
{
    QTextDocument log;
    rtf::read("{\\rtf1\\ansi{\\colortbl ;\\red255\\green0\\blue0;}\\cf1 venda 12\\par}", log);
    // The log already ends with \par, yet no empty line comes between the two texts. The red of
    // the first does not run on into the appended lines, which carry their own formats.
    rtf::append("{\\rtf1\\ansi \\b    Enviando\\b0\\par    Autorizado\\par}", log);
    EXPECT_EQ(describe(log), "[#ff0000]venda 12\n[b]   Enviando\n   Autorizado");
}

TEST(Rtf, BrokenInputIsRefused)
{
    // In turn: no RTF header, two groups opened but one closed, and a closing brace ahead of the
    // first group.
    const QByteArray cases[] = {"texto simples", "{\\rtf1 aberto {\\b sem fechar}", "}{\\rtf1 x}"};
    for (const QByteArray& c : cases) {
        QTextDocument doc;
        EXPECT_THROW(rtf::read(c, doc), rtf::RtfError) << c.constData();
    }
}

TEST(Rtf, ReadsWhatLibreOfficeWrites)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString html = dir.filePath("nota.html");
    {
        // The block ends the life of the QFile, which flushes and closes it before soffice reads
        // the page.
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><head><meta charset=\"utf-8\"></head><body>"
                "<p>Observação da nota</p>"
                "<p><b>Autorizado</b> e <i>conferido</i></p>"
                "<p><font color=\"#ff0000\">Rejeição 539</font></p>"
                "</body></html>");
    }
    QProcess p;
    // A profile inside the temporary directory keeps the conversion apart from the user's own
    // LibreOffice and is removed with the directory.
    p.start(soffice, {"-env:UserInstallation=file://" + dir.filePath("perfil"), "--headless",
                      "--infilter=HTML (StarWriter)", "--convert-to",
                      "rtf:Rich Text Format", "--outdir", dir.path(), html});
    ASSERT_TRUE(p.waitForFinished(120000)) << "soffice did not finish";
    QFile out(dir.filePath("nota.rtf"));
    // A failed conversion shows up here as a missing nota.rtf, so the error output of the process
    // goes into the message.
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << p.readAllStandardError().constData();
    const QByteArray rtf = out.readAll();

    QTextDocument doc;
    rtf::read(rtf, doc);
    QStringList paragraphs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty())
            paragraphs << b.text();
    EXPECT_EQ(paragraphs, QStringList({"Observação da nota", "Autorizado e conferido", "Rejeição 539"}));

    // The formats of the runs, whatever sizes LibreOffice gave them.
    bool bold = false, italic = false, red = false;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString t = it.fragment().text();
            // The flags gather over all runs, since the exporter may split the text in its own
            // way; one matching run is enough.
            bold |= t.contains("Autorizado") && f.fontWeight() >= QFont::DemiBold;
            italic |= t.contains("conferido") && f.fontItalic();
            red |= t.contains("Rejeição") && f.foreground().color() == QColor(255, 0, 0);
            if (t.contains("Observação")) {
                EXPECT_LT(f.fontWeight(), QFont::DemiBold);
            }
        }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(italic);
    EXPECT_TRUE(red);
}

} // namespace
