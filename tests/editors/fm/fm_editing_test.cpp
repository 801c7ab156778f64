/*
 * Checks the commit functions of the FM preset editor against exact image bytes and prompt
 * messages. commitFrequency and commitName parse the typed text, rewrite the preset's 16-byte
 * block and return the row the grid shows. commitCell chooses between them by column. The Presets
 * fixture gives each test an image of 0x33 bytes holding three known presets, so any stray write,
 * moved name or missing message shows as a mismatch. Table tests run many commits on one fixture,
 * so each case restores the bytes or clears the messages it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/fm/fm_defaults.h"
#include "editors/fm/fm_editing.h"
#include "editors/fm/fm_texts.h"

namespace tarvo::fm {
namespace {

using Block = RadioImage::Block;
// The 0xFF filler that marks unused name bytes and every byte of an unprogrammed block in the
// expectations below.
constexpr std::uint8_t X = 0xFF;

constexpr int kExisting = 5;      // 88.9 MHz, factory label "NEWS" from byte 8
constexpr int kEmpty = 6;         // Cleared: every byte 0
constexpr int kUnprogrammed = 7;  // every byte 0xFF
// Bytes 0-7 hold one decimal digit each, so 0,8,8,9,0,0,0,0 reads 088.90000 MHz; the label starts
// at byte 8 and the rest is 0xFF.
constexpr Block kNews = {0, 8, 8, 9, 0, 0, 0, 0, 'N', 'E', 'W', 'S', X, X, X, X};
// Its name bytes once the row is stored again: four characters from byte 10.
constexpr std::array<std::uint8_t, 8> kNewsPlaced = {X, X, 'N', 'E', 'W', 'S', X, X};

// Every test starts from an image of 0x33 bytes with preset 5 in use, preset 6 cleared and preset
// 7 unprogrammed.
struct Presets : testing::Test {
    RecordingPrompt prompt;
    AppState state{prompt};

    Presets() {
        // The whole image is filled first, so a write outside the preset being committed shows up
        // as a changed 0x33 byte.
        state.image.fill(0x33);
        state.image.setBlock(presetBlock(kExisting), kNews);
        state.image.fillBlock(presetBlock(kEmpty), 0);
        state.image.fillBlock(presetBlock(kUnprogrammed), X);
    }
    // Reads the live block through presetBlock, so the reference follows every later commit.
    const Block& block(int preset) const { return state.image.block(presetBlock(preset)); }
    // Joins title and text with "|" in the order shown, so one vector compare checks both parts
    // and the number of messages.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const PromptMessage& m : prompt.messages)
            out.push_back(m.title + "|" + m.text);
        return out;
    }
};

// The texts are expected in Chinese because the fixture never sets a language.
const std::string kRangeMessage = "操作提示|接收频率超出范围 ！";

// One frequency commit: the typed text, the text the row must show, the eight digit bytes expected
// at the block start, and whether the range message must appear.
struct FreqCase {
    const char* typed;
    const char* shown;
    std::array<std::uint8_t, 8> digits;
    bool message;
};

// The accepted range is 87 to 108 inclusive: "108" is kept, while "86", "108.1", "-90" and text
// with no number fall back to 87.00000 with one message. The shown text is rebuilt from the parsed
// value, so "0100.7" gives 100.70000 and "88.123456" is cut, not rounded, to 88.12345.
TEST_F(Presets, FrequencyCommitBuildsTheTextFromTheValue) {
    const FreqCase cases[] = {
        {"86", "87.00000", {0, 8, 7, 0, 0, 0, 0, 0}, true},
        {"108.1", "87.00000", {0, 8, 7, 0, 0, 0, 0, 0}, true},
        {"108", "108.00000", {1, 0, 8, 0, 0, 0, 0, 0}, false},
        {"87", "87.00000", {0, 8, 7, 0, 0, 0, 0, 0}, false},
        {"87.5", "87.50000", {0, 8, 7, 5, 0, 0, 0, 0}, false},
        {"99.5", "99.50000", {0, 9, 9, 5, 0, 0, 0, 0}, false},
        {"100.7", "100.70000", {1, 0, 0, 7, 0, 0, 0, 0}, false},
        // Leading zeros, a sign and odd forms go by the value, not by character position.
        {"087.5", "87.50000", {0, 8, 7, 5, 0, 0, 0, 0}, false},
        {"+88.9", "88.90000", {0, 8, 8, 9, 0, 0, 0, 0}, false},
        {"0100.7", "100.70000", {1, 0, 0, 7, 0, 0, 0, 0}, false},
        {"99.", "99.00000", {0, 9, 9, 0, 0, 0, 0, 0}, false},
        {" 95 ", "95.00000", {0, 9, 5, 0, 0, 0, 0, 0}, false},
        {"88.123456", "88.12345", {0, 8, 8, 1, 2, 3, 4, 5}, false},
        {"96.9MHz", "96.90000", {0, 9, 6, 9, 0, 0, 0, 0}, false},
        {"FM", "87.00000", {0, 8, 7, 0, 0, 0, 0, 0}, true},
        {"-90", "87.00000", {0, 8, 7, 0, 0, 0, 0, 0}, true},
    };
    for (const FreqCase& c : cases) {
        // Cleared for each case, so a message is charged only to the commit that raised it.
        prompt.messages.clear();
        const FmRow row = commitFrequency(state, kExisting, c.typed);
        // The name stays NEWS in every case, out-of-range ones included, because a frequency
        // commit never changes the row's name.
        EXPECT_EQ(row, (FmRow{c.shown, "NEWS"})) << c.typed;
        const Block& b = block(kExisting);
        // Only bytes 0-7 are compared here, one digit per byte; for example "100.7" is stored as
        // 1,0,0,7,0,0,0,0.
        EXPECT_TRUE(std::equal(c.digits.begin(), c.digits.end(), b.begin())) << c.typed;
        // The name the row shows, placed by its length.
        EXPECT_TRUE(std::equal(kNewsPlaced.begin(), kNewsPlaced.end(), b.begin() + 8)) << c.typed;
        // At most one message per commit, and none for a text inside the range.
        EXPECT_EQ(messages(), c.message ? std::vector{kRangeMessage} : std::vector<std::string>{})
            << c.typed;
    }
}

// A frequency commit stores the row whole: the name the row shows goes where a name of its
// length goes, whatever bytes it came from.
TEST_F(Presets, AFrequencyCommitPlacesTheRowsNameByItsLength) {
    // A name area before the commit, the frequency typed, the name the row then shows, and the
    // bytes 8-15 expected after the row is stored again.
    struct Case {
        const char* what;
        std::array<std::uint8_t, 8> before;
        const char* typed;
        const char* shown;
        std::array<std::uint8_t, 8> after;
    };
    // As the cases show, one or two characters start at byte 11, three or four at byte 10, five at
    // byte 9 and six at byte 8. Blanks and zero bytes are dropped before the length is counted, so
    // ' ',A,0,B,' ' becomes "AB", which is stored from byte 11.
    const Case cases[] = {
        {"a factory label of five from byte 8",
         {'M', 'U', 'S', 'I', 'C', X, X, X},
         "98.3",
         "MUSIC",
         {X, 'M', 'U', 'S', 'I', 'C', X, X}},
        {"one character at byte 8",
         {'Z', X, X, X, X, X, X, X},
         "95",
         "Z",
         {X, X, X, 'Z', X, X, X, X}},
        {"six characters stay from byte 8",
         {'A', 'B', 'C', 'D', 'E', 'F', X, X},
         "95",
         "ABCDEF",
         {'A', 'B', 'C', 'D', 'E', 'F', X, X}},
        {"blanks and zero bytes are no part of the name",
         {' ', 'A', 0, 'B', ' ', X, X, X},
         "95",
         "AB",
         {X, X, X, 'A', 'B', X, X, X}},
        {"eight characters keep the first six",
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'},
         "95",
         "ABCDEF",
         {'A', 'B', 'C', 'D', 'E', 'F', X, X}},
        {"an out-of-range frequency stores the row too",
         {'R', 'O', 'C', 'K', X, X, X, X},
         "120",
         "ROCK",
         {X, X, 'R', 'O', 'C', 'K', X, X}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from kNews and overwrites only the name area, so the frequency
        // bytes and the other presets stay the same from case to case.
        Block b = kNews;
        std::copy(c.before.begin(), c.before.end(), b.begin() + 8);
        state.image.setBlock(presetBlock(kExisting), b);
        EXPECT_EQ(commitFrequency(state, kExisting, c.typed).name, c.shown);
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), block(kExisting).begin() + 8));
    }
}

// An empty or all-blank text deletes the preset: the frequency digits become 0, the name bytes
// become 0xFF, the returned row is empty, and no message is shown.
TEST_F(Presets, EmptyFrequencyDeletesThePreset) {
    for (const char* typed : {"", "   "}) {
        state.image.setBlock(presetBlock(kExisting), kNews);
        EXPECT_EQ(commitFrequency(state, kExisting, typed), FmRow{});
        EXPECT_EQ(block(kExisting), (Block{0, 0, 0, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}));
    }
    EXPECT_TRUE(prompt.messages.empty());
}

// A zeroed preset gets the new frequency and no name, so bytes 8-15 become 0xFF rather than
// staying 0.
TEST_F(Presets, FrequencyOnAnEmptyPresetCreatesItWithoutName) {
    EXPECT_EQ(commitFrequency(state, kEmpty, "90.4"), (FmRow{"90.40000", ""}));
    EXPECT_EQ(block(kEmpty), (Block{0, 9, 0, 4, 0, 0, 0, 0, X, X, X, X, X, X, X, X}));
    // Out of range creates the preset too, at the lower limit.
    state.image.fillBlock(presetBlock(kEmpty), 0);
    // 120 is above 108, so the preset is created at 87.
    EXPECT_EQ(commitFrequency(state, kEmpty, "120"), (FmRow{"87.00000", ""}));
    EXPECT_EQ(block(kEmpty), (Block{0, 8, 7, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}));
}

// Spy copies the block at the moment each message is shown. seen[0].second[2] == 7 proves the
// fallback 87 was already stored. seen[1].second[8] == 'A' proves the six-character name cut from
// "abcdefgh" was already stored from byte 8.
TEST(FmCommit, TheMessageComesAfterTheStore) {
    // The message box gives the activation back to the window, which shows the image: by then
    // the image holds what the cell shows.
    struct Spy : PromptService {
        // Set only after AppState exists, because AppState takes the spy in its constructor.
        const AppState* state = nullptr;
        std::vector<std::pair<PromptMessage, Block>> seen;
        void show(const PromptMessage& m) override {
            seen.emplace_back(m, state->image.block(presetBlock(kExisting)));
        }
    } spy;
    AppState state{spy};
    spy.state = &state;
    state.language = Language::English;
    state.image.setBlock(presetBlock(kExisting), kNews);
    commitFrequency(state, kExisting, "200");
    commitName(state, kExisting, "abcdefgh");
    ASSERT_EQ(spy.seen.size(), 2u);
    EXPECT_EQ(spy.seen[0].first, (PromptMessage{PromptIcon::Warning, "Operate prompt",
                                                "Over the range of receive frequency ."}));
    EXPECT_EQ(spy.seen[0].second[2], 7);
    EXPECT_EQ(spy.seen[1].first, (PromptMessage{PromptIcon::Warning, "Operate Prompt",
                                                "The letter of channel name max 6 bit . "}));
    EXPECT_EQ(spy.seen[1].second[8], 'A');
}

// The typed name, the name the row then shows, bytes 8-15 after the commit, and whether the length
// message must appear.
struct NameCase {
    const char* typed;
    const char* shown;
    std::array<std::uint8_t, 8> nameBytes;
    bool message;
};

// Names are trimmed, capitalised and cut to six characters, and more than six raises one message.
// The frequency part of preset 5 stays 88.90000 throughout. A character with no single-byte code
// is stored as '?', and an empty name leaves all eight name bytes at 0xFF.
TEST_F(Presets, NameCommitPlacesCapitalsByLength) {
    const NameCase cases[] = {
        {"a", "A", {X, X, X, 'A', X, X, X, X}, false},
        {"ab", "AB", {X, X, X, 'A', 'B', X, X, X}, false},
        {"abc", "ABC", {X, X, 'A', 'B', 'C', X, X, X}, false},
        {"abcd", "ABCD", {X, X, 'A', 'B', 'C', 'D', X, X}, false},
        {"abcde", "ABCDE", {X, 'A', 'B', 'C', 'D', 'E', X, X}, false},
        {"abcdef", "ABCDEF", {'A', 'B', 'C', 'D', 'E', 'F', X, X}, false},
        {"  Jazz  ", "JAZZ", {X, X, 'J', 'A', 'Z', 'Z', X, X}, false},
        {"ABCDEFG", "ABCDEF", {'A', 'B', 'C', 'D', 'E', 'F', X, X}, true},
        // Cut to six, then trimmed: the blank at the cut is not stored.
        {"ABCDE FG", "ABCDE", {X, 'A', 'B', 'C', 'D', 'E', X, X}, true},
        // A blank inside is stored; the row shows the name without it.
        {"a bc", "ABC", {X, X, 'A', ' ', 'B', 'C', X, X}, false},
        {"\u65B0\u95FB", "??", {X, X, X, '?', '?', X, X, X}, false},
        {"", "", {X, X, X, X, X, X, X, X}, false},
    };
    for (const NameCase& c : cases) {
        prompt.messages.clear();
        EXPECT_EQ(commitName(state, kExisting, c.typed), (FmRow{"88.90000", c.shown})) << c.typed;
        const Block& b = block(kExisting);
        // The first eight bytes must still match kNews, because a name commit never touches the
        // frequency digits.
        EXPECT_TRUE(std::equal(kNews.begin(), kNews.begin() + 8, b.begin())) << c.typed;
        EXPECT_TRUE(std::equal(c.nameBytes.begin(), c.nameBytes.end(), b.begin() + 8)) << c.typed;
        EXPECT_EQ(messages(),
                  c.message ? std::vector<std::string>{"操作提示|信道名称的字符个数最大为 6 位 ！"}
                            : std::vector<std::string>{})
            << c.typed;
    }
}

// A name typed on a preset with no frequency stores nothing and returns an empty row, yet a name
// that is too long still raises the length message, here checked in English.
TEST_F(Presets, NameOnAPresetWithoutFrequencyIsEmptiedAndStoresNothing) {
    const RadioImage before = state.image;
    EXPECT_EQ(commitName(state, kEmpty, "abc"), FmRow{});
    EXPECT_EQ(commitName(state, kEmpty, "ABCDEFG"), FmRow{});
    EXPECT_EQ(state.image, before);
    state.language = Language::English;
    commitName(state, kEmpty, "ABCDEFG");
    EXPECT_EQ(messages().back(), "Operate Prompt|The letter of channel name max 6 bit . ");
}

// On an all-0xFF block the frequency bytes stay 0xFF, and each counts 255 at its weight from 100
// down to 0.00001: 255 × 111.11111 = 28333.33305. Only the name area is rewritten, with "AB" from
// byte 11.
TEST_F(Presets, NameOnAnUnprogrammedBlockKeepsItsFrequencyBytes) {
    EXPECT_EQ(commitName(state, kUnprogrammed, "ab"), (FmRow{"28333.33305", "AB"}));
    EXPECT_EQ(block(kUnprogrammed), (Block{X, X, X, X, X, X, X, X, X, X, X, 'A', 'B', X, X, X}));
}

// The number column has no text box. Committing on it returns the decoded row and stores nothing,
// while the other two columns commit as commitFrequency and commitName do.
TEST_F(Presets, ColumnZeroOpensAndCommitsNothing) {
    EXPECT_FALSE(opensTextBox(kColNumber));
    EXPECT_TRUE(opensTextBox(kColFrequency));
    EXPECT_TRUE(opensTextBox(kColName));
    const RadioImage before = state.image;
    EXPECT_EQ(commitCell(state, kUnprogrammed, kColNumber, "99"), (FmRow{"28333.33305", ""}));
    EXPECT_EQ(state.image, before);
    EXPECT_EQ(commitCell(state, kExisting, kColFrequency, "99"), (FmRow{"99.00000", "NEWS"}));
    EXPECT_EQ(commitCell(state, kExisting, kColName, "x"), (FmRow{"99.00000", "X"}));
}

// Presets 0, 17 and -1 fall outside 1..16. Each commit on them, the deleting "" included, returns
// an empty row, changes no byte and shows no message. Blocks 767 and 784 border the preset region.
TEST_F(Presets, RowsOutsideOneToSixteenNeverReachBlocks767Or784) {
    const RadioImage before = state.image;
    for (int preset : {0, 17, -1}) {
        EXPECT_EQ(commitFrequency(state, preset, "88"), FmRow{});
        EXPECT_EQ(commitFrequency(state, preset, ""), FmRow{});
        EXPECT_EQ(commitName(state, preset, "ABC"), FmRow{});
        EXPECT_EQ(commitCell(state, preset, kColName, "ABC"), FmRow{});
    }
    EXPECT_EQ(state.image, before);
    EXPECT_TRUE(prompt.messages.empty());
}

// Decoding factory presets, a 0xFF block and blocks of mixed bytes must leave every byte of the
// image as it was.
TEST_F(Presets, ShowingFactoryAndGarbagePresetsChangesNoByte) {
    Fm_Defaults(state.image);
    state.image.fillBlock(presetBlock(3), X);
    state.image.setBlock(presetBlock(4),
                         {0, 0, 0, 7, 7, 7, 7, 7, 0, ' ', 'A', 0xC9, 0x01, 'b', 0, X});
    state.image.setBlock(presetBlock(5),
                         {9, 0xAB, 3, 0x10, 0, 0, 0, 0, ' ', ' ', X, X, X, X, X, 'z'});
    const RadioImage before = state.image;
    for (int p = 1; p <= kPresets; ++p)
        Fm_DecodeRow(state.image, p);
    EXPECT_EQ(state.image, before);
}

// Fm_Clear zeroes blocks 768 to 783 and keeps the 0x33 fill everywhere else; every zeroed preset
// then decodes to an empty row.
TEST_F(Presets, ClearZeroesEveryPresetByteAndNothingElse) {
    RadioImage expected = state.image;
    for (int b = 768; b <= 783; ++b)
        expected.fillBlock(b, 0);
    Fm_Clear(state.image);
    EXPECT_EQ(state.image, expected);
    for (int p = 1; p <= kPresets; ++p)
        EXPECT_EQ(Fm_DecodeRow(state.image, p), FmRow{}) << p;
}

}  // namespace
}  // namespace tarvo::fm
