#pragma once

#include "core/language.h"
#include "core/prompt.h"

// The texts of the "工具" / "Tools" menu's work: the comparisons, the backups folder, what the
// write dialog says of the safety net.
namespace tarvo::shell::texts::tools {

inline constexpr Bilingual kCompareTitle{"比较", "Compare"};
inline constexpr Bilingual kVerifyTitle{"校验失败", "Verify failed"};
// %1: the file.
inline constexpr Bilingual kFileHeading{
    "文件 %1 与打开的数据的不同之处（文件中的值 -> 打开的值）：",
    "What differs between the file %1 and the open data (the file's value -> the open value):"};
inline constexpr Bilingual kRadioHeading{
    "对讲机与打开的数据的不同之处（对讲机中的值 -> 打开的值）：",
    "What differs between the radio and the open data (the radio's value -> the open value):"};
inline constexpr Bilingual kVerifyHeading{
    "对讲机只被部分写入。读回的数据与写入的数据的不同之处（写入的值 -> 读回的值）：",
    "The radio is partly programmed. What was read back differs from what was written (the "
    "value written -> the value read back):"};

inline constexpr Bilingual kChooseFile{"选择要比较的文件", "Choose the file to compare with"};
inline constexpr Bilingual kFileFilter{"数据文件 (*.dat);;调整参数文件 (*.adj)",
                                       "Data files (*.dat);;Adjustment files (*.adj)"};
inline constexpr Bilingual kReadingRadio{"正在读取对讲机中的数据以进行比较……",
                                         "Reading the radio for the comparison..."};

// What the write dialog says runs around its write; %1: the backups folder.
inline constexpr Bilingual kNoteBackup{"写入前先将对讲机中的数据备份到 %1。",
                                       "Before writing, what the radio holds is backed up to %1."};
inline constexpr Bilingual kNoteVerify{"写入后读回并校验（约多 18 秒）。",
                                       "After writing, the radio is read back and checked "
                                       "(about 18 s more)."};

// These name the reason after them.
inline constexpr BilingualMessage kFileNotCompared{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"无法读取要比较的文件：", "The file to compare with cannot be read: "}};
inline constexpr BilingualMessage kFolderNotMade{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"无法建立备份文件夹：", "The backups folder cannot be made: "}};

}  // namespace tarvo::shell::texts::tools
