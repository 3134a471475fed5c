#pragma once
// Who answers the dialogs: Qt dialogs by default; a test (or the host's headless
// runs) installs another back end for a while.

#include "platform/ui/Dialogs.h"

#include <optional>

class QWidget;

namespace talvo::ui {

// The check box a message box carries under its text: its caption and its state
// (on entry the state shown first, after the answer the state the user left).
struct CheckBoxRequest {
    QString caption;
    bool checked = false;
    bool operator==(const CheckBoxRequest&) const = default;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;

    // A message box with a check box; answers the modal result and leaves the
    // box's state in `box`. Back ends without one show the plain message.
    virtual int messageWithCheckBox(const Message& message, CheckBoxRequest& box) { return this->message(message); }

    // Answers the modal result of the chosen button.
    virtual int message(const Message& message) = 0;
    // The typed text; nullopt when cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The chosen file, folder or printer; nullopt when cancelled.
    virtual std::optional<QString> file(const FileRequest& request) = 0;
    virtual std::optional<QString> folder(const FolderRequest& request) = 0;
    virtual std::optional<PrintChoice> print(const PrintRequest& request) = 0;
    // Shows the window modally and returns once it is hidden again.
    virtual void runModal(QWidget& window) = 0;
};

// The back end in use.
DialogBackend& dialogBackend();

// Installs a back end (nullptr: the Qt dialogs); returns the one it replaces.
DialogBackend* installDialogBackend(DialogBackend* backend);

// Installs a back end for the life of the object, then puts the previous one back.
class ScopedDialogBackend {
public:
    explicit ScopedDialogBackend(DialogBackend& backend) : previous_(installDialogBackend(&backend)) {}
    ~ScopedDialogBackend() { installDialogBackend(previous_); }
    ScopedDialogBackend(const ScopedDialogBackend&) = delete;
    ScopedDialogBackend& operator=(const ScopedDialogBackend&) = delete;

private:
    DialogBackend* previous_;
};

// Runs a window modally through the back end (no modal result of its own: see Form).
void runModal(QWidget& window);

// Text of a button in the active language ("&Sim", "&Sí", "&Yes").
QString buttonText(MsgDlgBtn button);

} // namespace talvo::ui
