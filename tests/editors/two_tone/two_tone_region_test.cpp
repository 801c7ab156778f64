/*
 * Checks how the 2-tone editor turns stored bytes into screen text and what loading does to the
 * image. Some tests build values in a bare RadioImage. Others use a TwoToneFixture, which already
 * holds the factory defaults and has loaded the editor once. Each test then compares texts, list
 * entries, the FormView that load returns, or the whole image.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "two_tone_fixture.h"

namespace tarvo::signalling::twotone {
namespace {

using test::rowCells;
using test::TwoToneFixture;

// Encode cells show a frequency only from 300 to 3000 inclusive, with one decimal; 299 and 3001
// show empty, just like the unset values 0 and 0xFFFF.
TEST(TwoToneCells, EncodeShowsOnlyTheEditorsRange) {
    const std::pair<int, std::string> cases[] = {{0, ""},        {0xFFFF, ""},     {299, ""},
                                                 {300, "300.0"}, {1981, "1981.0"}, {3000, "3000.0"},
                                                 {3001, ""}};
    for (const auto& [hz, text] : cases)
        EXPECT_EQ(encodeCellText(static_cast<std::uint16_t>(hz)), text) << hz;
}

// Unlike encode cells, tone boxes show any value but 0 and 0xFFFF, so 5, 250 and 65534 all appear
// with one decimal.
TEST(TwoToneCells, ToneShowsAnySetFrequency) {
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {0xFFFF, ""}, {5, "5.0"}, {250, "250.0"}, {1981, "1981.0"}, {0xFFFE, "65534.0"}};
    for (const auto& [hz, text] : cases)
        EXPECT_EQ(toneText(static_cast<std::uint16_t>(hz)), text) << hz;
}

// Decode code 3 from its bytes: the pair, the response and the alert of each entry.
TEST(TwoToneCells, DecodeEntriesFromTheirBytes) {
    RadioImage image;
    // Each entry takes three bytes: pair, then response, then alert. The four bytes after the
    // entries must not reach any cell.
    image.setBlock(decodeBlock(3), {11, 7, 16,   // "D-C", a response of 7, alert 16
                                    0, 255, 17,  // "A-B", empty response, alert 17
                                    12, 1, 1,    // no such pair: an absent entry
                                    0xFF, 3, 0,  // no entry
                                    0xAA, 0xBB, 0xCC, 0xDD});
    // Response 7 shows the first response item. The entry holding response 255 and alert 17 keeps
    // its pair but shows both other cells empty. A pair byte past the twelve pairs, 12 or 0xFF,
    // blanks the whole entry.
    const EntryCells zh[] = {{"D-C", "0.无", "16"}, {"A-B", "", ""}, {"", "", ""}, {"", "", ""}};
    for (int k = 0; k < kEntries; ++k)
        EXPECT_EQ(entryCells(image, 3, k, Language::Chinese), zh[k]) << k;
    EXPECT_EQ(entryCells(image, 3, 0, Language::English), (EntryCells{"D-C", "0.None", "16"}));
}

// Duration entries run from 0 to 1000, with index 60 at 600. Reset entries run from 100 to 8000,
// with index 59 at 6000. The pick and clamp tests rely on 100 and 79 being the last indices.
TEST(TwoToneLists, DurationAndResetEntries) {
    const auto durations = durationItems();
    EXPECT_EQ(durations.front(), "0");
    EXPECT_EQ(durations[60], "600");
    EXPECT_EQ(durations.back(), "1000");
    const auto resets = resetTimeItems();
    EXPECT_EQ(resets.front(), "100");
    EXPECT_EQ(resets[59], "6000");
    EXPECT_EQ(resets.back(), "8000");
}

TEST(TwoToneLoad, ShowsTheFactoryDefaults) {
    TwoToneFixture t(Language::English);
    const GridEdit& encode = t.editing.encodeGrid();
    EXPECT_EQ(encode.cell(0, 0), "1");
    EXPECT_EQ(encode.cell(14, 0), "15");
    EXPECT_EQ(rowCells(encode, 0), (std::vector<std::string>{"1981.0", "1124.0"}));
    EXPECT_EQ(rowCells(encode, 3), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(rowCells(encode, 11), (std::vector<std::string>{"2200.0", "970.0"}));
    const GridEdit& decode = t.editing.decodeGrid();
    EXPECT_EQ(decode.cell(0, 0), "1");
    EXPECT_EQ(rowCells(decode, 0),
              (std::vector<std::string>{"A-B", "1.Alert", "1", "B-C", "2.Transpond", "2", "C-D",
                                        "3.Alert+Transpond", "3", "D-A", "0.None", "4"}));
    EXPECT_EQ(decode.cell(14, 1), "D-A");
    EXPECT_EQ(rowCells(decode, 2), std::vector<std::string>(12));
    // The caption from load starts with a space. The list indices come straight from the defaults:
    // durations 60, 60 and 30, and reset time 59.
    EXPECT_EQ(t.opened,
              (FormView{{60, 60, 30},
                        59,
                        {" 1 Decode 2 Tone Frequency", {"1981.0", "1124.0", "1197.0", "1275.0"}}}));
}

TEST(TwoToneLoad, ChineseTexts) {
    TwoToneFixture t;
    EXPECT_EQ(t.editing.decodeGrid().cell(0, 2), "1.提醒");
    EXPECT_EQ(t.opened.toneFrame.caption, " 1 解码信息两音频率");
}

// Loading shows an index beyond a list's last entry as the last entry and stores that back;
// it writes nothing else.
TEST(TwoToneLoad, ClampsListIndicesAndWritesNothingElse) {
    TwoToneFixture t;
    // 0xFF and 101 both lie past the last duration index, 100, and 80 lies past the last reset
    // index, 79. So load writes back 100, 100 and 79.
    t.state.image.set(kDurationBlock, 0, 0xFF);
    t.state.image.set(kDurationBlock, 2, 101);
    t.state.image.set(kResetBlock, 0, 80);
    t.state.image.setWordLE(encodeBlock(5), 0, 250);  // shows empty, stays 250
    t.state.image.setWordLE(tonesBlock(1), 0, 0);     // shows empty, stays 0
    t.state.image.set(decodeBlock(4), 1, 200);        // shows "0.无", stays 200
    RadioImage expected = t.state.image;
    expected.set(kDurationBlock, 0, 100);
    expected.set(kDurationBlock, 2, 100);
    expected.set(kResetBlock, 0, 79);

    // The returned view carries the clamped indices. The image differs from before only in those
    // three list bytes, and no message is shown.
    const FormView view = t.editing.load();
    EXPECT_EQ(view.durations, (std::array<int, 3>{100, 60, 100}));
    EXPECT_EQ(view.resetTime, 79);
    EXPECT_EQ(t.state.image, expected);
    EXPECT_TRUE(t.prompt.messages.empty());
}

}  // namespace
}  // namespace tarvo::signalling::twotone
