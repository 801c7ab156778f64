#include "editors/channels/channel_editing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/freq_codec.h"
#include "core/text_number.h"
#include "core/tone.h"

namespace tarvo::channels {

namespace {

constexpr int kEnter = 13;

// The grid cells 4..15 of a new channel, as its default record decodes.
constexpr std::string_view kNewChannelCells[] = {"OFF", "OFF", "HIGH", "W",  "OFF", "OFF",
                                                 "ON",  "1",   "OFF",  "QT", "OFF", ""};

// The items of each column's list: the band, the tone list, the settings; none elsewhere.
std::array<std::vector<std::string>, kColumns> buildListItems() {
    std::array<std::vector<std::string>, kColumns> items;
    items[kColBand] = {"VHF/UHF"};
    for (int c : {kColRxTone, kColTxTone}) {
        items[static_cast<std::size_t>(c)].assign(toneList().begin(), toneList().end());
    }
    for (int c = kColPower; c <= kColScrambler; ++c) {
        for (std::string_view item : settingItems(c)) {
            items[static_cast<std::size_t>(c)].emplace_back(item);
        }
    }
    return items;
}

const std::vector<std::string>& itemsOf(int column) {
    static const std::array<std::vector<std::string>, kColumns> items = buildListItems();
    static const std::vector<std::string> none;
    return column >= 0 && column < kColumns ? items[static_cast<std::size_t>(column)] : none;
}

bool isFrequencyColumn(int c) {
    return c == kColRxFreq || c == kColTxFreq;
}

// A frequency confirmed with Enter: its first 9 characters, padded with "0" to 9 characters
// (8 below 100 MHz). A text without a decimal point gets one first, so that "145" reads
// 145.00000 and not 145000000.
std::string paddedFrequency(std::string_view text, double v) {
    std::string s = utf8Left(text, 9);
    if (s.find('.') == std::string::npos && s.size() < 9) s += '.';
    const std::size_t width = v >= 100 ? 9 : 8;
    if (s.size() < width) s.append(width - s.size(), '0');
    return s;
}

}  // namespace

ChannelEditing::ChannelEditing(AppState& state) : state_(state) {
    for (int r = 0; r < kRows; ++r)
        cells_[static_cast<std::size_t>(r)][kColNumber] = std::to_string(r);
    changed_.set();
}

const std::vector<std::string>& ChannelEditing::listItems() const {
    return itemsOf(listColumn_);
}

ChannelEditing::Focus ChannelEditing::takeFocusRequest() {
    return std::exchange(focus_, Focus::None);
}

std::vector<int> ChannelEditing::takeChangedRows() {
    std::vector<int> rows;
    if (changed_.none()) return rows;
    for (int r = 0; r < kRows; ++r) {
        if (changed_.test(static_cast<std::size_t>(r))) rows.push_back(r);
    }
    changed_.reset();
    return rows;
}

void ChannelEditing::setCell(int r, int c, std::string text) {
    std::string& cell = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    if (cell == text) return;
    cell = std::move(text);
    changed_.set(static_cast<std::size_t>(r));
}

void ChannelEditing::setRow(int r, RowCells cells) {
    RowCells& row = cells_[static_cast<std::size_t>(r)];
    if (row == cells) return;
    row = std::move(cells);
    changed_.set(static_cast<std::size_t>(r));
}

// --- grid ---------------------------------------------------------------------------------

void ChannelEditing::decodeRow(int r) {
    // What the user sees of an empty channel is also what the image holds: its record and
    // its name record are reset.
    if (isEmptyChannel(state_.image, r)) clearChannel(state_.image, r);
    setRow(r, decodeChannel(state_.image, r));
}

void ChannelEditing::refresh() {
    hideEditors();
    editing_ = false;
    textBoxText_.clear();
    listText_.clear();
    for (int r = 0; r < kRows; ++r)
        decodeRow(r);
}

void ChannelEditing::clearAll() {
    for (int r = 0; r < kRows; ++r)
        deleteChannel(r);
}

void ChannelEditing::showRadioNames(const RadioNames& names) {
    for (int r = 0; r < kRows; ++r) {
        if (const auto& name = names[static_cast<std::size_t>(r)]) setCell(r, kColName, *name);
    }
}

// Cells 1 and 4..15 emptied, record and name record 0xFF (the frequency cells are the
// caller's).
void ChannelEditing::clearRow(int r) {
    setCell(r, kColBand, {});
    for (int c = kColRxTone; c < kColumns; ++c)
        setCell(r, c, {});
    clearChannel(state_.image, r);
}

void ChannelEditing::deleteChannel(int r) {
    setCell(r, kColRxFreq, {});
    setCell(r, kColTxFreq, {});
    clearRow(r);
}

void ChannelEditing::setNewChannel(int r) {
    for (int c = kColRxTone; c < kColumns; ++c) {
        setCell(r, c, std::string(kNewChannelCells[c - kColRxTone]));
    }
    setNewChannelDefaults(state_.image, r);
}

// --- frequency rules ----------------------------------------------------------------------

// Leaving a cell accepts the whole MHz above the VHF upper limit; the UHF upper limit is exact.
bool ChannelEditing::rangeOnLeave(double v) const {
    const BandLimits& l = state_.bandLimits;
    return (v >= l.vhfLower && v < l.vhfUpper + 1) || (v >= l.uhfLower && v <= l.uhfUpper);
}

bool ChannelEditing::rangeOnEnter(double v) const {
    const BandLimits& l = state_.bandLimits;
    return (v >= l.vhfLower && v <= l.vhfUpper) || (v >= l.uhfLower && v <= l.uhfUpper);
}

// The VHF lower limit as a frequency text: "136.00000", "66.00000".
std::string ChannelEditing::limitText() const {
    const double lower = state_.bandLimits.vhfLower;
    std::string s = std::to_string(static_cast<long long>(std::floor(lower))) + ".0";
    const std::size_t width = lower >= 100 ? 9 : 8;
    if (s.size() < width) s.append(width - s.size(), '0');
    return s;
}

// --- editors ------------------------------------------------------------------------------

void ChannelEditing::hideEditors() {
    textBoxVisible_ = false;
    listVisible_ = false;
}

void ChannelEditing::openEditor(int r, int c) {
    if (r < 0 || r >= kRows || c < 0 || c >= kColumns) return;
    row_ = r;
    col_ = c;
    saved_ = cell(r, c);
    hideEditors();
    editing_ = false;
    const bool channel = !cell(r, kColBand).empty();
    if (c == kColBand) {
        listColumn_ = c;
        listText_ = saved_;
        listVisible_ = true;
        editing_ = true;
    } else if (isFrequencyColumn(c) || c == kColName) {
        textBoxText_ = saved_;
        textBoxVisible_ = true;
        editing_ = true;
        focus_ = Focus::TextBox;
    } else if (channel && c >= kColRxTone && c <= kColScrambler &&
               (c != kColTxTone || !cell(r, kColRxFreq).empty())) {
        listColumn_ = c;
        listText_ = saved_;
        listVisible_ = true;
        editing_ = true;
        focus_ = Focus::List;
    }
}

void ChannelEditing::leaveCell(int r, int c) {
    const bool open = editing_ && r == row_ && c == col_;
    row_ = r;
    col_ = c;
    hideEditors();
    // Only an editor that was opened on this cell has anything to commit: a cell left without
    // one (keyboard moves, or after a refresh) keeps what it shows.
    if (open) commit();
}

void ChannelEditing::scroll() {
    textBoxVisible_ = false;
}

void ChannelEditing::setTextBoxText(std::string text) {
    textBoxText_ = std::move(text);
}

void ChannelEditing::moveTo(int r, int c) {
    leaveCell(row_, col_);
    openEditor(r, c);
    cursorMoved_ = true;
}

void ChannelEditing::listGotFocus() {
    saved_ = listText_;
}

void ChannelEditing::listTextChanged(std::string text) {
    if (isToneColumn(col_)) {
        listText_ = std::move(text);
    } else {
        // Only picked items count in these columns.
        listText_ = saved_;
    }
}

int ChannelEditing::listKey(int key) {
    if (key == kEnter) {
        if (col_ >= kColRxTone && col_ <= kColScrambler) moveTo(row_, col_ + 1);
        return 0;
    }
    if (!isToneColumn(col_)) return key;
    if ((key >= '0' && key <= '9') || key == '.') return key;
    if (key == 'd' || key == 'n' || key == 'i') key -= 'a' - 'A';
    return key == 'D' || key == 'N' || key == 'I' ? key : 0;
}

void ChannelEditing::pickListItem(int index) {
    const std::vector<std::string>& items = itemsOf(col_);
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    listText_ = items[static_cast<std::size_t>(index)];
    saved_ = listText_;
    switch (col_) {
        case kColBand:
            chooseBand(listText_);
            break;
        case kColRxTone:
            encodeRxTone(state_.image, row_, toneIndexToWord(index));
            decodeRow(row_);
            break;
        case kColTxTone:
            encodeTxTone(state_.image, row_, toneIndexToWord(index));
            break;
        default:
            encodeSetting(state_.image, row_, col_, index);
            break;
    }
}

// --- commits ------------------------------------------------------------------------------

void ChannelEditing::commit() {
    switch (col_) {
        case kColBand:
            chooseBand(listText_);
            break;
        case kColRxFreq:
            commitRxFrequency();
            break;
        case kColTxFreq:
            commitTxFrequency();
            break;
        case kColRxTone:
        case kColTxTone:
            commitTone();
            break;
        case kColName:
            commitName();
            break;
        default:
            // The image took the value when the item was picked.
            if (isSettingColumn(col_)) setCell(row_, col_, listText_);
            break;
    }
    hideEditors();
    editing_ = false;
    textBoxText_.clear();
    listText_.clear();
}

// A band different from the cell's (compared trimmed) empties the channel.
void ChannelEditing::chooseBand(const std::string& text) {
    if (trimmed(text) != trimmed(cell(row_, kColBand))) clearRow(row_);
    setCell(row_, kColBand, text);
}

void ChannelEditing::commitRxFrequency() {
    const std::string t = textBoxText_;
    const double v = leadingNumber(t);
    RadioImage& image = state_.image;
    if (trimmed(t).empty()) {
        deleteChannel(row_);
    } else if (!rangeOnLeave(v)) {
        state_.show(texts::kRxOutOfRange);
        const std::string limit = limitText();
        setCell(row_, kColRxFreq, limit);
        textBoxText_ = limit;
        if (isEmptyChannel(image, row_)) {
            setNewChannel(row_);
            Freq_Encode(image, limit, block(), field::kTxFreq);
        }
        Freq_Encode(image, limit, block(), field::kRxFreq);
    } else {
        if (cell(row_, kColRxFreq).empty()) setNewChannel(row_);
        setCell(row_, kColRxFreq, t);
        // Entering a receive frequency always sets the transmit frequency to the same value.
        Freq_Encode(image, t, block(), field::kTxFreq);
        if (cell(row_, kColTxFreq).empty()) setCell(row_, kColTxFreq, t);
        Freq_Encode(image, t, block(), field::kRxFreq);
    }
    decodeRow(row_);
}

void ChannelEditing::commitTxFrequency() {
    const std::string t = textBoxText_;
    const double v = leadingNumber(t);
    RadioImage& image = state_.image;
    if (cell(row_, kColRxFreq).empty() && !trimmed(t).empty()) {
        state_.show(texts::kRxFirst);
        textBoxText_.clear();
    } else if (trimmed(t).empty()) {
        setCell(row_, kColTxFreq, {});
        setCell(row_, kColTxTone, {});
        clearTxFrequency(image, row_);
    } else if (!rangeOnLeave(v)) {
        state_.show(texts::kTxOutOfRange);
        const std::string limit = limitText();
        setCell(row_, kColTxFreq, limit);
        setCell(row_, kColTxTone, "OFF");
        Freq_Encode(image, limit, block(), field::kTxFreq);
        image.setWordLE(block(), field::kTxTone, 0xFFFF);
    } else {
        setCell(row_, kColTxFreq, t);
        Freq_Encode(image, t, block(), field::kTxFreq);
    }
    decodeRow(row_);
}

void ChannelEditing::commitTone() {
    const std::string t(trimmed(listText_));
    const double v = leadingNumber(t);
    // Any CTCSS frequency from 60.0 to 259.9 Hz is taken, listed or not.
    if (const auto word = ctcssValueToWord(v)) {
        const bool whole = v == std::floor(v) && t.find('.') == std::string::npos;
        setCell(row_, col_, whole ? t + ".0" : t);
        if (col_ == kColRxTone) {
            encodeRxTone(state_.image, row_, *word);
        } else {
            encodeTxTone(state_.image, row_, *word);
        }
        decodeRow(row_);
    } else if (const auto index = toneListIndexOf(t)) {
        pickListItem(*index);
        setCell(row_, col_, listText_);
    }
    // An unknown text changes nothing.
}

void ChannelEditing::commitName() {
    std::string t(trimmed(textBoxText_));
    if (utf8Length(t) > field::kNameChars) {
        state_.show(texts::kNameTooLong);
        t = utf8Left(t, field::kNameChars);
    }
    if (cell(row_, kColBand).empty()) {
        // No channel: the name is discarded.
        setCell(row_, kColName, {});
        return;
    }
    const std::string name(trimmed(asciiUpper(t)));
    setCell(row_, kColName, name);
    encodeName(state_.image, row_, name);
}

// --- Enter in the text box ------------------------------------------------------------------

void ChannelEditing::textBoxEnter() {
    textBoxVisible_ = false;
    if (!isFrequencyColumn(col_) || !editing_) return;
    enterFrequency();
    textBoxText_ = cell(row_, col_);
    if (cell(row_, kColRxFreq).empty() && cell(row_, kColTxFreq).empty()) {
        moveTo(std::min(row_ + 1, kRows - 1), kColBand);
    } else {
        moveTo(row_, col_ + 1);
    }
}

void ChannelEditing::enterFrequency() {
    const bool rx = col_ == kColRxFreq;
    const std::string t(trimmed(textBoxText_));
    const double v = leadingNumber(t);
    const bool wasEmpty = cell(row_, kColRxFreq).empty();
    if (!rx && wasEmpty && !t.empty()) {
        state_.show(texts::kRxFirst);
        textBoxText_.clear();
        return;
    }
    if (t.empty()) {
        if (rx) {
            deleteChannel(row_);
        } else {
            setCell(row_, kColTxFreq, {});
            setCell(row_, kColTxTone, {});
        }
        return;
    }
    std::string text;
    if (rangeOnEnter(v)) {
        text = paddedFrequency(t, v);
    } else {
        state_.show(rx ? texts::kRxOutOfRange : texts::kTxOutOfRange);
        text = limitText();
        if (!rx) setCell(row_, kColTxTone, "OFF");
    }
    if (rx && wasEmpty) {
        setNewChannel(row_);
        // Shown empty until the row is decoded.
        setCell(row_, kColTxTone, {});
    }
    setCell(row_, col_, text);
    textBoxText_ = text;
}

}  // namespace tarvo::channels
