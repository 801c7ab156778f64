#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editors/dtmf/dtmf_region.h"

namespace tarvo::signalling::dtmf {

// Each control of the DTMF editor and the field it edits. `index` is the position of the
// control in its control array (`Name_<index>`), -1 for a control of its own.

// The 23 code boxes: the 15 encode groups, the six command codes and the two control IDs.
struct CodeBox {
    std::string_view name;
    int index;
    int block;
};

inline constexpr int kCodeBoxes = kEncodeGroups + 8;

inline constexpr std::array<CodeBox, kCodeBoxes> kCodeBoxTable = [] {
    std::array<CodeBox, kCodeBoxes> boxes{};
    for (int i = 0; i < kEncodeGroups; ++i)
        boxes[static_cast<std::size_t>(i)] = {"Text_tx_Encode", i, kDtmfEncodeFirstBlock + i};
    constexpr CodeBox kSingles[] = {
        {"Text_XC", -1, kDtmfInspectionBlock}, {"Text_JT", -1, kDtmfMonitorBlock},
        {"Text_BJ", -1, kDtmfAlarmBlock},      {"Text_YY", -1, kDtmfStunBlock},
        {"Text_YB", -1, kDtmfKillBlock},       {"Text_KJ", -1, kDtmfReviveBlock},
        {"Text_MID", -1, kDtmfMasterIdBlock},  {"Text_SID", -1, kDtmfViceIdBlock}};
    for (std::size_t k = 0; k < std::size(kSingles); ++k)
        boxes[kEncodeGroups + k] = kSingles[k];
    return boxes;
}();

// The check boxes that each set or clear one bit of block 687 and keep the other bits: the
// master and vice rights and the local receive and transmit lock-out.
struct BitBox {
    std::string_view name;
    int index;
    int byte;
    int bit;
};

inline constexpr int kBitBoxes = 2 * kRights + 2;

inline constexpr std::array<BitBox, kBitBoxes> kBitBoxTable = [] {
    std::array<BitBox, kBitBoxes> boxes{};
    for (int n = 0; n < kRights; ++n) {
        boxes[static_cast<std::size_t>(n)] = {"Check_M", n, kMasterRightsByte, n};
        boxes[static_cast<std::size_t>(kRights + n)] = {"Check_S", n, kViceRightsByte, n};
    }
    boxes[2 * kRights] = {"Check_RX", -1, kLocalStateByte, kRxDisableBit};
    boxes[2 * kRights + 1] = {"Check_TX", -1, kLocalStateByte, kTxDisableBit};
    return boxes;
}();

// Byte 0 of block 687 as one check box; it also enables the controls of the two control IDs.
inline constexpr std::string_view kControlEnableName = "Check_Ctrl_En";

// The lists. A time list stores the index of its entry, entry i reading first + step * i; a
// code list stores the DTMF digit code of its entry.
struct ListBox {
    std::string_view name;
    int block;
    int byte;
    bool codes;
    int first;
    int step;
    int count;
};

inline constexpr std::array<std::string_view, 6> kCodeListItems = {"*", "#", "A", "B", "C", "D"};

inline constexpr int kListBoxes = 6;

inline constexpr std::array<ListBox, kListBoxes> kListBoxTable = {{
    {"Combo_Enc_ys1", kDtmfTimingBlock, kOnTimeByte, false, 50, 10, 196},
    {"Combo_Enc_ys2", kDtmfTimingBlock, kOffTimeByte, false, 50, 10, 196},
    {"Combo_Dec_qh", kDtmfControlBlock, kGroupCodeByte, true, 0, 0, 6},
    {"Combo_Dec_Space_Code", kDtmfControlBlock, kSpaceCodeByte, true, 0, 0, 6},
    {"Combo_Dec_Proc_Ys", kDtmfControlBlock, kProcessDelayByte, false, 100, 100, 40},
    {"Combo_Dec_Res_Time", kDtmfControlBlock, kResetTimeByte, false, 100, 100, 80},
}};

// The position of a control in its table, by its name (and array index); -1 when there is
// none.
template <typename Table>
constexpr int controlIndex(const Table& table, std::string_view name, int index = -1) {
    for (std::size_t k = 0; k < table.size(); ++k) {
        if (table[k].name != name) continue;
        if constexpr (requires { table[k].index; }) {
            if (table[k].index != index) continue;
        }
        return static_cast<int>(k);
    }
    return -1;
}

// The entries of a list in their order.
std::vector<std::string> listItems(const ListBox& list);

}  // namespace tarvo::signalling::dtmf
