#include <gtest/gtest.h>

#include "sim_options.h"

namespace tarvo::sim {
namespace {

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
    ASSERT_TRUE(parseSimOptions(
        split("--band-a 130-179 --band-b 400-520 --model TV-1 --version 020105 "
              "--serial A1--B22--C333 --slot 12 --load in.dat --dump out.dat --trace "
              "--wrong-tag --bad-end --short-identity --silent --stray-byte -1 --no-ack 3 "
              "--silent-after 7 --slow 250"),
        o, error))
        << error;
    EXPECT_EQ(o.identity.bandALower, 130);
    EXPECT_EQ(o.identity.bandAUpper, 179);
    EXPECT_EQ(o.identity.bandBLower, 400);
    EXPECT_EQ(o.identity.bandBUpper, 520);
    EXPECT_EQ(o.identity.model, "TV-1");
    EXPECT_EQ(o.identity.version, "020105");
    EXPECT_EQ(o.identity.serial1 + "/" + o.identity.serial2 + "/" + o.identity.serial3,
              "A1/B22/C333");
    EXPECT_EQ(o.slot, 12);
    EXPECT_EQ(o.load, "in.dat");
    EXPECT_EQ(o.dump, "out.dat");
    EXPECT_TRUE(o.trace);
    EXPECT_TRUE(o.faults.wrongTag && o.faults.badEndMarker && o.faults.shortIdentity &&
                o.faults.silent);
    EXPECT_EQ(o.faults.strayBeforeAnswer, -1);
    EXPECT_EQ(o.faults.noAckForFrame, 3);
    EXPECT_EQ(o.faults.silentAfterFrame, 7);
    EXPECT_EQ(o.faults.answerDelayMs, 250);

    SimOptions defaults;
    ASSERT_TRUE(parseSimOptions({}, defaults, error));
    EXPECT_FALSE(defaults.slot.has_value());
    EXPECT_EQ(defaults.identity.bandALower, 136);
    EXPECT_EQ(defaults.faults.strayBeforeAnswer, 0);
}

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
        EXPECT_FALSE(parseSimOptions(split(c.line), o, error)) << c.line;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.line << " -> " << error;
    }
}

}  // namespace
}  // namespace tarvo::sim
