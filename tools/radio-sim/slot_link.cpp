/*
 * Makes and removes the comN symbolic link that puts the simulator's device on a port slot. make
 * creates the folder's parents, then the folder itself with mode 0700. It replaces an existing
 * link but refuses any other kind of file, and records the link and its target only on success.
 * The destructor removes the link only if make succeeded and the link still points to the recorded
 * device.
 */
#include "slot_link.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvo::sim {

namespace fs = std::filesystem;

bool SlotLink::make(const std::string& folder, int slot, const std::string& device,
                    std::string& error, std::string& note) {
    std::error_code ec;
    const fs::path dir(folder);
    fs::create_directories(dir.parent_path(), ec);
    // mkdir, rather than create_directories, gives the last folder mode 0700. A folder that
    // already exists is used as it is, whatever its mode. An error making the parents shows up
    // here.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make the folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    const fs::path link = dir / ("com" + std::to_string(slot));
    const fs::file_status status = fs::symlink_status(link, ec);
    if (fs::exists(status)) {
        if (!fs::is_symlink(status)) {
            error = link.string() + " exists and is not a link; leaving it alone";
            return false;
        }
        note = "replacing the link " + link.string() + " (to " +
               fs::read_symlink(link, ec).string() + ")";
        // A failure to remove the old link is not reported here; create_symlink then fails on the
        // existing path and reports it.
        fs::remove(link, ec);
    }
    fs::create_symlink(device, link, ec);
    if (ec) {
        error = "cannot make the link " + link.string() + ": " + ec.message();
        return false;
    }
    path_ = link.string();
    device_ = device;
    return true;
}

SlotLink::~SlotLink() {
    if (path_.empty()) return;
    std::error_code ec;
    // Someone may have put another device on the slot meanwhile; that link stays.
    if (fs::read_symlink(path_, ec) == fs::path(device_) && !ec) fs::remove(path_, ec);
}

}  // namespace tarvo::sim
