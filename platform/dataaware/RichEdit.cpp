/*
 * Gives a text box a format of its own for text written by code, and moves its content to and from
 * RTF, plain text, files and a database field. TTextAttributes changes a copy of selFormat_ and
 * hands it back through setSelFormat(); RichLines reads it for each added line, so attributes must
 * be set before Add(). SetRichText() decides by content whether bytes are RTF or Windows-1252
 * text, and both LoadFromFile() and the data-aware form go through it.
 */
#include "platform/dataaware/RichEdit.h"

#include "platform/format/Windows1252.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Rtf.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <stdexcept>

namespace talvo::dataaware {

namespace {

// Lines added in the selection attributes.
class RichLines : public DocumentLines {
public:
    // Refers to the document the edit has now, so the edit must keep that document while the lines
    // are in use.
    explicit RichLines(TRichEdit& edit) : DocumentLines(*edit.document()), edit_(edit) {}

protected:
    QTextCharFormat lineFormat() const override { return edit_.selFormat(); }

private:
    TRichEdit& edit_;
};

} // namespace

ui::TColor TTextAttributes::Color() const
{
    const QTextCharFormat& f = edit_.selFormat();
    // A format without a foreground answers black, not the palette's text colour.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? ui::fromQColor(f.foreground().color()) : ui::clBlack;
}

void TTextAttributes::SetColor(ui::TColor color)
{
    QTextCharFormat f = edit_.selFormat();
    f.setForeground(ui::toQColor(color));
    edit_.setSelFormat(f);
}

TFontStyles TTextAttributes::Style() const
{
    const QTextCharFormat& f = edit_.selFormat();
    TFontStyles s;
    if (f.fontWeight() >= QFont::DemiBold)
        s << fsBold;
    if (f.fontItalic())
        s << fsItalic;
    if (f.fontUnderline())
        s << fsUnderline;
    return s;
}

void TTextAttributes::SetStyle(TFontStyles style)
{
    QTextCharFormat f = edit_.selFormat();
    // All three are written even when off: setSelFormat() merges, and a property left out would
    // stay as it was at the cursor.
    f.setFontWeight(style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
    f.setFontItalic(style.Contains(fsItalic));
    f.setFontUnderline(style.Contains(fsUnderline));
    edit_.setSelFormat(f);
}

int TTextAttributes::Size() const
{
    const double p = edit_.selFormat().fontPointSize();
    // An unset size reads 0 and falls back to the document's default font; halves round up, so
    // 10.5 gives 11.
    return p > 0 ? int(p + 0.5) : int(edit_.document()->defaultFont().pointSizeF() + 0.5);
}

void TTextAttributes::SetSize(int points)
{
    QTextCharFormat f = edit_.selFormat();
    f.setFontPointSize(points);
    edit_.setSelFormat(f);
}

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent), lines_(std::make_unique<RichLines>(*this))
{
    setAcceptRichText(false);
    hookControlEvents(*this, *this);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (OnChange)
            ui::guarded([this] { OnChange(this); });
    });
}

TRichEdit::TRichEdit(const QString& name, QWidget* parent) : TRichEdit(parent)
{
    setObjectName(name);
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::setSelFormat(const QTextCharFormat& format)
{
    selFormat_ = format;
    // Typed text takes the cursor's format and added lines take selFormat_, so both are set.
    mergeCurrentCharFormat(format);
}

void TRichEdit::AddLine(const QString& text, ui::TColor color, bool bold)
{
    // Both attributes stay set after the call. SetStyle() also turns italic and underline off,
    // while the size is left alone.
    SelAttributes().SetColor(color);
    SelAttributes().SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    Lines().Add(text);
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

QByteArray TRichEdit::RichText() const
{
    return ui::rtf::write(*document());
}

void TRichEdit::SetRichText(const QByteArray& rtf)
{
    if (ui::rtf::isRtf(rtf))
        ui::rtf::read(rtf, *document());
    else
        Lines().SetText(format::fromWindows1252(rtf));
}

void TRichEdit::SaveToFile(const QString& path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot create file \"" + path.toStdString() + "\". " + f.errorString().toStdString());
    // Here the name alone picks the format, in any letter case, whereas loading looks at the
    // content.
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        f.write(format::toWindows1252(lines_->Text()));
    else
        f.write(RichText());
}

void TRichEdit::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\". " + f.errorString().toStdString());
    SetRichText(f.readAll());
}

// ---- TRxDBRichEdit ------------------------------------------------------------------

TRxDBRichEdit::TRxDBRichEdit(QWidget* parent) : TRichEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!loading_)
            binder_->edit();
    });
}

void TRxDBRichEdit::showField(db::Field* field, bool)
{
    // Loading fires textChanged too; without the flag it would reach the binder's edit() as if the
    // user had typed.
    loading_ = true;
    if (!field || field->IsNull())
        clear();
    else
        SetRichText(format::toWindows1252(field->AsString()));
    loading_ = false;
}

void TRxDBRichEdit::storeField(db::Field& field)
{
    // An emptied box stores null instead of RTF without any text in it.
    if (document()->isEmpty())
        field.Clear();
    else
        field.SetAsString(QString::fromLatin1(RichText()));
}

void TRxDBRichEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

} // namespace talvo::dataaware
