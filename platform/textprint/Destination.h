#pragma once
// Where raw printer bytes go. A printer port named in the database ("LPT1", the values of
// porta_impressora, "PRN") is mapped by a setting to a CUPS raw queue or to a file:
//   - set in code: PortMap::set("LPT1", "queue:epson_lx300");
//   - the environment: TALVO_PRINTER_PORTS="LPT1=queue:epson_lx300;PRN=file:/dev/usb/lp0"
//   - the application's QSettings, group "PrinterPorts", one key per port.
// A destination is "queue:<name>", "file:<path>", or a bare value: a path when it holds
// a '/', else a queue name. Ports match without regard to case, blanks or a trailing ':'.
// Bytes reach a queue through `lp -d <queue> -o raw`, run with an argument list, never a
// shell, and awaited.

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace talvo::textprint {

// A print that could not be done; the text is for the user.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

struct Destination {
    enum Kind { Queue, File };
    Kind kind = Queue;
    QString target;
};

class PortMap {
public:
    // Maps a port in code, ahead of the environment and the settings; an empty
    // destination removes the mapping.
    static void set(const QString& port, const QString& destination);
    static void clear();
    // The destination of a port; throws PrintError for a port nobody configured or a
    // destination that cannot be used.
    static Destination resolve(const QString& port);
    // Reads a destination text as a mapping holds it; throws PrintError when malformed.
    static Destination parse(const QString& destination, const QString& port);
};

// Sends bytes to a destination and waits: a file gets them appended (a device file works
// too), a queue gets one raw job named `title`.
void sendRaw(const QByteArray& bytes, const Destination& destination, const QString& title);
void sendToPort(const QByteArray& bytes, const QString& port, const QString& title);

// The program that submits to CUPS ("lp" by default); tests put a stand-in here.
void setLpProgram(const QString& program);
QString lpProgram();

} // namespace talvo::textprint
