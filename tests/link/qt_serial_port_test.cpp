#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/app_state.h"
#include "link/qt_serial_port.h"
#include "link/qt_timer.h"
#include "link/virtual_radio.h"
#include "link/whole_radio.h"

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

// The virtual radio on the master end of the pseudo-terminal, answering at once (no line
// pacing), on a thread of its own; it counts every byte the application put on the line.
class PtyServer {
public:
    explicit PtyServer(int master) : master_(master) {
        radio_.setSender([this](std::span<const std::uint8_t> bytes, std::int64_t) {
            ::write(master_, bytes.data(), bytes.size());
        });
        thread_ = std::thread([this] { serve(); });
    }
    ~PtyServer() {
        stop_ = true;
        thread_.join();
    }
    // Waits (at most `limit`) until the radio has heard `count` bytes; returns what it heard.
    int waitHeard(int count, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        heardChanged_.wait_for(lock, limit, [&] { return heard_ >= count; });
        return heard_;
    }

private:
    void serve() {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            pollfd readable{master_, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0 || !(readable.revents & POLLIN)) continue;
            std::uint8_t buffer[256];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) continue;
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
            for (ssize_t i = 0; i < n; ++i)
                radio_.receive(buffer[i], now);
            const std::lock_guard lock(mutex_);
            heard_ += static_cast<int>(n);
            heardChanged_.notify_all();
        }
    }

    int master_;
    VirtualRadio radio_;
    std::mutex mutex_;
    std::condition_variable heardChanged_;
    int heard_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(QtSerialPort, EveryByteAnExchangeWritesReachesTheLineBeforeThePortCloses) {
    PtySlots pty;
    if (pty.device.isEmpty()) GTEST_SKIP() << "no pseudo-terminals on this machine";
    // The application's end stays open in the test too, so the line outlives each close.
    PtyServer server(pty.master);
    RecordingPrompt prompt;
    AppState state(prompt);
    state.portNumber = 1;
    QtPortFactory ports(pty.portSlots);
    QtTimerFactory timers;
    LinkServices services{ports, timers};
    WholeRadioRead read(state, services);
    QEventLoop loop;
    bool succeeded = false;
    read.finished = [&](bool ok) {
        succeeded = ok;
        loop.quit();
    };
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    read.read();
    loop.exec();
    ASSERT_TRUE(succeeded);
    // The wake-up, the first request with its leading 0x06, then after each of the 201 answers
    // an acknowledge and (but after the last) the next 4-byte request.
    const int expected = 8 + 5 + 200 * 5 + 1;
    EXPECT_EQ(server.waitHeard(expected, std::chrono::seconds(2)), expected);
}

// Qt's own warnings, recorded while a test runs.
struct QtWarnings {
    static inline std::vector<std::string>* seen = nullptr;
    std::vector<std::string> list;
    QtMessageHandler before;
    QtWarnings() {
        seen = &list;
        before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (seen != nullptr) seen->push_back(m.toStdString());
        });
    }
    ~QtWarnings() {
        qInstallMessageHandler(before);
        seen = nullptr;
    }
};

TEST(QtSerialPort, ADeviceThatGoesAwayLeavesOnlyTheProgramsOwnMessage) {
    // The far end of the line goes away (an adapter pulled out, a simulator that ends) while
    // an exchange holds the port and goes on using it (writing, emptying the input, reading,
    // or only waiting): nothing of Qt reaches standard error, and the port ends up closed.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        PtySlots pty;
        if (pty.device.isEmpty()) GTEST_SKIP() << "no pseudo-terminals on this machine";
        QtWarnings warnings;
        QtSerialPort port(pty.portSlots);
        int received = 0;
        port.setReceiveHandler([&] { ++received; });
        ASSERT_TRUE(port.open(1, {})) << port.lastError();
        ::close(pty.slave);
        pty.slave = -1;
        ::close(pty.master);
        pty.master = -1;
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        const std::uint8_t frame[] = {0x06, 0x58, 0x00, 0x00, 0x10};
        for (int i = 0; i < 3; ++i) {
            if (step == 0) port.writeBytes(frame);
            if (step == 1) port.clearInput();
            if (step == 2 && port.bytesWaiting() > 0) port.readByte();
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
        }
        port.close();
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(warnings.list, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace tarvo::link

#endif
