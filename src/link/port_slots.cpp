/*
 * Maps the application's port slots to devices and explains them for the port setup dialog. The
 * system's ports are sorted with USB adapters first and names in natural order, and a slot takes
 * the n-th of them unless a comN link in the link folder names its device. The link folder lies in
 * Qt's runtime location, so prepareRuntimeFolder, which can set XDG_RUNTIME_DIR, has to run before
 * that location is first asked for. describe turns the SlotInfo from info into one line and adds
 * the access hint when the device exists but may not be opened.
 */
#include "link/port_slots.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "link/serial_port.h"

namespace tarvo::link {

namespace {

// Names compare with their digit runs as numbers, so ttyUSB2 comes before ttyUSB10.
bool naturalLess(const QString& a, const QString& b) {
    // Two cursors, because equal numbers may be written with different lengths, as in "02" and
    // "2".
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ie = i;
            qsizetype je = j;
            while (ie < a.size() && a[ie].isDigit())
                ++ie;
            while (je < b.size() && b[je].isDigit())
                ++je;
            const QString na = a.mid(i, ie - i);
            const QString nb = b.mid(j, je - j);
            // Without leading zeros a longer run is a larger number.
            qsizetype sa = 0;
            // Leading zeros are dropped but one digit is always kept: "007" becomes "7" and "000"
            // becomes "0".
            while (sa + 1 < na.size() && na[sa] == QChar('0'))
                ++sa;
            qsizetype sb = 0;
            while (sb + 1 < nb.size() && nb[sb] == QChar('0'))
                ++sb;
            const QString va = na.mid(sa);
            const QString vb = nb.mid(sb);
            // A shorter digit run is the smaller number: "2" against "10" puts ttyUSB2 first.
            if (va.size() != vb.size()) return va.size() < vb.size();
            // At equal length, comparing the characters gives the numeric order.
            if (va != vb) return va < vb;
            // Equal values such as "02" and "2" count as the same, and the comparison goes on
            // after both runs.
            i = ie;
            j = je;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    // When one name ends first and all compared parts are equal, the shorter remainder comes
    // first, so "ttyS" precedes "ttyS0"; two equivalent names give false both ways.
    return a.size() - i < b.size() - j;
}

bool isUsbName(const QString& name) {
    return name.contains(QLatin1String("ttyUSB")) || name.contains(QLatin1String("ttyACM")) ||
           name.contains(QLatin1String("usbserial")) || name.contains(QLatin1String("usbmodem"));
}

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString pick(Language language, std::string_view zh, std::string_view en) {
    return text(language == Language::Chinese ? zh : en);
}

}  // namespace

std::vector<SystemPort> orderSystemPorts(std::vector<SystemPort> ports) {
    std::stable_sort(ports.begin(), ports.end(), [](const SystemPort& a, const SystemPort& b) {
        // When only one of the two is USB, it sorts first; the stable sort keeps the system's
        // order for names that compare equal.
        if (a.usb != b.usb) return a.usb;
        return naturalLess(a.device, b.device);
    });
    return ports;
}

std::vector<SystemPort> systemPorts() {
    std::vector<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SystemPort port;
        port.device = info.systemLocation();
        port.description = info.description();
        // A vendor identifier or a USB-style name is enough to count the port as USB.
        port.usb = info.hasVendorIdentifier() || isUsbName(info.portName());
        ports.push_back(port);
    }
    return orderSystemPorts(std::move(ports));
}

bool mayOpen(const QString& device) {
#if defined(Q_OS_UNIX)
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0;
#else
    (void)device;
    return true;
#endif
}

QString prepareRuntimeFolder() {
    const QString set = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A value that is already set is used as it stands and nothing is created.
    if (!set.isEmpty()) return set;
#if defined(Q_OS_UNIX)
    // When the user has no password entry, the numeric user id names the folder.
    const passwd* user = ::getpwuid(::geteuid());
    const QString name =
        user != nullptr ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
    const QString folder = QDir::tempPath() + QLatin1String("/runtime-") + name;
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    // mkdir fails when the path exists already; lstat makes sure that path is itself a directory,
    // not a link, and belongs to this user before its mode is narrowed.
    if (::mkdir(path.constData(), 0700) != 0 && ::lstat(path.constData(), &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()) {
        // Left behind with other permissions: only its owner may use it.
        ::chmod(path.constData(), 0700);
    }
    // With the variable set, Qt's later runtime-location lookups return this folder.
    qputenv("XDG_RUNTIME_DIR", path);
    return folder;
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

QString PortSlots::defaultLinkFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QLatin1String("/tarvo-cps");
}

PortSlots::PortSlots(QString linkFolder, Lister lister)
    : linkFolder_(std::move(linkFolder)), lister_(std::move(lister)) {}

// Slot 3 gives "<link folder>/com3".
QString PortSlots::slotLinkPath(int slot) const {
    return linkFolder_ + QLatin1String("/com") + QString::number(slot);
}

QString PortSlots::slotDevice(int slot) const {
    return info(slot).device;
}

SlotInfo PortSlots::info(int slot) const {
    SlotInfo result;
    result.slot = slot;
    // A slot outside 1..kPortSlots keeps Source::None with an empty device, so opening it fails.
    if (slot < 1 || slot > kPortSlots) return result;
#if defined(Q_OS_WIN)
    // On Windows the name is taken directly, with no check that the port is there.
    result.source = SlotInfo::Source::System;
    result.device = QLatin1String("COM") + QString::number(slot);
    result.exists = true;
    result.accessible = true;
    return result;
#else
    const QFileInfo link(slotLinkPath(slot));
    // isSymLink also catches a link whose target is gone, where exists() is false.
    if (link.isSymLink() || link.exists()) {
        result.source = SlotInfo::Source::Link;
        result.link = link.filePath();
        // The real device, so that two links to one device still share its lock.
        result.device = link.exists()      ? link.canonicalFilePath()
                        : link.isSymLink() ? link.symLinkTarget()
                                           : link.filePath();
        result.exists = link.exists();
    } else {
        // The lister is asked on each call, so an adapter plugged in later is seen; without a
        // lister there are no ports.
        const std::vector<SystemPort> ports = lister_ ? lister_() : std::vector<SystemPort>{};
        // Slot n takes element n - 1: with two ports, slot 3 stays None.
        if (static_cast<std::size_t>(slot) > ports.size()) return result;
        const SystemPort& port = ports[static_cast<std::size_t>(slot) - 1];
        result.source = SlotInfo::Source::System;
        result.device = port.device;
        result.detail = port.description;
        result.exists = QFileInfo::exists(port.device);
    }
    // An absent device is never reported accessible.
    result.accessible = result.exists && mayOpen(result.device);
    return result;
#endif
}

QString PortSlots::accessHint(Language language) {
#if defined(Q_OS_LINUX)
    return pick(language,
                "当前用户无权使用串口：请把用户加入 dialout 组（sudo usermod -aG dialout $USER），"
                "然后重新登录",
                "you may not use serial ports: join the dialout group (sudo usermod -aG "
                "dialout $USER), then log in again");
#else
    return pick(language, "当前用户无权使用该串口", "you may not use this serial port");
#endif
}

QString PortSlots::describe(const SlotInfo& info, Language language) {
    // The slot's own name, not the device's: slot 2 is "COM2" whatever it points to.
    const QString name = QLatin1String("COM") + QString::number(info.slot);
    const QString sep = pick(language, "：", ": ");
    QString line;
    switch (info.source) {
        case SlotInfo::Source::None:
            // It can still be chosen; nothing will answer there.
            return name + sep +
                   pick(language, "无串口（可以选择，但没有设备应答）",
                        "no serial port (it can be chosen, but nothing is there to answer)");
        case SlotInfo::Source::Link:
            // A link whose target is gone returns here, without the access hint.
            if (!info.exists) {
                return name + sep + pick(language, "链接 ", "the link ") + info.link +
                       pick(language, " 指向的 ", " points to ") + info.device +
                       pick(language, " 不存在", ", which does not exist");
            }
            line = name + sep + info.device + pick(language, "（由链接 ", " (set by the link ") +
                   info.link + pick(language, " 指定）", ")");
            break;
        case SlotInfo::Source::System:
            line = name + sep + info.device;
            if (!info.detail.isEmpty()) {
                line += pick(language, "（", " (") + info.detail + pick(language, "）", ")");
            }
            if (!info.exists) line += pick(language, "，设备不存在", ", which does not exist");
            break;
    }
    // The hint is added only for a device that is there but may not be opened.
    if (info.exists && !info.accessible)
        line += pick(language, " — ", " - ") + accessHint(language);
    return line;
}

}  // namespace tarvo::link
