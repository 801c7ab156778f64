/*
 * Keeps the 2-tone editor's state between the image and the window. load decodes the encode
 * frequencies, decode entries, duration and reset indices, and the tone frame. The tone boxes
 * track the code they were loaded for (toneCode_), which is kept apart from the selected code
 * (code_). Typed texts are committed to toneCode_ when a box is left, and selectCode commits every
 * box before switching, so edits reach the code they were typed for. selectCode does not reload
 * the boxes: they keep toneCode_'s tones until loadTones runs.
 */
#include "editors/signalling/two_tone_editing.h"

#include <algorithm>
#include <utility>

#include "editors/signalling/two_tone_texts.h"

namespace tarvo::signalling::twotone {

namespace {

// The selected entry of a list whose index is stored at (block, byte); an index beyond the
// last entry selects the last one, which is written back.
int loadListIndex(RadioImage& image, int block, int byte, int last) {
    // Example: with last 5, a stored 200 is rewritten to 5 and 5 is returned, while a stored 3 is
    // left as it is.
    if (image.get(block, byte) > last) image.set(block, byte, static_cast<std::uint8_t>(last));
    return image.get(block, byte);
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

TwoToneView TwoToneEditing::load() {
    RadioImage& image = state_.image;
    TwoToneView view;
    for (int n = 1; n <= kCodes; ++n) {
        for (std::size_t c = 0; c < 2; ++c) {
            view.encode[at(n - 1)][c] =
                encodeCellText(image.getWordLE(encodeBlock(n), kEncodeToneByte[c]));
        }
        for (int k = 0; k < kEntries; ++k) {
            const EntryCells cells = entryCells(image, n, k, state_.language);
            // Each entry's cells land at offset kEntryBytes * k of the code's row, so entry 2
            // starts at cell 2 * kEntryBytes.
            std::copy(cells.begin(), cells.end(), view.decode[at(n - 1)].begin() + kEntryBytes * k);
        }
    }
    for (int d = 0; d < kDurations; ++d)
        view.durations[at(d)] = loadListIndex(image, kDurationBlock, d, kDurationLastIndex);
    view.resetTime = loadListIndex(image, kResetBlock, 0, kResetLastIndex);
    view.toneFrame = loadTones();
    return view;
}

ToneView TwoToneEditing::loadTones() {
    ToneView view;
    view.caption = texts::toneFrameCaption(code_, atOpen_, state_.language);
    for (int s = 0; s < kToneSlots; ++s)
        view.tones[at(s)] = toneText(state_.image.getWordLE(tonesBlock(code_), toneHzByte(s)));
    // Resetting all three arrays drops any uncommitted text and binds the boxes to the current
    // code.
    toneCode_ = code_;
    toneOpened_ = view.tones;
    toneText_ = view.tones;
    return view;
}

void TwoToneEditing::toneTyped(int slot, std::string text) {
    if (slot >= 0 && slot < kToneSlots) toneText_[at(slot)] = std::move(text);
}

std::optional<ToneCommit> TwoToneEditing::toneLeft(int slot) {
    if (slot < 0 || slot >= kToneSlots || toneText_[at(slot)] == toneOpened_[at(slot)]) {
        return std::nullopt;
    }
    const ToneCommit result = commitTone(state_, toneCode_, slot, toneText_[at(slot)]);
    // The box now stands for what was stored; until it is reloaded it stores nothing more.
    toneOpened_[at(slot)] = toneText_[at(slot)];
    return result;
}

std::optional<DecodeList> TwoToneEditing::decodeClicked(int row, int column) {
    if (row < 1 || row > kCodes) return std::nullopt;
    selectCode(row);
    return openDecodeCell(state_, row, column);
}

void TwoToneEditing::decodeDoubleClicked(int row, int column) {
    if (row < 1 || row > kCodes || column != 0) return;
    clearDecodeEntries(state_, row);
    selectCode(row);
}

void TwoToneEditing::tabClicked(int tab) {
    if (tab == 1) selectCode(1);
}

void TwoToneEditing::selectCode(int code) {
    for (int s = 0; s < kToneSlots; ++s)
        toneLeft(s);
    code_ = code;
    atOpen_ = false;
}

}  // namespace tarvo::signalling::twotone
