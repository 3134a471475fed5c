#pragma once
// Serial devices: the port component TComPort, the packet framer TComDataPacket bound to
// it, the connection lamp TComLed and the port's set-up dialog. The port lives on the
// thread that owns it (the UI thread): bytes arrive through its event loop, so packet and
// lamp events run on the UI thread, where the window handlers expect them.
//
//   ComPort->Port = "/dev/ttyUSB0"; ComPort->BaudRate = br9600; ...
//   ComDataPacket1->StartString = QString(QChar(2)) + "<"; ComDataPacket1->StopString = ":" + QString(QChar(3));
//   ComDataPacket1->OnPacket = [this](QObject*, const QString& text) { ComDataPacket1Packet(text); };
//   ComPort->Open();

#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

class QSerialPort;

namespace talvo::serial {

enum TBaudRate {
    brCustom, br110, br300, br600, br1200, br2400, br4800, br9600, br14400, br19200, br38400,
    br56000, br57600, br115200, br128000, br256000
};
enum TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum TFlowControl { fcHardware, fcSoftware, fcNone, fcCustom };
enum TDTRFlowControl { dtrDisable, dtrEnable, dtrHandshake };
enum TRTSFlowControl { rtsDisable, rtsEnable, rtsHandshake, rtsToggle };

// The device a port name of the station's settings stands for. Windows names ("COM2") come
// from the database as they always were; a setting maps them to this machine's devices:
//   - the environment: TALVO_SERIAL_PORTS="COM2=/dev/ttyUSB0;COM3=/dev/ttyACM0"
//   - the application's QSettings, group "SerialPorts", one key per port.
// Without a mapping "COMn" is the n-th serial line, /dev/ttyS<n-1>; any other name (a path,
// "ttyUSB0") is used as it is. Names match without regard to case, blanks or a trailing ':'.
QString serialDevice(const QString& port);

// Bits per second of a rate (0 for brCustom), and the rate of a number (brCustom when none).
int baudRateValue(TBaudRate rate);
TBaudRate baudRateOf(int bitsPerSecond);

// Failure to open, configure or write the port. The text names the port and the cause.
class EComPort : public std::runtime_error {
public:
    explicit EComPort(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

struct TComParity {
    TParityBits Bits = prNone;
};

// Flow-control settings. FlowControl is the summary the set-up dialog and the parameters
// set; the detail flags follow it (fcCustom keeps them as they are).
struct TComFlowControl {
    TFlowControl FlowControl = fcNone;
    bool OutCTSFlow = false;
    bool OutDSRFlow = false;
    bool XonXoffOut = false;
    bool XonXoffIn = false;
    TDTRFlowControl ControlDTR = dtrDisable; // dtrEnable: DTR raised while open
    TRTSFlowControl ControlRTS = rtsDisable; // rtsEnable: raised while open; rtsHandshake: hardware flow

    void setFlowControl(TFlowControl value);
};

class TComPort : public QObject {
    Q_OBJECT

public:
    explicit TComPort(QObject* owner = nullptr);
    ~TComPort() override;

    // Settings, read when the port opens; a change while open is applied at once.
    QString Port = QStringLiteral("COM1"); // "COM2", "ttyS1" or a path ("/dev/pts/3"); see serialDevice
    TBaudRate BaudRate = br9600;
    int CustomBaudRate = 9600;              // with brCustom
    TDataBits DataBits = dbEight;
    TStopBits StopBits = sbOneStopBit;
    TComParity Parity;
    TComFlowControl FlowControl;

    // Opens the port with the settings; throws EComPort when it cannot.
    void Open();
    // Closes the port; nothing when it is closed.
    void Close();
    bool Connected() const;
    // Opens or closes as asked.
    void setConnected(bool connected);
    // Applies the settings to an open port (after they were changed in code).
    void ApplySettings();

    // Writes to the open port; throws EComPort when it is closed or the write fails.
    void Write(const QByteArray& bytes);
    void WriteStr(const QString& text); // Windows-1252 bytes

    // The component's set-up dialog (port, rate, data bits, stop bits, parity, flow).
    // Confirmed: the choices are kept. Runs through the UI services, so tests drive it.
    bool ShowSetupDialog();

    // Device names to offer for Port ("ttyS0", "ttyUSB0", ...).
    static QStringList EnumComPorts();

    // Raised on the UI thread.
    std::function<void(QObject* sender, const QByteArray& bytes)> OnRxBuf;
    std::function<void(QObject* sender)> OnAfterOpen;
    std::function<void(QObject* sender)> OnAfterClose;

signals:
    void bytesReceived(const QByteArray& bytes);
    void connectionChanged(bool connected);

private:
    void configure();
    void readAvailable();
    QString deviceName() const;

    QSerialPort* serial_;
};

// Splits the byte stream of a port into packets.
//  - StartString empty: a packet starts right after the previous one (or at once).
//  - StartString given: bytes before it are discarded; the packet starts after it.
//  - StopString given: the packet ends before it.
//  - Size > 0 (and no stop string): the packet ends after Size bytes.
//  - Neither stop string nor size: a packet ends where the next start string begins.
// The packet's text is delivered without start and stop strings unless IncludeStrings.
// Texts are Windows-1252, as the devices send them.
class TComDataPacket : public QObject {
    Q_OBJECT

public:
    explicit TComDataPacket(QObject* owner = nullptr);

    // Binds the framer to a port (nullptr: unbound); bytes of the port are fed in.
    void setComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }

    QString StartString;
    QString StopString;
    int Size = 0;
    bool IncludeStrings = false;
    bool CaseInsensitive = false;
    // Largest packet kept while waiting for its end; beyond it the bytes are dropped.
    int MaxBufferSize = 1024;

    std::function<void(QObject* sender, const QString& packet)> OnPacket;
    std::function<void(QObject* sender, const QString& discarded)> OnDiscard;

    // Feeds bytes as if they came from the port (the port itself calls this).
    void feed(const QByteArray& bytes);
    // Drops what is buffered (a half packet).
    void ResetBuffer();
    QByteArray buffered() const { return buffer_; }

signals:
    void packetReceived(const QString& packet);

private:
    qsizetype find(const QByteArray& needle, qsizetype from) const;
    void deliver(const QByteArray& packet);
    void discard(const QByteArray& bytes);

    TComPort* port_ = nullptr;
    QMetaObject::Connection connection_;
    QByteArray buffer_;
    bool inPacket_ = false;
};

enum TLedState { lsOff, lsOn };
enum TLedKind { lkRedLight, lkGreenLight, lkBlueLight, lkYellowLight, lkPurpleLight };

// A lamp showing whether its port is connected.
class TComLed : public QWidget {
    Q_OBJECT

public:
    explicit TComLed(QWidget* parent = nullptr);

    void setComPort(TComPort* port);
    TComPort* ComPort() const { return port_; }
    TLedKind Kind = lkGreenLight;
    TLedState State() const { return state_; }
    void setState(TLedState state);

    std::function<void(QObject* sender, TLedState state)> OnChange;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TComPort* port_ = nullptr;
    QMetaObject::Connection connection_;
    TLedState state_ = lsOff;
};

// The peripheral parameters of a station as stored in the database: rate, data bits,
// stop bits, parity and flow control in the words the parameter window writes.
struct PortParameters {
    QString port;
    QVariant baudRate;   // 2400, 4800, 9600, 14400, 19200, 38400; others keep the current rate
    QVariant dataBits;   // 5 to 8; others keep the current setting
    QVariant stopBits;   // 1; 1.5 (or "1,5"); anything else: two
    QString parity;      // "Nenhum", "Par", "Ímpar", "Marca"; any other text: space
    QString flowControl; // "Nenhum", "Hardware", "Software"; any other text keeps the current one
};

// Writes the parameters into the port's settings (the port is neither opened nor closed).
void applyPortParameters(TComPort& port, const PortParameters& parameters);

} // namespace talvo::serial
