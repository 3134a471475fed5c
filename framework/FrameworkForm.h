#pragma once
// What every framework base window has of the original form class on top of the
// platform's Form: the form events as replaceable handlers (OnShow, OnActivate,
// OnClose, OnKeyPress), key preview, the active control, the caption, the form's
// pop-up menu with working short cuts, and the white tool-bar strip at the top.
//
// The constructor stands for OnCreate and the destructor for OnDestroy: a
// subclass does its creation work in its constructor, after its base's.

#include "platform/dataaware/Controls.h"
#include "platform/ui/Form.h"

#include <QChar>

#include <functional>

class QVBoxLayout;

namespace talvo::framework {

using dataaware::TNotifyEvent;
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;

// The tool-bar strip of generations 1 and 5: Panel_ToolBar (white, 37 pixels)
// holding Panel_TopToolBar (5 pixels), ToolBar1 and Bevel_Panel (the bottom line).
// A window that shows the strip derives from this too, so the four components are
// its own members under their names.
struct ToolBarStrip {
    dataaware::TPanel* Panel_ToolBar = nullptr;
    dataaware::TPanel* Panel_TopToolBar = nullptr;
    dataaware::TToolBar* ToolBar1 = nullptr;
    dataaware::TBevel* Bevel_Panel = nullptr;
};

// The strip of the dialogs: B_OK "&OK" and B_Cancela "&Cancela" on the tool bar.
struct OkCancelStrip : ToolBarStrip {
    dataaware::TSpeedButton* B_OK = nullptr;
    dataaware::TSpeedButton* B_Cancela = nullptr;
};

// The one-pixel white panel Panel_Separator_1 at the end of a tool bar (generations 5 and 7).
dataaware::TPanel* addSeparatorPanel(dataaware::TToolBar* toolBar);

class FrameworkForm : public ui::Form {
    Q_OBJECT
public:
    explicit FrameworkForm(QWidget* parent = nullptr);
    ~FrameworkForm() override;

    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    TKeyPressEvent OnKeyPress;

    // With key preview the OnKeyPress handler sees every character typed in any
    // control of the window before the control does; without it, only those typed
    // while the window itself has the focus.
    bool KeyPreview() const override { return keyPreview_; }
    void SetKeyPreview(bool on) override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // The control with the focus; nullptr when none.
    QWidget* ActiveControl() const;
    // nullptr takes the focus away from the active control, which writes what was
    // typed into its field and runs its exit handler.
    void SetActiveControl(QWidget* control);
    // The next-dialog-control step (the same as Tab). False when nothing can take the focus.
    bool SelectNextControl();

    dataaware::TPopupMenu* PopupMenu() const { return popupMenu_; }
    // The form's pop-up menu: shown on a right click, its short cuts work anywhere in the window.
    void SetPopupMenu(dataaware::TPopupMenu* menu);
    // A control's own pop-up menu (a child grid's): its short cuts work while the control has the focus.
    static void SetControlPopupMenu(QWidget* control, dataaware::TPopupMenu* menu);

    // Runs a typed character through the window's key handling as if the user had
    // typed it into `target` (the active control when nullptr): OnKeyPress first,
    // then the control, unless the handler swallowed it.
    void typeKey(QChar key, QWidget* target = nullptr);

protected:
    // Builds the tool-bar strip at the top of the window.
    ToolBarStrip buildToolBarStrip(int height = 37);
    // The same, into the window's own members.
    void buildToolBarStrip(ToolBarStrip& strip) { strip = buildToolBarStrip(); }
    // The strip with the two dialog buttons; their handlers are the window's to bind.
    void buildOkCancelStrip(OkCancelStrip& strip);
    // The window's layout: the tool-bar strip first, then what subclasses add.
    QVBoxLayout* formLayout() const { return layout_; }

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool previewKey(QWidget* receiver, QKeyEvent* event);

    QVBoxLayout* layout_;
    dataaware::TPopupMenu* popupMenu_ = nullptr;
    bool keyPreview_ = false;
    bool forwarding_ = false;
};

} // namespace talvo::framework
