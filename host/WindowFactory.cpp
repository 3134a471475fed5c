// The window factory the host and its tests open every window by name through: the host's
// own windows first, then the dialogs `show` opens over a demo row.
#include "host/BusinessWindows.h"
#include "host/ShowFinanceDialogs.h"
#include "host/ShowInvoicingDialogs.h"

namespace talvo::host {

QStringList businessWindowNames()
{
    return hostWindowNames() << invoicingDialogNames();
}

QWidget* createBusinessWindow(const QString& className, void* sessionHandle)
{
    if (QWidget* window = createHostWindow(className, sessionHandle))
        return window;
    if (const auto dialog = invoicingDialog(className)) {
        bindHostFrame(sessionHandle);
        return dialog();
    }
    return createFinanceDialog(className, sessionHandle);
}

} // namespace talvo::host
