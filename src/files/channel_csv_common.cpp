/*
 * Implements the Common layout in both directions: writing turns a channel's grid cells into
 * interchange columns, reading turns one record back into grid cell texts plus refusals.
 * Frequencies pass through whole hertz, so both directions round to six decimals of MHz. On
 * writing, tones are split into CTCSS or DCS parts and named as Tone, TSQL, DTCS or Cross; on
 * reading, RowReader recombines those columns into the grid's tone texts. RowReader keeps every
 * cell that translates and records a refusal for each that does not, so the caller gets the whole
 * row's faults at once.
 */
#include "files/channel_csv_common.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/text_number.h"
#include "files/channel_csv_texts.h"

namespace tarvo::files::common_csv {

using namespace channels;

namespace {

namespace t = csv_texts;

// A frequency in MHz as whole hertz (rounded), from a decimal text.
std::optional<long long> hertz(std::string_view text) {
    if (!isDecimal(text)) return std::nullopt;
    const std::string s(trimmed(text));
    const std::size_t point = s.find('.');
    const std::string whole = s.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    // At most six whole-MHz digits keep the sum well inside long long.
    if (whole.size() > 6) return std::nullopt;
    // Seven fraction digits give six for hertz and one for rounding, e.g. "446.00625" pads to
    // "0062500"; digits past the seventh are dropped.
    fraction.resize(7, '0');
    long long hz =
        (whole.empty() ? 0 : std::stoll(whole)) * 1'000'000 + std::stoll(fraction.substr(0, 6));
    // Rounds half up on the seventh digit only, e.g. "145.6000005" gives 145600001 Hz.
    if (fraction[6] >= '5') ++hz;
    return hz;
}

std::string megahertz(long long hz) {
    char buf[32];
    // Six zero-padded decimals, e.g. 145600000 gives "145.600000".
    std::snprintf(buf, sizeof buf, "%lld.%06lld", hz / 1'000'000, hz % 1'000'000);
    return buf;
}

// --- writing ---------------------------------------------------------------------------------

// A tone as the layout splits it: none, a CTCSS frequency or a DCS code.
struct ToneParts {
    enum class Kind { None, Ctcss, Dcs } kind = Kind::None;
    std::string ctcss;    // "88.5"
    std::string code;     // "023"
    char polarity = 'N';  // 'N' normal, 'R' reversed (the grid's "I")
};

ToneParts toneParts(const std::string& text) {
    ToneParts p;
    // Grid DCS texts are 'D', three code digits and a polarity letter: "D023I" gives code "023"
    // and polarity 'R', any other last letter counts as normal. Any other nonempty text except
    // "OFF" is taken as a CTCSS frequency as it stands.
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
    // Checked in this order, so 145.000 MHz gets 5.00, 145.00625 MHz (on 6250 but not 5000) gets
    // 6.25, and anything else 2.50.
    if (hz % 5000 == 0) return "5.00";
    if (hz % 6250 == 0) return "6.25";
    return "2.50";
}

bool isUhf(long long hz) {
    // Used to tell a same-band offset from a cross-band split.
    return hz >= 300'000'000;
}

// --- reading ---------------------------------------------------------------------------------

// Turns one row of the file into grid cells; the first cell that does not translate refuses
// the row.
class RowReader {
public:
    RowReader(const CsvRecord& record, const CsvColumns& columns, Language language, bool numbered)
        : record_(record), columns_(columns), language_(language), numbered_(numbered) {
        row_.line = record.line;
    }

    ChannelCsvRow read() {
        convert();
        return std::move(row_);
    }

private:
    // Every cell that does not translate is refused; the others still go to the grid
    // cells, so one reading names every fault of the row.
    void convert() {
        // Unnumbered rows are placed whatever the location holds, and its text is not checked or
        // copied.
        const CsvCell location = cell(kLocation);
        if (!numbered_) {
            row_.placed = true;
        } else if (const auto channel = channelNumber(location.text)) {
            row_.channel = *channel;
            row_.placed = true;
            set(kColNumber, location);
        } else {
            refuse(location, t::kBadChannel);
        }

        const CsvCell frequency = cell(kFrequency);
        const auto rx = hertz(frequency.text);
        // A bad receive frequency is refused but reading goes on, so later cells still get their
        // own refusals.
        if (rx) {
            set(kColRxFreq, derivedCell(frequency, megahertz(*rx)));
        } else {
            refuse(frequency, t::kNotMHz);
        }

        const CsvCell duplex = cell(kDuplex);
        const std::string d = asciiLower(trimmed(duplex.text));
        bool transmits = true;
        // '+' and '-' apply the offset to the receive frequency, e.g. 145.6 with '-' and 0.6 gives
        // 145.000000; "split" takes Offset as the transmit frequency itself.
        if (d == "+" || d == "-" || d == "split") {
            const CsvCell offset = cell(kOffset);
            const auto value = hertz(offset.text);
            if (!value) {
                refuse(offset, t::kNotMHz);
            } else if (d == "split") {
                set(kColTxFreq, derivedCell(offset, megahertz(*value)));
            } else if (rx) {
                // (Without the receive frequency, refused above, there is nothing to add to.)
                const long long tx = d == "+" ? *rx + *value : *rx - *value;
                // An offset at or above the receive frequency with '-' gives no positive transmit
                // frequency and is refused.
                if (tx <= 0) {
                    refuse(offset, t::kNotMHz);
                } else {
                    set(kColTxFreq, derivedCell(offset, megahertz(tx)));
                }
            }
        } else if (d == "off") {
            set(kColTxFreq, derivedCell(duplex, ""));
            // An empty transmit cell is what the writer turns back into "off"; an empty Duplex
            // leaves the transmit cell unset.
            transmits = false;
        } else if (!d.empty()) {
            refuse(duplex, t::kUnknownDuplex);
        }

        // Tones come after duplex because a receive-only channel gets no transmit tone; the result
        // is not used here.
        tones(transmits);

        // The settings the layout has, each word with its grid item (an empty cell is the
        // new-channel default).
        struct Word {
            std::string_view word;
            std::string_view item;
        };
        // For each setting: the file column, the grid column, file words with their grid items,
        // and the refusal when no word matches; words are tried in array order and the first match
        // wins.
        const struct {
            int from;
            int column;
            std::array<Word, 3> words;
            const Bilingual& refusal;
        } settings[] = {
            {kMode, kColBandwidth, {{{"NFM", "N"}, {"FM", "W"}, {"", "W"}}}, t::kUnknownMode},
            {kSkip, kColScanAdd, {{{"S", "OFF"}, {"", "ON"}, {"", "ON"}}}, t::kUnknownSkip},
        };
        for (const auto& s : settings) {
            const CsvCell from = cell(s.from);
            const auto it = std::find_if(s.words.begin(), s.words.end(), [&](const Word& w) {
                return sameWord(from.text, w.word);
            });
            if (it == s.words.end()) {
                refuse(from, s.refusal);
            } else {
                set(s.column, derivedCell(from, std::string(it->item)));
            }
        }
        const CsvCell power = cell(kPower);
        if (const auto level = powerItem(power.text)) {
            set(kColPower, derivedCell(power, std::string(*level)));
        } else {
            // powerItem refuses anything but High, Low, empty or a wattage ending in W.
            refuse(power, t::kUnknownPower);
        }
        set(kColName, cell(kName));
    }

    // A column the file lacks reads as an empty cell.
    CsvCell cell(int column) const {
        if (auto c = columns_.cell(record_, column)) return *c;
        // A missing column gives an empty cell at column 0, titled with the layout's own title so
        // a refusal can still name it.
        return CsvCell{{}, 0, std::string(kTitles[static_cast<std::size_t>(column)]), {}};
    }
    void set(int column, CsvCell cell) {
        row_.cells[static_cast<std::size_t>(column)] = std::move(cell);
    }
    void refuse(const CsvCell& cell, const Bilingual& reason) {
        row_.refusals.push_back(refusalOf(record_.line, cell, reason.str(language_)));
    }

    // The DCS code of a column with the polarity letter of the grid ("023", 'R' -> "D023I").
    std::optional<CsvCell> dcs(int column, char polarity) {
        const CsvCell c = cell(column);
        std::string code(trimmed(c.text));
        // One to three octal digits, zero-padded: "23" with 'R' gives "D023I"; an 8 or 9 is
        // refused.
        if (code.empty() || code.size() > 3 ||
            code.find_first_not_of("01234567") != std::string::npos) {
            refuse(c, t::kBadDcsCode);
            return std::nullopt;
        }
        code.insert(0, 3 - code.size(), '0');
        return derivedCell(c, "D" + code + (polarity == 'R' ? "I" : "N"));
    }

    // The transmit and receive tone cells from the Tone mode and its fields.
    bool tones(bool transmits) {
        const CsvCell mode = cell(kTone);
        const std::string m = asciiLower(trimmed(mode.text));
        const CsvCell polarity = cell(kDtcsPolarity);
        const std::string pol = asciiUpper(trimmed(polarity.text));
        // Two letters, N or R, the first for sending and the second for receiving, e.g. "NR" sends
        // normal and receives reversed.
        const auto polarityOk = [&] {
            return pol.size() == 2 && (pol[0] == 'N' || pol[0] == 'R') &&
                   (pol[1] == 'N' || pol[1] == 'R');
        };
        enum class Part { None, Tone, Dtcs };
        Part txPart = Part::None;
        Part rxPart = Part::None;
        bool sameTone = false;  // TSQL: the cToneFreq both ways
        // An empty Tone leaves both parts None, so both tone cells become OFF.
        if (m.empty()) {
        } else if (m == "tone") {
            txPart = Part::Tone;
        } else if (m == "tsql") {
            // TSQL sends and receives cToneFreq; plain Tone sends rToneFreq and receives without a
            // tone.
            txPart = rxPart = Part::Tone;
            sameTone = true;
        } else if (m == "dtcs") {
            txPart = rxPart = Part::Dtcs;
        } else if (m == "cross") {
            // Cross gives "tx->rx", each side empty, tone or dtcs, e.g. "Tone->DTCS"; no arrow, an
            // unknown side or both sides empty is refused.
            const CsvCell cross = cell(kCrossMode);
            const std::string x = asciiLower(trimmed(cross.text));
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
                refuse(cross, t::kUnknownCrossMode);
                // After a refused mode, cross mode or polarity neither tone cell is set.
                return false;
            }
            txPart = *tx;
            rxPart = *rx;
        } else {
            refuse(mode, t::kUnknownToneMode);
            return false;
        }
        // Checked before any pol[] index below, which relies on its two letters.
        if ((txPart == Part::Dtcs || rxPart == Part::Dtcs) && !polarityOk()) {
            refuse(polarity, t::kBadPolarity);
            return false;
        }

        // Both tones start as OFF, reported as the Tone column; a part other than None replaces
        // that.
        std::optional<CsvCell> txTone = derivedCell(mode, "OFF");
        if (txPart == Part::Tone) txTone = cell(sameTone ? kCToneFreq : kRToneFreq);
        // dcs refuses a bad code and returns none, leaving txTone empty.
        if (txPart == Part::Dtcs) txTone = dcs(kDtcsCode, pol[0]);
        std::optional<CsvCell> rxTone = derivedCell(mode, "OFF");
        if (rxPart == Part::Tone) rxTone = cell(kCToneFreq);
        if (rxPart == Part::Dtcs) {
            // DTCS takes one code both ways: a code refused for sending is not refused again.
            rxTone = m == "dtcs" && !txTone ? std::nullopt
                                            : dcs(m == "dtcs" ? kDtcsCode : kRxDtcsCode, pol[1]);
        }
        // A tone that failed is not set; its refusal is already recorded.
        if (rxTone) set(kColRxTone, *rxTone);
        // A channel that cannot transmit keeps no transmit tone.
        if (transmits && txTone) set(kColTxTone, *txTone);
        // True only when both tones translated.
        return rxTone && txTone;
    }

    const CsvRecord& record_;
    const CsvColumns& columns_;
    Language language_;
    bool numbered_;
    ChannelCsvRow row_;
};

}  // namespace

std::optional<std::string_view> powerItem(std::string_view text) {
    const std::string_view t = trimmed(text);
    // A wattage such as "4.5 W" is HIGH at or above kHighFromWatts and LOW below it; blanks may
    // sit before the W.
    if (t.empty() || sameWord(t, "High")) return "HIGH";
    if (sameWord(t, "Low")) return "LOW";
    if (t.back() != 'W' && t.back() != 'w') return std::nullopt;
    const std::string_view number = trimmed(t.substr(0, t.size() - 1));
    if (number.empty() || !isDecimal(number)) return std::nullopt;
    return leadingNumber(number) >= kHighFromWatts ? "HIGH" : "LOW";
}

std::vector<std::vector<std::string>> titles() {
    std::vector<std::vector<std::string>> titles;
    // One title per column: this layout accepts only its own titles on reading.
    for (std::string_view title : kTitles)
        titles.push_back({std::string(title)});
    return titles;
}

std::vector<std::string> row(const RowCells& cells) {
    std::vector<std::string> row(kCommonColumns);
    // An unreadable receive frequency is written as 0.000000.
    const long long rx = hertz(cells[kColRxFreq]).value_or(0);
    row[kLocation] = std::string(trimmed(cells[kColNumber]));
    row[kName] = cells[kColName];
    row[kFrequency] = megahertz(rx);
    // Zero offset stays for simplex and for a channel that does not transmit.
    row[kOffset] = megahertz(0);
    // A transmit frequency equal to the receive one leaves Duplex empty, as the vector starts with
    // empty strings.
    if (cells[kColTxFreq].empty()) {
        row[kDuplex] = "off";
    } else if (const long long tx = hertz(cells[kColTxFreq]).value_or(0); tx != rx) {
        // Within one band the difference becomes a +/- offset, e.g. receive 145.600 and transmit
        // 145.000 give '-' and 0.600000; across 300 MHz the transmit frequency is written with
        // split.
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
    // A channel with no transmit frequency is written with no transmit tone, whatever its grid
    // cell holds.
    const ToneParts tx = toneParts(cells[kColTxFreq].empty() ? "" : cells[kColTxTone]);
    const ToneParts rxTone = toneParts(cells[kColRxTone]);
    using K = ToneParts::Kind;
    // Transmit letter first, then receive, N for a side without DCS.
    row[kDtcsPolarity] = {tx.kind == K::Dcs ? tx.polarity : 'N',
                          rxTone.kind == K::Dcs ? rxTone.polarity : 'N'};
    if (tx.kind == K::Ctcss) row[kRToneFreq] = tx.ctcss;
    if (rxTone.kind == K::Ctcss) row[kCToneFreq] = rxTone.ctcss;
    if (tx.kind == K::Dcs) row[kDtcsCode] = tx.code;
    if (rxTone.kind == K::Dcs) row[kRxDtcsCode] = rxTone.code;
    // The first matching case names the mode; anything else, such as a receive tone alone or two
    // different CTCSS tones, becomes Cross.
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
        // Empty parts stay empty, e.g. a receive CTCSS tone alone gives "->Tone".
        row[kCrossMode] = part(tx.kind) + "->" + part(rxTone.kind);
    }

    // Any bandwidth other than "N" is written as FM, and any power other than "LOW" as the high
    // wattage.
    row[kMode] = cells[kColBandwidth] == "N" ? "NFM" : "FM";
    row[kTStep] = stepOf(rx);
    row[kSkip] = cells[kColScanAdd] == "OFF" ? "S" : "";
    row[kPower] = std::string(cells[kColPower] == "LOW" ? kLowWatts : kHighWatts);
    return row;
}

ChannelCsvRow read(const CsvRecord& record, const CsvColumns& columns, Language language,
                   bool numbered) {
    // A new RowReader per record, so no state carries over between rows.
    return RowReader(record, columns, language, numbered).read();
}

}  // namespace tarvo::files::common_csv
