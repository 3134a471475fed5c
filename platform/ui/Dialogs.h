#pragma once
// Message boxes, questions, input boxes and the file, folder and printer pickers
// that every window and routine calls. All of them go through the installed
// dialog back end (DialogBackend.h): Qt dialogs in production, a scripted
// answerer under test.

#include "platform/ui/Guard.h"

#include <QObject>
#include <QString>

#include <initializer_list>
#include <vector>

namespace talvo::ui {

// Modal results: the button that closed a message box or a modal window.
// The values are those the business code compares with (Yes is 6, No is 7).
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;
inline constexpr int mrClose = 8;
inline constexpr int mrHelp = 9;
inline constexpr int mrAll = 12;
inline constexpr int mrNoToAll = 13;
inline constexpr int mrYesToAll = 14;

// Results of Application->MessageBox: the same numbers.
inline constexpr int IDOK = mrOk;
inline constexpr int IDCANCEL = mrCancel;
inline constexpr int IDABORT = mrAbort;
inline constexpr int IDRETRY = mrRetry;
inline constexpr int IDIGNORE = mrIgnore;
inline constexpr int IDYES = mrYes;
inline constexpr int IDNO = mrNo;

// Flags of Application->MessageBox: one button set, one icon, one default button.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONERROR = MB_ICONHAND;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_APPLMODAL = 0x0000;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;
inline constexpr unsigned MB_TASKMODAL = 0x2000;
inline constexpr unsigned MB_SETFOREGROUND = 0x10000;
inline constexpr unsigned MB_TOPMOST = 0x40000;

enum MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum MsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

// A set of message-box buttons: MessageDlg(text, mtConfirmation, {mbYes, mbNo}).
class MsgDlgButtons {
public:
    constexpr MsgDlgButtons() = default;
    constexpr MsgDlgButtons(std::initializer_list<MsgDlgBtn> buttons)
    {
        for (MsgDlgBtn b : buttons)
            bits_ |= bit(b);
    }

    constexpr MsgDlgButtons& operator<<(MsgDlgBtn b)
    {
        bits_ |= bit(b);
        return *this;
    }
    constexpr bool contains(MsgDlgBtn b) const { return bits_ & bit(b); }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool operator==(const MsgDlgButtons&) const = default;

    // The buttons in their order of declaration.
    std::vector<MsgDlgBtn> list() const;

private:
    static constexpr unsigned bit(MsgDlgBtn b) { return 1u << static_cast<unsigned>(b); }
    unsigned bits_ = 0;
};

inline constexpr MsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr MsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr MsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr MsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr MsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// The modal result a button gives.
int modalResultOf(MsgDlgBtn button);

enum class MessageIcon { None, Information, Warning, Error, Question };

// One message box as it is shown: what the scripted answerer records.
struct Message {
    MessageIcon icon = MessageIcon::None;
    QString caption;
    QString text;
    MsgDlgButtons buttons;
    MsgDlgBtn defaultButton = mbOK;
    // The button that Esc or the window's close box stands for.
    MsgDlgBtn escapeButton = mbOK;

    bool operator==(const Message&) const = default;
    // One line for failure reports: icon, caption, text and buttons.
    QString describe() const;
};

// Builds the record of a MessageDlg call: caption by type in the language of the
// library (without one: of the calling code, see ownLibrary in Guard.h), default
// button OK, else Yes, else Retry, else the first; escape Cancel, else No, else OK.
Message dialogMessage(const Library& library, const QString& text, MsgDlgType type, MsgDlgButtons buttons);
inline Message dialogMessage(const QString& text, MsgDlgType type, MsgDlgButtons buttons)
{
    return dialogMessage(ownLibrary(), text, type, buttons);
}
// Builds the record of a MessageBox call from its MB_* flags.
Message boxMessage(const QString& text, const QString& caption, unsigned flags);

// Shows any message; returns the modal result of the chosen button.
int showMessage(const Message& message);

inline int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpContext = 0)
{
    return showMessage(dialogMessage(text, type, buttons));
}
inline int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int helpContext,
                      MsgDlgBtn defaultButton)
{
    Message m = dialogMessage(text, type, buttons);
    if (m.buttons.contains(defaultButton))
        m.defaultButton = defaultButton;
    return showMessage(m);
}
void ShowMessage(const QString& text);
// The plain message box without an owner window; answers IDOK, IDYES, ...
int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);

// The application object of the business code: Application->MessageBox(...).
class ApplicationObject {
public:
    int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);
    // Caption of ShowMessage and of custom message boxes; the display name of the Qt application unless set.
    QString Title() const;
    void setTitle(const QString& title);

private:
    QString title_;
};

extern ApplicationObject* const Application;

// Input box: answers the typed text, or defaultValue when cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
// Input query: value holds the default on entry and the typed text after OK; false when cancelled (value kept).
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

struct InputRequest {
    QString caption;
    QString prompt;
    QString value;
    bool operator==(const InputRequest&) const = default;
};

struct FileRequest {
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    // In the business code's form: "Description|*.ext|All files|*.*".
    QString filter;
    int filterIndex = 1;
    QString defaultExt;
    QString initialDir;
    QString fileName;
    bool operator==(const FileRequest&) const = default;
};

// "Text (*.txt)|*.txt|All|*.*" -> "Text (*.txt) (*.txt);;All (*.*)": the form Qt's file dialog takes.
QString qtFileFilter(const QString& filter);
// A chosen name without extension gets defaultExt (given with or without the dot).
QString withDefaultExtension(const QString& fileName, const QString& defaultExt);

// A file picker component: FileDialog(FileRequest::Save, this) as SaveDialog1.
class FileDialog : public QObject {
public:
    explicit FileDialog(FileRequest::Kind kind, QObject* parent = nullptr);

    // Shows the picker; on OK FileName holds the chosen file.
    bool Execute();

    QString FileName() const { return request_.fileName; }
    void setFileName(const QString& v) { request_.fileName = v; }
    QString Filter() const { return request_.filter; }
    void setFilter(const QString& v) { request_.filter = v; }
    int FilterIndex() const { return request_.filterIndex; }
    void setFilterIndex(int v) { request_.filterIndex = v; }
    QString DefaultExt() const { return request_.defaultExt; }
    void setDefaultExt(const QString& v) { request_.defaultExt = v; }
    QString InitialDir() const { return request_.initialDir; }
    void setInitialDir(const QString& v) { request_.initialDir = v; }
    QString Title() const { return request_.title; }
    void setTitle(const QString& v) { request_.title = v; }

private:
    FileRequest request_;
};

struct FolderRequest {
    QString caption;
    // The top of the tree shown; empty: the whole file system.
    QString root;
    QString directory;
    bool operator==(const FolderRequest&) const = default;
};

// The folder picker: on OK directory holds the chosen folder.
bool SelectDirectory(const QString& caption, const QString& root, QString& directory);

// A folder picker component (siSelecionaPasta and the like).
class FolderDialog : public QObject {
public:
    explicit FolderDialog(QObject* parent = nullptr);

    bool Execute();

    QString Directory() const { return request_.directory; }
    void setDirectory(const QString& v) { request_.directory = v; }
    QString Root() const { return request_.root; }
    void setRoot(const QString& v) { request_.root = v; }
    QString Caption() const { return request_.caption; }
    void setCaption(const QString& v) { request_.caption = v; }

private:
    FolderRequest request_;
};

struct PrintRequest {
    QString printer;
    int copies = 1;
    QString file; // the file the last dialog printed to, offered again
    bool operator==(const PrintRequest&) const = default;
};

// The dialog's answer: a printer, or a file ("Imprimir para arquivo (PDF)"), which then
// holds its path and leaves the printer as it was.
struct PrintChoice {
    QString printer;
    int copies = 1;
    QString file;
    bool operator==(const PrintChoice&) const = default;
};

// The printer the application prints on: the system default until a print dialog picks another.
QString currentPrinterName();
void setCurrentPrinterName(const QString& printer);
// The PDF file the application prints to instead, when the last print dialog chose one;
// empty otherwise. Setting it (empty: printers again) starts its numbering afresh.
QString currentPrintFile();
void setCurrentPrintFile(const QString& path);
// The path the next document printed to that file takes: the file itself, then beside
// it <name>-2.pdf, <name>-3.pdf ..., so a print of several jobs keeps them all.
QString claimPrintFile();

// The printer dialog component (PrintDialog1): Execute answers true when the user
// confirms; the chosen printer becomes the application's current printer, or the chosen
// file its current print file.
class PrintDialog : public QObject {
public:
    explicit PrintDialog(QObject* parent = nullptr);

    bool Execute();

    QString PrinterName() const { return printer_; }
    // The file chosen in place of a printer; empty when a printer was.
    QString FileName() const { return file_; }
    int Copies() const { return copies_; }
    void setCopies(int copies) { copies_ = copies; }

private:
    QString printer_;
    QString file_;
    int copies_ = 1;
};

} // namespace talvo::ui
