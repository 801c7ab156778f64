// The safety net around the application's exchanges, in virtual time against the virtual
// radio: a backup of every read, a backup of what a write replaces before it, and a read back
// that turns a write the radio did not keep into a failure.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/regions/region_io.h"
#include "editors/regions/safety_net.h"
#include "editors/regions/safety_texts.h"
#include "files/backups.h"
#include "files/image_file.h"
#include "link/link_texts.h"
#include "radio_fixture.h"
#include "temp_dir.h"

namespace tarvo::regions {
namespace {

using Kind = link::VirtualRadio::Event::Kind;

// 2026-12-13 10:15:00 local time: every backup of a test carries the same time.
std::time_t noon() {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = 10;
    t.tm_min = 15;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

struct Net : link::test::RadioFixture {
    TempDir dir;
    std::vector<compare::Differences> listed;
    SafetyNet net{state,
                  {services, [] { return noon(); },
                   [this](const compare::Differences& d) { listed.push_back(d); }}};
    RegionTransfer window;
    std::vector<bool> finished;

    explicit Net(link::RadioFaults faults = {}) : RadioFixture(faults) {
        state.image = factoryImage();
        state.settings.backupFolder = dir.path().string();
        fillRadioPattern();
    }
    // Runs the window's read or write of `region` under the net, to its end.
    void run(Region region, bool write) {
        window = write ? makeWriter(state, services, region) : makeReader(state, services, region);
        net.guard(*window.transfer, region);
        window.transfer->finished = [this](bool ok) { finished.push_back(ok); };
        window.start();
        ASSERT_TRUE(clock.runUntilIdle(600'000));
        EXPECT_FALSE(window.transfer->busy());
    }
    std::vector<std::string> backups() const {
        std::vector<std::string> names;
        for (const auto& b : files::listBackups(dir.path()))
            names.push_back(b.file.filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::size_t frames() const { return addresses(Kind::WriteFrame).size(); }
    // The radio holds the factory image (its channels in band, so a write takes them back).
    void radioHoldsFactoryImage() {
        const RadioImage f = factoryImage();
        for (int b = 0; b < RadioImage::kBlocks; ++b) {
            for (int i = 0; i < RadioImage::kBlockSize; ++i)
                radio.setMemory(b * RadioImage::kBlockSize + i, f.get(b, i));
        }
        radio.setIdentity(radio.identity());  // its band limits again
    }
};

struct RegionCase {
    Region region;
    const char* file;  // its backups' name after the serial and time
};

const RegionCase kRegions[] = {
    {Region::Whole, ".dat"},           {Region::Channels, "-channels.dat"},
    {Region::Options, "-options.dat"}, {Region::Fm, "-fm.dat"},
    {Region::Dtmf, "-dtmf.dat"},       {Region::TwoTone, "-2tone.dat"},
    {Region::FiveTone, "-5tone.dat"},  {Region::Adjust, ".adj"},
};

TEST(SafetyNet, EveryReadIsKeptAndEveryWriteIsBackedUpAndVerified) {
    for (const auto& c : kRegions) {
        SCOPED_TRACE(regionName(c.region));
        Net n;
        n.radioHoldsFactoryImage();
        n.run(c.region, false);
        ASSERT_EQ(n.finished, std::vector<bool>{true});
        const std::string name =
            files::serialForFileName(n.state.status.serial) + "-20261213-101500" + c.file;
        ASSERT_EQ(n.backups(), std::vector<std::string>{name});
        // The backup is the state as the read left it, in the region's own file.
        EXPECT_EQ(n.dir.read(name), regionFileText(c.region, n.state));

        // The write keeps what the radio holds before it replaces it.
        n.prompt.messages.clear();
        n.run(c.region, true);
        EXPECT_EQ(n.finished, (std::vector<bool>{true, true}));
        ASSERT_EQ(n.backups().size(), 2u);
        const std::filesystem::path first(name);
        EXPECT_EQ(n.backups()[0],
                  first.stem().string() + "-1" + first.extension().string());  // never replaced
        EXPECT_GT(n.frames(), 0u);
        EXPECT_TRUE(n.listed.empty());
        ASSERT_FALSE(n.messages().empty());
        EXPECT_EQ(n.messages().size(), 1u) << n.messages().front();  // only the completion
    }
}

TEST(SafetyNet, TheBackupBeforeAWriteHoldsWhatTheRadioHeld) {
    Net n;
    const std::uint8_t old = n.radio.memory(0x3005);
    n.state.image.set(0x300, 5, static_cast<std::uint8_t>(old ^ 0xFF));
    n.run(Region::Fm, true);
    ASSERT_EQ(n.finished, std::vector<bool>{true});
    ASSERT_EQ(n.backups().size(), 1u);
    RadioImage kept;
    ASSERT_FALSE(files::loadImageFile(n.dir.file(n.backups()[0]), kept));
    EXPECT_EQ(kept.get(0x300, 5), old);
    // Outside the region the backup holds the open image.
    EXPECT_EQ(kept.get(0, 0), n.state.image.get(0, 0));
    EXPECT_EQ(n.radio.memory(0x3005), n.state.image.get(0x300, 5));
}

TEST(SafetyNet, NothingIsWrittenWhenTheBackupCannotBeMade) {
    struct Case {
        const char* name;
        link::RadioFaults faults;
        bool folderIsAFile;
        std::string_view message;
    };
    const Case cases[] = {
        {"radio silent", {.silent = true}, false, texts::kBackupReadFailed.text.zh},
        {"folder is a file", {}, true, texts::kBackupNotSaved.text.zh},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Net n(c.faults);
        if (c.folderIsAFile) {
            n.dir.write("file", "x");
            n.state.settings.backupFolder = n.dir.file("file").string();
        }
        n.run(Region::Fm, true);
        EXPECT_EQ(n.finished, std::vector<bool>{false});
        EXPECT_EQ(n.frames(), 0u);
        ASSERT_FALSE(n.messages().empty());
        EXPECT_EQ(std::string_view(n.messages().back()).rfind(c.message, 0), 0u)
            << n.messages().back();
        for (const auto& m : n.messages())
            EXPECT_NE(m, link::texts::kWriteComplete.text.zh);
    }
}

TEST(SafetyNet, AWriteTheRadioDidNotKeepFailsAndNamesWhatDiffers) {
    Net n({.dropDataOfFrame = 2});
    n.state.image.set(0x301, 5, static_cast<std::uint8_t>(n.radio.memory(0x3015) ^ 0xFF));
    n.run(Region::Fm, true);
    EXPECT_EQ(n.finished, std::vector<bool>{false});
    ASSERT_EQ(n.messages().size(), 1u);
    EXPECT_EQ(n.messages().back(), texts::kVerifyFailed.text.zh);
    ASSERT_EQ(n.listed.size(), 1u);
    ASSERT_FALSE(n.listed[0].empty());
    EXPECT_EQ(n.window.transfer->view().label, texts::kVerifyFault.zh);
}

TEST(SafetyNet, ASilentReadBackIsAFailure) {
    // The radio goes quiet after the backup read and the write's frames.
    Net n({.silentFromWakeUp = 3});
    n.run(Region::Fm, true);
    EXPECT_EQ(n.finished, std::vector<bool>{false});
    EXPECT_GT(n.frames(), 0u);
    ASSERT_FALSE(n.messages().empty());
    // The warning, and after it why the read back failed.
    const std::string shown = n.messages().back();
    EXPECT_EQ(shown.rfind(texts::kReadBackFailed.text.zh, 0), 0u) << shown;
    EXPECT_GT(shown.size(), texts::kReadBackFailed.text.zh.size() + 1);
}

TEST(SafetyNet, TheSettingsTurnEachPartOff) {
    Net n;
    n.state.settings.backupReads = false;
    n.state.settings.backupBeforeWrite = false;
    n.state.settings.verifyEditorWrites = false;
    n.run(Region::Fm, false);
    n.run(Region::Fm, true);
    EXPECT_EQ(n.finished, (std::vector<bool>{true, true}));
    EXPECT_TRUE(n.backups().empty());
    // One wake-up for the read and one for the write: no read of the net's own.
    EXPECT_EQ(n.addresses(Kind::WakeUp).size(), 2u);
}

TEST(SafetyNet, TheWholeRadioWriteIsVerifiedAsItsSettingSays) {
    for (const bool verify : {true, false}) {
        SCOPED_TRACE(verify);
        Net n;
        n.state.settings.backupBeforeWrite = false;
        n.state.settings.verifyWholeWrite = verify;
        n.run(Region::Whole, true);
        EXPECT_EQ(n.finished, std::vector<bool>{true});
        EXPECT_EQ(n.addresses(Kind::WakeUp).size(), verify ? 2u : 1u);
    }
}

}  // namespace
}  // namespace tarvo::regions

namespace tarvo::regions {
namespace {

TEST(SafetyNet, AReadForAComparisonLeavesTheOpenImageAsItIs) {
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "radio silent" : "radio answers");
        Net n({.silent = silent});
        const RadioImage open = n.state.image;
        std::vector<int> percents;
        std::optional<RadioImage> read;
        bool done = false;
        n.net.readRadio([&](int p) { percents.push_back(p); },
                        [&](const AppState* s) {
                            done = true;
                            if (s != nullptr) read = s->image;
                        });
        EXPECT_TRUE(n.net.reading());
        ASSERT_TRUE(n.clock.runUntilIdle(600'000));
        EXPECT_TRUE(done);
        EXPECT_FALSE(n.net.reading());
        EXPECT_EQ(n.state.image, open);
        if (silent) {
            EXPECT_FALSE(read);
            EXPECT_TRUE(n.backups().empty());
            ASSERT_EQ(n.messages().size(), 1u);
            EXPECT_EQ(n.messages()[0].rfind(texts::kCompareReadFailed.text.zh, 0), 0u);
            continue;
        }
        ASSERT_TRUE(read);
        EXPECT_EQ(read->get(0x300, 5), n.radio.memory(0x3005));
        EXPECT_FALSE(percents.empty());
        EXPECT_EQ(n.backups().size(), 1u);  // a read like every other
        EXPECT_TRUE(n.messages().empty());
    }
}

}  // namespace
}  // namespace tarvo::regions
