#pragma once
// The window every business window derives from (through the framework's bases):
// a dialog that can run modally and closes when its modal result is set.

#include "platform/ui/Keys.h"

#include <QDialog>

class QAbstractButton;

namespace talvo::ui {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the window modally (through the dialog back end) and answers its modal
    // result; a window closed any other way answers mrCancel.
    int ShowModal();

    int ModalResult() const { return modalResult_; }
    // While the window runs modally a result other than mrNone asks it to close; when
    // its close handler refuses, the result goes back to mrNone and it stays open.
    void setModalResult(int result);

    // A button with a modal result: clicking it sets the window's modal result.
    void setButtonModalResult(QAbstractButton& button, int result);

    // Closes the window: while modal, the same as setting mrCancel.
    void Close();

    bool inModalRun() const { return inModalRun_; }

    // The window's key-down and key-up handlers: with key preview they see the keys
    // of every control of the window before the control does (Keys.h).
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    // Virtual, so that a window class that keeps its own preview switch (under the
    // same names) is the one asked.
    virtual bool KeyPreview() const { return keyPreview_; }
    virtual void SetKeyPreview(bool on) { keyPreview_ = on; }

protected:
    bool event(QEvent* event) override;
    // Esc and Enter are the window's own business (menu short cuts, the Enter rule),
    // not the dialog's reject and default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int modalResult_ = 0;
    bool inModalRun_ = false;
    bool keyPreview_ = false;
};

} // namespace talvo::ui
