/*
 * Turns dialog calls into request values, passes them to the installed back end and writes the
 * answers back. Message boxes are first built as a Message, with caption, default and escape
 * button settled here, so a back end only has to show it. The input, file, folder and print calls
 * change the caller's value or the dialog's fields only when the user accepts. The current printer
 * and the print file are process-wide: PrintDialog sets them, and later print jobs read them.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/DialogBackend.h"
#include "platform/ui/Language.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinterInfo>

#include <array>
#include <optional>

namespace talvo::ui {

namespace {

const char* iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return "information";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::None:
        break;
    }
    return "plain";
}

// The enumerator's value is the index, so the names must stand in the order of MsgDlgBtn; a new
// button needs its name at the same position.
const char* buttonName(MsgDlgBtn b)
{
    static constexpr std::array names{"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore",
                                      "All", "NoToAll", "YesToAll", "Help", "Close"};
    return names[static_cast<std::size_t>(b)];
}

// Unset means the system default has not been asked for yet; an empty name is a stored answer like
// any other.
std::optional<QString>& currentPrinterSlot()
{
    static std::optional<QString> printer;
    return printer;
}

struct PrintFile {
    QString path;
    // How many names claimPrintFile() has handed out for this path.
    int claimed = 0;
};

PrintFile& currentPrintFileSlot()
{
    static PrintFile file;
    return file;
}

} // namespace

// The order is that of the enumerators, not the order in which buttons were added; dialogMessage()
// relies on it for its first and last button.
std::vector<MsgDlgBtn> MsgDlgButtons::list() const
{
    std::vector<MsgDlgBtn> result;
    for (int b = mbYes; b <= mbClose; ++b)
        if (contains(static_cast<MsgDlgBtn>(b)))
            result.push_back(static_cast<MsgDlgBtn>(b));
    return result;
}

int modalResultOf(MsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbHelp:
        return mrHelp;
    case mbClose:
        return mrClose;
    }
    return mrNone;
}

// One line of plain text, the default button in brackets: question box "Confirmar": "Apagar?"
// ([Yes] No). The names stay English in any language. Filling the four places in one arg() call
// keeps a "%1" inside the text from being replaced.
QString Message::describe() const
{
    QStringList names;
    for (MsgDlgBtn b : buttons.list())
        names << QString::fromLatin1(b == defaultButton ? "[%1]" : "%1").arg(QLatin1String(buttonName(b)));
    return QStringLiteral("%1 box \"%2\": \"%3\" (%4)")
        .arg(QLatin1String(iconName(icon)), caption, text, names.join(QLatin1Char(' ')));
}

Message dialogMessage(const Library& library, const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    Message m;
    m.text = text;
    // An empty set becomes OK alone, so the list below has at least one button and front() and
    // back() are valid.
    m.buttons = buttons.empty() ? MsgDlgButtons{mbOK} : buttons;
    switch (type) {
    case mtWarning:
        m.icon = MessageIcon::Warning;
        m.caption = pick(library, QStringLiteral("Aviso"), QStringLiteral("Advertencia"), QStringLiteral("Warning"));
        break;
    case mtError:
        m.icon = MessageIcon::Error;
        m.caption = pick(library, QStringLiteral("Erro"), QStringLiteral("Error"), QStringLiteral("Error"));
        break;
    case mtInformation:
        m.icon = MessageIcon::Information;
        m.caption =
            pick(library, QStringLiteral("Informação"), QStringLiteral("Información"), QStringLiteral("Information"));
        break;
    case mtConfirmation:
        m.icon = MessageIcon::Question;
        m.caption = pick(library, QStringLiteral("Confirmação"), QStringLiteral("Confirmación"), QStringLiteral("Confirm"));
        break;
    case mtCustom:
        m.caption = Application->Title();
        break;
    }
    const auto list = m.buttons.list();
    // Enter prefers OK, then Yes, then Retry. Abort with Ignore holds none of these, so Abort,
    // first in the list, becomes the default, and Ignore, the last, the escape button.
    if (m.buttons.contains(mbOK))
        m.defaultButton = mbOK;
    else if (m.buttons.contains(mbYes))
        m.defaultButton = mbYes;
    else if (m.buttons.contains(mbRetry))
        m.defaultButton = mbRetry;
    else
        m.defaultButton = list.front();
    if (m.buttons.contains(mbCancel))
        m.escapeButton = mbCancel;
    else if (m.buttons.contains(mbNo))
        m.escapeButton = mbNo;
    else if (m.buttons.contains(mbOK))
        m.escapeButton = mbOK;
    else
        m.escapeButton = list.back();
    return m;
}

// Reads the flags as the Windows message box does: the lowest hex digit picks the buttons, the
// next the icon, the third the default button's position. Unknown button values give OK alone,
// unknown icon values no icon.
Message boxMessage(const QString& text, const QString& caption, unsigned flags)
{
    Message m;
    m.text = text;
    m.caption = caption;
    // Kept beside the button set because the default is a position in the box's own order, which
    // the set does not preserve.
    std::vector<MsgDlgBtn> order;
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        order = {mbOK, mbCancel};
        break;
    case MB_ABORTRETRYIGNORE:
        order = {mbAbort, mbRetry, mbIgnore};
        break;
    case MB_YESNOCANCEL:
        order = {mbYes, mbNo, mbCancel};
        break;
    case MB_YESNO:
        order = {mbYes, mbNo};
        break;
    case MB_RETRYCANCEL:
        order = {mbRetry, mbCancel};
        break;
    default:
        order = {mbOK};
        break;
    }
    for (MsgDlgBtn b : order)
        m.buttons << b;
    switch (flags & 0xF0) {
    case MB_ICONHAND:
        m.icon = MessageIcon::Error;
        break;
    case MB_ICONQUESTION:
        m.icon = MessageIcon::Question;
        break;
    case MB_ICONEXCLAMATION:
        m.icon = MessageIcon::Warning;
        break;
    case MB_ICONASTERISK:
        m.icon = MessageIcon::Information;
        break;
    default:
        m.icon = MessageIcon::None;
        break;
    }
    // A default beyond the last button falls back to the first, as the system box does.
    std::size_t def = (flags & 0xF00) >> 8;
    // With Yes and No, 0x100 gives position 1, so No; 0x200 gives 2, past the end, so Yes.
    m.defaultButton = order[def < order.size() ? def : 0];
    // Abort, Retry, Ignore has neither Cancel nor No, so escape answers Ignore there.
    if (m.buttons.contains(mbCancel))
        m.escapeButton = mbCancel;
    else if (order.size() == 1)
        m.escapeButton = order.front();
    else
        m.escapeButton = m.buttons.contains(mbNo) ? mbNo : order.back();
    return m;
}

int showMessage(const Message& message)
{
    return dialogBackend().message(message);
}

void ShowMessage(const QString& text)
{
    showMessage(dialogMessage(text, mtCustom, {mbOK}));
}

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    return showMessage(boxMessage(text, caption, flags));
}

static ApplicationObject applicationObject;
ApplicationObject* const Application = &applicationObject;

int ApplicationObject::MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    // The ui:: is needed: a bare MessageBox would find this member first and call itself without
    // end.
    return ui::MessageBox(text, caption, flags);
}

QString ApplicationObject::Title() const
{
    // Only a null title falls back to Qt's display name; an empty but non-null one set by
    // setTitle() is kept.
    return title_.isNull() ? QGuiApplication::applicationDisplayName() : title_;
}

void ApplicationObject::setTitle(const QString& title)
{
    title_ = title;
}

// The result of InputQuery() can be ignored, since a cancel leaves value at the default. The
// caller therefore cannot tell a cancel from an accepted default.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue)
{
    QString value = defaultValue;
    InputQuery(caption, prompt, value);
    return value;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    auto typed = dialogBackend().input(InputRequest{caption, prompt, value});
    if (!typed)
        return false;
    value = *typed;
    return true;
}

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(parts[i], masks.simplified());
    }
    return result.join(QStringLiteral(";;"));
}

// The extension may come with or without its dot: "nota" with "txt" or ".txt" gives "nota.txt".
// Any existing suffix wins, so "nota.v2" stays as it is.
QString withDefaultExtension(const QString& fileName, const QString& defaultExt)
{
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    if (ext.isEmpty() || fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + ext;
}

FileDialog::FileDialog(FileRequest::Kind kind, QObject* parent) : QObject(parent)
{
    request_.kind = kind;
}

bool FileDialog::Execute()
{
    auto chosen = dialogBackend().file(request_);
    if (!chosen)
        return false;
    // Stored in the request itself, so the next Execute() hands the back end this name.
    request_.fileName = withDefaultExtension(*chosen, request_.defaultExt);
    return true;
}

bool SelectDirectory(const QString& caption, const QString& root, QString& directory)
{
    auto chosen = dialogBackend().folder(FolderRequest{caption, root, directory});
    if (!chosen)
        return false;
    directory = *chosen;
    return true;
}

FolderDialog::FolderDialog(QObject* parent) : QObject(parent) {}

bool FolderDialog::Execute()
{
    auto chosen = dialogBackend().folder(request_);
    if (!chosen)
        return false;
    request_.directory = *chosen;
    return true;
}

QString currentPrinterName()
{
    auto& slot = currentPrinterSlot();
    // The system is asked once and the answer kept, even an empty one; a later change of the
    // system default goes unnoticed until setCurrentPrinterName() is called.
    if (!slot)
        slot = QPrinterInfo::defaultPrinterName();
    return *slot;
}

void setCurrentPrinterName(const QString& printer)
{
    currentPrinterSlot() = printer;
}

QString currentPrintFile()
{
    return currentPrintFileSlot().path;
}

void setCurrentPrintFile(const QString& path)
{
    // The count restarts even when the path is the same, so the next claim gets the plain name
    // again.
    currentPrintFileSlot() = PrintFile{path, 0};
}

// Gives each job printed after one file choice its own name, so that a later one does not
// overwrite the first: "notas.pdf", then "notas-2.pdf", "notas-3.pdf". Calling it uses a name up;
// currentPrintFile() only looks. Without a chosen file it returns an empty string and counts
// nothing.
QString claimPrintFile()
{
    PrintFile& file = currentPrintFileSlot();
    if (file.path.isEmpty())
        return {};
    // The test sees the count before the increment and the name below the count after it, so the
    // second claim carries 2.
    if (file.claimed++ == 0)
        return file.path;
    const QFileInfo info(file.path);
    return info.dir().filePath(QStringLiteral("%1-%2.%3")
                                   .arg(info.completeBaseName())
                                   .arg(file.claimed)
                                   .arg(info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix()));
}

PrintDialog::PrintDialog(QObject* parent) : QObject(parent) {}

bool PrintDialog::Execute()
{
    auto chosen = dialogBackend().print(PrintRequest{currentPrinterName(), copies_, currentPrintFile()});
    if (!chosen)
        return false;
    copies_ = chosen->copies;
    file_ = chosen->file;
    // Done for a printer choice too: its empty path clears an earlier file, which would otherwise
    // still be the current one.
    setCurrentPrintFile(file_);
    // A file choice leaves the remembered printer alone, so the next dialog still offers it.
    if (file_.isEmpty()) {
        printer_ = chosen->printer;
        setCurrentPrinterName(printer_);
    }
    return true;
}

} // namespace talvo::ui
