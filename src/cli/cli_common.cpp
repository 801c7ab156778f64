#include "cli/cli_common.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "files/file_name_rules.h"

namespace tarvo::cli {

namespace {
constexpr std::array<std::pair<Region, const char*>, 7> kRegionNames{{
    {Region::Channels, "channels"},
    {Region::Options, "options"},
    {Region::Fm, "fm"},
    {Region::Dtmf, "dtmf"},
    {Region::TwoTone, "2tone"},
    {Region::FiveTone, "5tone"},
    {Region::Adjust, "adjust"},
}};

std::string hexEscape(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", c);
    return buf;
}

// The length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}
}  // namespace

std::string RadioPort::name() const {
    return device.empty() ? "COM" + std::to_string(slot) : device;
}

bool parseLanguage(const std::string& text, Language& language) {
    if (text == "zh") {
        language = Language::Chinese;
        return true;
    }
    if (text == "en") {
        language = Language::English;
        return true;
    }
    return false;
}

bool parseRegion(const std::string& text, Region& region) {
    for (const auto& [r, name] : kRegionNames) {
        if (text == name) {
            region = r;
            return true;
        }
    }
    return false;
}

const char* regionName(Region region) {
    for (const auto& [r, name] : kRegionNames) {
        if (r == region) return name;
    }
    return "whole";
}

std::string printable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            out += hexEscape(c);
            ++i;
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            out += hexEscape(c);
            ++i;
        } else if (n == 3 && text.compare(i, 3, "\xEF\xBB\xBF") == 0) {
            out += "\\uFEFF";
            i += 3;
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // C1 control characters.
            out += "\\u00" + hexEscape(static_cast<unsigned char>(text[i + 1])).substr(2);
            i += 2;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

bool isAdjustFileName(const std::filesystem::path& file) {
    std::string e = file.extension().string();
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == files::kAdjustSuffix;
}

}  // namespace tarvo::cli
