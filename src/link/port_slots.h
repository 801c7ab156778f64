#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "core/language.h"

namespace tarvo::link {

// A serial port the system offers.
struct SystemPort {
    QString device;       // what to open: "/dev/ttyUSB0", "COM3"
    QString description;  // the adapter's own description, when it gives one
    bool usb = false;     // a USB adapter
};

// The system's ports in slot order: USB adapters first, then the others, each group by
// device name.
std::vector<SystemPort> orderSystemPorts(std::vector<SystemPort> ports);
// The ports the system offers now, in slot order.
std::vector<SystemPort> systemPorts();

// What one slot leads to, for opening it and for the port setup dialog.
struct SlotInfo {
    enum class Source {
        None,    // no device: opening the slot fails
        Link,    // the comN link in the link folder names the device
        System,  // the n-th port of the system
    };
    int slot = 0;
    Source source = Source::None;
    QString device;           // the device opened (the link's target for a link), empty for None
    QString link;             // the link's path (Source::Link)
    QString detail;           // the adapter's description (Source::System)
    bool exists = false;      // the device is there
    bool accessible = false;  // the current user may read and write it
};

// The application's port slots COM1 .. COM12. On Windows slot n is COMn. Elsewhere slot n
// is the device that a link named "comN" in the link folder points to, when there is such a
// link (so the virtual radio, or a user, can put any device on any slot), else the n-th port
// of the system (see orderSystemPorts).
class PortSlots {
public:
    using Lister = std::function<std::vector<SystemPort>()>;

    // The link folder: the user's runtime folder + "/tarvo-cps".
    static QString defaultLinkFolder();

    // `lister` gives the system's ports in slot order; it is asked each time a slot is
    // resolved without a link, so newly plugged adapters are seen.
    explicit PortSlots(QString linkFolder = defaultLinkFolder(), Lister lister = systemPorts);

    const QString& linkFolder() const { return linkFolder_; }
    // Where the link for `slot` lives: "<link folder>/comN".
    QString slotLinkPath(int slot) const;
    // The device that opening `slot` opens, or empty when there is none.
    QString slotDevice(int slot) const;
    SlotInfo info(int slot) const;

    // One line for the port setup dialog: the slot, its device and where it comes from, or
    // that there is none; with the hint below when the user may not open it.
    static QString describe(const SlotInfo& info, Language language);
    // How to get access to serial ports (Linux: membership of the dialout group).
    static QString accessHint(Language language);

private:
    QString linkFolder_;
    Lister lister_;
};

// Whether the current user may read and write `device` (always true where this cannot be
// checked).
bool mayOpen(const QString& device);

// The user's runtime folder, where the port slots' links live: $XDG_RUNTIME_DIR, or when
// that is not set, the folder Qt would fall back to (<temp>/runtime-<user>), made with mode
// 0700 and named in XDG_RUNTIME_DIR so that Qt takes it without a warning. Every program calls
// it first, before Qt looks for the folder.
QString prepareRuntimeFolder();

}  // namespace tarvo::link
