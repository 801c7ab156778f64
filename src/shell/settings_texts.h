/*
 * Holds the settings dialog's captions as constant Chinese and English pairs, grouped by the
 * backups frame, the read-back frame and the buttons.
 */
#pragma once

#include "core/language.h"

// The texts of the settings dialog. No Qt here.
namespace tarvo::shell::texts::settings {

inline constexpr Bilingual kCaption{"设置", "Settings"};

inline constexpr Bilingual kFrameBackups{"备份", "Backups"};
// Each Bilingual lists the Chinese text first and the English second.
inline constexpr Bilingual kBackupReads{"每次从对讲机读取后保存备份",
                                        "Keep a backup of every read from the radio"};
inline constexpr Bilingual kBackupBeforeWrite{"写入前先备份对讲机中的数据",
                                              "Back up the radio before every write"};
inline constexpr Bilingual kBackupAge{"备份保留天数：", "Keep backups for (days):"};
inline constexpr Bilingual kBackupFolder{"备份文件夹：", "Backups folder:"};
inline constexpr Bilingual kBrowse{"浏览…", "Browse…"};
inline constexpr Bilingual kChooseFolder{"选择备份文件夹", "Choose the backups folder"};
// Followed by the default folder, on a line of its own.
inline constexpr Bilingual kDefaultFolder{"留空时备份保存在：", "Left empty, backups go to:"};

// Caption of the frame around the two read-back options that follow.
inline constexpr Bilingual kFrameVerify{"写入后读回校验", "Read back after writing"};
inline constexpr Bilingual kVerifyEditor{"编辑窗口写入后读回校验",
                                         "Verify the editors' writes by reading back"};
inline constexpr Bilingual kVerifyWhole{
    "整机写入后读回校验（约多 18 秒）",
    "Verify the whole-radio write by reading back (about 18 s more)"};

// Captions of the dialog's two buttons.
inline constexpr Bilingual kOk{"确定", "OK"};
inline constexpr Bilingual kCancel{"取消", "Cancel"};

}  // namespace tarvo::shell::texts::settings
