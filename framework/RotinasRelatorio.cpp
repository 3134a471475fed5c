#include "framework/RotinasRelatorio.h"

namespace talvo::framework {

RotinasRelatorio& rotinasRelatorio()
{
    static RotinasRelatorio rotinas{[] { return QImage(); }, [](const QString&) { return true; }};
    return rotinas;
}

} // namespace talvo::framework
