#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/key_codes.h"
#include "editors/dtmf/dtmf_controls.h"

namespace tarvo::signalling::dtmf {

// What a list shows: the selected entry (-1 for none) and the text in its box.
struct ListShown {
    int index = -1;
    std::string text;
    friend bool operator==(const ListShown&, const ListShown&) = default;
};

// Everything the DTMF editor shows, in the order of the control tables. The controls of the
// two control IDs (Text_MID, Text_SID, Check_M, Check_S) are enabled when controlEnabled.
struct DtmfView {
    std::array<std::string, kCodeBoxes> codes;
    bool controlEnabled = false;
    std::array<bool, kBitBoxes> checks{};
    std::array<ListShown, kListBoxes> lists;
    friend bool operator==(const DtmfView&, const DtmfView&) = default;
};

// Brings the region into the form the editor shows it in: every code field compacted (bytes
// without a digit code dropped, the digits moved up), a time-list byte past its last entry
// replaced by the last index, byte 0 of block 687 exactly 0 or 1. Nothing else is written.
void normaliseDtmf(RadioImage& image);

// What the region shows; writes nothing. A code list shows the character of its byte even
// when it is not one of its entries (a digit), and an empty box for a byte without a code.
DtmfView showDtmf(const RadioImage& image);

// Loading the editor (on opening, on activation, after Default, after a read, on leaving a
// code box): normalises the region, then shows it.
DtmfView loadDtmf(AppState& state);

// A code box's text changed: stores its accepted characters and returns them, the text the
// box is to hold (a paste keeps only the DTMF digits, at most 16).
std::string onCodeChange(AppState& state, const CodeBox& box, std::string_view text);

// Check_Ctrl_En clicked: byte 0 of block 687 becomes 1 or 0.
void onControlEnable(AppState& state, bool on);

// A rights or lock-out box clicked: sets or clears its bit, keeping the other bits.
void onCheck(AppState& state, const BitBox& box, bool on);

// An entry chosen from a list: stores its index (time lists) or its digit code (code lists).
// An index outside the list stores nothing.
void onPick(AppState& state, const ListBox& list, int index);

// Whether a code box with `text` takes the typed character `key`: "0".."9", "a".."d",
// "A".."D", "*", "#" and Enter, and only while the text, blanks trimmed, holds at most 15
// characters. Every other key is discarded, Backspace too (Delete and overtyping a selection
// still remove characters).
bool codeKeyAccepted(std::string_view text, char32_t key);

}  // namespace tarvo::signalling::dtmf
