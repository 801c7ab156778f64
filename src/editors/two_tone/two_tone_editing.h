#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "editors/kit/grid_edit.h"
#include "editors/two_tone/two_tone_region.h"
#include "editors/two_tone/two_tone_rules.h"

namespace tarvo::signalling::twotone {

// The grids' columns: the code, then the two frequencies (encode) or the four decode entries
// of pair, response and alert (decode). Table row r shows code r + 1.
inline constexpr int kEncodeColumns = 3;
inline constexpr int kDecodeColumns = 1 + kEntryCodeBytes;

// The tone frame: its caption and the texts of Text_A .. Text_D.
struct ToneView {
    std::string caption;
    std::array<std::string, kToneSlots> tones;
    friend bool operator==(const ToneView&, const ToneView&) = default;
};

// What the window shows besides the two grids.
struct FormView {
    // The selected entries of Combo_enc_ys1/2/3 and of Combo_Dec_Res_Time.
    std::array<int, kDurations> durations{};
    int resetTime = 0;
    ToneView toneFrame;
    friend bool operator==(const FormView&, const FormView&) = default;
};

// The 2-tone editor as the user edits it, without widgets: the encode and decode grids, the
// current decode code (whose tones the tone boxes show) and the tone boxes' texts. Every
// accepted value is written into the image at once.
//
// A tone box belongs to the code whose tones it shows: its text is committed to that code when
// it loses the focus, and before the current code changes; a box left with the text it opened
// with stores nothing.
class TwoToneEditing {
public:
    explicit TwoToneEditing(AppState& state);

    GridEdit& encodeGrid() { return encode_; }
    GridEdit& decodeGrid() { return decode_; }
    const GridEdit& encodeGrid() const { return encode_; }
    const GridEdit& decodeGrid() const { return decode_; }
    int currentCode() const { return code_; }

    // Decodes the whole region: the grids (open editors dropped) and the rest. A list index
    // beyond its last entry shows the last entry and is stored back as such, as selecting it
    // in the list does; nothing else is written.
    FormView load();
    // Decodes the tone frame of the current code; the boxes open with these texts (what they
    // held and did not commit is dropped).
    ToneView loadTones();

    // --- the encode grid
    // A click on a cell: the encode box opens on a frequency cell.
    void encodeClick(int row, int column);
    // The cursor left a cell: a changed encode box commits to the cell it was opened on.
    // True when something was stored (the whole editor is to be loaded again).
    bool encodeLeaveCell();
    void encodeText(std::string text) { encode_.setText(std::move(text)); }
    // The grid scrolled, or its tab was left: the box is hidden, its edit still pending.
    void encodeHide() { encode_.hide(); }

    // --- the decode grid
    // A click: the row becomes the current decode code (the tone boxes committed first); on a
    // decode cell the list opens with its preselection stored. Returns the tone frame now.
    ToneView decodeClick(int row, int column);
    // An entry picked in the list: stored at once, its entry's cells shown.
    void decodePick(int index);
    // The cursor left a cell: the list closes.
    void decodeLeaveCell();
    void decodeHide() { decode_.hide(); }
    // A double click on a code cell empties the code's stored decode entries (so that a write
    // sends what the screen shows) and makes it the current decode code.
    ToneView decodeDoubleClick(int row, int column);

    // --- the tone boxes
    // The text of tone box `slot` (0..3 for A..D) as the user types it.
    void toneTyped(int slot, std::string text);
    // The box lost the focus: its text is committed when it changed. Nothing when nothing was
    // stored; otherwise whether it was stored or refused (the whole editor is loaded again).
    std::optional<ToneCommit> toneLeft(int slot);

    // --- the tabs: the decode tab (1) always shows decode code 1; either way the encode box
    // is hidden. Returns the tone frame now.
    ToneView tabClicked(int tab);

private:
    // Commits the tone boxes' changed texts, then shows `code`'s tones.
    void selectCode(int code);
    void commitTones();
    void showEntry(int row, int entry);

    AppState& state_;
    GridEdit encode_{kCodes, kEncodeColumns};
    GridEdit decode_{kCodes, kDecodeColumns};
    int code_ = 1;
    bool atOpen_ = true;
    // The code the tone boxes show, the texts they opened with and their texts now.
    int toneCode_ = 1;
    std::array<std::string, kToneSlots> toneOpened_;
    std::array<std::string, kToneSlots> toneText_;
};

}  // namespace tarvo::signalling::twotone
