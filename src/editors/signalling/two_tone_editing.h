#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "editors/signalling/two_tone_region.h"
#include "editors/signalling/two_tone_rules.h"

namespace tarvo::signalling::twotone {

// The tone frame: its caption and the texts of Text_A .. Text_D.
struct ToneView {
    std::string caption;
    std::array<std::string, kToneSlots> tones;
    friend bool operator==(const ToneView&, const ToneView&) = default;
};

// Everything the 2-tone window shows, decoded from the image.
struct TwoToneView {
    // encode[n - 1] = the two frequency cells of encode code n.
    std::array<std::array<std::string, 2>, kCodes> encode;
    // The selected entries of Combo_enc_ys1/2/3 and Combo_Dec_Res_Time.
    std::array<int, kDurations> durations{};
    int resetTime = 0;
    // decode[n - 1] = the twelve decode cells of decode code n.
    std::array<std::array<std::string, kEntryCodeBytes>, kCodes> decode;
    ToneView toneFrame;
};

// The 2-tone editor's own state over the image: the current decode code (whose tones the tone
// boxes show) and the tone boxes' texts. A tone box belongs to the code whose tones it shows:
// its text is committed to that code, and before the current code changes.
class TwoToneEditing {
public:
    explicit TwoToneEditing(AppState& state) : state_(state) {}

    // Decodes the whole region. A list index beyond its last entry shows the last entry and is
    // stored back as such, as selecting it in the list does.
    TwoToneView load();
    // Decodes the tone frame of the current code; the boxes open with these texts.
    ToneView loadTones();

    int currentCode() const { return code_; }

    // The text of tone box `slot` as the user types it.
    void toneTyped(int slot, std::string text);
    // The tone box lost the focus: its text is committed to the code it shows, only when it
    // differs from the text it opened with. Returns nothing when nothing was stored.
    std::optional<ToneCommit> toneLeft(int slot);

    // A click on the decode grid: a row 1..15 becomes the current decode code; a decode cell
    // there opens its list (the preselection stored). The header row changes nothing.
    std::optional<DecodeList> decodeClicked(int row, int column);
    // A double click on a row's code cell empties its stored decode entries and makes it the
    // current decode code.
    void decodeDoubleClicked(int row, int column);
    // The decode tab (1) always shows decode code 1; the encode tab (0) changes no code.
    void tabClicked(int tab);

private:
    void selectCode(int code);

    AppState& state_;
    int code_ = 1;
    bool atOpen_ = true;
    // The code the tone boxes show, the texts they opened with and their texts now.
    int toneCode_ = 1;
    std::array<std::string, kToneSlots> toneOpened_;
    std::array<std::string, kToneSlots> toneText_;
};

}  // namespace tarvo::signalling::twotone
