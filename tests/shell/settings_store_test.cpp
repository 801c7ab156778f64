// The settings the application remembers: written and read back, and what a damaged or
// missing file reads as.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/settings_store.h"

namespace tarvo::shell {
namespace {

TEST(SettingsStore, WhatIsSavedIsReadBack) {
    QTemporaryDir dir;
    const SettingsStore store(dir.filePath("t.conf"));
    EXPECT_EQ(store.load(), Settings{});  // nothing saved yet: the defaults
    Settings s;
    s.portSlot = 8;
    s.backupReads = false;
    s.backupBeforeWrite = false;
    s.verifyEditorWrites = false;
    s.verifyWholeWrite = false;
    s.backupAgeDays = 30;
    s.lastFolder = "/home/u/radios/客户";
    s.backupFolder = "/media/u/U 盘/备份";
    store.save(s);
    EXPECT_EQ(store.load(), s);
    s.portSlot.reset();
    store.save(s);
    EXPECT_EQ(store.load(), s);
}

TEST(SettingsStore, ValuesOutOfRangeReadAsTheirDefaults) {
    QTemporaryDir dir;
    QFile file(dir.filePath("t.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[port]\nslot=13\n[backups]\nageDays=-4\nreads=maybe\nbeforeWrite=false\n");
    file.close();
    const Settings s = SettingsStore(dir.filePath("t.conf")).load();
    EXPECT_FALSE(s.portSlot.has_value());
    EXPECT_EQ(s.backupAgeDays, 365);
    EXPECT_TRUE(s.backupReads);
    EXPECT_FALSE(s.backupBeforeWrite);
}

}  // namespace
}  // namespace tarvo::shell
