#include "cli/cli_diff.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <vector>

#include "cli/cli_diff_fields.h"
#include "core/address_map.h"
#include "core/text_number.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/alignment_pages.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/channels/channel_record.h"
#include "editors/channels/channel_texts.h"
#include "editors/fm/fm_preset.h"
#include "editors/grid_edit.h"
#include "files/adjust_file.h"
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

// --- adjustment files ---------------------------------------------------------------------------

// A value the adjustment editor shows, named by its page and labels, and the cells of the
// table it shows.
struct AlignmentField {
    std::string name;
    int row;
    int firstColumn;
    int columns;
    std::function<std::string(const AlignmentTable&)> shown;
};

std::string cellText(const AlignmentTable& table, int row, int column) {
    return std::to_string(table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// The fields in the order of the window's pages: transmit power high and low, squelch,
// deviation and volume, frequency range.
std::vector<AlignmentField> alignmentFields() {
    using namespace adjust;
    std::vector<AlignmentField> fields;
    const auto cell = [](int row, int column) {
        return [row, column](const AlignmentTable& t) { return cellText(t, row, column); };
    };
    for (int page : {0, 1}) {
        for (int band : {0, 1}) {
            const Box box = band == 0 ? Box::Text1 : Box::Text2;
            const int row = *boxRow(box, page);
            const std::string prefix = std::string(texts::kTabs[page].caption) + " " +
                                       std::string(trimmed(texts::kPowerBandFrames[band])) + " ";
            for (int k = 0; k < boxInfo(box).count; ++k)
                fields.push_back({prefix + pointLabel(band, k, true), row, k, 1, cell(row, k)});
        }
    }
    for (int band : {0, 1}) {
        const std::string prefix = std::string(texts::kTabs[2].caption) + " " +
                                   std::string(trimmed(texts::kSqlBandFrames[band])) + " ";
        const Box level = band == 0 ? Box::SqVhf : Box::SqUhf;
        const Box offset = band == 0 ? Box::SqOffsetVhf : Box::SqOffsetUhf;
        const int levelRow = *boxRow(level, 0);
        const int offsetRow = *boxRow(offset, 0);
        for (int k = 0; k < boxInfo(level).count; ++k) {
            fields.push_back({prefix + texts::kLevelColumn + " " + std::to_string(k) + " " +
                                  texts::kOpeningColumn,
                              levelRow, k, 1, cell(levelRow, k)});
        }
        for (int k = 0; k < boxInfo(offset).count; ++k) {
            fields.push_back({prefix + texts::kPointColumn + " " + pointLabel(band, k, false) +
                                  " " + texts::kCompensationColumn,
                              offsetRow, k, 1, cell(offsetRow, k)});
        }
    }
    for (int c = 0; c < static_cast<int>(kLists.size()); ++c) {
        fields.push_back({std::string(texts::kTabs[3].caption) + " " +
                              std::string(trimmed(kLists[static_cast<std::size_t>(c)].label)),
                          kListRow, c, 1, [c](const AlignmentTable& t) {
                              return std::to_string(listShown(t, c));
                          }});
    }
    for (int band : {0, 1}) {
        for (Edge edge : {Edge::Lower, Edge::Upper}) {
            fields.push_back(
                {std::string(texts::kLimitColumn.en) + " " + (band == 0 ? "VHF " : "UHF ") +
                     std::string(edge == Edge::Lower ? texts::kFrom.en : texts::kTo.en),
                 kLimitsRow, limitColumn(band, edge), 3, [band, edge](const AlignmentTable& t) {
                     return std::to_string(limitValue(t, band, edge));
                 }});
        }
    }
    return fields;
}

}  // namespace

std::string alignmentDifferences(const AlignmentTable& a, const AlignmentTable& b) {
    std::string out;
    constexpr int kCells = 16;  // rows and columns an adjustment file holds
    std::array<std::array<bool, kCells>, kCells> explained{};
    for (const AlignmentField& field : alignmentFields()) {
        const std::string x = field.shown(a);
        const std::string y = field.shown(b);
        if (x == y) continue;
        out += field.name + ": " + x + " -> " + y + "\n";
        for (int c = field.firstColumn; c < field.firstColumn + field.columns; ++c)
            explained[static_cast<std::size_t>(field.row)][static_cast<std::size_t>(c)] = true;
    }
    // Cells no page shows (or shows alike): how many differ, and the first.
    int count = 0;
    char first[80] = "";
    for (std::size_t r = 0; r < kCells; ++r) {
        for (std::size_t c = 0; c < kCells; ++c) {
            if (a[r][c] == b[r][c] || explained[r][c]) continue;
            if (count++ == 0) {
                std::snprintf(first, sizeof first, "row %zu column %zu (%d -> %d)", r, c, a[r][c],
                              b[r][c]);
            }
        }
    }
    if (count > 0) {
        out += "Other cells: " + std::to_string(count) +
               (count > 1 ? " cells differ" : " cell differs") + ", first at " + first + "\n";
    }
    return out;
}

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

namespace {

// Loads both files with `load` and prints what `differences` finds between them (or `same`).
template <class Data, class Load, class Differences>
int diffFiles(const std::string& first, const std::string& second, Language language, Load load,
              Differences differences, const char* same) {
    Data a{};
    Data b{};
    for (const auto& [file, data] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        if (auto error = load(*file, *data)) {
            std::cerr << printable(error->message(language)) << "\n";
            return kExitFailure;
        }
    }
    const std::string lines = differences(a, b);
    if (lines.empty()) std::cout << same << "\n";
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        std::cout << printable(lines.substr(start, end - start)) << "\n";
        start = end + 1;
    }
    return kExitOk;
}

}  // namespace

int runDiff(const std::string& first, const std::string& second, const Options& options) {
    const bool adjust = isAdjustFileName(first);
    if (adjust != isAdjustFileName(second)) {
        std::cerr << "tarvo-cli: diff compares two image files or two adjustment files (.adj) "
                     "(see tarvo-cli --help)\n";
        return kExitUsage;
    }
    const auto loadTable = [](const std::string& file, AlignmentTable& table) {
        return files::loadAdjustFile(file, table);
    };
    const auto loadImage = [](const std::string& file, RadioImage& image) {
        return files::loadImageFile(file, image);
    };
    if (adjust) {
        return diffFiles<AlignmentTable>(first, second, options.language, loadTable,
                                         alignmentDifferences,
                                         "The adjustment files are the same.");
    }
    return diffFiles<RadioImage>(first, second, options.language, loadImage, imageDifferences,
                                 "The images are the same.");
}

}  // namespace tarvo::cli
