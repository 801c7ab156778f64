/*
 * Checks the radio simulator's command line and its demo memory. parseSimOptions fills SimOptions
 * with the identity, the slot, the load and dump files, the trace flag and the fault settings; on
 * bad input it returns false with a reason. demoMemory must hold channels inside the default bands
 * and leave every block outside the name range as in the factory image.
 */
#include <gtest/gtest.h>

#include "core/freq_codec.h"
#include "demo_memory.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "sim_options.h"

namespace tarvo::sim {
namespace {

// Splits on single spaces. The appended space flushes the last word, and repeated spaces give no
// empty words. For example, "a  b" gives {"a", "b"}.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> args;
    std::string word;
    for (char c : line + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            args.push_back(word);
            word.clear();
        }
    }
    return args;
}

TEST(RadioSimOptions, IdentityFaultsAndFilesComeFromTheCommandLine) {
    SimOptions o;
    std::string error;
    // Every option is given at once, so a parser that lets one option overwrite another field
    // fails here.
    ASSERT_TRUE(parseSimOptions(
        split("--band-a 130-179 --band-b 400-520 --model TV-1 --firmware 020105 "
              "--serial A1--B22--C333 --slot 12 --load in.dat --dump out.dat --trace --blank "
              "--wrong-tag --bad-end --short-identity --silent --stray-byte -1 --no-ack 3 "
              "--silent-after 7 --slow 250 --repeat-header 2 --silent-from 3 "
              "--identity-tail 40"),
        o, error))
        << error;
    EXPECT_EQ(o.identity.bandALower, 130);
    EXPECT_EQ(o.identity.bandAUpper, 179);
    EXPECT_EQ(o.identity.bandBLower, 400);
    EXPECT_EQ(o.identity.bandBUpper, 520);
    EXPECT_EQ(o.identity.model, "TV-1");
    EXPECT_EQ(o.identity.version, "020105");
    // The serial splits at "--" into its three groups.
    EXPECT_EQ(o.identity.serial1 + "/" + o.identity.serial2 + "/" + o.identity.serial3,
              "A1/B22/C333");
    EXPECT_EQ(o.slot, 12);
    EXPECT_EQ(o.load, "in.dat");
    EXPECT_EQ(o.dump, "out.dat");
    EXPECT_TRUE(o.trace);
    EXPECT_TRUE(o.blank);
    EXPECT_TRUE(o.faults.wrongTag && o.faults.badEndMarker && o.faults.shortIdentity &&
                o.faults.silent);
    // -1 puts a stray byte before every answer rather than before one numbered answer.
    EXPECT_EQ(o.faults.strayBeforeAnswer, -1);
    EXPECT_EQ(o.faults.noAckForFrame, 3);
    EXPECT_EQ(o.faults.silentAfterFrame, 7);
    EXPECT_EQ(o.faults.answerDelayMs, 250);
    EXPECT_EQ(o.faults.repeatHeaderOfAnswer, 2);
    EXPECT_EQ(o.faults.silentFromWakeUp, 3);
    EXPECT_EQ(o.faults.identityTailMs, 40);

    // An empty command line must parse. It leaves the slot unset and keeps band A's lower limit at
    // 136.
    SimOptions defaults;
    ASSERT_TRUE(parseSimOptions({}, defaults, error));
    EXPECT_FALSE(defaults.slot.has_value());
    EXPECT_EQ(defaults.identity.bandALower, 136);
    EXPECT_EQ(defaults.faults.strayBeforeAnswer, 0);
}

// Only the start of each error is compared (rfind at 0), so the text may go on after the reason.
TEST(RadioSimOptions, MistakesAreRefusedWithTheReason) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"--slot 13", "--slot takes a slot from 1 to 12, not 13"},
        {"--slot 0", "--slot takes a whole number of at least 1, not '0'"},
        {"--band-a 174-136", "--band-a takes LOW-HIGH in whole MHz (0-999), not '174-136'"},
        {"--band-b 400", "--band-b takes LOW-HIGH in whole MHz (0-999), not '400'"},
        {"--stray-byte 0", "--stray-byte takes a whole number of at least 1 (or -1), not '0'"},
        {"--no-ack two", "--no-ack takes a whole number of at least 1, not 'two'"},
        {"--slow -5", "--slow takes a whole number of at least 0, not '-5'"},
        {"--model TOOLONG", "--model takes up to 6 characters, not 'TOOLONG'"},
        {"--serial AB-CD", "--serial takes three groups"},
        {"--load", "--load needs a value"},
        {"--fast", "unknown option --fast"},
    };
    for (const auto& c : cases) {
        SimOptions o;
        std::string error;
        // A fresh SimOptions per case, so no case depends on a field an earlier case set.
        EXPECT_FALSE(parseSimOptions(split(c.line), o, error)) << c.line;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.line << " -> " << error;
    }
}

TEST(RadioSimDemoMemory, APlausibleRadioInsideItsBands) {
    const RadioImage demo = demoMemory();
    // Every channel inside the default identity's bands, so a write back is accepted.
    EXPECT_EQ(Chann_FreqCheck(demo, BandLimits{136, 174, 400, 480}), kFreqCheckPassed);
    struct Row {
        int channel;
        const char* receive;
        const char* transmit;
        const char* rxTone;
        const char* txTone;
        const char* name;
    };
    const Row rows[] = {
        {0, "145.65000", "145.05000", "OFF", "88.5", "RPT2M"},
        {4, "442.10000", "447.10000", "127.3", "127.3", "RPT70"},
        {5, "446.00625", "446.00625", "D023N", "D023N", "PMR1"},
    };
    for (const Row& r : rows) {
        // Decodes a channel into display cells, so frequencies, tones and names are compared as
        // text. Tone texts such as D023N are checked as they stand.
        const channels::RowCells cells = channels::decodeChannel(demo, r.channel);
        EXPECT_EQ(cells[channels::kColRxFreq], r.receive);
        EXPECT_EQ(cells[channels::kColTxFreq], r.transmit);
        EXPECT_EQ(cells[channels::kColRxTone], r.rxTone);
        EXPECT_EQ(cells[channels::kColTxTone], r.txTone);
        EXPECT_EQ(cells[channels::kColName], r.name);
    }
    // Channels 8 and 199 must read as empty.
    EXPECT_TRUE(channels::isEmptyChannel(demo, 8));
    EXPECT_TRUE(channels::isEmptyChannel(demo, 199));
    // The other regions are the factory's.
    const RadioImage factory = factoryImage();
    // Every block from the option area to the end is compared, except the name blocks, which start
    // at kNameFirstBlock and span kChannelCount blocks.
    for (int b = map::kOptionFirstBlock; b < RadioImage::kBlocks; ++b) {
        if (b < map::kNameFirstBlock || b >= map::kNameFirstBlock + map::kChannelCount) {
            EXPECT_EQ(demo.block(b), factory.block(b)) << b;
        }
    }
}

}  // namespace
}  // namespace tarvo::sim
