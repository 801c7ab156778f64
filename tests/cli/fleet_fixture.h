#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fleet.h"
#include "link/virtual_radio.h"
#include "virtual_link.h"

namespace tarvo::cli {

// The serial number groups of radio i (0..3) of a fleet.
using Serials = std::function<std::array<std::string, 3>(int)>;
inline std::array<std::string, 3> ownSerial(int i) {
    return {"T08R20", "240115", "000" + std::to_string(i + 1)};
}

// Four virtual radios on COM1..COM4 of one line, by default each with its own serial number;
// COM3's is silent. The fleet's backups carry the time 20240115-120000.
struct FleetFixture : tarvo::test::VirtualLink {
    std::array<std::unique_ptr<link::VirtualRadio>, 4> radios;
    std::ostringstream out;
    std::ostringstream err;

    explicit FleetFixture(const Serials& serials = ownSerial) {
        for (int i = 0; i < 4; ++i) {
            link::RadioIdentity id;
            const auto groups = serials(i);
            id.serial1 = groups[0];
            id.serial2 = groups[1];
            id.serial3 = groups[2];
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
        return Fleet(
            list, Language::English, {out, err}, false, [this] { return clock.nowMs(); },
            "20240115-120000");
    }
    // Every radio answers, each with a memory of its own (block 300 filled with 0x10 + i).
    void allAnswerEachTheirOwn() {
        radios[2]->setFaults({});
        for (int i = 0; i < 4; ++i) {
            for (int b = 0; b < RadioImage::kBlockSize; ++b)
                radios[i]->setMemory(300 * RadioImage::kBlockSize + b,
                                     static_cast<std::uint8_t>(0x10 + i));
        }
    }
    void run(Fleet& f) {
        EXPECT_TRUE(clock.runUntil([&] { return f.finished(); }, 600'000));
    }
};

}  // namespace tarvo::cli
