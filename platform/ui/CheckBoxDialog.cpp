/*
 * Puts a check box on an ordinary dialog message, passing its state to the back end and back to
 * the caller.
 */
#include "platform/ui/CheckBoxDialog.h"

#include "platform/ui/DialogBackend.h"

namespace talvo::ui {

int MessageDlgCheck(const QString& text, MsgDlgType type, MsgDlgButtons buttons, const QString& checkCaption,
                    bool& checked, const QString& caption)
{
    Message m = dialogMessage(text, type, buttons);
    if (!caption.isEmpty())
        m.caption = caption;
    CheckBoxRequest box{checkCaption, checked};
    const int result = dialogBackend().messageWithCheckBox(m, box);
    // Stays as passed in when the back end shows the plain message.
    checked = box.checked;
    return result;
}

} // namespace talvo::ui
