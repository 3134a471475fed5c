#pragma once
// Text files written for a printer (trade bills, one stand-alone invoice layout): lines
// in an explicit code page with explicit line ends, then the file's bytes handed to the
// printer port's destination (Destination.h), awaited, a failure raised as PrintError.

#include "platform/textprint/CodePage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace talvo::textprint {

class TextPrintFile {
public:
    explicit TextPrintFile(CodePage codePage = CodePage::Windows1252,
                           QByteArray lineEnd = QByteArrayLiteral("\r\n"));
    ~TextPrintFile();

    // Creates the file empty, or empties it (Rewrite). Throws PrintError.
    void open(const QString& path);
    // Text as it stands; control characters the layouts embed (ESC SI ...) pass unchanged.
    void write(const QString& text);
    void writeLine(const QString& text = QString());
    // Flushes and closes; every write is checked here at the latest. Throws PrintError.
    void close();

    bool isOpen() const { return file_.isOpen(); }
    QString path() const { return file_.fileName(); }

private:
    void fail(const QString& what);

    CodePage codePage_;
    QByteArray lineEnd_;
    QFile file_;
};

// Copies a finished file, byte for byte, to the destination of a printer port.
void sendFileToPort(const QString& path, const QString& port);

} // namespace talvo::textprint
