#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

#include "cli/cli_fleet.h"
#include "cli_files.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "link/virtual_radio.h"
#include "temp_dir.h"
#include "virtual_link.h"

namespace tarvo::cli {
namespace {

// Four virtual radios on COM1..COM4 of one line, each with its own serial number; COM3's is
// silent.
struct FleetFixture : tarvo::test::VirtualLink {
    std::array<std::unique_ptr<link::VirtualRadio>, 4> radios;
    std::ostringstream out;
    std::ostringstream err;

    FleetFixture() {
        for (int i = 0; i < 4; ++i) {
            link::RadioIdentity id;
            id.serial3 = "000" + std::to_string(i + 1);
            link::RadioFaults faults;
            faults.silent = i == 2;
            radios[i] = std::make_unique<link::VirtualRadio>(id, faults);
            link::connectToLine(*radios[i], line, i + 1);
        }
    }
    Fleet fleet() {
        std::vector<FleetRadio> list;
        for (int i = 1; i <= 4; ++i)
            list.push_back({&services, i, "COM" + std::to_string(i)});
        return Fleet(list, Language::English, {out, err}, false, [this] { return clock.nowMs(); });
    }
    void run(Fleet& f) {
        EXPECT_TRUE(clock.runUntil([&] { return f.finished(); }, 600'000));
    }
};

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

}  // namespace
}  // namespace tarvo::cli
