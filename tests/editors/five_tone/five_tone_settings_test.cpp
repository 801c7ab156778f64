/*
 * Checks the pure functions behind the Encode tab's drop-down lists and frame check boxes against
 * a FiveToneState fixture. settingEntries gives each list's texts, loadSettings turns stored bytes
 * into list positions and box states, and settingChosen and frameBoxTicked write a user's choice
 * back. Tests compare the whole image with a snapshot or an expected copy, so a stray write to
 * another byte fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/five_tone/five_tone_layout.h"
#include "editors/five_tone/five_tone_settings.h"
#include "five_tone_fixture.h"

namespace tarvo::signalling::five_tone {
namespace {

// Sizes and ends fix each list's spacing. The Delay lists run from 0 to 1000 in 101 entries, so
// entry 20 is "200". ResetTime runs from 100 to 8000 in 80 entries, so entry 59 is "6000".
TEST(FiveToneSettings, ListsHoldTheirEntries) {
    struct Case {
        SettingList list;
        std::size_t size;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {SettingList::Delay1, 101, "0", "1000"},
        {SettingList::Extension, 101, "0", "1000"},
        {SettingList::DecodeStandard, 15, "CCIR1", "MODAT"},
        {SettingList::ResetTime, 80, "100", "8000"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> entries = settingEntries(c.list);
        ASSERT_EQ(entries.size(), c.size) << c.first;
        EXPECT_EQ(entries.front(), c.first);
        EXPECT_EQ(entries.back(), c.last);
    }
    EXPECT_EQ(settingEntries(SettingList::Delay3)[20], "200");
    EXPECT_EQ(settingEntries(SettingList::ResetTime)[59], "6000");
}

TEST(FiveToneSettings, LoadShowsTheFactoryValuesAndStoresNothing) {
    FiveToneState f;
    const RadioImage before = f.snapshot();
    const EncodeSettings shown = loadSettings(f.state);
    // The factory image selects entry 20 ("200") in the three delays, entry 0 in Extension and
    // DecodeStandard, and entry 59 ("6000") in ResetTime.
    EXPECT_EQ(shown.lists, (std::array<int, 6>{20, 20, 20, 0, 0, 59}));
    EXPECT_EQ(shown.callFrames, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(shown.displayFrames, (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(f.state.image, before);
}

TEST(FiveToneSettings, ABytePastAListSelectsTheLastEntryAndIsStoredBack) {
    FiveToneState f;
    for (int byte : {0, 1, 2, 3, 8, 11})
        f.state.image.set(kSettingsBlock, byte, 0xFF);
    f.state.image.set(kSettingsBlock, 3, 101);  // one past "1000"
    RadioImage expected = f.snapshot();
    // Each out-of-range byte is clamped to its list's last position (100, 14 or 79), and that
    // clamped value is written back. Bytes 9 and 10 are not list bytes and keep their values.
    for (int byte : {0, 1, 2, 3})
        expected.set(kSettingsBlock, byte, 100);
    expected.set(kSettingsBlock, 8, 14);
    expected.set(kSettingsBlock, 11, 79);

    const EncodeSettings shown = loadSettings(f.state);
    EXPECT_EQ(shown.lists, (std::array<int, 6>{100, 100, 100, 100, 14, 79}));
    EXPECT_EQ(f.state.image, expected);
}

TEST(FiveToneSettings, AChoiceStoresItsPositionIntoItsByte) {
    const std::pair<SettingList, int> cases[] = {
        {SettingList::Delay1, 0},    {SettingList::Delay2, 1},         {SettingList::Delay3, 2},
        {SettingList::Extension, 3}, {SettingList::DecodeStandard, 8}, {SettingList::ResetTime, 11},
    };
    // Each list owns one byte: the three delays and Extension use bytes 0 to 3, DecodeStandard
    // uses byte 8 and ResetTime uses byte 11. The chosen position is stored unchanged.
    for (const auto& [list, byte] : cases) {
        FiveToneState f;
        RadioImage expected = f.snapshot();
        expected.set(kSettingsBlock, byte, 7);
        settingChosen(f.state, list, 7);
        EXPECT_EQ(f.state.image, expected) << byte;

        // A position outside the list (none selected, or past its end) stores nothing.
        settingChosen(f.state, list, -1);
        settingChosen(f.state, list, static_cast<int>(settingEntries(list).size()));
        EXPECT_EQ(f.state.image, expected) << byte;
    }
}

TEST(FiveToneSettings, FrameBoxesKeepBitsThreeToSeven) {
    FiveToneState f;
    // Byte 9 holds the call boxes and byte 10 the display boxes, in bits 0 to 2. 0xF9 is binary
    // 11111001, so only call box 0 is ticked, and bits 3 to 7 must survive every tick.
    f.state.image.set(kSettingsBlock, 9, 0xF9);
    f.state.image.set(kSettingsBlock, 10, 0x00);
    const EncodeSettings shown = loadSettings(f.state);
    EXPECT_EQ(shown.callFrames, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(shown.displayFrames, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f.state.image.get(kSettingsBlock, 9), 0xF9);

    // Clearing bit 0 of 0xF9 gives 0xF8, setting bit 2 of 0x00 gives 0x04, and setting bit 1 of
    // 0xF8 gives 0xFA.
    frameBoxTicked(f.state, FrameBoxes::Call, 0, false);
    EXPECT_EQ(f.state.image.get(kSettingsBlock, 9), 0xF8);
    frameBoxTicked(f.state, FrameBoxes::Display, 2, true);
    EXPECT_EQ(f.state.image.get(kSettingsBlock, 10), 0x04);
    frameBoxTicked(f.state, FrameBoxes::Call, 1, true);
    EXPECT_EQ(f.state.image.get(kSettingsBlock, 9), 0xFA);

    const RadioImage before = f.snapshot();
    frameBoxTicked(f.state, FrameBoxes::Call, 3, true);  // no fourth box
    frameBoxTicked(f.state, FrameBoxes::Display, -1, true);
    EXPECT_EQ(f.state.image, before);
}

}  // namespace
}  // namespace tarvo::signalling::five_tone
