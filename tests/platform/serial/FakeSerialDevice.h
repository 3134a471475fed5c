#pragma once
// A fake serial device: a pseudo-terminal pair. The component opens the slave end by its
// path, as it would open a real port; the test plays the device on the master end.

#include <QByteArray>
#include <QString>

namespace talvo::test {

class FakeSerialDevice {
public:
    FakeSerialDevice();  // throws std::runtime_error when no pty is available
    ~FakeSerialDevice();
    FakeSerialDevice(const FakeSerialDevice&) = delete;
    FakeSerialDevice& operator=(const FakeSerialDevice&) = delete;

    // Path of the end the component opens ("/dev/pts/7").
    QString portName() const { return slave_; }
    // Sends bytes as the device.
    void send(const QByteArray& bytes);
    // What the component wrote to the device within the wait.
    QByteArray receive(int waitMs);

private:
    int master_ = -1;
    QString slave_;
};

} // namespace talvo::test
