#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>

#include "cli/cli_fleet.h"
#include "cli_files.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "fleet_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

TEST(CliFleet, FourRadiosAtOnceOneSilent) {
    TempDir dir;
    const RadioImage image = savedImage(dir, "in.dat", 0x5A);
    FleetFixture f;
    Fleet fleet = f.fleet();
    fleet.startWrite({dir.file("in.dat")});
    f.run(fleet);
    EXPECT_EQ(fleet.exitCode(), 1);

    const auto results = fleet.results();
    ASSERT_EQ(results.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i].ok, i != 2);
        if (i == 2) continue;
        EXPECT_EQ(results[i].serial, "T08R20--240115--000" + std::to_string(i + 1));
        EXPECT_EQ(f.radios[i]->image().block(300), image.block(300));
    }
    EXPECT_EQ(results[2].result, "no answer");
    // All at once: the radios that answered took no longer together than one write.
    EXPECT_LT(results[0].ms, 40'000);
    EXPECT_NEAR(static_cast<double>(results[0].ms), static_cast<double>(results[3].ms), 1000.0);

    const std::string table = f.out.str();
    EXPECT_NE(table.find("PORT  MODEL   SERIAL                RESULT     TIME"), std::string::npos)
        << table;
    EXPECT_NE(table.find("COM3                                no answer"), std::string::npos)
        << table;
    EXPECT_NE(table.find("COM4  TV-8R2  T08R20--240115--0004  ok"), std::string::npos) << table;
    // A progress line per radio, and the silent one's messages under its port.
    EXPECT_NE(f.err.str().find("COM2: 100% Data Writed"), std::string::npos) << f.err.str();
    EXPECT_NE(f.err.str().find("  Fail connect with transceiver.\n  COM3: Communication fault. "
                               "(the radio did not answer)\n  COM3: nothing was written; the "
                               "radio is unchanged"),
              std::string::npos)
        << f.err.str();
}

TEST(CliFleet, AFleetReadNamesEachFileAfterItsRadio) {
    TempDir dir;
    FleetFixture f;
    f.radios[2]->setFaults({});
    Fleet fleet = f.fleet();
    fleet.startRead({dir.file("radio.dat")});
    f.run(fleet);
    EXPECT_EQ(fleet.exitCode(), 0) << f.err.str();
    for (int i = 1; i <= 4; ++i) {
        RadioImage loaded;
        EXPECT_FALSE(files::loadImageFile(
            dir.file("radio-T08R20--240115--000" + std::to_string(i) + ".dat"), loaded));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("radio.dat")));
}

// The fleet table's row of `port`, without its line end.
std::string tableRow(const std::string& out, const std::string& port) {
    const auto at = out.find("\n" + port + "  ");
    if (at == std::string::npos) return {};
    return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// The files named in the fleet table's rows (one radio each), in port order: each holds its
// own radio's memory as it was read.
std::vector<std::string> eachRadiosOwnFile(const Fleet& fleet) {
    std::vector<std::string> names;
    const auto results = fleet.results();
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i].port);
        RadioImage loaded;
        EXPECT_FALSE(files::loadImageFile(results[i].file, loaded)) << results[i].file;
        EXPECT_EQ(loaded.get(300, 0), 0x10 + i);
        names.push_back(std::filesystem::path(results[i].file).filename().string());
    }
    return names;
}

// Radios whose files would be named alike: the first to finish keeps the name, the others get
// their port added. Nothing written in the run replaces anything else written in it.
TEST(CliFleet, AFleetReadKeepsAFileForEveryRadioWhoseNamesComeOutAlike) {
    const struct {
        const char* what;
        Serials serials;
        std::string name;  // the file name part of the serial number
    } cases[] = {
        {"the same serial number",
         [](int) {
             return std::array<std::string, 3>{"T08R20", "240115", "0001"};
         },
         "T08R20--240115--0001"},
        {"blank serial numbers, as from the factory",
         [](int) {
             return std::array<std::string, 3>{"", "", ""};
         },
         "--______--"},
        {"serial numbers that clean up alike",
         [](int i) {
             return std::array<std::string, 3>{"T08R20", "240115",
                                               std::string("00") + "/?*_"[i] + "1"};
         },
         "T08R20--240115--00_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        FleetFixture f(c.serials);
        f.allAnswerEachTheirOwn();
        Fleet fleet = f.fleet();
        fleet.startRead({dir.file("radio.dat")});
        f.run(fleet);
        EXPECT_EQ(fleet.exitCode(), 0) << f.err.str();
        std::vector<std::string> names = eachRadiosOwnFile(fleet);
        std::sort(names.begin(), names.end());
        const std::string radio = "radio-" + c.name;
        EXPECT_EQ(names, (std::vector<std::string>{radio + "-COM2.dat", radio + "-COM3.dat",
                                                   radio + "-COM4.dat", radio + ".dat"}));
        EXPECT_EQ(dir.entries(), 4);
        // The table lists each radio with its file.
        for (const RadioResult& r : fleet.results())
            EXPECT_TRUE(tableRow(f.out.str(), r.port).ends_with("  " + r.file)) << f.out.str();
    }
}

// A radio's file that is read-only is refused as any other command's target is; the radio's
// data goes to the temporary folder instead.
TEST(CliFleet, AFleetReadLeavesAReadOnlyFileOfARadiosNameAlone) {
    TempDir dir;
    const std::string taken = "radio-T08R20--240115--0002.dat";
    dir.write(taken, "keep");
    ASSERT_EQ(::chmod(dir.file(taken).c_str(), 0444), 0);
    FleetFixture f;
    f.allAnswerEachTheirOwn();
    Fleet fleet = f.fleet();
    fleet.startRead({dir.file("radio.dat")});
    f.run(fleet);
    EXPECT_EQ(fleet.exitCode(), 1);
    EXPECT_EQ(dir.read(taken), "keep");
    const RadioResult com2 = fleet.results()[1];
    EXPECT_EQ(com2.result, "cannot save");
    EXPECT_NE(f.err.str().find("cannot save the read to " + dir.file(taken).string() + ": " +
                               dir.file(taken).string() + " is not writable"),
              std::string::npos)
        << f.err.str();
    RadioImage saved;
    ASSERT_FALSE(files::loadImageFile(com2.file, saved)) << com2.file;
    EXPECT_EQ(saved.get(300, 0), 0x11);
    std::filesystem::remove(com2.file);
}

// Backups of radios with the same serial number made in the same second each get a file of
// their own, and none replaces a file that was there before.
TEST(CliFleet, AFleetWriteBacksUpEveryRadioIntoANewFile) {
    TempDir dir;
    savedImage(dir, "in.dat", 0x5A);
    std::filesystem::create_directory(dir.file("backups"));
    const std::string stem = "T08R20--240115--0001-20240115-120000";
    dir.write("backups/" + stem + ".dat", "an earlier backup");
    FleetFixture f([](int) { return std::array<std::string, 3>{"T08R20", "240115", "0001"}; });
    f.allAnswerEachTheirOwn();
    Fleet fleet = f.fleet();
    WriteRequest request{dir.file("in.dat")};
    request.backupDir = dir.file("backups");
    fleet.startWrite(request);
    f.run(fleet);
    EXPECT_EQ(fleet.exitCode(), 0) << f.err.str();

    std::vector<std::string> names = eachRadiosOwnFile(fleet);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{stem + "-1.dat", stem + "-COM2.dat",
                                               stem + "-COM3.dat", stem + "-COM4.dat"}));
    EXPECT_EQ(dir.read("backups/" + stem + ".dat"), "an earlier backup");
    for (const auto& radio : f.radios)
        EXPECT_EQ(radio->image().get(300, 0), 0x5A);
}

}  // namespace
}  // namespace tarvo::cli
