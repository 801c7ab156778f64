/*
 * Bilingual texts for the printed channel sheet, each a Chinese and an English form from which the
 * sheet builder picks one by the sheet's language.
 */
#pragma once

#include "core/language.h"

// The texts of the printed channel sheet.
namespace tarvo::print::texts {

// The same in both languages; buildSheet puts it before the sheet title, joined by a middle dot.
inline constexpr Bilingual kAppName{"Tarvo CPS", "Tarvo CPS"};
inline constexpr Bilingual kSheetTitle{"信道表", "Channel sheet"};
inline constexpr Bilingual kModel{"型号", "Model"};
inline constexpr Bilingual kSerial{"序列号", "Serial"};
inline constexpr Bilingual kFirmware{"固件", "Firmware"};
inline constexpr Bilingual kFile{"文件", "File"};
inline constexpr Bilingual kDate{"日期", "Date"};
// "第 x / y 页" / "page x / y".
inline constexpr Bilingual kPageBefore{"第 ", "page "};
// Empty in English because the number ends the English text; pageText puts this after the page
// count.
inline constexpr Bilingual kPageAfter{" 页", ""};

inline constexpr Bilingual kChannels{"信道", "Channels"};
inline constexpr Bilingual kNoChannels{"没有已编程的信道。", "No programmed channels."};
inline constexpr Bilingual kFm{"FM 收音机频道", "FM presets"};
inline constexpr Bilingual kOptions{"可选参数", "Optional features"};
inline constexpr Bilingual kSignalling{"信令（DTMF / 2 TONE / 5 TONE）",
                                       "Signalling (DTMF / 2-tone / 5-tone)"};

}  // namespace tarvo::print::texts
