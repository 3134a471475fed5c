#pragma once
// The dialogs and detail windows of receivables, banks, payables and invoice maintenance,
// and the framework's own windows, that `talvo-host show` opens over a demo row: each
// opened from the window that opens it, as its button does, without the modal run.

#include <QString>
#include <QStringList>

class QWidget;

namespace talvo::host {

QStringList financeDialogNames();

// Null when the name is not one of them.
QWidget* createFinanceDialog(const QString& name, void* sessionHandle);

} // namespace talvo::host
