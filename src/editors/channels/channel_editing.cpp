#include "editors/channels/channel_editing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/freq_codec.h"
#include "core/key_codes.h"
#include "core/text_number.h"
#include "core/tone.h"
#include "editors/channels/channel_texts.h"

namespace tarvo::channels {

namespace {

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
        setCell(r, kColNumber, std::to_string(r));
}

const std::string& ChannelEditing::textBoxText() const {
    static const std::string none;
    return grid_.editor() == GridEdit::Editor::TextBox ? grid_.text() : none;
}

const std::string& ChannelEditing::listText() const {
    static const std::string none;
    return grid_.editor() == GridEdit::Editor::List ? grid_.text() : none;
}

void ChannelEditing::setRow(int r, const RowCells& cells) {
    for (int c = 0; c < kColumns; ++c)
        setCell(r, c, cells[static_cast<std::size_t>(c)]);
}

// --- grid ---------------------------------------------------------------------------------

void ChannelEditing::decodeRow(int r) {
    // What the user sees of an empty channel is also what the image holds: its record and
    // its name record are reset.
    if (isEmptyChannel(state_.image, r)) clearChannel(state_.image, r);
    setRow(r, decodeChannel(state_.image, r));
}

void ChannelEditing::refresh() {
    grid_.cancel();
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

void ChannelEditing::openEditor(int r, int c) {
    if (r < 0 || r >= kRows || c < 0 || c >= kColumns) return;
    grid_.setCurrent(r, c);
    grid_.cancel();
    const bool channel = !cell(r, kColBand).empty();
    if (c == kColBand) {
        grid_.openList(r, c, itemsOf(c), false, /*focus=*/false);
    } else if (isFrequencyColumn(c) || c == kColName) {
        grid_.openTextBox(r, c);
    } else if (channel && c >= kColRxTone && c <= kColScrambler &&
               (c != kColTxTone || !cell(r, kColRxFreq).empty())) {
        grid_.openList(r, c, itemsOf(c), isToneColumn(c), /*focus=*/true);
    }
}

void ChannelEditing::leaveCell(int r, int c) {
    grid_.setCurrent(r, c);
    // Only an open editor has anything to commit, and only to the cell it was opened on: a
    // cell left without one (keyboard moves, or after a refresh) keeps what it shows.
    if (auto edit = grid_.close()) commit(*edit);
}

void ChannelEditing::scroll() {
    grid_.hide();
}

void ChannelEditing::goToRow(int r) {
    if (r < 0 || r >= kRows) return;
    if (auto edit = grid_.close()) commit(*edit);
    grid_.moveCursor(r, grid_.currentColumn());
}

void ChannelEditing::setTextBoxText(std::string text) {
    grid_.setText(std::move(text));
}

// Enter confirms the open editor, changed or not, and opens the editor of (r, c).
void ChannelEditing::moveTo(int r, int c) {
    if (auto edit = grid_.confirm()) commit(*edit);
    openEditor(r, c);
    grid_.moveCursor(r, c);
}

void ChannelEditing::listGotFocus() {
    grid_.setPickedText(grid_.text());
}

void ChannelEditing::listTextChanged(std::string text) {
    if (isToneColumn(grid_.editColumn())) {
        grid_.setText(std::move(text));
    } else {
        // Only picked items count in these columns.
        grid_.setText(grid_.pickedText());
    }
}

int ChannelEditing::listKey(int key) {
    const int c = grid_.editColumn();
    if (key == kEnter) {
        if (grid_.isOpen() && c >= kColRxTone && c <= kColScrambler) moveTo(grid_.editRow(), c + 1);
        return 0;
    }
    if (!isToneColumn(c)) return key;
    if ((key >= '0' && key <= '9') || key == '.') return key;
    if (key == 'd' || key == 'n' || key == 'i') key -= 'a' - 'A';
    return key == 'D' || key == 'N' || key == 'I' ? key : 0;
}

void ChannelEditing::pickListItem(int index) {
    if (grid_.editor() != GridEdit::Editor::List) return;
    const std::vector<std::string>& items = grid_.listItems();
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    const int r = grid_.editRow();
    const int c = grid_.editColumn();
    grid_.setText(items[static_cast<std::size_t>(index)]);
    grid_.setPickedText(grid_.text());
    switch (c) {
        case kColBand:
            chooseBand(r, grid_.text());
            break;
        case kColRxTone:
        case kColTxTone:
            storeTone(r, c, index);
            break;
        default:
            encodeSetting(state_.image, r, c, index);
            break;
    }
}

void ChannelEditing::storeTone(int r, int c, int index) {
    if (c == kColRxTone) {
        encodeRxTone(state_.image, r, toneIndexToWord(index));
        decodeRow(r);
    } else {
        encodeTxTone(state_.image, r, toneIndexToWord(index));
    }
}

// --- commits ------------------------------------------------------------------------------

void ChannelEditing::commit(const GridEdit::Edit& edit) {
    const int r = edit.row;
    switch (edit.column) {
        case kColBand:
            chooseBand(r, edit.text);
            break;
        case kColRxFreq:
            commitRxFrequency(r, edit.text);
            break;
        case kColTxFreq:
            commitTxFrequency(r, edit.text);
            break;
        case kColRxTone:
        case kColTxTone:
            commitTone(r, edit.column, edit.text);
            break;
        case kColName:
            commitName(r, edit.text);
            break;
        default:
            // The image took the value when the item was picked.
            if (isSettingColumn(edit.column)) setCell(r, edit.column, edit.text);
            break;
    }
}

// A band different from the cell's (compared trimmed) empties the channel.
void ChannelEditing::chooseBand(int r, const std::string& text) {
    if (trimmed(text) != trimmed(cell(r, kColBand))) clearRow(r);
    setCell(r, kColBand, text);
}

void ChannelEditing::commitRxFrequency(int r, const std::string& t) {
    const double v = leadingNumber(t);
    RadioImage& image = state_.image;
    const int block = channelBlock(r);
    if (trimmed(t).empty()) {
        deleteChannel(r);
    } else if (!rangeOnLeave(v)) {
        state_.show(texts::kRxOutOfRange);
        const std::string limit = limitText();
        setCell(r, kColRxFreq, limit);
        if (isEmptyChannel(image, r)) {
            setNewChannel(r);
            Freq_Encode(image, limit, block, field::kTxFreq);
        }
        Freq_Encode(image, limit, block, field::kRxFreq);
    } else {
        if (cell(r, kColRxFreq).empty()) setNewChannel(r);
        setCell(r, kColRxFreq, t);
        // Entering a receive frequency always sets the transmit frequency to the same value.
        Freq_Encode(image, t, block, field::kTxFreq);
        if (cell(r, kColTxFreq).empty()) setCell(r, kColTxFreq, t);
        Freq_Encode(image, t, block, field::kRxFreq);
    }
    decodeRow(r);
}

void ChannelEditing::commitTxFrequency(int r, const std::string& t) {
    const double v = leadingNumber(t);
    RadioImage& image = state_.image;
    const int block = channelBlock(r);
    if (cell(r, kColRxFreq).empty() && !trimmed(t).empty()) {
        state_.show(texts::kRxFirst);
    } else if (trimmed(t).empty()) {
        setCell(r, kColTxFreq, {});
        setCell(r, kColTxTone, {});
        clearTxFrequency(image, r);
    } else if (!rangeOnLeave(v)) {
        state_.show(texts::kTxOutOfRange);
        const std::string limit = limitText();
        setCell(r, kColTxFreq, limit);
        setCell(r, kColTxTone, "OFF");
        Freq_Encode(image, limit, block, field::kTxFreq);
        image.setWordLE(block, field::kTxTone, 0xFFFF);
    } else {
        setCell(r, kColTxFreq, t);
        Freq_Encode(image, t, block, field::kTxFreq);
    }
    decodeRow(r);
}

void ChannelEditing::commitTone(int r, int c, const std::string& text) {
    const std::string t(trimmed(text));
    const double v = leadingNumber(t);
    // Any CTCSS frequency from 60.0 to 259.9 Hz is taken, listed or not.
    if (const auto word = ctcssValueToWord(v)) {
        const bool whole = v == std::floor(v) && t.find('.') == std::string::npos;
        setCell(r, c, whole ? t + ".0" : t);
        if (c == kColRxTone) {
            encodeRxTone(state_.image, r, *word);
        } else {
            encodeTxTone(state_.image, r, *word);
        }
        decodeRow(r);
    } else if (const auto index = toneListIndexOf(t)) {
        storeTone(r, c, *index);
        setCell(r, c, toneList()[static_cast<std::size_t>(*index)]);
    }
    // An unknown text changes nothing.
}

void ChannelEditing::commitName(int r, const std::string& text) {
    std::string t(trimmed(text));
    if (utf8Length(t) > field::kNameChars) {
        state_.show(texts::kNameTooLong);
        t = utf8Left(t, field::kNameChars);
    }
    if (cell(r, kColBand).empty()) {
        // No channel: the name is discarded.
        setCell(r, kColName, {});
        return;
    }
    const std::string name(trimmed(asciiUpper(t)));
    setCell(r, kColName, name);
    encodeName(state_.image, r, name);
}

// --- Enter in the text box ------------------------------------------------------------------

void ChannelEditing::textBoxEnter() {
    if (grid_.editor() != GridEdit::Editor::TextBox) return;
    const int r = grid_.editRow();
    const int c = grid_.editColumn();
    if (!isFrequencyColumn(c)) {
        // The name: committed as leaving the cell commits it; the cursor stays on the cell.
        if (auto edit = grid_.confirm()) commit(*edit);
        return;
    }
    grid_.hide();
    enterFrequency(r, c);
    grid_.setText(cell(r, c));
    if (cell(r, kColRxFreq).empty() && cell(r, kColTxFreq).empty()) {
        moveTo(std::min(r + 1, kRows - 1), kColBand);
    } else {
        moveTo(r, c + 1);
    }
}

void ChannelEditing::enterFrequency(int r, int c) {
    const bool rx = c == kColRxFreq;
    const std::string t(trimmed(grid_.text()));
    const double v = leadingNumber(t);
    const bool wasEmpty = cell(r, kColRxFreq).empty();
    if (!rx && wasEmpty && !t.empty()) {
        state_.show(texts::kRxFirst);
        grid_.setText({});
        return;
    }
    if (t.empty()) {
        if (rx) {
            deleteChannel(r);
        } else {
            setCell(r, kColTxFreq, {});
            setCell(r, kColTxTone, {});
        }
        return;
    }
    std::string text;
    if (rangeOnEnter(v)) {
        text = paddedFrequency(t, v);
    } else {
        state_.show(rx ? texts::kRxOutOfRange : texts::kTxOutOfRange);
        text = limitText();
        if (!rx) setCell(r, kColTxTone, "OFF");
    }
    if (rx && wasEmpty) {
        setNewChannel(r);
        // Shown empty until the row is decoded.
        setCell(r, kColTxTone, {});
    }
    setCell(r, c, text);
    grid_.setText(text);
}

}  // namespace tarvo::channels
