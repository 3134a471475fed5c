/*
 * Plays a serial device on the master end of a pseudo-terminal. The constructor opens and unlocks
 * the pair and keeps the slave's path for the code under test; send and receive then work on the
 * master descriptor, which the object owns until it is destroyed.
 */
#include "tests/platform/serial/FakeSerialDevice.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace talvo::test {

FakeSerialDevice::FakeSerialDevice()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error(std::string("pty: ") + std::strerror(errno));
    slave_ = QString::fromLocal8Bit(ptsname(master_));
    // The master passes bytes through untouched (no echo or line editing on its side).
    termios t{};
    tcgetattr(master_, &t);
    cfmakeraw(&t);
    tcsetattr(master_, TCSANOW, &t);
}

FakeSerialDevice::~FakeSerialDevice()
{
    if (master_ >= 0)
        ::close(master_);
}

void FakeSerialDevice::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    // A write may take only part of the bytes or be interrupted by a signal, so it repeats until
    // all are out.
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error(std::string("pty write: ") + std::strerror(errno));
        done += n;
    }
}

QByteArray FakeSerialDevice::receive(int waitMs)
{
    QByteArray got;
    pollfd p{master_, POLLIN, 0};
    while (::poll(&p, 1, waitMs) > 0 && (p.revents & POLLIN)) {
        char buf[512];
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0)
            break;
        got.append(buf, n);
        // waitMs limits only the wait for the first bytes; after that, 50 ms of silence ends the
        // reading.
        waitMs = 50;
    }
    return got;
}

} // namespace talvo::test
