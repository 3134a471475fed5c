/*
 * Turns a printer port name into a queue or file and delivers raw bytes there. sendToPort runs the
 * whole path: resolve looks the port up in the code map, the environment and the settings, parse
 * turns the text found into a Destination, and sendRaw appends to the file or feeds lp. The code
 * map and the lp program are process-wide statics, so a change affects later calls everywhere.
 */
#include "platform/textprint/Destination.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

namespace talvo::textprint {

namespace {

QHash<QString, QString>& codeMap()
{
    static QHash<QString, QString> map;
    return map;
}

QString& lpPath()
{
    static QString path = QStringLiteral("lp");
    return path;
}

// Canonical form in which ports are stored and compared. The second trim matters for a blank
// before the colon: "lpt1 :" becomes "LPT1 :", then "LPT1 ", then "LPT1".
QString portKey(QString port)
{
    port = port.trimmed().toUpper();
    while (port.endsWith(QLatin1Char(':')))
        port.chop(1);
    return port.trimmed();
}

QString fromEnvironment(const QString& key)
{
    const QString mapping = qEnvironmentVariable("TALVO_PRINTER_PORTS");
    for (const QString& entry : mapping.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Splits at the first '=' only, so a path may hold further ones; eq > 0 skips entries with
        // no port name. The first matching entry wins, even when its value is blank.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        if (eq > 0 && portKey(entry.left(eq)) == key)
            return entry.mid(eq + 1).trimmed();
    }
    return {};
}

QString fromSettings(const QString& key)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrinterPorts"));
    // Scans the keys instead of asking for one directly, because a key stored as "lpt1" must still
    // match LPT1.
    for (const QString& name : settings.childKeys())
        if (portKey(name) == key)
            return settings.value(name).toString().trimmed();
    return {};
}

// CUPS names: printable, no blanks, no '/', '#', and not read as an option of lp.
bool validQueueName(const QString& name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_.@+][A-Za-z0-9_.@+\\-]*$"));
    return allowed.match(name).hasMatch();
}

} // namespace

PrintError::PrintError(const QString& message) : std::runtime_error(message.toStdString()) {}

void PortMap::set(const QString& port, const QString& destination)
{
    if (destination.trimmed().isEmpty())
        codeMap().remove(portKey(port));
    else
        codeMap().insert(portKey(port), destination.trimmed());
}

void PortMap::clear()
{
    codeMap().clear();
}

Destination PortMap::parse(const QString& destination, const QString& port)
{
    const QString text = destination.trimmed();
    Destination d;
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        d.kind = Destination::File;
        d.target = text.mid(5).trimmed();
    } else if (text.startsWith(QLatin1String("queue:"), Qt::CaseInsensitive)) {
        d.target = text.mid(6).trimmed();
    } else {
        // Without a prefix the slash decides: "/dev/usb/lp0" is a file, "epson_lx300" a queue.
        // After "queue:" the kind keeps its Queue default, so "queue:a/b" fails the name check
        // below.
        d.kind = text.contains(QLatin1Char('/')) ? Destination::File : Destination::Queue;
        d.target = text;
    }
    if (d.target.isEmpty())
        throw PrintError(QStringLiteral("O destino configurado para a porta de impressão \"%1\" está vazio.")
                             .arg(port));
    if (d.kind == Destination::Queue && !validQueueName(d.target))
        throw PrintError(QStringLiteral("A fila de impressão \"%1\" configurada para a porta \"%2\" não é um nome válido.")
                             .arg(d.target, port));
    return d;
}

Destination PortMap::resolve(const QString& port)
{
    const QString key = portKey(port);
    QString destination;
    if (!key.isEmpty()) {
        destination = codeMap().value(key);
        // A blank result counts as not configured, so "LPT1=" in the environment falls through to
        // the settings.
        if (destination.isEmpty())
            destination = fromEnvironment(key);
        if (destination.isEmpty())
            destination = fromSettings(key);
    }
    if (destination.isEmpty())
        throw PrintError(QStringLiteral(
                             "A porta de impressão \"%1\" não está configurada nesta estação. "
                             "Informe a fila de impressão ou o arquivo de destino da porta "
                             "(TALVO_PRINTER_PORTS ou grupo PrinterPorts da configuração).")
                             .arg(port.trimmed()));
    return parse(destination, port.trimmed());
}

void setLpProgram(const QString& program)
{
    lpPath() = program.isEmpty() ? QStringLiteral("lp") : program;
}

QString lpProgram()
{
    return lpPath();
}

void sendRaw(const QByteArray& bytes, const Destination& destination, const QString& title)
{
    if (destination.kind == Destination::File) {
        QFile file(destination.target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw PrintError(QStringLiteral("Não foi possível abrir \"%1\" para impressão: %2")
                                 .arg(destination.target, file.errorString()));
        // flush empties QFile's buffer here, so a write error that shows up late still raises
        // PrintError.
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw PrintError(QStringLiteral("Falha ao gravar a impressão em \"%1\": %2")
                                 .arg(destination.target, file.errorString()));
        return;
    }

    // raw asks CUPS to pass the bytes on unfiltered, which printer control codes need. Each
    // argument stays whole, so a title with blanks needs no quoting.
    QStringList args{QStringLiteral("-d"), destination.target, QStringLiteral("-o"), QStringLiteral("raw")};
    if (!title.isEmpty())
        args << QStringLiteral("-t") << title;
    QProcess lp;
    lp.start(lpProgram(), args);
    if (!lp.waitForStarted(30000))
        throw PrintError(QStringLiteral("Não foi possível executar \"%1\" para imprimir na fila \"%2\": %3")
                             .arg(lpProgram(), destination.target, lp.errorString()));
    lp.write(bytes);
    // lp reads the job from standard input until end of file; with the channel left open it would
    // wait until the timeout below.
    lp.closeWriteChannel();
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        // Gives the killed process up to five seconds to end before the QProcess object is
        // destroyed.
        lp.waitForFinished(5000);
        throw PrintError(QStringLiteral("A fila de impressão \"%1\" não respondeu.").arg(destination.target));
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString detail = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        throw PrintError(QStringLiteral("A fila de impressão \"%1\" recusou o trabalho%2")
                             .arg(destination.target, detail.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + detail));
    }
}

void sendToPort(const QByteArray& bytes, const QString& port, const QString& title)
{
    sendRaw(bytes, PortMap::resolve(port), title);
}

} // namespace talvo::textprint
