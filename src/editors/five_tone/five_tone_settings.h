#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app_state.h"

// The encode delays and the decoder settings of the 5-tone editor (block 607): the lists
// `Combo_Enc_ys1`, `Combo_Enc_ys2`, `Combo_enc_ys3`, `Combo_Enc_ys4`, `Combo_Decode_Std`,
// `Combo_Dec_Res_Time` and the check boxes `Check_Decode_HJ` and `Check_Decode_Disp`.
namespace tarvo::signalling::five_tone {

enum class SettingList { Delay1, Delay2, Delay3, Extension, DecodeStandard, ResetTime };
inline constexpr std::array<SettingList, 6> kSettingLists = {
    SettingList::Delay1,    SettingList::Delay2,         SettingList::Delay3,
    SettingList::Extension, SettingList::DecodeStandard, SettingList::ResetTime};

// The lists' object names, in the order of kSettingLists.
inline constexpr std::array<const char*, kSettingLists.size()> kSettingListNames{
    "Combo_Enc_ys1", "Combo_Enc_ys2",    "Combo_enc_ys3",
    "Combo_Enc_ys4", "Combo_Decode_Std", "Combo_Dec_Res_Time"};

// The check box rows: call frames (byte 9) and display frames (byte 10), boxes k = 0..2.
enum class FrameBoxes { Call, Display };

// The entries of a list, in order: a setting is stored as its entry position.
std::vector<std::string> settingEntries(SettingList list);
// The byte of block 607 a list is stored in.
int settingByte(SettingList list);

// What the settings controls show.
struct EncodeSettings {
    // The selected entry of each list, in the order of kSettingLists.
    std::array<int, 6> lists{};
    std::array<bool, 3> callFrames{};
    std::array<bool, 3> displayFrames{};
};

// What block 607 shows, without writing: a list byte beyond the list's last entry selects
// the last entry.
EncodeSettings showSettings(const RadioImage& image);

// Decodes block 607. A list byte beyond the list's last entry selects the last entry, and
// that selection is stored back; the check-box bytes are left as they are.
EncodeSettings loadSettings(AppState& state);

// An entry chosen in a list (its `Click`): the entry position is stored into the list's byte;
// a position outside the list stores nothing.
void settingChosen(AppState& state, SettingList list, int index);

// A frame box ticked or unticked: bit k of its byte is set or cleared, bits 3..7 kept.
void frameBoxTicked(AppState& state, FrameBoxes boxes, int k, bool ticked);

}  // namespace tarvo::signalling::five_tone
