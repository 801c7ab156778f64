#pragma once

#include <string>

namespace tarvo::sim {

// Puts a device on one of the application's port slots for as long as it lives: a link
// "comN" in the application's link folder (see link::PortSlots), made with the folder if
// needed (private to the user) and removed again if it still points to the device.
class SlotLink {
public:
    SlotLink() = default;
    ~SlotLink();
    SlotLink(const SlotLink&) = delete;
    SlotLink& operator=(const SlotLink&) = delete;

    // Links `device` on `slot` in `folder`. An existing link there (left by a simulator that
    // did not end cleanly, or made by the user) is replaced, anything else is refused.
    // Returns false and says why in `error`; `note` tells of a replaced link.
    bool make(const std::string& folder, int slot, const std::string& device, std::string& error,
              std::string& note);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string device_;
};

}  // namespace tarvo::sim
