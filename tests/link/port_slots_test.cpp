/*
 * Checks how PortSlots maps the numbered COM slots 1 to 12 to devices. A link file named comN in
 * the link folder decides slot N. A slot without a link takes the Nth entry of the ordered system
 * port list, which is fetched anew on each lookup. Also checked are the texts describe builds for
 * a slot, the read-and-write check of mayOpen, and prepareRuntimeFolder. On Windows only the
 * ordering and runtime-folder tests are built, because the others use symbolic links and geteuid.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#if !defined(Q_OS_WIN)
#include <unistd.h>
#endif

#include "link/port_slots.h"

namespace tarvo::link {
namespace {

// Reduces ports to their device paths so a whole ordering can be compared in one EXPECT_EQ.
std::vector<QString> devices(const std::vector<SystemPort>& ports) {
    std::vector<QString> names;
    for (const SystemPort& p : ports)
        names.push_back(p.device);
    return names;
}

// USB adapters come first, then the rest. Digits compare as numbers, so ttyUSB2 precedes ttyUSB10
// and ttyS1 precedes ttyS10. Inside a group, names compare as text, so ttyAMA0 precedes ttyS0.
TEST(PortSlots, SystemPortsOrderUsbAdaptersFirstThenByNameWithNumbersAsNumbers) {
    const std::vector<SystemPort> ports = {
        {"/dev/ttyS1", "", false},   {"/dev/ttyUSB10", "", true}, {"/dev/ttyS0", "", false},
        {"/dev/ttyACM0", "", true},  {"/dev/ttyUSB2", "", true},  {"/dev/ttyS10", "", false},
        {"/dev/ttyAMA0", "", false},
    };
    EXPECT_EQ(devices(orderSystemPorts(ports)),
              (std::vector<QString>{"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyAMA0",
                                    "/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS10"}));
}

#if !defined(Q_OS_WIN)

// A link folder with a few stand-in devices (plain files) and two system ports.
struct Slots {
    QTemporaryDir dir;
    QString links = dir.path() + "/tarvo-cps";
    std::vector<SystemPort> system;
    // The lambda returns system by copy on each call, so a port pushed later shows up at the next
    // lookup. table is declared after links and system, so both are built before it uses them.
    PortSlots table{links, [this] { return system; }};

    Slots() {
        QDir().mkpath(links);
        system = {{device("ttyUSB0"), "USB serial", true}, {device("ttyS0"), "", false}};
    }
    // Creates an empty file the first time and returns its path on every call, so a test can call
    // it again just to get the path.
    QString device(const QString& name) {
        const QString path = dir.path() + "/" + name;
        if (!QFile::exists(path)) {
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return path;
    }
    void link(int slot, const QString& target) {
        // ASSERT inside a void helper only leaves this helper, not the calling test.
        ASSERT_TRUE(QFile::link(target, table.slotLinkPath(slot)));
    }
};

// Slot 2 takes the second system port even though slot 1 is linked: system ports are picked by
// slot number, not by the next free one.
TEST(PortSlots, ALinkDecidesItsSlotOtherSlotsTakeTheNthSystemPort) {
    Slots s;
    EXPECT_EQ(s.table.slotLinkPath(3), s.links + "/com3");
    s.link(1, s.device("pts-5"));
    s.link(3, s.device("pts-7"));
    s.link(12, s.device("pts-9"));
    // A dangling link still decides its slot: the source is Link and the target path is reported,
    // but exists is false.
    s.link(5, s.dir.path() + "/gone");  // the device behind it went away

    const struct {
        int slot;
        SlotInfo::Source source;
        QString device;
        bool exists;
    } cases[] = {
        {1, SlotInfo::Source::Link, s.device("pts-5"), true},
        {2, SlotInfo::Source::System, s.device("ttyS0"), true},  // the 2nd system port
        {3, SlotInfo::Source::Link, s.device("pts-7"), true},
        {4, SlotInfo::Source::None, "", false},  // only two system ports
        {5, SlotInfo::Source::Link, s.dir.path() + "/gone", false},
        {12, SlotInfo::Source::Link, s.device("pts-9"), true},
        {0, SlotInfo::Source::None, "", false},
        {13, SlotInfo::Source::None, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const SlotInfo info = s.table.info(c.slot);
        EXPECT_EQ(info.source, c.source);
        EXPECT_EQ(info.device, c.device);
        EXPECT_EQ(s.table.slotDevice(c.slot), c.device);
        EXPECT_EQ(info.exists, c.exists);
        EXPECT_EQ(info.accessible, c.exists);
    }
}

// Slot 7 is linked to a link that points to ttyUSB0. slotDevice must follow the whole chain to the
// final file.
TEST(PortSlots, LinksResolveToTheRealDeviceAndSystemPortsAreListedAnew) {
    Slots s;
    // A link to a link: both slots must name one device, so they share its lock.
    const QString chain = s.dir.path() + "/by-id-adapter";
    ASSERT_TRUE(QFile::link(s.device("ttyUSB0"), chain));
    s.link(7, chain);
    EXPECT_EQ(s.table.slotDevice(7), s.device("ttyUSB0"));

    // An adapter plugged in after start-up is seen at the next look.
    EXPECT_EQ(s.table.slotDevice(3), "");
    s.system.push_back({s.device("ttyS1"), "", false});
    EXPECT_EQ(s.table.slotDevice(3), s.device("ttyS1"));
    // Once the link is removed, slot 7 falls back to the seventh system port, and there is none.
    QFile::remove(s.table.slotLinkPath(7));
    EXPECT_EQ(s.table.slotDevice(7), "");
}

// Each text names the slot and the device, followed by where the device comes from: the system
// port's description, the link file, or the missing target. The Chinese texts use full-width colon
// and parentheses.
TEST(PortSlots, DescriptionsSayWhereTheDeviceComesFrom) {
    Slots s;
    s.link(2, s.device("pts-5"));
    s.link(5, s.dir.path() + "/gone");
    const struct {
        int slot;
        Language language;
        QString text;
    } cases[] = {
        {1, Language::English, "COM1: " + s.device("ttyUSB0") + " (USB serial)"},
        {1, Language::Chinese, "COM1：" + s.device("ttyUSB0") + "（USB serial）"},
        {2, Language::English,
         "COM2: " + s.device("pts-5") + " (set by the link " + s.links + "/com2)"},
        {3, Language::English,
         "COM3: no serial port (it can be chosen, but nothing is there to answer)"},
        {3, Language::Chinese, "COM3：无串口（可以选择，但没有设备应答）"},
        {5, Language::English,
         "COM5: the link " + s.links + "/com5 points to " + s.dir.path() +
             "/gone, which does not exist"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortSlots::describe(s.table.info(c.slot), c.language), c.text);
    }

    // accessible is cleared by hand so the permission message can be checked without changing any
    // file modes.
    SlotInfo locked = s.table.info(1);
    locked.accessible = false;
    const QString text = PortSlots::describe(locked, Language::English);
    EXPECT_TRUE(text.startsWith("COM1: " + s.device("ttyUSB0"))) << text.toStdString();
#if defined(Q_OS_LINUX)
    // Only on Linux is the text expected to carry the dialout group command.
    EXPECT_TRUE(text.contains("sudo usermod -aG dialout $USER")) << text.toStdString();
    EXPECT_TRUE(PortSlots::describe(locked, Language::Chinese).contains("dialout"));
#endif
}

// mayOpen needs both read and write permission, so a read-only file is refused, and a missing path
// is refused too.
TEST(PortSlots, AccessNeedsReadAndWritePermission) {
    Slots s;
    const QString device = s.device("ttyX");
    EXPECT_TRUE(mayOpen(device));
    EXPECT_FALSE(mayOpen(s.dir.path() + "/missing"));
    // Skipped for the superuser, whom file modes do not restrict.
    if (geteuid() != 0) {  // permissions do not bind the superuser
        QFile::setPermissions(device, QFileDevice::ReadOwner);
        EXPECT_FALSE(mayOpen(device));
        s.link(1, device);
        EXPECT_FALSE(s.table.info(1).accessible);
    }
}

#endif

// With XDG_RUNTIME_DIR unset, prepareRuntimeFolder makes a runtime- folder under TMPDIR and
// exports it. When the variable is already set, its value is returned unchanged.
TEST(PortSlots, TheRuntimeFolderIsMadeForTheUserWhenNoneIsSet) {
    QTemporaryDir temp;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString folder = prepareRuntimeFolder();
    const QString named = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Set already: it is taken as it is.
    qputenv("XDG_RUNTIME_DIR", "/somewhere/else");
    const QString given = prepareRuntimeFolder();
    // Both variables are restored before any check runs, so a failing EXPECT cannot leave them
    // changed. isNull tells an unset variable apart from an empty one.
    for (const auto& [name, value] :
         {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTemp}}) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    EXPECT_TRUE(folder.startsWith(temp.path() + "/runtime-")) << folder.toStdString();
    EXPECT_EQ(named, folder);
    // The folder must give the group no read access and give others no read, write or execute
    // access.
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(given, "/somewhere/else");
}

}  // namespace
}  // namespace tarvo::link
