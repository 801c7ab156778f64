/*
 * Holds the fixed texts the safety net shows, each in Chinese and English: three short status
 * labels for the window's guard display, and six warning messages under the lower prompt title.
 */
#pragma once

#include "core/language.h"
#include "core/prompt.h"

// What the safety net around the exchanges says: in the window's status text while it reads,
// and in its messages.
namespace tarvo::regions::texts {

// Shown beside the percentage of the backup read that runs before a write.
inline constexpr Bilingual kBackingUp{"正在备份对讲机中的数据 ！",
                                      "Backing up what the radio holds. "};
inline constexpr Bilingual kReadingBack{"正在读回并校验写入的数据 ！",
                                        "Reading back what was written. "};
// Shown at 0 percent once a read back failed or found differences.
inline constexpr Bilingual kVerifyFault{"写入的数据校验失败 ！", "The write did not verify."};

// The net shows this one, kCompareReadFailed and kReadBackFailed through fail, which puts the
// run's last message on a new line after them.
inline constexpr BilingualMessage kBackupReadFailed{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"无法读取对讲机中的数据以备份，未写入任何数据 ！",
     "The radio could not be read to back it up; nothing was written."}};
inline constexpr BilingualMessage kCompareReadFailed{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"无法读取对讲机中的数据以进行比较 ！", "The radio could not be read for the comparison."}};
// These name the reason after them.
inline constexpr BilingualMessage kBackupNotSaved{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"备份无法保存，未写入任何数据：", "The backup could not be saved; nothing was written: "}};
inline constexpr BilingualMessage kReadNotKept{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"读出的数据无法保存到备份文件夹：",
     "What was read could not be kept in the backups folder: "}};
inline constexpr BilingualMessage kReadBackFailed{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"写入后无法读回对讲机中的数据以校验，对讲机可能只被部分写入 ！",
     "The radio could not be read back to verify the write; it may be partly programmed."}};
// Shown with no reason after it; the differences found are listed after it when a listing callback
// is set.
inline constexpr BilingualMessage kVerifyFailed{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"校验失败：对讲机中的数据与写入的数据不同，对讲机只被部分写入 ！",
     "Verify failed: what the radio holds differs from what was written; the radio is partly "
     "programmed."}};

}  // namespace tarvo::regions::texts
