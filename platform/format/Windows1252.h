#pragma once
#include <QByteArray>
#include <QString>

// The Windows "ANSI" code page of the original installations, for files,
// printer streams and hashes that must carry the same bytes they did.
namespace talvo::format {

// Each character outside the code page becomes one '?'.
QByteArray toWindows1252(const QString &text);
// Every byte maps to a character; the five unassigned ones (81, 8D, 8F, 90,
// 9D) to the control characters of the same number, as Windows reads them.
QString fromWindows1252(const QByteArray &bytes);

} // namespace talvo::format
