#pragma once
// The message box with a check box under its text ("Modo Rascunho." under a
// reprint question), through the dialog back end like every message box.

#include "platform/ui/Dialogs.h"

namespace talvo::ui {

// Shows text with the buttons and a check box captioned checkCaption; `checked`
// holds the box's state shown first and, after the answer, the state the user
// left. An empty caption takes the caption of the message type.
int MessageDlgCheck(const QString& text, MsgDlgType type, MsgDlgButtons buttons, const QString& checkCaption,
                    bool& checked, const QString& caption = {});

} // namespace talvo::ui
