#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "link/qt_serial_port.h"

#if defined(Q_OS_LINUX)
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tarvo::link {
namespace {

// A pseudo-terminal standing in for a serial port, linked on slots 1 and 2 of a fresh link
// folder. The test keeps its own slave end open to look at the line settings and the
// waiting input.
struct PtySlots {
    QTemporaryDir dir;
    PortSlots portSlots{dir.path(), [] { return std::vector<SystemPort>{}; }};
    int master = -1;
    int slave = -1;
    QString device;

    PtySlots() {
        char name[128] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        device = QString::fromLocal8Bit(name);
        // Left behind by another program: other speed and framing, flow control on.
        termios t{};
        ::tcgetattr(slave, &t);
        ::cfmakeraw(&t);
        ::cfsetspeed(&t, B115200);
        t.c_cflag = (t.c_cflag & ~CSIZE) | CS7 | PARENB | CSTOPB | CRTSCTS;
        t.c_iflag |= IXON | IXOFF;
        ::tcsetattr(slave, TCSANOW, &t);
        QFile::link(device, portSlots.slotLinkPath(1));
        QFile::link(device, portSlots.slotLinkPath(2));
    }
    ~PtySlots() {
        if (slave >= 0) ::close(slave);
        if (master >= 0) ::close(master);
    }
    int waitingInput() const {
        int n = 0;
        ::ioctl(slave, FIONREAD, &n);
        return n;
    }
};

TEST(QtSerialPort, OpensWithTheStandardSettingsAndEmptiesTheInput) {
    PtySlots pty;
    if (pty.device.isEmpty()) GTEST_SKIP() << "no pseudo-terminals on this machine";
    // A byte from before the exchange, waiting at the port when it opens.
    ASSERT_EQ(::write(pty.master, "x", 1), 1);
    pollfd readable{pty.slave, POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, -1), 1);
    ASSERT_EQ(pty.waitingInput(), 1);

    QtSerialPort port(pty.portSlots);
    ASSERT_TRUE(port.open(1, {})) << port.lastError();
    EXPECT_EQ(port.device(), pty.device);
    EXPECT_EQ(pty.waitingInput(), 0);
    EXPECT_EQ(port.bytesWaiting(), 0);

    termios t{};
    ASSERT_EQ(::tcgetattr(pty.slave, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), B9600);
    EXPECT_EQ(::cfgetispeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);  // raw bytes, no handshaking
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    port.close();
    EXPECT_FALSE(port.isOpen());
}

TEST(QtSerialPort, ASecondControlCannotOpenTheDeviceWhileTheFirstHoldsIt) {
    PtySlots pty;
    if (pty.device.isEmpty()) GTEST_SKIP() << "no pseudo-terminals on this machine";
    QtPortFactory factory(pty.portSlots);
    auto first = factory.createPort();
    auto second = factory.createPort();
    ASSERT_TRUE(first->open(1, {})) << first->lastError();
    // Slot 2 is another link to the same device.
    for (int slot : {1, 2}) {
        EXPECT_FALSE(second->open(slot, {}));
        EXPECT_NE(second->lastError().find("COM" + std::to_string(slot)), std::string::npos)
            << second->lastError();
    }
    first->close();
    EXPECT_TRUE(second->open(2, {})) << second->lastError();
}

TEST(QtSerialPort, OpeningASlotWithoutADeviceSaysWhy) {
    PtySlots pty;
    QFile::link(pty.dir.path() + "/gone", pty.portSlots.slotLinkPath(3));
    const struct {
        int slot;
        const char* error;
    } cases[] = {
        {4, "COM4: no serial port on this slot"},
        {13, "COM13: there is no such port slot"},
        {3, "COM3 ("},  // the link's target is missing: the system's reason follows
    };
    QtSerialPort port(pty.portSlots);
    for (const auto& c : cases) {
        EXPECT_FALSE(port.open(c.slot, {}));
        EXPECT_EQ(port.lastError().rfind(c.error, 0), 0u) << port.lastError();
        EXPECT_FALSE(port.isOpen());
    }
}

}  // namespace
}  // namespace tarvo::link

#endif
