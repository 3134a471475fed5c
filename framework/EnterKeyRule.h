#pragma once
// The Enter-key rule of the framework's windows: Enter moves to the next field
// instead of being left to the control. Each window class applies it from its
// FormKeyPress with its own variant; the table of variants lives here, once.

#include <QChar>

class QWidget;

namespace talvo::framework {

class FrameworkForm;

struct EnterKeyRule {
    enum Action {
        MoveOn,          // swallow the key and step to the next control, as Tab does
        NextGridColumn,  // keep the key; the grid's selected column moves right, wrapping to 0
        LeftToControl,   // nothing: the control receives Enter as usual
    };
    Action inDBGrid = NextGridColumn;  // the active control is a TDBGrid (or descendant)
    Action inMemo = MoveOn;            // a multi-line memo
    Action inCxGridSite = MoveOn;      // the DevExpress grid
    // No active control: false steps to the first control; true does nothing.
    bool noActiveControlDoesNothing = false;
    // An error raised while stepping (an exit handler refusing) is dropped.
    bool ignoreMoveErrors = false;

    // TF_Single_Form, TCF_Global_Form7, TF_Print_Form, TF_EntryGrid5.
    static EnterKeyRule singleForm() { return {}; }
    // TF_Single_Form5.
    static EnterKeyRule singleForm5() { return {NextGridColumn, LeftToControl, LeftToControl, false, false}; }
    // TFilter, TF_Print_Form5, TF_DetailGrid2, TF_DetailGrid5.
    static EnterKeyRule dialog() { return {NextGridColumn, LeftToControl, MoveOn, false, false}; }
    // TFilter5.
    static EnterKeyRule filter5() { return {NextGridColumn, MoveOn, MoveOn, true, true}; }
    // TF_EntryGrid2.
    static EnterKeyRule entryGrid2() { return {MoveOn, MoveOn, MoveOn, false, false}; }

    // Applies the rule to a key typed in `form`; any key but Enter (#13) passes untouched.
    void apply(FrameworkForm& form, QChar& Key) const;
};

} // namespace talvo::framework
