#pragma once
// The dialogs and detail windows of invoicing, stand-alone notes and electronic
// documents that `talvo-host show` opens directly: each over a demo row, made with the
// calls of the window that opens it, shown instead of run modally.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace talvo::host {

QStringList invoicingDialogNames();
// Opens the dialog (the host's frame bound); empty for a name that is none of these.
std::function<QWidget*()> invoicingDialog(const QString& name);
// The dialog's own caption, empty for a name that is none of these.
QString invoicingDialogCaption(const QString& name);

} // namespace talvo::host
