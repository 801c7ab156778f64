/*
 * Tests that file saves and reads keep the disk as it was unless a step succeeds.
 * writeFileReplacing must write through symbolic links into the target's own folder, keep hard
 * links and permission bits, and never open what already stands at its temporary name. It must
 * refuse anything but a regular file with a message that the old file was left alone, and handle
 * names at the 255-byte limit. writeNewFile must pick the next free numbered name rather than
 * overwrite, and readRegularFile must enforce its size limit. Each test uses its own TempDir and
 * counts folder entries to prove no temporary file lingers.
 */
#include "files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_dir.h"

namespace tarvo::files {
namespace {

namespace fs = std::filesystem;

// Uses lstat, so a symbolic link is reported as itself rather than its target; a failed call
// records a test failure but still returns the zeroed struct.
struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// Names in a folder other than the ones expected (a temporary file left behind).
int entriesIn(const fs::path& folder) {
    // directory_iterator skips only "." and "..", so a hidden leftover such as .a.dat.tmp raises
    // the count.
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

// The link lives in links/ and the file in real/, so a temporary made beside the link, or a rename
// over the link, would show up in links/ or replace the link.
TEST(SafeSave, WritesThroughASymbolicLinkIntoItsTargetsFolder) {
    TempDir dir;
    fs::create_directory(dir.file("real"));
    fs::create_directory(dir.file("links"));
    dir.write("real/radio.dat", "old");
    const struct {
        const char* what;
        fs::path linkTarget;  // as stored in the link
        const char* file;     // the file it names, relative to the test folder
    } cases[] = {
        {"absolute link", dir.file("real/radio.dat"), "real/radio.dat"},
        {"relative link", "../real/radio.dat", "real/radio.dat"},
        {"link to a file not yet there", "../real/new.dat", "real/new.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path link = dir.file("links/radio.dat");
        // Removing the link first lets each case create it afresh with its own stored target.
        fs::remove(link);
        fs::create_symlink(c.linkTarget, link);
        ASSERT_FALSE(writeFileReplacing(link, std::string("new ") + c.what));
        EXPECT_TRUE(fs::is_symlink(link));
        // The stored text must stay as created, so a relative target is not rewritten as an
        // absolute one.
        EXPECT_EQ(fs::read_symlink(link), c.linkTarget);
        EXPECT_EQ(dir.read(c.file), std::string("new ") + c.what);
        EXPECT_EQ(entriesIn(dir.file("links")), 1);
    }
    // radio.dat from the first two cases and new.dat created through the third link.
    EXPECT_EQ(entriesIn(dir.file("real")), 2);  // radio.dat and new.dat, no temporary file
}

TEST(SafeSave, KeepsHardLinksAndPermissions) {
    TempDir dir;
    // The old text is longer than the new, so a tail would survive any write that did not shorten
    // the file.
    dir.write("a.dat", "old text that is longer than the new one");
    fs::create_hard_link(dir.file("a.dat"), dir.file("b.dat"));
    ASSERT_EQ(::chmod(dir.file("a.dat").c_str(), 0640), 0);
    ASSERT_FALSE(writeFileReplacing(dir.file("a.dat"), "new"));
    EXPECT_EQ(dir.read("b.dat"), "new");
    // Matching inode numbers show both names still share one file after the save.
    EXPECT_EQ(statOf(dir.file("a.dat")).st_ino, statOf(dir.file("b.dat")).st_ino);
    EXPECT_EQ(statOf(dir.file("a.dat")).st_mode & 07777, 0640u);
    EXPECT_EQ(dir.entries(), 2);

    // 0400 is included: even a read-only file must be saved and keep that mode.
    for (const mode_t mode : {0600, 0644, 0400}) {
        SCOPED_TRACE(mode);
        dir.write("c.dat", "old");
        ASSERT_EQ(::chmod(dir.file("c.dat").c_str(), mode), 0);
        ASSERT_FALSE(writeFileReplacing(dir.file("c.dat"), "new"));
        EXPECT_EQ(dir.read("c.dat"), "new");
        EXPECT_EQ(statOf(dir.file("c.dat")).st_mode & 07777, mode);
        EXPECT_EQ(statOf(dir.file("c.dat")).st_nlink, 1u);
    }

    // A new file gets the usual permissions (the process's mask applied).
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_FALSE(writeFileReplacing(dir.file("fresh.dat"), "x"));
    // Setting then restoring the mask is how it is read; with mask 022 the new file gets 0666 &
    // ~022 = 0644.
    EXPECT_EQ(statOf(dir.file("fresh.dat")).st_mode & 07777, 0666u & ~mask);
}

TEST(SafeSave, NeverOpensWhatStandsAtTheTemporaryName) {
    TempDir dir;
    dir.write("victim", "keep me");
    dir.write("a.dat", "old");
    // If the save opened the temporary name without refusing links, victim would be overwritten.
    fs::create_symlink(dir.file("victim"), dir.file(".a.dat.tmp"));
    ASSERT_FALSE(writeFileReplacing(dir.file("a.dat"), "new"));
    EXPECT_EQ(dir.read("a.dat"), "new");
    EXPECT_EQ(dir.read("victim"), "keep me");
    EXPECT_TRUE(fs::is_symlink(dir.file(".a.dat.tmp")));
    EXPECT_EQ(dir.entries(), 3);
}

// A save that cannot be done says why and leaves whatever was there as it was.
TEST(SafeSave, RefusesAndLeavesTheOldFileIntact) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.dat").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.dat"));
    fs::create_directory(dir.file("locked"));
    dir.write("locked/a.dat", "old");
    // 0500 lets the folder be listed and entered but not written, so no temporary can be created
    // in it.
    ASSERT_EQ(::chmod(dir.file("locked").c_str(), 0500), 0);
    fs::create_symlink(dir.file("fifo.dat"), dir.file("to-fifo.dat"));

    const struct {
        const char* what;
        const char* name;
        const char* reason;
        bool needsUnprivileged;  // a privileged user may write into any folder
    } cases[] = {
        {"a FIFO", "fifo.dat", "it is not a regular file", false},
        {"a link to a FIFO", "to-fifo.dat", "it is not a regular file", false},
        {"a folder", "folder.dat", "it is a folder", false},
        {"a folder that does not exist", "missing/a.dat", "No such file", false},
        {"a folder that is not writable", "locked/a.dat", "Permission denied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A root user ignores folder permissions, so that case is skipped when running as root.
        if (c.needsUnprivileged && ::geteuid() == 0) continue;
        const FileResult error = writeFileReplacing(dir.file(c.name), "new");
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, FileError::Kind::CannotWrite);
        const std::string message = error->message(Language::English);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find("left as it was"), std::string::npos) << message;
    }
    EXPECT_TRUE(fs::is_fifo(dir.file("fifo.dat")));
    EXPECT_TRUE(fs::is_symlink(dir.file("to-fifo.dat")));
    EXPECT_TRUE(fs::is_directory(dir.file("folder.dat")));
    EXPECT_EQ(dir.read("locked/a.dat"), "old");
    EXPECT_EQ(entriesIn(dir.file("locked")), 1);
    // fifo.dat, folder.dat, locked and to-fifo.dat; no missing folder was created.
    EXPECT_EQ(dir.entries(), 4);
    ::chmod(dir.file("locked").c_str(), 0700);
}

// The temporary file beside a target with the longest name allowed must fit the limit too.
TEST(SafeSave, ANameAsLongAsTheFileSystemAllowsIsSaved) {
    // 83 three-byte characters make 249 bytes; with "xy" and ".dat" the name is 255 bytes.
    std::string chinese;
    for (int i = 0; i < 83; ++i)
        chinese += "\u4E2D";
    const struct {
        const char* what;
        std::string name;  // 255 bytes
    } cases[] = {
        {"plain letters", std::string(251, 'a') + ".dat"},
        // Shortened inside a three-byte character.
        {"Chinese", "xy" + chinese + ".dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.name.size(), 255u);
        TempDir dir;
        ASSERT_FALSE(writeFileReplacing(dir.file(c.name), "first"));
        // The second save replaces an existing file and so needs a temporary name, which must
        // itself be cut to fit.
        ASSERT_FALSE(writeFileReplacing(dir.file(c.name), "second"));
        EXPECT_EQ(dir.read(c.name), "second");
        EXPECT_EQ(dir.entries(), 1);
    }
}

TEST(SafeSave, ANewFileNeverReplacesWhatStandsAtItsName) {
    TempDir dir;
    dir.write("victim", "keep me");
    dir.write("b.dat", "old");
    // b-1.dat (a link) and b-2.dat (a folder) are both taken, so writeNewFile must pass them by
    // without following the link and land on b-3.dat.
    fs::create_symlink(dir.file("victim"), dir.file("b-1.dat"));
    fs::create_directory(dir.file("b-2.dat"));

    const NewFileResult taken = writeNewFile(dir.file("b.dat"), "new");
    ASSERT_FALSE(taken.error);
    EXPECT_EQ(taken.path, dir.file("b-3.dat"));
    EXPECT_EQ(dir.read("b-3.dat"), "new");
    EXPECT_EQ(dir.read("b.dat"), "old");
    EXPECT_EQ(dir.read("victim"), "keep me");
    EXPECT_TRUE(fs::is_symlink(dir.file("b-1.dat")));

    const NewFileResult fresh = writeNewFile(dir.file("c.dat"), "new");
    ASSERT_FALSE(fresh.error);
    EXPECT_EQ(fresh.path, dir.file("c.dat"));
    // victim, b.dat, b-1.dat, b-2.dat, b-3.dat and c.dat.
    EXPECT_EQ(dir.entries(), 6);

    const NewFileResult nowhere = writeNewFile(dir.file("missing/d.dat"), "new");
    ASSERT_TRUE(nowhere.error);
    EXPECT_NE(nowhere.error->message(Language::English).find("No such file"), std::string::npos);
}

TEST(SafeRead, ReadsOnlyRegularFilesUpToTheLimit) {
    TempDir dir;
    dir.write("small", std::string(100, 'a'));
    // A file of exactly the limit is read; one byte over is refused and no partial text is
    // returned.
    dir.write("limit", std::string(200, 'b'));
    dir.write("over", std::string(201, 'c'));
    EXPECT_EQ(readRegularFile(dir.file("small"), 200).text, std::string(100, 'a'));
    EXPECT_EQ(readRegularFile(dir.file("limit"), 200).text, std::string(200, 'b'));
    const FileReadResult over = readRegularFile(dir.file("over"), 200);
    ASSERT_TRUE(over.error);
    EXPECT_TRUE(over.text.empty());
    EXPECT_NE(over.error->reason.find("larger than"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::files
