#include "cli/cli_file_names.h"

#include <algorithm>
#include <cctype>

#include "core/text_number.h"

namespace tarvo::cli {

namespace fs = std::filesystem;

namespace {

bool plain(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '_';
}

// Letters, digits, '-' and '_' kept, anything else '_'.
std::string cleaned(const std::string& text) {
    std::string out = text;
    std::replace_if(
        out.begin(), out.end(), [](char c) { return !plain(c); }, '_');
    return out;
}

// How a name is compared with the names claimed: as the path it makes, in one case (on a
// file system that ignores case "A.dat" and "a.dat" are one file).
std::string key(const fs::path& path) {
    std::string k = path.lexically_normal().string();
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

}  // namespace

std::string serialForFileName(const std::string& serial) {
    const std::string out = cleaned(std::string(trimmed(serial)));
    return out.empty() ? "unknown" : out;
}

std::string portForFileName(const std::string& port) {
    std::string name = port.substr(0, port.find(" ("));
    const std::string dev = "/dev/";
    if (name.rfind(dev, 0) == 0) name.erase(0, dev.size());
    name = cleaned(name);
    return name.empty() ? "port" : name;
}

fs::path RunFileNames::readFile(const fs::path& file, const std::string& serial,
                                const std::string& port) {
    return claim(file.parent_path(), file.stem().string() + "-" + serialForFileName(serial),
                 file.extension().string(), port);
}

fs::path RunFileNames::backupStem(const fs::path& folder, const std::string& serial,
                                  const std::string& port) {
    return claim(folder, serialForFileName(serial) + "-" + time_, "", port);
}

fs::path RunFileNames::claim(const fs::path& folder, const std::string& base,
                             const std::string& suffix, const std::string& port) {
    // The name itself, then with the port, then with the port and a number (a serial number
    // that already ends in the port's name).
    for (int n = 0;; ++n) {
        std::string name = base;
        if (n > 0) name += "-" + portForFileName(port);
        if (n > 1) name += "-" + std::to_string(n);
        fs::path candidate = folder / (name + suffix);
        if (claimed_.insert(key(candidate)).second) return candidate;
    }
}

}  // namespace tarvo::cli
