/*
 * Compares two radio images, or two alignment tables, and names each difference as the editors
 * show it. imageDifferences walks the channel columns, the FM presets and the setting fields, and
 * each reported change marks the bits it accounts for in a per-byte mask. byteDifferences then
 * lists, block by block, whatever differs outside that mask, labelled by areaOf.
 * alignmentDifferences does the same with a 16 by 16 cell mask; both turn runs of neighbouring
 * changes into lines through runsOf, and linesOf joins the texts.
 */
#include "editors/compare/differences.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <utility>

#include "core/address_map.h"
#include "core/text_number.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/alignment_pages.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/channels/channel_record.h"
#include "editors/channels/channel_texts.h"
#include "editors/compare/setting_fields.h"
#include "editors/fm/fm_preset.h"

namespace tarvo::compare {

namespace {

// A shown text: trailing blanks (a 5-tone frame's missing digits) are not written.
std::string shown(const std::string& cell) {
    // Example: "ABC  " gives "ABC"; an empty or all-blank cell gives "(blank)".
    const std::size_t end = cell.find_last_not_of(' ');
    return end == std::string::npos ? "(blank)" : cell.substr(0, end + 1);
}

// For each byte of the image, the bits a field named in the output shows.
using Explained = std::vector<std::uint8_t>;

// The flat index of a byte in the image: block 2, byte 3 is 2 * kBlockSize + 3.
std::size_t at(int block, int byte) {
    return static_cast<std::size_t>(block * RadioImage::kBlockSize + byte);
}

// The settings regions other than the channels and FM presets, by name.
struct NamedRegion {
    const char* name;
    int first;
    int last;
    std::optional<EditorId> editor;
};
// Bounds are inclusive. The regions are tried in order after the channel, name and FM ranges, so
// the first region containing a block names it; a region without an editor gives no place.
const std::array<NamedRegion, 7> kRegions{{
    {"Unused channel area", map::kChannelCount, map::kOptionFirstBlock - 1, std::nullopt},
    {"Optional features", map::kOptionFirstBlock, map::kVfoFirstBlock - 1, EditorId::Options},
    {"Band A/B frequency mode", map::kVfoFirstBlock, map::kVfoLastBlock, EditorId::Options},
    {"5-tone tone tables", map::kFiveToneTableFirstBlock, map::kFiveToneFirstBlock - 1,
     EditorId::FiveTone},
    {"5-tone settings", map::kFiveToneFirstBlock, map::kFiveToneLastBlock, EditorId::FiveTone},
    {"DTMF settings", map::kDtmfFirstBlock, map::kDtmfLastBlock, EditorId::Dtmf},
    {"2-tone settings", map::kTwoToneFirstBlock, map::kTwoToneLastBlock, EditorId::TwoTone},
}};

// The area a block belongs to, as the bytes no named line shows are listed under it, and the
// editor (and grid row) that shows it.
std::pair<std::string, std::optional<Place>> areaOf(int block) {
    using channels::channelBlock;
    using channels::nameBlock;
    // The upper bound is exclusive: the block channelBlock(0) + 5 gives "Channel 5 record" and
    // grid row 5.
    if (block >= channelBlock(0) && block < channelBlock(map::kChannelCount)) {
        const int c = block - channelBlock(0);
        return {"Channel " + std::to_string(c) + " record", Place{EditorId::Channels, c}};
    }
    if (block >= nameBlock(0) && block < nameBlock(map::kChannelCount)) {
        const int c = block - nameBlock(0);
        return {"Channel " + std::to_string(c) + " name record", Place{EditorId::Channels, c}};
    }
    // Presets are named from 1 but placed by row from 0: kFmFirstBlock + 2 gives "FM preset 3" at
    // row 2.
    if (block >= map::kFmFirstBlock && block <= map::kFmLastBlock) {
        const int p = block - map::kFmFirstBlock;
        return {"FM preset " + std::to_string(p + 1), Place{EditorId::Fm, p}};
    }
    for (const auto& r : kRegions) {
        if (block < r.first || block > r.last) continue;
        return {r.name, r.editor ? std::optional<Place>(Place{*r.editor}) : std::nullopt};
    }
    // A block in no known range is listed without a place, so no editor opens for it.
    return {"Other data", std::nullopt};
}

// The positions of a row of 16 values (a block's bytes, a table's row of cells) that `differs`
// marks, in runs of neighbours, each with both values: "<where> byte 3: 0xFB -> 0x00",
// "<where> bytes 3-5: 0xFB 0x00 0x01 -> 0x00 0x00 0x02".
constexpr std::size_t kRowValues = RadioImage::kBlockSize;
using Row = std::span<const std::uint8_t, kRowValues>;
void runsOf(Differences& out, const std::string& where, std::optional<Place> place,
            const char* unit, Row a, Row b, const std::array<bool, kRowValues>& differs, bool hex) {
    // Eight characters hold either format: at most "0xFF" or "255" and the terminator.
    const auto value = [hex](std::uint8_t v) {
        char text[8];
        std::snprintf(text, sizeof text, hex ? "0x%02X" : "%d", v);
        return std::string(text);
    };
    // Each marked position starts a run that grows while the next position is marked too. After
    // the line is written, i jumps to the run's end, so the loop's increment lands past the run.
    for (std::size_t i = 0; i < kRowValues; ++i) {
        if (!differs[i]) continue;
        std::size_t end = i;
        while (end + 1 < kRowValues && differs[end + 1])
            ++end;
        std::string x;
        std::string y;
        for (std::size_t k = i; k <= end; ++k) {
            x += (k > i ? " " : "") + value(a[k]);
            y += (k > i ? " " : "") + value(b[k]);
        }
        // A run of one gives "<unit> <end>"; a longer run gives "<unit>s <i>-<end>".
        out.push_back({where + " " + unit + (end > i ? "s " + std::to_string(i) + "-" : " ") +
                           std::to_string(end) + ": " + x + " -> " + y,
                       place});
        i = end;
    }
}

// Every byte of the images that differs in bits no named line has shown, block by block.
void byteDifferences(Differences& out, const RadioImage& a, const RadioImage& b,
                     const Explained& explained) {
    for (int block = 0; block < RadioImage::kBlocks; ++block) {
        const RadioImage::Block x = a.block(block);
        const RadioImage::Block y = b.block(block);
        std::array<bool, kRowValues> differs{};
        bool any = false;
        for (std::size_t i = 0; i < kRowValues; ++i) {
            // Only bits the explained mask leaves open count: old 0xFB, new 0x00 and a mask of
            // 0xF0 leave 0x0B, so the byte is listed; a mask of 0xFF hides it.
            differs[i] = ((x[i] ^ y[i]) & ~explained[at(block, static_cast<int>(i))]) != 0;
            any = any || differs[i];
        }
        if (any) {
            // The area name gets the block number appended, so a line reads like "Channel 5 record
            // block <n> byte 3: 0xFB -> 0x00".
            const auto [area, place] = areaOf(block);
            runsOf(out, area + " block " + std::to_string(block), place, "byte", x, y, differs,
                   true);
        }
    }
}

// --- adjustment files ---------------------------------------------------------------------------

// A value the adjustment editor shows, named by its page and labels, and the cells of the
// table it shows.
struct AlignmentField {
    std::string name;
    // The table row and the first of `columns` neighbouring cells the value is read from; all of
    // them are marked explained when the value differs.
    int row;
    int firstColumn;
    int columns;
    // Turns a table into the text the page shows for this value.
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
    // Pages 0 and 1 are the transmit power pages. Each band's box gives its table row and one
    // field per point, with point k in column k.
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
    // Squelch (tab 2): each band has a level row and an offset row, again with one cell per
    // column.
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
    // Tab 3's lists: list c sits in column c of kListRow, and its value is what listShown makes of
    // the table rather than the raw cell.
    for (int c = 0; c < static_cast<int>(kLists.size()); ++c) {
        fields.push_back({std::string(texts::kTabs[3].caption) + " " +
                              std::string(trimmed(kLists[static_cast<std::size_t>(c)].label)),
                          kListRow, c, 1, [c](const AlignmentTable& t) {
                              return std::to_string(listShown(t, c));
                          }});
    }
    // Each frequency limit spans 3 cells from limitColumn and is shown as limitValue reads them;
    // these names always use the English labels.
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

Differences alignmentDifferences(const AlignmentTable& a, const AlignmentTable& b) {
    const Place adjust{EditorId::Adjust};
    Differences out;
    constexpr int kCells = 16;  // rows and columns an adjustment file holds
    std::array<std::array<bool, kCells>, kCells> explained{};
    // A field whose shown texts match leaves its cells unmarked, so a raw change beneath it still
    // appears in the pass below.
    for (const AlignmentField& field : alignmentFields()) {
        const std::string x = field.shown(a);
        const std::string y = field.shown(b);
        if (x == y) continue;
        out.push_back({field.name + ": " + x + " -> " + y, adjust});
        for (int c = field.firstColumn; c < field.firstColumn + field.columns; ++c)
            explained[static_cast<std::size_t>(field.row)][static_cast<std::size_t>(c)] = true;
    }
    // Every cell no page shows (or shows alike for both values).
    for (std::size_t r = 0; r < kCells; ++r) {
        std::array<bool, kRowValues> differs{};
        // A cell counts only when it differs and no listed field covered it.
        for (std::size_t c = 0; c < kCells; ++c)
            differs[c] = a[r][c] != b[r][c] && !explained[r][c];
        // The cells of a file: the first 16 of each row.
        runsOf(out, "Other cells row " + std::to_string(r), adjust, "column",
               Row(a[r].data(), kCells), Row(b[r].data(), kCells), differs, false);
    }
    return out;
}

// Lines come in a fixed order: channels, FM presets, setting fields, then raw bytes. Every
// reported field first marks its bits in explained, so the raw pass leaves them out.
Differences imageDifferences(const RadioImage& a, const RadioImage& b) {
    using namespace channels;
    Differences out;
    // There is one mask byte per image byte, with all bits open at the start.
    Explained explained(RadioImage::kBytes, 0);
    const auto explain = [&explained](int block, int first, int count, std::uint8_t mask) {
        for (int i = first; i < first + count; ++i)
            explained[at(block, i)] |= mask;
    };
    // Column titles come from the English grid format, so these lines are in English whatever the
    // window's language.
    const auto titles = gridTitles(texts::kGridFormat.en);
    for (int c = 0; c < map::kChannelCount; ++c) {
        const bool emptyA = isEmptyChannel(a, c);
        const bool emptyB = isEmptyChannel(b, c);
        const std::string label = "Channel " + std::to_string(c);
        const Place row{EditorId::Channels, c};
        // Two empty channels show nothing; any byte in which they differ is listed below.
        if (emptyA && emptyB) continue;
        int firstColumn = kColBand;
        // When one side is empty, the whole record block is marked with 0xFF and firstColumn moves
        // to kColName, so only kColName and the columns after it are compared.
        if (emptyA != emptyB) {
            // The record is a channel on one side only; its name record is compared as ever.
            out.push_back(
                {label + ": " + (emptyA ? "empty -> programmed" : "programmed -> empty"), row});
            explain(channelBlock(c), 0, RadioImage::kBlockSize, 0xFF);
            firstColumn = kColName;
        }
        const RowCells x = decodeChannel(a, c);
        const RowCells y = decodeChannel(b, c);
        for (int col = firstColumn; col < kColumns; ++col) {
            if (x[col] == y[col]) continue;
            out.push_back(
                {label + " " + titles.at(col) + ": " + shown(x[col]) + " -> " + shown(y[col]),
                 row});
            // columnBytes names the record (name or channel), the byte range and the bits this
            // column is read from, so only those are marked.
            const ColumnBytes bytes = columnBytes(col);
            explain(bytes.nameRecord ? nameBlock(c) : channelBlock(c), bytes.first, bytes.count,
                    bytes.mask);
        }
    }
    // Presets run from 1 to kPresets. Frequency and name bytes are marked wholly, but only for the
    // part whose shown text changed.
    for (int p = 1; p <= fm::kPresets; ++p) {
        const fm::FmRow x = fm::Fm_DecodeRow(a, p);
        const fm::FmRow y = fm::Fm_DecodeRow(b, p);
        if (x == y) continue;
        out.push_back({"FM preset " + std::to_string(p) + ": " + shown(x.frequency) + " " +
                           shown(x.name) + " -> " + shown(y.frequency) + " " + shown(y.name),
                       Place{EditorId::Fm, p - 1}});
        const int block = fm::presetBlock(p);
        if (x.frequency != y.frequency)
            explain(block, fm::layout::kFreq, fm::layout::kFreqDigits, 0xFF);
        if (x.name != y.name) explain(block, fm::layout::kName, fm::layout::kNameBytes, 0xFF);
    }
    // Each changed setting marks every byte range it lists, with its masks.
    for (const NamedField& field : settingFields()) {
        const std::string x = field.shown(a);
        const std::string y = field.shown(b);
        if (x == y) continue;
        out.push_back({field.name + ": " + shown(x) + " -> " + shown(y), Place{field.editor}});
        for (const FieldBytes& bytes : field.bytes)
            explain(bytes.block, bytes.first, bytes.count, bytes.mask);
    }
    // This runs last, once every named line has marked its bits.
    byteDifferences(out, a, b, explained);
    return out;
}

// Each text ends with a newline; no differences give an empty string.
std::string linesOf(const Differences& differences) {
    std::string lines;
    for (const Difference& d : differences)
        lines += d.text + "\n";
    return lines;
}

}  // namespace tarvo::compare
