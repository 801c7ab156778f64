#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/cli_link.h"
#include "core/freq_codec.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "radio_fixture.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

struct CliFixture : link::test::RadioFixture {
    using RadioFixture::RadioFixture;
    std::ostringstream out;
    std::ostringstream err;
    JobStreams streams{out, err};

    int run(std::unique_ptr<LinkJob> job) {
        EXPECT_TRUE(clock.runUntil([&] { return job->finished(); }, 600'000));
        return job->exitCode();
    }
};

TEST(CliLink, IdentifyPrintsTheRadio) {
    CliFixture f;
    f.state.language = Language::English;
    EXPECT_EQ(f.run(startIdentify(f.state, f.services, f.streams)), 0);
    EXPECT_EQ(f.out.str(),
              "Model: TV-8R2\nS I M: T08R20--240115--0001\nMCU-Version: 01.02.0.3\n"
              "Band-A:  136-- 174 MHZ\nBand-B:  400-- 480 MHZ\n");
}

TEST(CliLink, IdentifyFailsOnASilentRadio) {
    link::RadioFaults faults;
    faults.silent = true;
    CliFixture f(faults);
    f.state.language = Language::English;
    EXPECT_EQ(f.run(startIdentify(f.state, f.services, f.streams)), 1);
    EXPECT_NE(f.err.str().find("Communication fault."), std::string::npos);
}

TEST(CliLink, ARadioThatGoesAwayDuringARetryEndsTheCommandNamingThePort) {
    struct Case {
        const char* command;
        int unpluggedAtMs;  // while the command waits to retry
    };
    for (const Case c : {Case{"read", 2'000}, Case{"identify", 5'500}}) {
        SCOPED_TRACE(c.command);
        TempDir dir;
        CliFixture f({.silent = true});
        f.state.language = Language::English;
        std::unique_ptr<LinkJob> job =
            std::string(c.command) == "read"
                ? startRead(f.state, f.services, dir.file("out.dat"), f.streams)
                : startIdentify(f.state, f.services, f.streams);
        f.clock.advanceMs(c.unpluggedAtMs);
        ASSERT_FALSE(job->finished());
        f.line.attach(1, nullptr);
        EXPECT_EQ(f.run(std::move(job)), 1);
        EXPECT_NE(f.err.str().find("COM1 does not exist"), std::string::npos) << f.err.str();
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.dat")));
    }
}

TEST(CliLink, ReadWritesTheFileOnlyAfterACompletedRead) {
    TempDir dir;
    {
        CliFixture f;
        f.fillRadioPattern();
        EXPECT_EQ(f.run(startRead(f.state, f.services, dir.file("radio.dat"), f.streams)), 0);
        RadioImage loaded;
        ASSERT_FALSE(files::loadImageFile(dir.file("radio.dat"), loaded));
        const RadioImage radio = f.radio.image();
        for (int b = 0; b <= 787; ++b)
            EXPECT_EQ(loaded.block(b), radio.block(b)) << b;
        EXPECT_NE(f.err.str().find("99% 正在读取 200 数据块"), std::string::npos);
    }
    {
        link::RadioFaults faults;
        faults.silentAfterFrame = 100;
        CliFixture f(faults);
        dir.write("old.dat", "old");
        EXPECT_EQ(f.run(startRead(f.state, f.services, dir.file("old.dat"), f.streams)), 1);
        EXPECT_EQ(dir.read("old.dat"), "old");
        EXPECT_EQ(f.run(startRead(f.state, f.services, dir.file("new.dat"), f.streams)), 1);
        EXPECT_FALSE(std::filesystem::exists(dir.file("new.dat")));
    }
}

TEST(CliLink, WriteSendsTheFileToTheRadio) {
    TempDir dir;
    RadioImage image = factoryImage();
    image.fillBlock(300, 0x12);
    ASSERT_FALSE(files::saveImageFile(image, dir.file("in.dat")));
    CliFixture f;
    EXPECT_EQ(f.run(startWrite(f.state, f.services, dir.file("in.dat"), f.streams)), 0);
    const RadioImage radio = f.radio.image();
    for (int b = 0; b <= 783; ++b)
        EXPECT_EQ(radio.block(b), image.block(b)) << b;
}

TEST(CliLink, WriteRefusesAChannelOutsideTheRadiosLimits) {
    TempDir dir;
    RadioImage image = factoryImage();
    // 500 MHz is inside the start-up limits but outside the radio's 400-480 MHz.
    Freq_Encode(image, "500", 12, 0);
    ASSERT_FALSE(files::saveImageFile(image, dir.file("in.dat")));
    CliFixture f;
    f.state.language = Language::English;
    EXPECT_EQ(f.run(startWrite(f.state, f.services, dir.file("in.dat"), f.streams)), 1);
    // The application's own message, through the prompt service (stderr in tarvo-cli).
    ASSERT_FALSE(f.messages().empty());
    EXPECT_EQ(f.messages().back(),
              "Channel 12that Receiving or transmitting frequency  out of frequency limitation "
              "range ");
    for (const auto& e : f.radio.log()) {
        EXPECT_NE(e.kind, link::VirtualRadio::Event::Kind::WriteFrame);
    }
}

TEST(CliLink, WriteRefusesABadFile) {
    TempDir dir;
    dir.write("bad.dat", " 1 2 3 ");
    CliFixture f;
    EXPECT_EQ(f.run(startWrite(f.state, f.services, dir.file("bad.dat"), f.streams)), 1);
    EXPECT_NE(f.err.str().find("bad.dat"), std::string::npos);
    EXPECT_TRUE(f.radio.log().empty());
}

}  // namespace
}  // namespace tarvo::cli
