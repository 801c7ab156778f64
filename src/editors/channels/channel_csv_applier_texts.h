#pragma once

#include "core/language.h"

// Why an imported cell has no place in the channel grid, where the window itself has no
// message for it (its lists offer only their items, and it ignores an unknown tone).
namespace tarvo::channels::csv_texts {

inline constexpr Bilingual kNotInList{"不是可选项之一：", "not one of "};
inline constexpr Bilingual kUnknownTone{
    "未知的亚音：应为 60.0 - 259.9 Hz 的 CTCSS 频率、D023N / D023I 之类的 DCS 码或 OFF",
    "unknown tone: a CTCSS frequency from 60.0 to 259.9 Hz, a DCS code such as D023N or "
    "D023I, or OFF"};
inline constexpr Bilingual kTxToneWithoutTx{"没有发射频率的信道不能有发射亚音",
                                            "a channel without transmit frequency has no "
                                            "transmit tone"};
// "...: the radio cannot hold "=", "@" (the name would be stored as "AB1")".
inline constexpr Bilingual kNameCharacters{"信道名称只能由数字和字母 A - Z 组成，电台无法存储",
                                           "a channel name holds only digits and the letters A "
                                           "to Z; the radio cannot hold "};
inline constexpr Bilingual kNameStoredAs{"（名称将存为", " (the name would be stored as "};
inline constexpr Bilingual kNameStoredAsEnd{"）", ")"};
// "the name is longer than 6 characters and was cut to "ABCDEF"".
inline constexpr Bilingual kNameCut{"名称超过 6 个字符，已截为“",
                                    "the name is longer than 6 "
                                    "characters and was cut to \""};
inline constexpr Bilingual kNameCutEnd{"”", "\""};
inline constexpr Bilingual kNoEmptyChannel{"没有空信道可放这一行",
                                           "no empty channel is left for this row"};
inline constexpr Bilingual kPastLast{"这一行将超出最后一个信道（199）",
                                     "this row would go past the last channel (199)"};

}  // namespace tarvo::channels::csv_texts
