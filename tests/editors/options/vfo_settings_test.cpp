/*
 * Checks the VFO editing of groups A and B against a radio image. Each group's frequency block and
 * settings block decode into a VfoView, and the offset, tone and list entry tables are checked. So
 * are the edits that store typed frequencies, bands, offsets, tones and settings back into image
 * bytes. The Vfo fixture applies the start-up state and decodes both groups before each test, so
 * limits and shown bands are set before any edit. Results are checked through FieldResult texts,
 * the frequency block's digit bytes, the shown band and limits, and the recorded prompt messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/options/vfo_settings.h"
#include "link/identity.h"

namespace tarvo::options {
namespace {

using Block = RadioImage::Block;
// Byte value used in the tone and offset tables and to fill a whole frequency block in the
// erased-block test.
constexpr std::uint8_t X = 0xFF;
// Expected out-of-range prompt, as title and text joined by "|", the same form messages()
// produces.
const std::string kOutOfRange = "操作提示|当前工作频率超出范围 ！";

// The factory image with start-up limits 130/179 and 400/520, both groups decoded once.
struct Vfo : testing::Test {
    // Records every prompt instead of showing it, so tests can compare titles and texts.
    RecordingPrompt prompt;
    AppState state{prompt};
    VfoEditing vfo{state};

    // Decoding both groups here sets each group's shown band and limits, which leaveFrequency and
    // chooseBand read.
    Vfo() {
        applyStartupState(state);
        vfo.decode(Group::A);
        vfo.decode(Group::B);
    }
    // Joins title and text with "|" so one string compares against kOutOfRange.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const PromptMessage& m : prompt.messages)
            out.push_back(m.title + "|" + m.text);
        return out;
    }
    // Reads bytes from..to of the group's frequency block. By default these are the eight
    // frequency digits, so 145.00625 reads as 1,4,5,0,0,6,2,5.
    std::vector<int> digits(Group g, int from = 0, int to = 7) const {
        std::vector<int> out;
        for (int b = from; b <= to; ++b)
            out.push_back(state.image.get(frequencyBlock(g), b));
        return out;
    }
};

// Uses a second AppState so that decoding can be compared byte for byte with an untouched factory
// image.
TEST_F(Vfo, TheFactoryBlocksShowTheirValuesAndDecodingWritesNothing) {
    RadioImage image = factoryImage();
    RecordingPrompt p;
    AppState s{p};
    applyStartupState(s);
    VfoEditing fresh{s};
    const VfoView a = fresh.decode(Group::A);
    const VfoView b = fresh.decode(Group::B);
    EXPECT_EQ(s.image, image);
    EXPECT_EQ(a.frequency, "136.02500");
    EXPECT_EQ(a.band, Band::Vhf);
    EXPECT_EQ(a.range, "130 - 179.9950");
    EXPECT_EQ(a.offset, 213);  // 10655 / 50 = 213.1: the factory offset is not on the grid
    EXPECT_EQ(a.tones, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(b.frequency, "470.62500");
    EXPECT_EQ(b.band, Band::Uhf);
    EXPECT_EQ(b.range, "400 - 520.9950");
    EXPECT_EQ(b.offset, 32);  // 1625 / 50 = 32.5, half to even
    EXPECT_EQ(b.lists[0], 14);
    EXPECT_TRUE(p.messages.empty());
}

// Offset digits sit at bytes 8 to 13 as a frequency with three decimals, counted in 50 kHz steps.
// For example, 0,0,5,0,0,0 is 5.000 MHz, and 5000 / 50 = 100. A value past the last entry clamps
// to 1999.
TEST(VfoDecode, OffsetsTonesAndLists) {
    struct OffsetCase {
        Block block;
        int position;
    };
    const OffsetCase offsets[] = {
        {{1, 3, 6, 0, 2, 5, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0}, 100},
        {{1, 3, 6, 0, 2, 5, 0, 0, 0, 0, 0, 0, 7, 5, 0, 0}, 2},     // 75 / 50 = 1.5: to 2
        {{1, 3, 6, 0, 2, 5, 0, 0, 0, 9, 9, 9, 9, 9, 0, 0}, 1999},  // 99999 / 50 = 2000
        {{1, 3, 6, 0, 2, 5, 0, 0, X, X, X, X, X, X, 0, 0}, 1999},  // "255255..." kept wide
        {{1, 3, 6, 0, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : offsets) {
        RadioImage image;
        image.setBlock(frequencyBlock(Group::A), c.block);
        EXPECT_EQ(offsetPosition(image, Group::A), c.position);
    }

    struct ToneCase {
        std::uint8_t low, high;
        int position;
    };
    // Low and high bytes form one value, low byte first. For example, 0x029E is 670, read as 67.0
    // and entry 1. Values matching no entry give -1.
    const ToneCase tones[] = {
        {0x00, 0x00, 0},  {X, X, 0},          {0x9E, 0x02, 1},    // 67.0
        {0x01, 0x00, 51}, {0xD2, 0x00, 260}, {0x00, 0xFF, 0},
        {0xD3, 0x00, -1},                                          // DCS 211: past the list
        {0x9F, 0x02, -1},                                          // 67.1 Hz: not in the list
        {0xED, 0x09, 50},                                          // 254.1
    };
    for (const auto& c : tones)
        EXPECT_EQ(tonePosition(c.low, c.high), c.position) << int(c.low) << " " << int(c.high);

    // Settings bytes 4 to 11 hold the lists. Here 99 and 9 are out of range and decode as 14 and
    // 1, as the expected array below shows.
    RadioImage image;
    image.setBlock(frequencyBlock(Group::B), {4, 4, 5, 1, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    image.setBlock(settingsBlock(Group::B),
                   {0xD3, 0x00, 0x9F, 0x02, 99, 2, 3, 9, 1, 1, 2, 4, 0, 0, 0, 0});
    const RadioImage before = image;
    RecordingPrompt p;
    AppState s{p};
    s.image = image;
    VfoEditing vfo{s};
    const VfoView b = vfo.decode(Group::B);
    EXPECT_EQ(b.frequency, "445.12500");
    EXPECT_EQ(b.tones, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(b.lists, (std::array<int, kVfoLists>{14, 2, 3, 1, 1, 1, 2, 4}));
    // Showing an unknown tone or a list byte past its list writes nothing.
    EXPECT_EQ(s.image, before);
}

// Offset entries run from 0 to 99.950 MHz in 0.050 MHz steps, which gives 2000 rows. Entry 213 is
// therefore 213 × 0.050 = 10.650.
TEST(VfoLists, Entries) {
    const auto offsets = offsetEntries();
    ASSERT_EQ(offsets.size(), 2000u);
    EXPECT_EQ(offsets[0], "00.000MHZ");
    EXPECT_EQ(offsets[1], "00.050MHZ");
    EXPECT_EQ(offsets[213], "10.650MHZ");
    EXPECT_EQ(offsets[1999], "99.950MHZ");
    const auto tones = toneEntries(Language::Chinese);
    ASSERT_EQ(tones.size(), 261u);
    EXPECT_EQ(tones[0], "关");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones[260], "D754I");
    EXPECT_EQ(toneEntries(Language::English)[0], "OFF");
    EXPECT_EQ(vfoListEntries(VfoList::Bandwidth, Language::English),
              (std::vector<std::string>{"WIDE", "NARROR"}));
    EXPECT_EQ(vfoListEntries(VfoList::SignalCode, Language::Chinese).back(), "15");
    EXPECT_EQ(vfoListEntries(VfoList::Step, Language::Chinese)[1], "6.25 KHZ");
}

TEST_F(Vfo, LeavingTheFrequencyChecksAndStores) {
    struct Case {
        const char* typed;
        const char* shown;
        std::vector<int> digits;
        bool message;
    };
    // Below the 130 lower limit, the lower limit is shown with the stored fraction kept. The test
    // expects 180 to come back as 178.62500, and 145.0126 to be cut back to 145.01250. An empty
    // entry is treated as out of range. Each flagged case returns focus to the field.
    const Case cases[] = {
        {"120", "130.02500", {1, 3, 0, 0, 2, 5, 0, 0}, true},
        {"180", "178.62500", {1, 7, 8, 6, 2, 5, 0, 0}, true},
        {"179", "179.00000", {1, 7, 9, 0, 0, 0, 0, 0}, false},
        {"145.00625", "145.00625", {1, 4, 5, 0, 0, 6, 2, 5}, false},
        {"145.0125", "145.01250", {1, 4, 5, 0, 1, 2, 5, 0}, false},
        {"145.005", "145.00500", {1, 4, 5, 0, 0, 5, 0, 0}, false},
        {"145.1", "145.10000", {1, 4, 5, 1, 0, 0, 0, 0}, false},
        {"145.0126", "145.01250", {1, 4, 5, 0, 1, 2, 5, 0}, false},
        {"145", "145.00000", {1, 4, 5, 0, 0, 0, 0, 0}, false},
        {"", "130.02500", {1, 3, 0, 0, 2, 5, 0, 0}, true},
    };
    // The prompt is cleared per case, so each case sees only its own message. The digits carry
    // over from one case to the next.
    for (const Case& c : cases) {
        prompt.messages.clear();
        const FieldResult r = vfo.leaveFrequency(Group::A, c.typed);
        EXPECT_EQ(r.text, c.shown) << c.typed;
        EXPECT_EQ(r.focusBack, c.message) << c.typed;
        EXPECT_EQ(digits(Group::A), c.digits) << c.typed;
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{kOutOfRange}
                                        : std::vector<std::string>{})
            << c.typed;
        EXPECT_EQ(vfo.shownBand(Group::A), Band::Vhf);
    }
}

// Moving 136.02500 into UHF keeps the fraction and takes the UHF lower limit, 400, giving
// 400.02500. The group's stored limits change to match.
TEST_F(Vfo, ChoosingABandMovesTheFrequencyIntoIt) {
    const FieldResult r = vfo.chooseBand(Group::A, Band::Uhf, "136.02500");
    EXPECT_EQ(r.text, "400.02500");
    EXPECT_EQ(digits(Group::A), (std::vector<int>{4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(vfo.decode(Group::A).range, "400 - 520.9950");
    EXPECT_EQ(state.vfoLimits.bandA, (LimitPair{400, 520}));
    EXPECT_TRUE(prompt.messages.empty());

    // The upper limit is inside the band both for the band change and for the leave check.
    vfo.leaveFrequency(Group::B, "520");
    // B is first left at 520, so the band change here must keep 520.00000 unchanged and show no
    // prompt.
    EXPECT_EQ(vfo.chooseBand(Group::B, Band::Uhf, "520.00000").text, "520.00000");
    EXPECT_EQ(digits(Group::B), (std::vector<int>{5, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(prompt.messages.empty());

    // A frequency whose first digit is 1, typed into a UHF group that accepts it, takes the
    // group to VHF (once).
    state.bandLimits.uhfLower = 100;
    // With the UHF lower limit lowered to 100, typing 150 passes the UHF check. Its leading 1 then
    // moves the group to VHF with limits 130/179.
    vfo.chooseBand(Group::B, Band::Uhf, "470");
    const FieldResult down = vfo.leaveFrequency(Group::B, "150");
    EXPECT_EQ(down.text, "150.00000");
    EXPECT_EQ(vfo.shownBand(Group::B), Band::Vhf);
    EXPECT_EQ(state.vfoLimits.bandB, (LimitPair{130, 179}));
}

TEST_F(Vfo, LimitsThatSendEachBandIntoTheOtherChangeTheBandOnce) {
    // VHF limits whose replacement starts with 2 (UHF), UHF limits whose replacement starts
    // with 1 (VHF): the band follows the first digit once and stops there.
    state.bandLimits = {200, 300, 100, 150};
    // Limits run VHF 200–300 and UHF 100–150. Choosing VHF moves 136 up to 200.02500, whose
    // leading 2 switches A to UHF with limits 100/150. The switch then stops rather than following
    // 100 back to VHF.
    const FieldResult r = vfo.chooseBand(Group::A, Band::Vhf, "136");
    EXPECT_EQ(r.text, "200.02500");
    EXPECT_EQ(digits(Group::A), (std::vector<int>{2, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(vfo.shownBand(Group::A), Band::Uhf);
    EXPECT_EQ(state.vfoLimits.bandA, (LimitPair{100, 150}));
    // Showing it again changes nothing more.
    const RadioImage before = state.image;
    EXPECT_EQ(vfo.decode(Group::A).frequency, "200.02500");
    EXPECT_EQ(state.image, before);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(Vfo, LimitsWithoutDigitsStoreNothing) {
    // With zero VHF limits, the moved value has a text that does not fit the digit block. The test
    // expects it to be shown but leaves the stored digits unchanged.
    state.bandLimits = {0, 0, 400, 520};
    const std::vector<int> before = digits(Group::A);
    const FieldResult r = vfo.chooseBand(Group::A, Band::Vhf, "136.02500");
    EXPECT_EQ(r.text, "-1.62500");
    EXPECT_EQ(digits(Group::A), before);
}

// Group A is moved to UHF first, so after the identity is published and followBands runs, both
// groups take the UHF limits 400/480 rather than A taking 136/174.
TEST_F(Vfo, AnIdentityKeepsEachGroupOnTheBandItShows) {
    vfo.chooseBand(Group::A, Band::Uhf, "136.02500");
    link::Identity id;
    id.bandALower = 136;
    id.bandAUpper = 174;
    id.bandBLower = 400;
    id.bandBUpper = 480;
    link::publishIdentity(state, id);
    vfo.followBands();
    EXPECT_EQ(state.vfoLimits.bandA, (LimitPair{400, 480}));
    EXPECT_EQ(state.vfoLimits.bandB, (LimitPair{400, 480}));
    const FieldResult r = vfo.leaveFrequency(Group::A, "450");
    EXPECT_EQ(r.text, "450.00000");
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(vfo.shownBand(Group::A), Band::Uhf);
}

// Unlike the factory image, a block filled with X is rewritten on decode as UHF at its lower
// limit, with the stored fraction .02500.
TEST_F(Vfo, AnErasedBlockShowsUhfAndTakesItsLowerLimit) {
    state.image.fillBlock(frequencyBlock(Group::B), X);
    VfoEditing fresh{state};
    const VfoView b = fresh.decode(Group::B);
    EXPECT_EQ(b.frequency, "400.02500");
    EXPECT_EQ(b.band, Band::Uhf);
    EXPECT_EQ(digits(Group::B), (std::vector<int>{4, 0, 0, 0, 2, 5, 0, 0}));
    EXPECT_EQ(frequencyText(RadioImage{}, Group::B), ".");
}

// Offset entry 1999 is 99.950 MHz, which is stored as digits 0,9,9,9,5,0 at bytes 8 to 13.
TEST_F(Vfo, OffsetToneAndSettingStores) {
    vfo.chooseOffset(Group::A, 100);
    EXPECT_EQ(digits(Group::A, 8, 13), (std::vector<int>{0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(offsetPosition(state.image, Group::A), 100);
    vfo.chooseOffset(Group::A, 1999);
    EXPECT_EQ(digits(Group::A, 8, 13), (std::vector<int>{0, 9, 9, 9, 5, 0}));

    struct ToneCase {
        int entry;
        std::uint8_t low, high;
    };
    // Entry 0 stores two zero bytes. The other entries store the same bytes that tonePosition
    // reads back to that entry.
    const ToneCase tones[] = {{1, 0x9E, 0x02}, {51, 0x01, 0x00}, {260, 0xD2, 0x00}, {0, 0, 0}};
    for (const auto& c : tones) {
        vfo.chooseTone(Group::A, ToneKind::Receive, c.entry);
        // A's receive tone is expected at block 241 bytes 0–1, and B's transmit tone at block 243
        // bytes 2–3.
        EXPECT_EQ(state.image.get(241, 0), c.low) << c.entry;
        EXPECT_EQ(state.image.get(241, 1), c.high) << c.entry;
        vfo.chooseTone(Group::B, ToneKind::Transmit, c.entry);
        EXPECT_EQ(state.image.get(243, 2), c.low) << c.entry;
        EXPECT_EQ(state.image.get(243, 3), c.high) << c.entry;
    }
    vfo.chooseSetting(Group::B, VfoList::Step, 4);
    EXPECT_EQ(state.image.get(243, 11), 4);
    // Step has entries 0 to 4, so choosing 5 leaves byte 11 at 4.
    vfo.chooseSetting(Group::B, VfoList::Step, 5);  // past the list
    EXPECT_EQ(state.image.get(243, 11), 4);
}

TEST(VfoTyping, KeyFilterAndLengthCheck) {
    struct Case {
        const char* text;
        int key;
        bool accepted;
    };
    // A '.' needs a digit before it, up to nine digits are accepted, and a '.' is still allowed
    // after nine digits. Letters and '-' are refused, while backspace always passes.
    const Case cases[] = {
        {"", '.', false},        {"1", '.', true},          {"", '1', true},
        {"12345678", '9', true}, {"123456789", '0', false}, {"123456789", '.', true},
        {"145", 'a', false},     {"145", '-', false},       {"145", kBackspace, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frequencyKeyAccepted(c.text, c.key), c.accepted) << c.text << " " << c.key;

    RecordingPrompt p;
    AppState s{p};
    VfoEditing vfo{s};
    // Nine characters pass. Ten characters return an empty text with focus back and raise the
    // prompt in the current language, as the two recorded messages show.
    EXPECT_FALSE(vfo.lengthCheck("145.00625").has_value());
    EXPECT_EQ(vfo.lengthCheck("145.006250"), (FieldResult{"", true}));
    s.language = Language::English;
    vfo.lengthCheck("1234567890");
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "频率超出范围 ！");
    EXPECT_EQ(p.messages[1].title, "Operate prompt");
    EXPECT_EQ(p.messages[1].text, "Over the range of  frequency .");
}

}  // namespace
}  // namespace tarvo::options
