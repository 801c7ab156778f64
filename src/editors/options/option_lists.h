#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/radio_image.h"

// The 27 list settings of the option area (blocks 224..226): one byte each, the position of
// the chosen entry in its list.
namespace tarvo::options {

// Which entries a list offers; the texts are in option_lists.cpp.
enum class Entries {
    OffOn,             // "关闭", "开启" / "OFF", "ON"
    OffThen1To10,      // OFF, "1" .. "10"
    ShortOffThen1To10, // "关" / "OFF", "1" .. "10"
    ShortOffThen1To50, // "关" / "OFF", "1" .. "50"
    Digits0To9,        // "0" .. "9"
    Numbers0To30,      // "0" .. "30"
    TimeOutTimer,      // "15", "30", .. "600"
    Channels,          // "CH-000" .. "CH-199"
    SideTone,
    ScanResume,
    PttId,
    Alarm,
    Display,
    PowerOnDisplay,
    Backlight,
    AniLength,      // "3", "4", "5"
    RelaySignal,    // "1000Hz" .. "2100Hz"
    RelayCondition, // "关" / "OFF", "CARRI", "CTDCS", "TONE", "DTMF"
};

inline constexpr int kNoDefault = -1;

// One list setting: its option offset (block 224 + offset / 16, byte offset % 16), its list
// and caption label, the caption, its entries and its factory value (kNoDefault: the Default
// button leaves it alone).
struct ListSetting {
    int offset;
    std::string_view list;
    std::string_view label;
    Bilingual caption;
    Entries entries;
    int factory;
};

inline constexpr int kListSettings = 27;

inline constexpr std::array<ListSetting, kListSettings> kListSettingTable = {{
    {0, "Combo_Tdr", "Label_Tdr", {"双频守侯", "TDR"}, Entries::OffOn, 1},
    {2, "Combo_Sql_le", "Label_Sql", {"静噪电平", "Squelch Level"}, Entries::Digits0To9, 5},
    {5, "Combo_tot", "Label_Tot", {"发射超时定时器（秒）", "Time Out Timer(TOT)[S]"},
     Entries::TimeOutTimer, 5},
    {6, "Combo_Toa", "Label_Toa", {"发射结束预警（秒）", "TOT Pre-Alart[S]"},
     Entries::OffThen1To10, 10},
    {8, "Combo_Abr", "Label_Abr", {"自动背光", "ABR"}, Entries::ShortOffThen1To50, 0},
    {9, "Combo_Beep", "Label_Beep", {"操作提示音", "Beep"}, Entries::OffOn, 1},
    {14, "Combo_Dtmfst", "Label_Stdtmf", {"DTMF侧音", "DTMF-ST"}, Entries::SideTone, 3},
    {15, "Combo_Bcl", "Label_Bcl", {"遇忙禁发", "BCL"}, Entries::OffOn, 0},
    {16, "Combo_Sc_Add", "Label_Sc_Add", {"扫描添加", "Scan Add"}, Entries::OffOn, kNoDefault},
    {17, "Combo_Pri_Sc", "Label_Pri_Sc", {"优先扫描", "Moni Priority Channel"}, Entries::OffOn,
     kNoDefault},
    {18, "Combo_Pri_Ch", "Label_Pri_CH", {"优先信道", "Priority Channel"}, Entries::Channels,
     kNoDefault},
    {19, "Combo_Sc_rev", "Label_Scan_rev", {"扫描方式", "Scan_Rev"}, Entries::ScanResume, 0},
    {22, "Combo_Ptt_id", "Label_ptt_id", {"PTT_ID", "PTT_ID"}, Entries::PttId, 0},
    {23, "Combo_Ptt_lt", "Label_Ptt_Lt", {"发ID延迟", "PTT_Delay"}, Entries::Numbers0To30, 10},
    {25, "Combo_Emc_Tp", "Label_Emc_tp", {"报警模式", "Alarm Type"}, Entries::Alarm, 1},
    {26, "Combo_Emc_Ch", "Label_Emc_ch", {"报警信道", "Alarm Channel"}, Entries::Channels, 199},
    {27, "Combo_ring", "Label_Ring", {"振铃时间", "Ring_Time"}, Entries::ShortOffThen1To10, 5},
    {29, "Combo_MDF_A", "Label_MDF_A", {"A 段信道显示方式", "A Channel Disp Way"},
     Entries::Display, 0},
    {30, "Combo_MDF_B", "Label_MDF_B", {"B 段信道显示方式", "B Channel Disp Way"},
     Entries::Display, 1},
    {31, "Combo_Autolk", "Label_Autolk", {"自动锁", "Auto Lock"}, Entries::OffOn, 0},
    {32, "Combo_PonMsg", "Label_Ponmsg", {"开机显示", "Power-On Message"},
     Entries::PowerOnDisplay, 2},
    {33, "Combo_wt_led", "Label_WT_LED", {"守侯背光", "Wait Back Light"}, Entries::Backlight, 3},
    {34, "Combo_rx_led", "Label_RX_LED", {"接收背光", "RX Back Light"}, Entries::Backlight, 1},
    {35, "Combo_tx_led", "Label_TX_LED", {"发射背光", "TX Back Light"}, Entries::Backlight, 2},
    {41, "Combo_ANI_L", "Label_ANI_L", {"身份码长", "Lang"}, Entries::AniLength, kNoDefault},
    {42, "Combo_REP_S", "Label_REP_S", {"中继激活信令", "Relay Signal "}, Entries::RelaySignal,
     0},
    {43, "Combo_REP_M", "Label_REP_M", {"中继转发条件", "Relay Condition "},
     Entries::RelayCondition, 0},
}};

// The entries of a list in a language, position 0 first.
std::vector<std::string> listEntries(Entries entries, Language language);
// How many entries a list has (the same in both languages).
int entryCount(Entries entries);

// Opt_FillLists for the 27 settings: the entries of every list of the table, in its order.
std::vector<std::vector<std::string>> Opt_FillLists(Language language);

// The position list `setting` (its position in the table) shows, without writing: its byte,
// or the last entry for a byte past it.
int shownListPosition(const RadioImage& image, int setting);

// Decoding the 27 settings, in the order of the table: the position each list shows. A byte
// past the last entry shows the last entry, and that position is stored back (the only byte
// this writes).
std::array<int, kListSettings> decodeListSettings(RadioImage& image);

// An entry chosen in list `setting` (its position in the table): stores the position at the
// setting's offset; a position outside the list stores nothing.
void chooseListSetting(RadioImage& image, int setting, int position);

}  // namespace tarvo::options
