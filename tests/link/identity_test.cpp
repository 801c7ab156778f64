/*
 * Checks how a radio's identity answer is accepted, parsed and published. The test helper's answer
 * is altered one byte at a time to break the tag, the end marker or the length. parseIdentity
 * turns the answer's band limits and texts into status strings. publishIdentity copies the band
 * and VFO limits into AppState and signals listeners once.
 */
#include <gtest/gtest.h>

#include "link/identity.h"
#include "link_fixture.h"

namespace tarvo::link {
namespace {

TEST(Identity, AcceptsOnlyTheTagAndTheEndMarker) {
    auto good = test::identityAnswer();
    EXPECT_TRUE(identityAccepted(good));
    auto wrongTag = good;
    // Offset 16 lies inside the tag, so one wrong letter is enough to refuse the answer.
    wrongTag[16] = 'X';
    EXPECT_FALSE(identityAccepted(wrongTag));
    auto wrongEnd = good;
    wrongEnd[49] = 0x00;
    EXPECT_FALSE(identityAccepted(wrongEnd));
    // 49 bytes, one short of the full answer, are refused even though all of them are correct.
    EXPECT_FALSE(identityAccepted(std::span(good).first(49)));
}

TEST(Identity, BuildsTheStatusTexts) {
    const Identity id = parseIdentity(test::identityAnswer(136, 174, 400, 480));
    EXPECT_EQ(id.bandALower, 136);
    EXPECT_EQ(id.bandBUpper, 480);
    EXPECT_EQ(id.status.model, "TV8800");
    EXPECT_EQ(id.status.version, "01.02.0.3");
    EXPECT_EQ(id.status.serial, "AB1234--CD5678--EF90");
    EXPECT_EQ(id.status.bandA, " 136-- 174 MHZ");
    // Each limit is right-aligned in four characters, so every band text has the fixed width
    // 1+3+2+1+3+4 = 14.
    EXPECT_EQ(id.status.bandA.size(), 14u);
    EXPECT_EQ(id.status.bandB, " 400-- 480 MHZ");
}

TEST(Identity, ShowsBytesAsSingleByteCharacters) {
    auto answer = test::identityAnswer();
    answer[17] = 0xE9;  // é in the radio's code page
    EXPECT_EQ(parseIdentity(answer).status.model.substr(0, 2), "\xC3\xA9");
}

TEST(Identity, PublishingReplacesBandAndVfoLimits) {
    RecordingPrompt prompt;
    AppState state(prompt);
    int told = 0;
    // The connection is kept in c, so the counter only sees publications made during this test.
    auto c = state.identityPublished.connect([&] { ++told; });
    publishIdentity(state, parseIdentity(test::identityAnswer(136, 174, 400, 480)));
    EXPECT_EQ(state.bandLimits, (BandLimits{136, 174, 400, 480}));
    EXPECT_EQ(state.vfoLimits, (VfoLimits{{136, 174}, {400, 480}}));
    EXPECT_EQ(state.status.bandB, " 400-- 480 MHZ");
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace tarvo::link
