/*
 * Carries bytes between a serial device and the window code. The settings are public fields,
 * filled by applyPortParameters or the set-up dialog; Open() turns the port name into a device,
 * pushes the settings through configure() and then announces the connection to the lamps. Incoming
 * bytes go from QSerialPort through readAvailable to bytesReceived, where a bound TComDataPacket
 * appends them to its own buffer and cuts packets out of it. Open, Write and ApplySettings throw
 * EComPort to their caller, while received data reaches its handlers inside ui::guarded.
 */
#include "platform/serial/ComPort.h"

#include "platform/format/Windows1252.h"
#include "platform/serial/SetupDialog.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace talvo::serial {

namespace {

// Indexed by TBaudRate, so the order must follow the enum: br9600 is 7 and kRates[7] is 9600. Slot
// 0 is brCustom, which has no rate of its own.
constexpr int kRates[] = {0, 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400,
                          56000, 57600, 115200, 128000, 256000};

// Brings a port name to one spelling for comparison: " com 2: " becomes "COM2". The result is for
// matching only, since device paths are case-sensitive.
QString portKey(const QString& port)
{
    QString key = port.trimmed().toUpper();
    key.remove(u' ');
    if (key.endsWith(u':'))
        key.chop(1);
    return key;
}

} // namespace

// The environment is asked first, then QSettings, then the COMn rule, and the first match wins. An
// empty result makes Open() report that no port was given.
QString serialDevice(const QString& port)
{
    const QString key = portKey(port);
    if (key.isEmpty())
        return {};
    const QString environment = qEnvironmentVariable("TALVO_SERIAL_PORTS");
    for (const QString& pair : environment.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        // eq > 0 skips an entry with no '=' or with nothing before it. Only the first '=' splits
        // the pair, so a device path may contain another.
        if (eq > 0 && portKey(pair.left(eq)) == key)
            return pair.mid(eq + 1).trimmed();
    }
    QSettings settings;
    settings.beginGroup(QStringLiteral("SerialPorts"));
    for (const QString& name : settings.childKeys())
        if (portKey(name) == key)
            return settings.value(name).toString().trimmed();
    settings.endGroup();
    // The pattern takes no zero and no leading zero: COM3 gives /dev/ttyS2, while "COM0" falls
    // through and is returned as it was given.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = com.match(key);
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return port.trimmed();
}

int baudRateValue(TBaudRate rate)
{
    const int index = int(rate);
    return index >= 0 && index < int(std::size(kRates)) ? kRates[index] : 0;
}

TBaudRate baudRateOf(int bitsPerSecond)
{
    for (int i = 1; i < int(std::size(kRates)); ++i)
        if (kRates[i] == bitsPerSecond)
            return TBaudRate(i);
    return brCustom;
}

EComPort::EComPort(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

// Sets the detail flags, which are what configure() reads; it does not look at the summary.
// ControlDTR is left alone in every case.
void TComFlowControl::setFlowControl(TFlowControl value)
{
    FlowControl = value;
    switch (value) {
    case fcHardware:
        OutCTSFlow = true;
        OutDSRFlow = false;
        ControlRTS = rtsHandshake;
        XonXoffIn = XonXoffOut = false;
        break;
    case fcSoftware:
        OutCTSFlow = OutDSRFlow = false;
        // configure() tests rtsHandshake before the XON/XOFF flags, so leaving it set would select
        // hardware flow instead. Other RTS modes are kept.
        if (ControlRTS == rtsHandshake)
            ControlRTS = rtsDisable;
        XonXoffIn = XonXoffOut = true;
        break;
    case fcNone:
        OutCTSFlow = OutDSRFlow = false;
        if (ControlRTS == rtsHandshake)
            ControlRTS = rtsDisable;
        XonXoffIn = XonXoffOut = false;
        break;
    case fcCustom:
        break;
    }
}

// ---------------------------------------------------------------------------------------

TComPort::TComPort(QObject* owner) : QObject(owner), serial_(new QSerialPort(this))
{
    connect(serial_, &QSerialPort::readyRead, this, &TComPort::readAvailable);
    connect(serial_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A device pulled out (or a peer gone) leaves nothing to read from: close it, so the
        // lamps go dark and the next set-up opens it afresh.
        if (error == QSerialPort::ResourceError && serial_->isOpen())
            ui::guarded([this] { Close(); });
    });
}

// Closes serial_ directly and not through Close(), so neither connectionChanged nor OnAfterClose
// is raised by an object that is being destroyed.
TComPort::~TComPort()
{
    if (serial_->isOpen())
        serial_->close();
}

QString TComPort::deviceName() const
{
    return serialDevice(Port);
}

// Pushes the line settings to the device and throws at the first one refused, with the earlier
// ones already in force. After such a failure Open() closes the port, while ApplySettings() leaves
// it open.
void TComPort::configure()
{
    auto check = [this](bool ok, const QString& what) {
        if (!ok)
            throw EComPort(QStringLiteral("A porta %1 não aceitou %2: %3").arg(deviceName(), what, serial_->errorString()));
    };
    const int rate = BaudRate == brCustom ? CustomBaudRate : baudRateValue(BaudRate);
    check(serial_->setBaudRate(rate > 0 ? rate : 9600), QStringLiteral("a velocidade %1").arg(rate));
    check(serial_->setDataBits(QSerialPort::DataBits(5 + int(DataBits))),
          QStringLiteral("%1 bits de dados").arg(5 + int(DataBits)));
    // termios knows one or two stop bits only; a receiver checks the first stop bit alone,
    // so two serve a device that sends or expects one and a half.
    check(serial_->setStopBits(StopBits == sbOneStopBit ? QSerialPort::OneStop : QSerialPort::TwoStop),
          QStringLiteral("os bits de parada"));
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (Parity.Bits) {
    case prNone: parity = QSerialPort::NoParity; break;
    case prOdd: parity = QSerialPort::OddParity; break;
    case prEven: parity = QSerialPort::EvenParity; break;
    case prMark: parity = QSerialPort::MarkParity; break;
    case prSpace: parity = QSerialPort::SpaceParity; break;
    }
    check(serial_->setParity(parity), QStringLiteral("a paridade"));
    QSerialPort::FlowControl flow = QSerialPort::NoFlowControl;
    // Hardware flow wins when both kinds are set. QSerialPort has one mode for both directions, so
    // a single flag is enough to select it.
    if (FlowControl.OutCTSFlow || FlowControl.OutDSRFlow || FlowControl.ControlRTS == rtsHandshake)
        flow = QSerialPort::HardwareControl;
    else if (FlowControl.XonXoffIn || FlowControl.XonXoffOut)
        flow = QSerialPort::SoftwareControl;
    check(serial_->setFlowControl(flow), QStringLiteral("o controle de fluxo"));
    // The modem lines are a courtesy to the device; a port without them (a virtual one)
    // still works, so their failure is not the port's. Under hardware flow RTS is the driver's.
    serial_->setDataTerminalReady(FlowControl.ControlDTR == dtrEnable);
    if (flow != QSerialPort::HardwareControl)
        serial_->setRequestToSend(FlowControl.ControlRTS == rtsEnable);
    // Wipes the error a refused DTR or RTS call may have left, so that a later errorString() does
    // not report it.
    serial_->clearError();
}

// Order matters: open, configure, announce. Nobody is told before configure() has succeeded, so a
// refused setting closes the device again without the lamps ever lighting. On an open port this
// does nothing; changed settings then need ApplySettings().
void TComPort::Open()
{
    if (serial_->isOpen())
        return;
    const QString name = deviceName();
    if (name.isEmpty())
        throw EComPort(QStringLiteral("Porta serial não informada."));
    serial_->setPortName(name);
    if (!serial_->open(QIODevice::ReadWrite)) {
        const QString shown = name == Port.trimmed() ? name : QStringLiteral("%1 (%2)").arg(Port.trimmed(), name);
        throw EComPort(QStringLiteral("Não foi possível abrir a porta %1: %2").arg(shown, serial_->errorString()));
    }
    try {
        configure();
    } catch (...) {
        serial_->close();
        throw;
    }
    emit connectionChanged(true);
    if (OnAfterOpen)
        OnAfterOpen(this);
}

void TComPort::Close()
{
    if (!serial_->isOpen())
        return;
    // Closed before the announcement, so listeners find Connected() false and a handler that calls
    // Close() again returns at once.
    serial_->close();
    emit connectionChanged(false);
    if (OnAfterClose)
        OnAfterClose(this);
}

bool TComPort::Connected() const
{
    return serial_->isOpen();
}

void TComPort::setConnected(bool connected)
{
    if (connected)
        Open();
    else
        Close();
}

// A closed port needs nothing here, because Open() configures it. A changed Port is not picked up
// either: the device is chosen in Open() alone.
void TComPort::ApplySettings()
{
    if (serial_->isOpen())
        configure();
}

void TComPort::Write(const QByteArray& bytes)
{
    if (!serial_->isOpen())
        throw EComPort(QStringLiteral("A porta %1 não está aberta.").arg(deviceName()));
    // write() only queues the bytes, and a count short of the whole is a failure. flush() sends
    // what it can without waiting, so a normal return does not prove the device has them.
    if (serial_->write(bytes) != bytes.size())
        throw EComPort(QStringLiteral("Falha ao escrever na porta %1: %2").arg(deviceName(), serial_->errorString()));
    serial_->flush();
}

void TComPort::WriteStr(const QString& text)
{
    Write(format::toWindows1252(text));
}

bool TComPort::ShowSetupDialog()
{
    TComSetupDialog dialog(*this, QApplication::activeWindow());
    dialog.setResult(QDialog::Rejected);
    ui::runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return false;
    dialog.apply();
    return true;
}

QStringList TComPort::EnumComPorts()
{
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void TComPort::readAvailable()
{
    const QByteArray bytes = serial_->readAll();
    if (bytes.isEmpty())
        return;
    // Called from the event loop: a handler's error goes to the error window, not further.
    ui::guarded([&] {
        emit bytesReceived(bytes);
        if (OnRxBuf)
            OnRxBuf(this, bytes);
    });
}

// ---------------------------------------------------------------------------------------

TComDataPacket::TComDataPacket(QObject* owner) : QObject(owner) {}

// The old connection is cut first, so two ports never feed one buffer. The reset keeps half a
// packet of the old port from being joined to bytes of the new one.
void TComDataPacket::setComPort(TComPort* port)
{
    if (connection_)
        disconnect(connection_);
    port_ = port;
    ResetBuffer();
    if (port_)
        connection_ = connect(port_, &TComPort::bytesReceived, this, &TComDataPacket::feed);
}

void TComDataPacket::ResetBuffer()
{
    buffer_.clear();
    inPacket_ = false;
}

qsizetype TComDataPacket::find(const QByteArray& needle, qsizetype from) const
{
    if (!CaseInsensitive)
        return buffer_.indexOf(needle, from);
    return buffer_.toLower().indexOf(needle.toLower(), from);
}

void TComDataPacket::deliver(const QByteArray& packet)
{
    const QString text = format::fromWindows1252(packet);
    // One packet's failing handler must not lose the packets behind it.
    ui::guarded([&] {
        emit packetReceived(text);
        if (OnPacket)
            OnPacket(this, text);
    });
}

void TComDataPacket::discard(const QByteArray& bytes)
{
    if (!bytes.isEmpty() && OnDiscard)
        ui::guarded([&] { OnDiscard(this, format::fromWindows1252(bytes)); });
}

// Appends the bytes, then loops until no complete packet is left, as one chunk may hold several
// packets or a piece of one. With start "<" and stop ">", "ab<12>x" first discards "ab"; bodyFrom
// is 1, the stop is found at 3, so end is 3 and consumed 4, and "12" is delivered. The next round
// finds no start and discards "x". inPacket_ remembers between calls that the start was already
// found.
void TComDataPacket::feed(const QByteArray& bytes)
{
    const QByteArray start = format::toWindows1252(StartString);
    const QByteArray stop = format::toWindows1252(StopString);
    buffer_.append(bytes);

    for (;;) {
        if (!inPacket_) {
            if (start.isEmpty()) {
                inPacket_ = true;
            } else {
                const qsizetype at = find(start, 0);
                if (at < 0) {
                    // Keep a tail that may be the beginning of a start string split in two.
                    const qsizetype keep = qMin<qsizetype>(buffer_.size(), start.size() - 1);
                    // With the start string "AB" and "xyA" buffered, keep is 1: "xy" is discarded
                    // and "A" waits for a possible "B".
                    discard(buffer_.left(buffer_.size() - keep));
                    buffer_.remove(0, buffer_.size() - keep);
                    return;
                }
                discard(buffer_.left(at));
                buffer_.remove(0, at);
                inPacket_ = true;
            }
        }
        if (buffer_.isEmpty())
            return;

        // The buffer now begins with the start string (when there is one).
        const qsizetype bodyFrom = start.size();
        qsizetype end = -1;      // end of the packet's text
        qsizetype consumed = -1; // bytes the packet takes from the buffer
        if (!stop.isEmpty()) {
            // Searching from bodyFrom keeps a start string that equals the stop string from ending
            // its own packet.
            const qsizetype at = find(stop, bodyFrom);
            if (at >= 0) {
                end = at;
                consumed = at + stop.size();
            }
        } else if (Size > 0) {
            if (buffer_.size() >= bodyFrom + Size) {
                end = bodyFrom + Size;
                consumed = end;
            }
        } else if (!start.isEmpty()) {
            // The next start string stays in the buffer to open its own packet: with start "$",
            // "$12$34" delivers "12" and keeps "$34" until another "$" comes.
            const qsizetype next = find(start, bodyFrom);
            if (next >= 0) {
                end = next;
                consumed = next;
            }
        } else {
            // No framing at all: whatever arrived is the packet.
            end = buffer_.size();
            consumed = end;
        }

        if (consumed < 0) {
            // The limit is tested only while the end is missing, so a longer packet that arrives
            // complete is still delivered. It counts the start string too, and going over it
            // returns to looking for a start.
            if (buffer_.size() > MaxBufferSize) {
                discard(buffer_);
                ResetBuffer();
            }
            return;
        }
        const QByteArray packet = IncludeStrings ? buffer_.left(consumed) : buffer_.mid(bodyFrom, end - bodyFrom);
        // The packet leaves the buffer before its handler runs, so a handler that calls buffered()
        // or ResetBuffer() touches only the bytes behind it.
        buffer_.remove(0, consumed);
        inPacket_ = false;
        deliver(packet);
    }
}

// ---------------------------------------------------------------------------------------

TComLed::TComLed(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void TComLed::setComPort(TComPort* port)
{
    if (connection_)
        disconnect(connection_);
    port_ = port;
    if (port_) {
        connection_ = connect(port_, &TComPort::connectionChanged, this,
                              [this](bool connected) { setState(connected ? lsOn : lsOff); });
        // The signal reports changes only, so the present state is read once on binding. This may
        // already call OnChange.
        setState(port_->Connected() ? lsOn : lsOff);
    }
}

void TComLed::setState(TLedState state)
{
    if (state == state_)
        return;
    state_ = state;
    update();
    if (OnChange)
        OnChange(this, state);
}

QSize TComLed::sizeHint() const
{
    return {17, 17};
}

void TComLed::paintEvent(QPaintEvent*)
{
    // Kind is the index, so the order must match TLedKind.
    static const QColor lit[] = {Qt::red, QColor(0, 200, 0), QColor(40, 90, 255), Qt::yellow, QColor(160, 32, 240)};
    const QColor on = lit[int(Kind)];
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(state_ == lsOn ? on : on.darker(300));
    p.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

// ---------------------------------------------------------------------------------------

void applyPortParameters(TComPort& port, const PortParameters& parameters)
{
    port.Port = parameters.port;

    bool ok = false;
    const int rate = parameters.baudRate.toInt(&ok);
    static const int accepted[] = {2400, 4800, 9600, 14400, 19200, 38400};
    if (ok && std::find(std::begin(accepted), std::end(accepted), rate) != std::end(accepted))
        port.BaudRate = baudRateOf(rate);

    const int bits = parameters.dataBits.toInt(&ok);
    if (ok && bits >= 5 && bits <= 8)
        port.DataBits = TDataBits(bits - 5);

    // A decimal comma is accepted: "1,5" becomes 1.5. Both 1.0 and 1.5 are exact in binary, so
    // comparing with == is reliable.
    const double stop = parameters.stopBits.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && stop == 1.0)
        port.StopBits = sbOneStopBit;
    else if (ok && stop == 1.5)
        port.StopBits = sbOne5StopBits;
    else
        port.StopBits = sbTwoStopBits;

    const QString parity = parameters.parity;
    if (parity == u"Nenhum")
        port.Parity.Bits = prNone;
    else if (parity == u"Par")
        port.Parity.Bits = prEven;
    else if (parity == u"Ímpar")
        port.Parity.Bits = prOdd;
    else if (parity == u"Marca")
        port.Parity.Bits = prMark;
    else
        port.Parity.Bits = prSpace;

    const QString flow = parameters.flowControl;
    if (flow == u"Nenhum")
        port.FlowControl.setFlowControl(fcNone);
    else if (flow == u"Hardware")
        port.FlowControl.setFlowControl(fcHardware);
    else if (flow == u"Software")
        port.FlowControl.setFlowControl(fcSoftware);
}

} // namespace talvo::serial
