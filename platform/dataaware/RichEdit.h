#pragma once
// The rich-text box (TRichEdit) and its data-aware form (TRxDBRichEdit). The
// business code writes into it through the selection attributes and Lines:
// set SelAttributes' colour and style, then Lines().Add(text) appends a line in
// them. It is also the coloured log of the windows (AddLine). Its content is
// kept and stored as RTF (platform/ui/Rtf.h).

#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/Colors.h"

#include <QTextEdit>

namespace talvo::dataaware {

enum TFontStyle : unsigned { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4 };

class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles)
            bits_ |= s;
    }
    constexpr bool Contains(TFontStyle s) const { return bits_ & s; }
    constexpr TFontStyles& operator<<(TFontStyle s)
    {
        bits_ |= s;
        return *this;
    }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    unsigned bits_ = 0;
};

class TRichEdit;

// The attributes of the selection: what is typed or added next is written in them.
class TTextAttributes {
public:
    explicit TTextAttributes(TRichEdit& edit) : edit_(edit) {}
    ui::TColor Color() const;
    void SetColor(ui::TColor color);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    // Points.
    int Size() const;
    void SetSize(int points);

private:
    TRichEdit& edit_;
};

class TRichEdit : public QTextEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);
    TRichEdit(const QString& name, QWidget* parent);
    ~TRichEdit() override;

    TTextAttributes& SelAttributes() { return selAttributes_; }
    TLines& Lines() { return *lines_; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }

    // One line of a log: appended in the colour, bold or not; the view follows it.
    void AddLine(const QString& text, ui::TColor color, bool bold);

    // The content as RTF, and back. Text that is no RTF is taken as plain text.
    QByteArray RichText() const;
    void SetRichText(const QByteArray& rtf);
    QString PlainText() const { return toPlainText(); }
    // Saves RTF (a ".txt" name: plain text in Windows-1252).
    void SaveToFile(const QString& path) const;
    void LoadFromFile(const QString& path);

    // The format what is added next is written in.
    const QTextCharFormat& selFormat() const { return selFormat_; }
    void setSelFormat(const QTextCharFormat& format);

private:
    QTextCharFormat selFormat_;
    TTextAttributes selAttributes_{*this};
    std::unique_ptr<TLines> lines_;
};

// A rich-text box bound to a text or memo field holding RTF; a field holding
// plain text shows it as it is, and is written back as RTF once changed.
class TRxDBRichEdit : public TRichEdit, public BoundControl {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TRxDBRichEdit(QWidget* parent = nullptr);

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    bool loading_ = false;
};

} // namespace talvo::dataaware
