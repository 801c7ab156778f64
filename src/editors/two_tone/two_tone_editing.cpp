/*
 * Drives the 2-tone window without widgets. Two GridEdit grids mirror the encode and decode
 * blocks, with table row r standing for code r + 1, and every accepted edit is written to the
 * image at once through the rule functions. loadTones binds the tone boxes to toneCode_, and
 * commitTones stores their changed texts to that code. selectCode commits before switching code_,
 * so each path that reloads the tone frame commits first and then calls loadTones, which discards
 * whatever was left uncommitted.
 */
#include "editors/two_tone/two_tone_editing.h"

#include <utility>

#include "editors/two_tone/two_tone_texts.h"

namespace tarvo::signalling::twotone {

namespace {

// Selecting the entry a list shows stores it: an index beyond the last entry is written back
// as the last one.
int selectListIndex(RadioImage& image, int block, int byte, int shown) {
    // Writes only when the stored byte differs from the shown index, so a byte already in range
    // leaves the image untouched.
    if (image.get(block, byte) != shown) image.set(block, byte, static_cast<std::uint8_t>(shown));
    return shown;
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

bool isRow(int row) {
    return row >= 0 && row < kCodes;
}

}  // namespace

TwoToneEditing::TwoToneEditing(AppState& state) : state_(state) {
    for (int r = 0; r < kCodes; ++r) {
        // Column 0 of both grids holds the code number, 1..kCodes; load never rewrites it.
        encode_.setCell(r, 0, std::to_string(r + 1));
        decode_.setCell(r, 0, std::to_string(r + 1));
    }
}

FormView TwoToneEditing::load() {
    // Open editors are cancelled first, so a pending edit from before is dropped rather than
    // committed over the reloaded cells.
    encode_.cancel();
    decode_.cancel();
    RadioImage& image = state_.image;
    for (int r = 0; r < kCodes; ++r) {
        for (int c = 1; c < kEncodeColumns; ++c) {
            const std::uint16_t hz =
                image.getWordLE(encodeBlock(r + 1), kEncodeToneByte[at(c - 1)]);
            encode_.setCell(r, c, encodeCellText(hz));
        }
        for (int k = 0; k < kEntries; ++k)
            showEntry(r, k);
    }
    FormView view;
    for (int d = 0; d < kDurations; ++d)
        view.durations[at(d)] = selectListIndex(image, kDurationBlock, d, durationIndex(image, d));
    view.resetTime = selectListIndex(image, kResetBlock, 0, resetTimeIndex(image));
    view.toneFrame = loadTones();
    return view;
}

ToneView TwoToneEditing::loadTones() {
    ToneView view;
    view.caption =
        (atOpen_ ? texts::kToneFrameAtOpen : texts::kToneFrame).str(state_.language, code_);
    for (int s = 0; s < kToneSlots; ++s)
        view.tones[at(s)] = toneText(state_.image.getWordLE(tonesBlock(code_), toneHzByte(s)));
    toneCode_ = code_;
    toneOpened_ = view.tones;
    toneText_ = view.tones;
    return view;
}

void TwoToneEditing::showEntry(int row, int entry) {
    const EntryCells cells = entryCells(state_.image, row + 1, entry, state_.language);
    for (int b = 0; b < kEntryBytes; ++b)
        decode_.setCell(row, 1 + kEntryBytes * entry + b, cells[at(b)]);
}

// --- the encode grid ----------------------------------------------------------------------------

void TwoToneEditing::encodeClick(int row, int column) {
    if (!isRow(row) || column < 0 || column >= kEncodeColumns) return;
    encode_.setCurrent(row, column);
    // A box already open elsewhere is cancelled, not committed; changes reach the image only
    // through encodeLeaveCell.
    encode_.cancel();
    if (isEncodeCell(row + 1, column)) encode_.openTextBox(row, column);
}

bool TwoToneEditing::encodeLeaveCell() {
    const std::optional<GridEdit::Edit> edit = encode_.close();
    if (!edit) return false;
    encode_.setCell(edit->row, edit->column,
                    commitEncodeCell(state_, edit->row + 1, edit->column, edit->text));
    return true;
}

// --- the decode grid ----------------------------------------------------------------------------

ToneView TwoToneEditing::decodeClick(int row, int column) {
    if (!isRow(row) || column < 0 || column >= kDecodeColumns) {
        // A click outside the rows or columns still commits the tone boxes before the frame is
        // reloaded, since loadTones discards uncommitted text.
        commitTones();
        return loadTones();
    }
    decode_.setCurrent(row, column);
    decode_.cancel();
    selectCode(row + 1);
    if (const std::optional<int> selected = openDecodeCell(state_, row + 1, column)) {
        const std::vector<std::string>& items = decodeListItems(column, state_.language);
        decode_.openList(row, column, items, false, /*focus=*/true);
        decode_.setText(items[at(*selected)]);
        decode_.setPickedText(decode_.text());
        showEntry(row, (column - 1) / kEntryBytes);
    }
    return loadTones();
}

void TwoToneEditing::decodePick(int index) {
    if (decode_.editor() != GridEdit::Editor::List) return;
    const int row = decode_.editRow();
    const int column = decode_.editColumn();
    const std::vector<std::string>& items = decode_.listItems();
    // The index is checked against the list that is open, so an index beyond that list writes
    // nothing.
    if (index < 0 || at(index) >= items.size()) return;
    pickDecodeItem(state_, row + 1, column, index);
    decode_.setText(items[at(index)]);
    decode_.setPickedText(decode_.text());
    showEntry(row, (column - 1) / kEntryBytes);
}

void TwoToneEditing::decodeLeaveCell() {
    // Every pick was stored when it was made; the cells already show the entry.
    decode_.close();
}

ToneView TwoToneEditing::decodeDoubleClick(int row, int column) {
    if (isRow(row) && column == 0) {
        clearDecodeEntries(state_, row + 1);
        for (int k = 0; k < kEntries; ++k)
            showEntry(row, k);
        selectCode(row + 1);
    }
    // After selectCode has committed, each box's opened text equals its current text, so this
    // second commit stores nothing. It matters only when the double click missed a code cell.
    commitTones();
    return loadTones();
}

// --- the tone boxes and the tabs ----------------------------------------------------------------

void TwoToneEditing::toneTyped(int slot, std::string text) {
    if (slot >= 0 && slot < kToneSlots) toneText_[at(slot)] = std::move(text);
}

std::optional<ToneCommit> TwoToneEditing::toneLeft(int slot) {
    if (slot < 0 || slot >= kToneSlots || toneText_[at(slot)] == toneOpened_[at(slot)]) {
        return std::nullopt;
    }
    const ToneCommit result = commitTone(state_, toneCode_, slot, toneText_[at(slot)]);
    // The box now stands for what was stored; until it is loaded again it stores nothing more.
    toneOpened_[at(slot)] = toneText_[at(slot)];
    return result;
}

ToneView TwoToneEditing::tabClicked(int tab) {
    encode_.hide();
    commitTones();
    // Both tabs commit the tone boxes; only the decode tab moves to code 1.
    if (tab == 1) selectCode(1);
    return loadTones();
}

void TwoToneEditing::commitTones() {
    for (int s = 0; s < kToneSlots; ++s)
        toneLeft(s);
}

void TwoToneEditing::selectCode(int code) {
    commitTones();
    code_ = code;
    atOpen_ = false;
}

}  // namespace tarvo::signalling::twotone
