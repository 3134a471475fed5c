#pragma once
#include <QString>

namespace talvo::format {

// Text shaped by an edit mask "mask[;save-literals[;blank]]" as a masked edit
// shows it: the value's characters fill the placeholders (L l A a C c 0 9 #)
// in order, the mask's literals are put between them ('\' quotes the next
// character, '_' is a blank, '>' and '<' change case, '!' fills from the
// right), and missing characters are blanks. The blank is always a space,
// whatever the mask says. When the mask saves literals (the default), a
// value that already holds a literal at its place is not given a second one.
QString FormatMaskText(const QString &editMask, const QString &value);

} // namespace talvo::format
