// The port component on a fake device (a pseudo-terminal), its settings from the station's
// parameters, its lamp and its set-up dialog.

#include "platform/serial/ComPort.h"
#include "platform/serial/SetupDialog.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/serial/FakeSerialDevice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

using namespace talvo::serial;
using talvo::test::FakeSerialDevice;

namespace {

// Runs the UI thread's events until the condition holds or the time is up.
template <class Condition>
bool waitFor(Condition condition, int ms = 5000)
{
    // Packets are delivered through this thread's event loop, so a plain sleep would never see
    // them. The condition is tested once more at the end, in case the last round of events
    // fulfilled it.
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// Finds a widget by object name at any depth. If it is missing, the failure is recorded with the
// name before the null pointer goes back to the caller.
template <class T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(ComPort, PacketsFromTheDeviceReachTheHandlerOnTheUiThread)
{
    // Declared before the port, so the device is still there when the port is destroyed.
    FakeSerialDevice device;
    TComPort port;
    port.Port = device.portName();
    port.BaudRate = br2400;
    port.DataBits = dbEight; // a pseudo-terminal takes eight data bits only
    port.StopBits = sbOne5StopBits; // opens although the line discipline knows only 1 or 2
    TComDataPacket packets;
    packets.setComPort(&port);
    packets.StartString = QString(QChar(2)) + u'<';
    packets.StopString = u':' + QString(QChar(3));
    QStringList got;
    packets.OnPacket = [&](QObject*, const QString& text) {
        // Reading may happen elsewhere, but handlers touch user interface objects and must run on
        // the main thread.
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        got << text;
    };
    port.Open();
    ASSERT_TRUE(port.Connected());

    const QByteArray frame("\x02<12345678<9012345678>901234567890:\x03");
    // The CR LF and the "x" lie outside the frames and must vanish without harming the frames next
    // to them.
    QByteArray stream = "\r\n" + frame + frame + "x" + frame;
    std::mt19937 random(7);
    for (qsizetype at = 0; at < stream.size();) {
        // A frame has 36 bytes and a piece at most 9, so each frame arrives in at least four
        // pieces.
        const qsizetype n = std::uniform_int_distribution<qsizetype>(1, 9)(random);
        device.send(stream.mid(at, n));
        at += n;
        // Lets the port take in data between the pieces, so that it sees real partial reads.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(waitFor([&] { return got.size() == 3; })) << got.join(u'|').toStdString();
    for (const QString& text : got)
        EXPECT_EQ(text, QStringLiteral("12345678<9012345678>901234567890"));

    port.WriteStr(QStringLiteral("OK\r"));
    // The CR must arrive unchanged, which shows that the terminal does not translate line ends on
    // output.
    EXPECT_EQ(device.receive(2000), QByteArray("OK\r"));

    port.Close();
    EXPECT_FALSE(port.Connected());
    EXPECT_THROW(port.WriteStr(QStringLiteral("x")), EComPort);
}

TEST(ComPort, AMissingDeviceIsReportedAndTheLampStaysDark)
{
    TComPort port;
    port.Port = QStringLiteral("/dev/nao-existe-ttyS9");
    TComLed led;
    // Attached before the first attempt to open, so that even a brief change of state would be
    // recorded.
    led.setComPort(&port);
    std::vector<TLedState> changes;
    led.OnChange = [&](QObject*, TLedState s) { changes.push_back(s); };
    try {
        port.Open();
        FAIL() << "opened a missing device";
    } catch (const EComPort& e) {
        // Only the start is compared, since the reason after the colon comes from the system.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível abrir a porta /dev/nao-existe-ttyS9: ")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(led.State(), lsOff);
    // A failed open must not switch the lamp on and off again.
    EXPECT_TRUE(changes.empty());

    // The same port object must be usable after the failure, once it has a valid name.
    FakeSerialDevice device;
    port.Port = device.portName();
    port.Open();
    EXPECT_EQ(led.State(), lsOn);
    port.Close();
    EXPECT_EQ(led.State(), lsOff);
    // Exactly one change for opening and one for closing, with no repeats.
    EXPECT_EQ(changes, (std::vector<TLedState>{lsOn, lsOff}));
}

TEST(ComPort, StationParametersSetTheListedValuesAndKeepTheRest)
{
    // row holds the station's values, and the remaining fields what the port must have afterwards.
    struct Case {
        const char* name;
        PortParameters row;
        TBaudRate baud;
        TDataBits data;
        TStopBits stop;
        TParityBits parity;
        TFlowControl flow;
    } table[] = {
        {"all listed values", {QStringLiteral("COM3"), 9600, 8, 1, QStringLiteral("Par"), QStringLiteral("Hardware")},
         br9600, dbEight, sbOneStopBit, prEven, fcHardware},
        {"one and a half stop bits, odd, software", {QStringLiteral("COM3"), 38400, 5, 1.5, QStringLiteral("Ímpar"),
         QStringLiteral("Software")}, br38400, dbFive, sbOne5StopBits, prOdd, fcSoftware},
        {"stop bits written as text with a comma", {QStringLiteral("COM3"), 4800, 6, QStringLiteral("1,5"),
         QStringLiteral("Marca"), QStringLiteral("Nenhum")}, br4800, dbSix, sbOne5StopBits, prMark, fcNone},
        {"unlisted rate, data bits and flow keep the design; odd stop bits give two, other parity space",
         {QStringLiteral("COM3"), 115200, 9, 2, QStringLiteral("Sem"), QStringLiteral("Xon")}, br2400, dbSeven,
         sbTwoStopBits, prSpace, fcNone},
        {"empty columns", {QStringLiteral("COM3"), QVariant(), QVariant(), QVariant(), QString(), QString()}, br2400,
         dbSeven, sbTwoStopBits, prSpace, fcNone},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // These settings are what the fourth and fifth cases fall back on: 115200 and 9 are not in
        // the lists, so 2400 and seven bits stay. Stop bits and parity have no such fallback: a 2
        // or an empty value gives two stop bits, and "Sem" or an empty text gives space parity.
        TComPort port; // the cheque reader's design settings
        port.Port = QStringLiteral("COM2");
        port.BaudRate = br2400;
        port.DataBits = dbSeven;
        port.FlowControl.setFlowControl(fcNone);
        applyPortParameters(port, c.row);
        EXPECT_EQ(port.Port, QStringLiteral("COM3"));
        EXPECT_EQ(port.BaudRate, c.baud);
        EXPECT_EQ(port.DataBits, c.data);
        EXPECT_EQ(port.StopBits, c.stop);
        EXPECT_EQ(port.Parity.Bits, c.parity);
        EXPECT_EQ(port.FlowControl.FlowControl, c.flow);
    }
}

TEST(ComPort, SetupDialogKeepsConfirmedChoicesOnly)
{
    talvo::ui::testing::ScriptedAnswerer answerer;
    // Both scripts are queued before any dialog opens, because ShowSetupDialog blocks until its
    // dialog closes. Each call uses the next script.
    answerer.driveModal<TComSetupDialog>([](TComSetupDialog& dialog) {
        child<QComboBox>(dialog, "CB_Porta")->setCurrentText(QStringLiteral("/dev/ttyUSB0"));
        auto* baud = child<QComboBox>(dialog, "CB_Velocidade");
        baud->setCurrentIndex(baud->findText(QStringLiteral("19200")));
        auto* stop = child<QComboBox>(dialog, "CB_BitsParada");
        stop->setCurrentIndex(stop->findText(QStringLiteral("2")));
        auto* parity = child<QComboBox>(dialog, "CB_Paridade");
        parity->setCurrentIndex(parity->findText(QStringLiteral("Par")));
        auto* flow = child<QComboBox>(dialog, "CB_ControleFluxo");
        flow->setCurrentIndex(flow->findText(QStringLiteral("Software")));
        child<QPushButton>(dialog, "B_OK")->click();
    });
    answerer.driveModal<TComSetupDialog>([](TComSetupDialog& dialog) {
        // The second dialog must show what the first one stored, and still 7 data bits, which
        // nobody changed.
        EXPECT_EQ(child<QComboBox>(dialog, "CB_Velocidade")->currentText(), QStringLiteral("19200"));
        EXPECT_EQ(child<QComboBox>(dialog, "CB_BitsDados")->currentText(), QStringLiteral("7"));
        // Changed and then cancelled, so this name must not reach the port.
        child<QComboBox>(dialog, "CB_Porta")->setCurrentText(QStringLiteral("/dev/ttyS3"));
        child<QPushButton>(dialog, "B_Cancelar")->click();
    });

    TComPort port;
    port.Port = QStringLiteral("COM2");
    port.BaudRate = br2400;
    port.DataBits = dbSeven;
    EXPECT_TRUE(port.ShowSetupDialog());
    EXPECT_EQ(port.Port, QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(port.BaudRate, br19200);
    EXPECT_EQ(port.DataBits, dbSeven);
    EXPECT_EQ(port.StopBits, sbTwoStopBits);
    EXPECT_EQ(port.Parity.Bits, prEven);
    EXPECT_EQ(port.FlowControl.FlowControl, fcSoftware);
    // Choosing software flow control must switch on both directions, not just the named mode.
    EXPECT_TRUE(port.FlowControl.XonXoffIn && port.FlowControl.XonXoffOut);

    EXPECT_FALSE(port.ShowSetupDialog());
    EXPECT_EQ(port.Port, QStringLiteral("/dev/ttyUSB0"));
}

TEST(ComPort, WindowsPortNamesFromTheDatabaseFindThisMachinesDevices)
{
    QSettings().setValue(QStringLiteral("SerialPorts/COM3"), QStringLiteral("/dev/ttyUSB0"));
    // Entries are separated by ";". Letter case, a space before the name and a colon after it must
    // not matter, as "com4" and "COM5:" show.
    qputenv("TALVO_SERIAL_PORTS", "com4=/dev/ttyACM1; COM5:=/dev/leitor");
    // Without a mapping COMn becomes /dev/ttyS(n-1), so COM2 gives ttyS1. COM0 would give -1 and
    // is therefore left as it is, like any name of another form.
    struct Case {
        const char* port;
        const char* device;
    } table[] = {
        {"COM2", "/dev/ttyS1"},    // unmapped: the n-th serial line
        {" com1: ", "/dev/ttyS0"},
        {"COM3", "/dev/ttyUSB0"},  // the settings
        {"COM4", "/dev/ttyACM1"},  // the environment
        {"com5", "/dev/leitor"},
        {"ttyUSB2", "ttyUSB2"},    // Linux names and paths as they are
        {"/dev/pts/4", "/dev/pts/4"},
        {"COM0", "COM0"},
    };
    for (const Case& c : table)
        EXPECT_EQ(serialDevice(QString::fromLatin1(c.port)), QString::fromLatin1(c.device)) << c.port;
    // Both mappings are removed so that they do not affect later tests.
    qunsetenv("TALVO_SERIAL_PORTS");
    QSettings().remove(QStringLiteral("SerialPorts"));

    TComPort port;
    port.Port = QStringLiteral("COM9");
    try {
        port.Open();
        FAIL() << "opened COM9";
    } catch (const EComPort& e) {
        // When the name was translated, the message shows both: COM9 as configured and ttyS8 as
        // tried. The test relies on that line not being usable on the machine.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível abrir a porta COM9 (/dev/ttyS8): ")))
            << e.message().toStdString();
    }
}
