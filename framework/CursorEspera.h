#pragma once
// The hourglass cursor for the life of the object; the previous cursor comes back also
// when the work raises.

#include <QApplication>
#include <QCursor>

namespace talvo::framework {

class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

} // namespace talvo::framework
