/*
 * Resolves an Enter key press into one of the rule's actions: it looks at where the form's active
 * control sits (a grid or its in-place editor, a memo, or elsewhere), picks the matching action
 * and carries it out. Other keys are left as they are.
 */
#include "framework/EnterKeyRule.h"

#include "framework/FrameworkForm.h"
#include "platform/dataaware/DBGrid.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace talvo::framework {

namespace {

// The grid the control belongs to: the grid itself or its in-place editor.
template <typename Grid>
Grid* gridOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* g = qobject_cast<Grid*>(w))
            return g;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool isMemo(QWidget* control)
{
    return qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control);
}

} // namespace

void EnterKeyRule::apply(FrameworkForm& form, QChar& Key) const
{
    if (Key != QChar(u'\r'))
        return;
    QWidget* active = form.ActiveControl();
    if (!active && noActiveControlDoesNothing)
        return;
    Action action = MoveOn;
    dataaware::DataGrid* grid = nullptr;
    if (auto* g = gridOf<dataaware::TDBGrid>(active)) {
        action = inDBGrid;
        grid = g;
    } else if (gridOf<dataaware::TcxGrid>(active)) {
        action = inCxGridSite;
    } else if (active && isMemo(active)) {
        action = inMemo;
    }
    switch (action) {
    case LeftToControl:
        return;
    case NextGridColumn:
        // Needs the TDBGrid found above, since grid stays null on the other routes. With 5 fields,
        // index 4 goes back to 0.
        if (grid->SelectedIndex() < grid->FieldCount() - 1)
            grid->SetSelectedIndex(grid->SelectedIndex() + 1);
        else
            grid->SetSelectedIndex(0);
        return;
    case MoveOn:
        // Cleared before the move, so that the key stays swallowed even when the move raises.
        Key = QChar();
        try {
            form.SelectNextControl();
        } catch (...) {
            if (!ignoreMoveErrors)
                throw;
        }
        return;
    }
}

} // namespace talvo::framework
