#include "editors/channels/channel_csv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "core/prompt.h"
#include "core/text_number.h"
#include "core/tone.h"
#include "editors/channels/channel_csv_texts.h"
#include "editors/channels/channel_editing.h"
#include "editors/channels/channel_texts.h"
#include "editors/kit/grid_edit.h"
#include "files/csv_text.h"

namespace tarvo::channels {

namespace {

namespace t = csv_texts;

// --- small text helpers ---------------------------------------------------------------------

std::string lower(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

bool sameWord(std::string_view a, std::string_view b) {
    return lower(trimmed(a)) == lower(trimmed(b));
}

// A whole cell that is an unsigned decimal number ("145.125", "7"), nothing else.
bool isDecimal(std::string_view text) {
    const std::string_view s = trimmed(text);
    bool digits = false;
    bool point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

std::optional<int> wholeNumber(std::string_view text) {
    const std::string_view s = trimmed(text);
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(std::string(s));
}

// A frequency in MHz as whole hertz (rounded), from a decimal text.
std::optional<long long> hertz(std::string_view text) {
    if (!isDecimal(text)) return std::nullopt;
    const std::string s(trimmed(text));
    const std::size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    if (whole.size() > 6) return std::nullopt;
    fraction.resize(7, '0');
    long long hz =
        (whole.empty() ? 0 : std::stoll(whole)) * 1'000'000 + std::stoll(fraction.substr(0, 6));
    if (fraction[6] >= '5') ++hz;
    return hz;
}

std::string megahertz(long long hz) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%06lld", hz / 1'000'000, hz % 1'000'000);
    return buf;
}

// --- the common interchange layout ----------------------------------------------------------

enum Common {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kCommonColumns,
};

constexpr std::array<std::string_view, kCommonColumns> kCommonTitles = {
    "Location",  "Name",      "Frequency", "Duplex",       "Offset",     "Tone",
    "rToneFreq", "cToneFreq", "DtcsCode",  "DtcsPolarity", "RxDtcsCode", "CrossMode",
    "Mode",      "TStep",     "Skip",      "Power",        "Comment"};

// A tone as the common layout splits it: none, a CTCSS frequency or a DCS code.
struct ToneParts {
    enum class Kind { None, Ctcss, Dcs } kind = Kind::None;
    std::string ctcss;    // "88.5"
    std::string code;     // "023"
    char polarity = 'N';  // 'N' normal, 'R' reversed (the grid's "I")
};

ToneParts toneParts(const std::string& text) {
    ToneParts p;
    if (text.size() == 5 && text.front() == 'D') {
        p.kind = ToneParts::Kind::Dcs;
        p.code = text.substr(1, 3);
        p.polarity = text.back() == 'I' ? 'R' : 'N';
    } else if (!text.empty() && text != "OFF") {
        p.kind = ToneParts::Kind::Ctcss;
        p.ctcss = text;
    }
    return p;
}

// The tuning step that the frequency sits on; the radio keeps no step per channel.
std::string stepOf(long long hz) {
    if (hz % 5000 == 0) return "5.00";
    if (hz % 6250 == 0) return "6.25";
    return "2.50";
}

bool isUhf(long long hz) {
    return hz >= 300'000'000;
}

std::vector<std::string> commonRow(const RadioImage& image, int channel) {
    const RowCells cells = decodeChannel(image, channel);
    std::vector<std::string> row(kCommonColumns);
    const long long rx = hertz(cells[kColRxFreq]).value_or(0);
    row[kLocation] = std::to_string(channel);
    row[kName] = cells[kColName];
    row[kFrequency] = megahertz(rx);
    row[kOffset] = megahertz(0);
    if (cells[kColTxFreq].empty()) {
        row[kDuplex] = "off";
    } else if (const long long tx = hertz(cells[kColTxFreq]).value_or(0); tx != rx) {
        if (isUhf(tx) == isUhf(rx)) {
            row[kDuplex] = tx > rx ? "+" : "-";
            row[kOffset] = megahertz(tx > rx ? tx - rx : rx - tx);
        } else {
            row[kDuplex] = "split";
            row[kOffset] = megahertz(tx);
        }
    }

    // The usual fillers of the unused tone fields.
    row[kRToneFreq] = "88.5";
    row[kCToneFreq] = "88.5";
    row[kDtcsCode] = "023";
    row[kRxDtcsCode] = "023";
    row[kCrossMode] = "Tone->Tone";
    const ToneParts tx = toneParts(cells[kColTxFreq].empty() ? "" : cells[kColTxTone]);
    const ToneParts rxTone = toneParts(cells[kColRxTone]);
    using K = ToneParts::Kind;
    row[kDtcsPolarity] = {tx.kind == K::Dcs ? tx.polarity : 'N',
                          rxTone.kind == K::Dcs ? rxTone.polarity : 'N'};
    if (tx.kind == K::Ctcss) row[kRToneFreq] = tx.ctcss;
    if (rxTone.kind == K::Ctcss) row[kCToneFreq] = rxTone.ctcss;
    if (tx.kind == K::Dcs) row[kDtcsCode] = tx.code;
    if (rxTone.kind == K::Dcs) row[kRxDtcsCode] = rxTone.code;
    if (tx.kind == K::None && rxTone.kind == K::None) {
        row[kTone] = "";
    } else if (tx.kind == K::Ctcss && rxTone.kind == K::None) {
        row[kTone] = "Tone";
    } else if (tx.kind == K::Ctcss && rxTone.kind == K::Ctcss && tx.ctcss == rxTone.ctcss) {
        row[kTone] = "TSQL";
    } else if (tx.kind == K::Dcs && rxTone.kind == K::Dcs && tx.code == rxTone.code) {
        row[kTone] = "DTCS";
    } else {
        const auto part = [](K k) -> std::string {
            return k == K::Ctcss ? "Tone" : k == K::Dcs ? "DTCS" : "";
        };
        row[kTone] = "Cross";
        row[kCrossMode] = part(tx.kind) + "->" + part(rxTone.kind);
    }

    row[kMode] = cells[kColBandwidth] == "N" ? "NFM" : "FM";
    row[kTStep] = stepOf(rx);
    row[kSkip] = cells[kColScanAdd] == "OFF" ? "S" : "";
    row[kPower] = cells[kColPower] == "LOW" ? "Low" : "High";
    return row;
}

// --- import: a row of grid cells, each with where it came from ------------------------------

struct CellInput {
    std::string text;  // what goes into the grid cell
    int column = 0;    // 1-based column of the file; 0 for a column the file lacks
    std::string field;
    std::string original;  // the cell as the file has it
};

struct ChannelInput {
    int line = 0;
    int channel = 0;
    std::array<std::optional<CellInput>, kColumns> cells;
};

// Collects the refusals of one import.
class Refusals {
public:
    explicit Refusals(Language language) : language_(language) {}
    Language language() const { return language_; }
    std::string str(const Bilingual& text) const { return text.str(language_); }

    void add(int line, const CellInput& cell, std::string reason) {
        list.push_back({line, cell.column, cell.field, cell.original, std::move(reason)});
    }
    void add(int line, const CellInput& cell, const Bilingual& reason) {
        add(line, cell, str(reason));
    }

    std::vector<CsvRefusal> list;

private:
    Language language_;
};

// What the grid made of one row: the cells it refused.
struct RowOutcome {
    std::vector<CsvRefusal> refusals;
};

// Runs the cells of one row through the channel grid as the window would: each text typed
// into its cell or its item picked from the list, the cell then left. The first cell that
// raises a message of the grid, or has no place in it, refuses the row.
class RowApplier {
public:
    RowApplier(ChannelEditing& grid, RecordingPrompt& prompt, Language language)
        : grid_(grid), prompt_(prompt), refusals_(language) {}

    RowOutcome apply(const ChannelInput& in) {
        in_ = &in;
        refusals_.list.clear();
        applyCells();
        return {std::move(refusals_.list)};
    }

private:
    void applyCells() {
        const ChannelInput& in = *in_;
        const auto& rx = in.cells[kColRxFreq];
        if (!rx || trimmed(rx->text).empty()) {
            // No receive frequency: the row is an empty channel; anything else in it is
            // refused as the grid refuses a transmit frequency typed first.
            for (int c = kColBand; c < kColumns; ++c) {
                const auto& cell = in.cells[static_cast<std::size_t>(c)];
                if (cell && !trimmed(cell->text).empty()) {
                    refuse(*cell, std::string(trimmed(texts::kRxFirst.text.pick(language()))));
                    return;
                }
            }
            return;
        }
        if (const auto& band = in.cells[kColBand];
            band && !trimmed(band->text).empty() && !sameWord(band->text, kBandText)) {
            refuse(*band, str(t::kNotInList) + std::string(trimmed(kBandText)));
            return;
        }
        // The receive tone before the transmit frequency: picking it sets the transmit tone
        // too, which a channel without transmit frequency then clears again.
        if (!type(kColRxFreq) || !tone(kColRxTone)) return;
        if (!type(kColTxFreq) || !tone(kColTxTone)) return;
        for (int c = kColPower; c <= kColScrambler; ++c) {
            if (!pick(c)) return;
        }
        name();
    }

    Language language() const { return refusals_.language(); }
    std::string str(const Bilingual& text) const { return refusals_.str(text); }

    const std::optional<CellInput>& input(int c) const {
        return in_->cells[static_cast<std::size_t>(c)];
    }

    bool refuse(const CellInput& cell, std::string reason) {
        refusals_.add(in_->line, cell, std::move(reason));
        return false;
    }

    // Whether the grid took the cell without a message.
    bool taken(const CellInput& cell, std::size_t messagesBefore) {
        if (prompt_.messages.size() == messagesBefore) return true;
        return refuse(cell, std::string(trimmed(prompt_.messages.back().text)));
    }

    // A frequency or the name typed into the text box, then the cell left.
    bool type(int c) {
        const auto& cell = input(c);
        if (!cell) return true;
        const std::size_t before = prompt_.messages.size();
        grid_.openEditor(in_->channel, c);
        grid_.setTextBoxText(cell->text);
        grid_.leaveCell(in_->channel, c);
        return taken(*cell, before);
    }

    // The name typed into its cell, then the cell left. The cell shows the name in capitals,
    // but the record keeps only its digits and capital letters, each in its own position, and
    // a record that starts without one holds no name: a name that the row, decoded again,
    // would not show as typed is refused, naming the characters the radio cannot hold.
    bool name() {
        const auto& cell = input(kColName);
        if (!cell) return true;
        if (!type(kColName)) return false;
        const int r = in_->channel;
        const std::string typed = grid_.cell(r, kColName);
        grid_.decodeRow(r);
        const std::string& stored = grid_.cell(r, kColName);
        if (stored == typed) return true;
        const bool zh = language() == Language::Chinese;
        const auto quoted = [zh](const std::string& text) {
            return zh ? "“" + text + "”" : "\"" + text + "\"";
        };
        std::string characters;
        for (const std::string& c : unstorableNameCharacters(typed))
            characters += (characters.empty() ? "" : zh ? "、" : ", ") + quoted(c);
        return refuse(*cell, str(t::kNameCharacters) + characters + str(t::kNameStoredAs) +
                                 quoted(stored) + str(t::kNameStoredAsEnd));
    }

    // A list item picked by its text (compared trimmed, in any case), then the cell left.
    bool pickItem(int c, int index) {
        grid_.openEditor(in_->channel, c);
        grid_.pickListItem(index);
        grid_.leaveCell(in_->channel, c);
        return true;
    }

    bool pick(int c) {
        const auto& cell = input(c);
        if (!cell || trimmed(cell->text).empty()) return true;
        const auto items = settingItems(c);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (sameWord(items[i], cell->text)) return pickItem(c, static_cast<int>(i));
        }
        std::string list;
        for (std::string_view item : items)
            list += (list.empty() ? "" : ", ") + std::string(item);
        return refuse(*cell, str(t::kNotInList) + list);
    }

    // A tone: an item of the tone list is picked; a CTCSS frequency that the list lacks is
    // typed, as the grid takes any from 60.0 to 259.9 Hz.
    bool tone(int c) {
        const auto& cell = input(c);
        if (!cell || trimmed(cell->text).empty()) return true;
        const int r = in_->channel;
        if (c == kColTxTone && grid_.cell(r, kColTxFreq).empty())
            return refuse(*cell, str(t::kTxToneWithoutTx));
        const std::string text = asciiUpper(trimmed(cell->text));
        if (const auto index = toneListIndexOf(text)) return pickItem(c, *index);
        if (!isDecimal(text) || !ctcssValueToWord(leadingNumber(text)))
            return refuse(*cell, str(t::kUnknownTone));
        const std::size_t before = prompt_.messages.size();
        grid_.openEditor(r, c);
        grid_.listTextChanged(text);
        grid_.leaveCell(r, c);
        return taken(*cell, before);
    }

    ChannelEditing& grid_;
    RecordingPrompt& prompt_;
    Refusals refusals_;  // of the row being applied
    const ChannelInput* in_ = nullptr;
};

// The columns of a header row: for each title wanted, its 0-based column in the file.
using ColumnMap = std::map<int, int>;

// Matches the titles of the file's header against the wanted titles (trimmed, in any case);
// other columns are left out.
ColumnMap mapColumns(const files::CsvRecord& header,
                     const std::vector<std::vector<std::string>>& wanted) {
    ColumnMap columns;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        for (std::size_t w = 0; w < wanted.size(); ++w) {
            for (const std::string& title : wanted[w]) {
                if (!title.empty() && sameWord(header.fields[i], title) &&
                    !columns.contains(static_cast<int>(w)))
                    columns[static_cast<int>(w)] = static_cast<int>(i);
            }
        }
    }
    return columns;
}

std::optional<CellInput> cellOf(const files::CsvRecord& record, const files::CsvRecord& header,
                                const ColumnMap& columns, int wanted) {
    const auto it = columns.find(wanted);
    if (it == columns.end()) return std::nullopt;
    const auto i = static_cast<std::size_t>(it->second);
    const std::string text = i < record.fields.size() ? record.fields[i] : std::string();
    return CellInput{text, it->second + 1, std::string(trimmed(header.fields[i])), text};
}

// A cell computed from other cells: it reports as the cell it came from.
CellInput derived(const CellInput& from, std::string text) {
    CellInput c = from;
    c.text = std::move(text);
    return c;
}

// --- grid layout rows ----------------------------------------------------------------------

std::optional<ChannelInput> gridRow(const files::CsvRecord& record, const files::CsvRecord& header,
                                    const ColumnMap& columns, Refusals& refusals) {
    ChannelInput in;
    in.line = record.line;
    for (int c = 0; c < kColumns; ++c)
        in.cells[static_cast<std::size_t>(c)] = cellOf(record, header, columns, c);
    const CellInput& number = *in.cells[kColNumber];
    const auto channel = wholeNumber(number.text);
    if (!channel || *channel >= kRows) {
        refusals.add(record.line, number, t::kBadChannel);
        return std::nullopt;
    }
    in.channel = *channel;
    return in;
}

// --- common layout rows --------------------------------------------------------------------

class CommonRow {
public:
    CommonRow(const files::CsvRecord& record, const files::CsvRecord& header,
              const ColumnMap& columns, Refusals& refusals)
        : record_(record), header_(header), map_(columns), refusals_(refusals) {}

    std::optional<ChannelInput> convert() {
        in_.line = record_.line;
        const CellInput location = cell(kLocation);
        const auto channel = wholeNumber(location.text);
        if (!channel || *channel >= kRows) return refuse(location, t::kBadChannel);
        in_.channel = *channel;
        set(kColNumber, location);

        const CellInput frequency = cell(kFrequency);
        const auto rx = hertz(frequency.text);
        if (!rx) return refuse(frequency, t::kNotMHz);
        set(kColRxFreq, derived(frequency, megahertz(*rx)));

        const CellInput duplex = cell(kDuplex);
        const std::string d = lower(trimmed(duplex.text));
        bool transmits = true;
        if (d == "+" || d == "-" || d == "split") {
            const CellInput offset = cell(kOffset);
            const auto value = hertz(offset.text);
            if (!value) return refuse(offset, t::kNotMHz);
            const long long tx = d == "split" ? *value : d == "+" ? *rx + *value : *rx - *value;
            if (tx <= 0) return refuse(offset, t::kNotMHz);
            set(kColTxFreq, derived(offset, megahertz(tx)));
        } else if (d == "off") {
            set(kColTxFreq, derived(duplex, ""));
            transmits = false;
        } else if (!d.empty()) {
            return refuse(duplex, t::kUnknownDuplex);
        }

        if (!tones(transmits)) return std::nullopt;

        // The settings the layout has, each word with its grid item (an empty cell is the
        // new-channel default).
        struct Word {
            std::string_view word;
            std::string_view item;
        };
        const struct {
            int from;
            int column;
            std::array<Word, 3> words;
            const Bilingual& refusal;
        } settings[] = {
            {kMode, kColBandwidth, {{{"NFM", "N"}, {"FM", "W"}, {"", "W"}}}, t::kUnknownMode},
            {kSkip, kColScanAdd, {{{"S", "OFF"}, {"", "ON"}, {"", "ON"}}}, t::kUnknownSkip},
            {kPower,
             kColPower,
             {{{"Low", "LOW"}, {"High", "HIGH"}, {"", "HIGH"}}},
             t::kUnknownPower},
        };
        for (const auto& s : settings) {
            const CellInput from = cell(s.from);
            const auto it = std::find_if(s.words.begin(), s.words.end(), [&](const Word& w) {
                return sameWord(from.text, w.word);
            });
            if (it == s.words.end()) return refuse(from, s.refusal);
            set(s.column, derived(from, std::string(it->item)));
        }
        set(kColName, cell(kName));
        return in_;
    }

private:
    // A column the file lacks reads as an empty cell.
    CellInput cell(int wanted) const {
        if (auto c = cellOf(record_, header_, map_, wanted)) return *c;
        return CellInput{{}, 0, std::string(kCommonTitles[static_cast<std::size_t>(wanted)]), {}};
    }
    void set(int column, CellInput cell) {
        in_.cells[static_cast<std::size_t>(column)] = std::move(cell);
    }
    std::nullopt_t refuse(const CellInput& cell, const Bilingual& reason) {
        refusals_.add(record_.line, cell, reason);
        return std::nullopt;
    }

    // The DCS code of a column with the polarity letter of the grid ("023", 'R' -> "D023I").
    std::optional<CellInput> dcs(int column, char polarity) {
        const CellInput c = cell(column);
        std::string code(trimmed(c.text));
        if (code.empty() || code.size() > 3 ||
            code.find_first_not_of("01234567") != std::string::npos) {
            refusals_.add(record_.line, c, t::kBadDcsCode);
            return std::nullopt;
        }
        code.insert(0, 3 - code.size(), '0');
        return derived(c, "D" + code + (polarity == 'R' ? "I" : "N"));
    }

    // The transmit and receive tone cells from the Tone mode and its fields.
    bool tones(bool transmits) {
        const CellInput mode = cell(kTone);
        const std::string m = lower(trimmed(mode.text));
        const CellInput polarity = cell(kDtcsPolarity);
        const std::string pol = asciiUpper(trimmed(polarity.text));
        const auto polarityOk = [&] {
            return pol.size() == 2 && (pol[0] == 'N' || pol[0] == 'R') &&
                   (pol[1] == 'N' || pol[1] == 'R');
        };
        enum class Part { None, Tone, Dtcs };
        Part txPart = Part::None;
        Part rxPart = Part::None;
        bool sameTone = false;  // TSQL: the cToneFreq both ways
        if (m.empty()) {
        } else if (m == "tone") {
            txPart = Part::Tone;
        } else if (m == "tsql") {
            txPart = rxPart = Part::Tone;
            sameTone = true;
        } else if (m == "dtcs") {
            txPart = rxPart = Part::Dtcs;
        } else if (m == "cross") {
            const CellInput cross = cell(kCrossMode);
            const std::string x = lower(trimmed(cross.text));
            const std::size_t arrow = x.find("->");
            const auto part = [](std::string_view s) -> std::optional<Part> {
                if (s.empty()) return Part::None;
                if (s == "tone") return Part::Tone;
                if (s == "dtcs") return Part::Dtcs;
                return std::nullopt;
            };
            const auto tx = arrow == std::string::npos ? std::nullopt : part(x.substr(0, arrow));
            const auto rx = arrow == std::string::npos ? std::nullopt : part(x.substr(arrow + 2));
            if (!tx || !rx || (*tx == Part::None && *rx == Part::None)) {
                refusals_.add(record_.line, cross, t::kUnknownCrossMode);
                return false;
            }
            txPart = *tx;
            rxPart = *rx;
        } else {
            refusals_.add(record_.line, mode, t::kUnknownToneMode);
            return false;
        }
        if ((txPart == Part::Dtcs || rxPart == Part::Dtcs) && !polarityOk()) {
            refusals_.add(record_.line, polarity, t::kBadPolarity);
            return false;
        }

        std::optional<CellInput> rxTone = derived(mode, "OFF");
        if (rxPart == Part::Tone) rxTone = cell(kCToneFreq);
        if (rxPart == Part::Dtcs) {
            rxTone = dcs(m == "dtcs" ? kDtcsCode : kRxDtcsCode, pol[1]);
            if (!rxTone) return false;
        }
        std::optional<CellInput> txTone = derived(mode, "OFF");
        if (txPart == Part::Tone) txTone = cell(sameTone ? kCToneFreq : kRToneFreq);
        if (txPart == Part::Dtcs) {
            txTone = dcs(kDtcsCode, pol[0]);
            if (!txTone) return false;
        }
        set(kColRxTone, *rxTone);
        // A channel that cannot transmit keeps no transmit tone.
        if (transmits) set(kColTxTone, *txTone);
        return true;
    }

    const files::CsvRecord& record_;
    const files::CsvRecord& header_;
    const ColumnMap& map_;
    Refusals& refusals_;
    ChannelInput in_;
};

std::vector<std::vector<std::string>> wantedTitles(CsvFormat format) {
    std::vector<std::vector<std::string>> wanted;
    if (format == CsvFormat::Grid) {
        // The English titles, and the Chinese ones of a file saved from the Chinese grid.
        const auto en = gridTitles(texts::kGridFormat.en);
        const auto zh = gridTitles(texts::kGridFormat.zh);
        for (std::size_t c = 0; c < en.size(); ++c)
            wanted.push_back({en[c], c < zh.size() ? zh[c] : std::string()});
    } else {
        for (std::string_view title : kCommonTitles)
            wanted.push_back({std::string(title)});
    }
    return wanted;
}

}  // namespace

std::string CsvRefusal::text(Language language) const {
    const bool zh = language == Language::Chinese;
    std::string where = zh ? "第 " + std::to_string(line) + " 行" : "line " + std::to_string(line);
    if (column > 0) {
        where += zh ? "第 " + std::to_string(column) + " 列（" + field + "）"
                    : ", column " + std::to_string(column) + " (" + field + ")";
    } else if (!field.empty()) {
        where += zh ? "（" + field + "）" : " (" + field + ")";
    }
    if (column > 0) where += zh ? "“" + value + "”" : " \"" + value + "\"";
    return where + (zh ? "：" : ": ") + reason;
}

std::vector<std::string> csvHeader(CsvFormat format) {
    if (format == CsvFormat::Grid) return gridTitles(texts::kGridFormat.en);
    return {kCommonTitles.begin(), kCommonTitles.end()};
}

std::string exportChannelCsv(const RadioImage& image, CsvFormat format) {
    std::string text = files::formatCsvLine(csvHeader(format));
    for (int n = 0; n < kRows; ++n) {
        if (isEmptyChannel(image, n)) continue;
        if (format == CsvFormat::Common) {
            text += files::formatCsvLine(commonRow(image, n));
            continue;
        }
        const RowCells cells = decodeChannel(image, n);
        std::vector<std::string> row;
        for (const std::string& cell : cells)
            row.emplace_back(trimmed(cell));
        text += files::formatCsvLine(row);
    }
    return text;
}

CsvImportResult importChannelCsv(std::string_view text, CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language) {
    CsvImportResult result;
    Refusals refusals(language);
    const files::CsvReadResult csv = files::parseCsv(text);
    if (csv.error) {
        result.refusals.push_back({csv.error->line, 0, {}, {}, csv.error->message(language)});
        return result;
    }
    if (csv.records.empty()) {
        result.refusals.push_back({1, 0, {}, {}, refusals.str(t::kNoHeader)});
        return result;
    }
    const files::CsvRecord& header = csv.records.front();
    const ColumnMap columns = mapColumns(header, wantedTitles(format));
    const auto titles = format == CsvFormat::Grid
                            ? csvHeader(format)
                            : std::vector<std::string>(kCommonTitles.begin(), kCommonTitles.end());
    const std::vector<int> required = format == CsvFormat::Grid
                                          ? std::vector<int>{kColNumber, kColRxFreq}
                                          : std::vector<int>{kLocation, kFrequency};
    for (int w : required) {
        if (!columns.contains(w)) {
            result.refusals.push_back({header.line,
                                       0,
                                       titles[static_cast<std::size_t>(w)],
                                       {},
                                       refusals.str(t::kMissingColumn)});
        }
    }
    if (!result.refusals.empty()) return result;

    RecordingPrompt prompt;
    AppState scratch(prompt);
    scratch.image = image;
    scratch.bandLimits = limits;
    scratch.language = language;
    ChannelEditing grid(scratch);
    grid.refresh();
    grid.clearAll();
    RowApplier applier(grid, prompt, language);
    std::array<int, kRows> lineOf{};
    for (std::size_t i = 1; i < csv.records.size(); ++i) {
        const files::CsvRecord& record = csv.records[i];
        const std::optional<ChannelInput> in =
            format == CsvFormat::Grid ? gridRow(record, header, columns, refusals)
                                      : CommonRow(record, header, columns, refusals).convert();
        if (!in) continue;
        int& first = lineOf[static_cast<std::size_t>(in->channel)];
        if (first != 0) {
            refusals.add(record.line, *in->cells[kColNumber],
                         refusals.str(t::kDuplicateChannel) + std::to_string(first) +
                             refusals.str(t::kDuplicateChannelEnd));
            continue;
        }
        first = record.line;
        RowOutcome row = applier.apply(*in);
        if (row.refusals.empty() && !isEmptyChannel(scratch.image, in->channel)) ++result.channels;
        for (CsvRefusal& r : row.refusals)
            refusals.list.push_back(std::move(r));
    }
    result.refusals = std::move(refusals.list);
    if (result.refusals.empty()) {
        image = scratch.image;
    } else {
        result.channels = 0;
    }
    return result;
}

}  // namespace tarvo::channels
