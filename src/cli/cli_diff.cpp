#include "cli/cli_diff.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

#include "cli/cli_diff_fields.h"
#include "core/address_map.h"
#include "editors/channels/channel_record.h"
#include "editors/channels/channel_texts.h"
#include "editors/fm/fm_preset.h"
#include "editors/grid_edit.h"
#include "files/image_file.h"

namespace tarvo::cli {

namespace {

// A shown text: trailing blanks (a 5-tone frame's missing digits) are not written.
std::string shown(const std::string& cell) {
    const std::size_t end = cell.find_last_not_of(' ');
    return end == std::string::npos ? "(blank)" : cell.substr(0, end + 1);
}

// For each byte of the image, the bits a field named in the output shows.
using Explained = std::vector<std::uint8_t>;

std::size_t at(int block, int byte) {
    return static_cast<std::size_t>(block * RadioImage::kBlockSize + byte);
}

// The settings regions other than the channels and FM presets, by name.
struct NamedRegion {
    const char* name;
    int first;
    int last;
};
constexpr std::array<NamedRegion, 7> kRegions{{
    {"Unused channel area", map::kChannelCount, map::kOptionFirstBlock - 1},
    {"Optional features", map::kOptionFirstBlock, map::kVfoFirstBlock - 1},
    {"Band A/B frequency mode", map::kVfoFirstBlock, map::kVfoLastBlock},
    {"5-tone tone tables", map::kFiveToneTableFirstBlock, map::kFiveToneFirstBlock - 1},
    {"5-tone settings", map::kFiveToneFirstBlock, map::kFiveToneLastBlock},
    {"DTMF settings", map::kDtmfFirstBlock, map::kDtmfLastBlock},
    {"2-tone settings", map::kTwoToneFirstBlock, map::kTwoToneLastBlock},
}};

bool isNamed(int block) {
    if (block < map::kChannelCount) return true;
    if (block >= map::kNameFirstBlock && block < map::kNameFirstBlock + map::kChannelCount) {
        return true;
    }
    if (block >= map::kFmFirstBlock && block <= map::kFmLastBlock) return true;
    for (const auto& r : kRegions) {
        if (block >= r.first && block <= r.last) return true;
    }
    return false;
}

// "<name>: n bytes differ, first at block b byte i (0x12 -> 0x34)", counting the bytes with
// a difference that no named field has shown.
std::string byteSummary(const char* name, const RadioImage& a, const RadioImage& b,
                        const std::vector<int>& blocks, const Explained& explained) {
    int count = 0;
    char first[96] = "";
    for (int block : blocks) {
        for (int i = 0; i < RadioImage::kBlockSize; ++i) {
            const auto x = a.get(block, i);
            const auto y = b.get(block, i);
            if (((x ^ y) & ~explained[at(block, i)]) == 0) continue;
            if (count++ == 0) {
                std::snprintf(first, sizeof first, "block %d byte %d (0x%02X -> 0x%02X)", block, i,
                              x, y);
            }
        }
    }
    if (count == 0) return {};
    return std::string(name) + ": " + std::to_string(count) +
           (count > 1 ? " bytes differ" : " byte differs") + ", first at " + first + "\n";
}

}  // namespace

std::string imageDifferences(const RadioImage& a, const RadioImage& b) {
    using namespace channels;
    std::string out;
    const auto titles = gridTitles(texts::kGridFormat.en);
    for (int c = 0; c < map::kChannelCount; ++c) {
        const bool emptyA = isEmptyChannel(a, c);
        const bool emptyB = isEmptyChannel(b, c);
        const std::string label = "Channel " + std::to_string(c);
        if (emptyA && emptyB) continue;
        if (emptyA != emptyB) {
            out += label + ": " + (emptyA ? "empty -> programmed" : "programmed -> empty") + "\n";
            continue;
        }
        const RowCells x = decodeChannel(a, c);
        const RowCells y = decodeChannel(b, c);
        for (int col = kColBand; col < kColumns; ++col) {
            if (x[col] == y[col]) continue;
            out +=
                label + " " + titles.at(col) + ": " + shown(x[col]) + " -> " + shown(y[col]) + "\n";
        }
    }
    for (int p = 1; p <= map::kFmLastBlock - map::kFmFirstBlock + 1; ++p) {
        const fm::FmRow x = fm::Fm_DecodeRow(a, p);
        const fm::FmRow y = fm::Fm_DecodeRow(b, p);
        if (x == y) continue;
        out += "FM preset " + std::to_string(p) + ": " + shown(x.frequency) + " " + shown(x.name) +
               " -> " + shown(y.frequency) + " " + shown(y.name) + "\n";
    }
    Explained explained(RadioImage::kBytes, 0);
    for (const NamedField& field : settingFields()) {
        const std::string x = field.shown(a);
        const std::string y = field.shown(b);
        if (x == y) continue;
        out += field.name + ": " + shown(x) + " -> " + shown(y) + "\n";
        for (const FieldBytes& bytes : field.bytes) {
            for (int i = bytes.first; i < bytes.first + bytes.count; ++i)
                explained[at(bytes.block, i)] |= bytes.mask;
        }
    }
    for (const auto& r : kRegions) {
        std::vector<int> blocks;
        for (int block = r.first; block <= r.last; ++block)
            blocks.push_back(block);
        out += byteSummary(r.name, a, b, blocks, explained);
    }
    std::vector<int> rest;
    for (int block = 0; block < RadioImage::kBlocks; ++block) {
        if (!isNamed(block)) rest.push_back(block);
    }
    out += byteSummary("Other data", a, b, rest, explained);
    return out;
}

int runDiff(const std::string& first, const std::string& second, const Options& options) {
    RadioImage a;
    RadioImage b;
    for (const auto& [file, image] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        if (auto error = files::loadImageFile(*file, *image)) {
            std::cerr << printable(error->message(options.language)) << "\n";
            return kExitFailure;
        }
    }
    const std::string differences = imageDifferences(a, b);
    if (differences.empty()) std::cout << "The images are the same.\n";
    std::size_t start = 0;
    while (start < differences.size()) {
        const std::size_t end = differences.find('\n', start);
        std::cout << printable(differences.substr(start, end - start)) << "\n";
        start = end + 1;
    }
    return kExitOk;
}

}  // namespace tarvo::cli
