#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/alignment_table.h"
#include "core/prompt.h"

namespace tarvo {
class AppState;
}

// The alignment pages of the adjustment editor: transmit power (high and low), squelch, and
// deviation and volume, over rows 0..8 of the working alignment table.
namespace tarvo::adjust {

inline constexpr int kPages = 5;
inline constexpr int kFrequencyPage = 4;

// The text boxes of the pages, each a control array.
enum class Box { Text1, Text2, SqVhf, SqUhf, SqOffsetVhf, SqOffsetUhf };
inline constexpr std::array<Box, 6> kBoxes{Box::Text1,       Box::Text2,
                                           Box::SqVhf,       Box::SqUhf,
                                           Box::SqOffsetVhf, Box::SqOffsetUhf};

struct BoxInfo {
    const char* name;  // the control array's name
    int count;         // its boxes, indexes 0 .. count - 1 (= columns)
    int maximum;
    const BilingualMessage* rangeMessage;
};
const BoxInfo& boxInfo(Box box);

// The row a box edits on `page`: Text1 and Text2 rows 2 * page and 2 * page + 1 on the power
// pages 0 and 1 only; the squelch boxes rows 4..7 on every page. Nothing for Text1 and Text2
// on the other pages, so they never touch rows 8 and 9.
std::optional<int> boxRow(Box box, int page);

// What a box shows: its cell as a number without blanks ("" without a row).
std::string boxText(const AlignmentTable& table, Box box, int page, int index);

// The check of a changed box (every change of its text, also one made by the program): digits
// only (blanks around allowed; empty is 0) and at most the box's maximum, then the value is
// stored. Otherwise the box's range message is shown and the cell's factory value is stored;
// the box is then to show the returned text and get the focus.
std::optional<std::string> changeBox(AppState& state, Box box, int page, int index,
                                     std::string_view text);

// The object names that differ between the bands (0 VHF, 1 UHF): the power page's group and
// point labels, the squelch page's group, level labels and point labels.
struct BandControls {
    const char* powerFrame;
    const char* powerPoints;
    const char* squelchFrame;
    const char* levels;
    const char* squelchPoints;
};
inline constexpr std::array<BandControls, 2> kBandControls{{
    {"Frame_B0_0", "Label1", "Frame_Sql_VHF", "Label_Sql_VHF", "Label_Sq_Offset_Vhf"},
    {"Frame_B0_1", "Label_UHF", "Frame_Sql_UHF", "Label_Sql_UHF", "Label_Sq_Offset_UHF"},
}};

// --- the 13 lists of row 8 --------------------------------------------------------------------
struct ListInfo {
    const char* control;
    const char* label;  // Chinese in both languages
    int entries;        // " 0" .. " entries - 1"
};
inline constexpr int kListRow = 8;
inline constexpr std::array<ListInfo, 13> kLists{{
    {"Combo_Voice_Dev", "话音调制度", 128},
    {"Combo_CT_Dev", "模拟哑音调制度", 64},
    {"Combo_DCS_Dev", "数字哑音调制度", 64},
    {"Combo_Wide_C", "宽带接收音量粗调", 16},
    {"Combo_Wide_F", "宽带接收音量细调", 16},
    {"Combo_Narror_C", "窄带接收音量粗调", 16},
    {"Combo_Narror_F", "窄带接收音量细调", 16},
    {"Combo_Beep_C", "提示音音量粗调", 16},
    {"Combo_Beep_F", "提示音音量细调", 16},
    {"Combo_VHF_Drive", " VHF 段驱动功率选择", 16},
    {"Combo_UHF_Drive", "UHF 段驱动功率选择", 16},
    {"Combo_TXP_Temp", "功率管控制温度", 256},
    {"Combo_Tone_Dev", "信令调制度", 128},
}};

// The entries of a list of n: " 0" .. " n-1".
std::vector<std::string> listEntries(int n);
// The entry a list shows for its cell: the cell's value, or the last entry beyond the list.
int listShown(const AlignmentTable& table, int column);
// Choosing entry `index` of list `column` stores it into row 8 (an index outside the list
// stores nothing).
void chooseListEntry(AppState& state, int column, int index);

// --- labels ------------------------------------------------------------------------------------
// Frequency point k of a band: 130 + 4k MHz (VHF), 400 + 6k MHz (UHF); with "MHZ" on the power
// pages, bare on the squelch page.
std::string pointLabel(int band, int k, bool withUnit);

}  // namespace tarvo::adjust
