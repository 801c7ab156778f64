/*
 * Tests the diff command and the difference lines behind it: compare::imageDifferences for radio
 * images and compare::alignmentDifferences for adjustment tables, printed a line each by
 * compare::linesOf. A changed value is named as its editor shows it, by channel, field, setting,
 * page or label, with its old and new value. A byte or cell that no line shows, or that shows
 * alike both ways, is listed by area, block or row, and position, and neighbouring changed
 * positions share one line. The settings test changes each setting through its editor's own
 * functions on an AppState.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

#include "cli/cli_diff.h"
#include "editors/compare/differences.h"
#include "core/app_state.h"
#include "core/freq_codec.h"
#include "core/prompt.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/channels/channel_record.h"
#include "editors/dtmf/dtmf_controls.h"
#include "editors/dtmf/dtmf_editing.h"
#include "editors/factory_image.h"
#include "editors/five_tone/five_tone_encode.h"
#include "editors/five_tone/five_tone_settings.h"
#include "editors/five_tone/five_tone_standards.h"
#include "editors/options/identity_codes.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_settings.h"
#include "editors/two_tone/two_tone_rules.h"
#include "files/adjust_file.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

// The differences as the command prints them, a line each.
std::string imageLines(const RadioImage& a, const RadioImage& b) {
    return compare::linesOf(compare::imageDifferences(a, b));
}
std::string alignmentLines(const AlignmentTable& a, const AlignmentTable& b) {
    return compare::linesOf(compare::alignmentDifferences(a, b));
}

TEST(CliDiff, DifferencesAreNamedNotGivenByByte) {
    const RadioImage factory = factoryImage();
    EXPECT_EQ(imageLines(factory, factory), "");

    RadioImage changed = factory;
    Freq_Encode(changed, "146.5", 3, 0);  // channel 3's receive frequency
    changed.fillBlock(150, 0xFF);         // channel 150 stays empty: no line
    Freq_Encode(changed, "440", 20, 0);   // channel 20 becomes programmed
    changed.set(660, 2, static_cast<std::uint8_t>(changed.get(660, 2) ^ 0x01));  // DTMF
    // Lines come in image order: channel 3's frequency, channel 20 becoming programmed (that line
    // only, not its bytes), then the low bit of block 660 byte 2 flipped, 0xFF to 0xFE.
    EXPECT_EQ(imageLines(factory, changed),
              "Channel 3 RX Frequency: 400.02500 -> 146.50000\n"
              "Channel 20: empty -> programmed\n"
              "DTMF settings block 660 byte 2: 0xFF -> 0xFE\n");
    // The 48 characters are the first line, 47 with its newline, and the C of the next, so
    // swapping the arguments swaps the values.
    EXPECT_EQ(imageLines(changed, factory).substr(0, 48),
              "Channel 3 RX Frequency: 146.50000 -> 400.02500\nC");
}

// Bytes that no line shows, or that a line shows alike for both values, are listed each with
// its area, block, position and both values; a byte is never hidden behind a line that shows
// no change, nor behind one that shows another bit of it.
TEST(CliDiff, EveryByteNoLineShowsIsListed) {
    struct Case {
        const char* what;
        std::function<void(RadioImage&)> first;  // applied to the factory image for each side
        std::function<void(RadioImage&)> second;
        std::string expected;
    };
    const auto none = [](RadioImage&) {};
    // set returns a change that writes one byte at a block and position.
    const auto set = [](int block, int byte, int value) {
        return [block, byte, value](RadioImage& image) {
            image.set(block, byte, static_cast<std::uint8_t>(value));
        };
    };
    const Case cases[] = {
        {"the record of an empty channel", none, set(100, 5, 0x12),
         "Channel 100 record block 100 byte 5: 0xFF -> 0x12\n"},
        {"the name record of an empty channel", none, set(356, 0, 0x41),
         "Channel 100 name record block 356 byte 0: 0xFF -> 0x41\n"},
        {"name bytes 6 to 15", none,
         [](RadioImage& image) {
             // Bytes 6 and 7 are neighbours and share one line; byte 15 stands apart and gets its
             // own.
             image.set(256, 6, 0x41);
             image.set(256, 7, 0x42);
             image.set(256, 15, 0x00);
         },
         "Channel 0 name record block 256 bytes 6-7: 0xFF 0xFF -> 0x41 0x42\n"
         "Channel 0 name record block 256 byte 15: 0xFF -> 0x00\n"},
        {"a name in other places that shows alike",
         [](RadioImage& image) { channels::encodeName(image, 1, "AB"); },
         [](RadioImage& image) { channels::encodeName(image, 1, "A B"); },
         "Channel 1 name record block 257 bytes 1-2: 0x42 0xFF -> 0xFF 0x42\n"},
        {"an FM preset digit out of range (88.8 MHz and 10 x 10 kHz show 88.9 MHz)", none,
         [](RadioImage& image) {
             image.set(768, 3, 8);
             image.set(768, 4, 10);
         },
         "FM preset 1 block 768 bytes 3-4: 0x09 0x00 -> 0x08 0x0A\n"},
        {"the two words of no tone", none, [](RadioImage& image) { image.setWordLE(4, 8, 0x0000); },
         "Channel 4 record block 4 bytes 8-9: 0xFF 0xFF -> 0x00 0x00\n"},
        {"power bits that read as high power both ways", none, set(0, 14, 0x04),
         "Channel 0 record block 0 byte 14: 0x00 -> 0x04\n"},
        {"the transmit bytes of a receive-only channel",
         [](RadioImage& image) { channels::clearTxFrequency(image, 1); },
         [](RadioImage& image) {
             channels::clearTxFrequency(image, 1);
             // Byte 6 lies in the transmit part, which a receive-only channel does not show, so it
             // is listed as a byte.
             image.set(1, 6, 0x12);
         },
         "Channel 1 record block 1 byte 6: 0xFF -> 0x12\n"},
        {"a kept bit beside a setting that changed", none, set(0, 15, 0xC4),
         "Channel 0 W/N: W -> N\nChannel 0 record block 0 byte 15: 0x04 -> 0xC4\n"},
        {"a channel programmed with a name", none,
         [](RadioImage& image) {
             // A newly programmed channel gives the programmed line and then its named fields, not
             // its record bytes.
             Freq_Encode(image, "440", 20, 0);
             channels::encodeName(image, 20, "AB");
         },
         "Channel 20: empty -> programmed\nChannel 20 CH-Name: (blank) -> AB\n"},
        {"the unused channel area", none, set(210, 0, 0x00),
         "Unused channel area block 210 byte 0: 0xFF -> 0x00\n"},
        {"past the written blocks", none, set(1000, 15, 0x5A),
         "Other data block 1000 byte 15: 0xFF -> 0x5A\n"},
    };
    for (const Case& c : cases) {
        RadioImage a = factoryImage();
        RadioImage b = factoryImage();
        // Both sides get first, so the lines reflect second alone.
        c.first(a);
        c.first(b);
        c.second(b);
        EXPECT_EQ(imageLines(a, b), c.expected) << c.what;
    }
}

// The command: "the same" and exit status 0 only when every byte is the same; otherwise the
// differences and kExitDiffers, for image and adjustment files alike.
TEST(CliDiff, TheCommandSaysTheSameOnlyForTheSameBytes) {
    TempDir dir;
    RadioImage image = factoryImage();
    ASSERT_FALSE(files::saveImageFile(image, dir.file("a.dat")));
    // b.dat differs from a.dat by one byte of an empty channel's record, and b.adj from a.adj by
    // one cell no page shows: differences no editor shows must still count.
    image.set(100, 5, 0x12);  // a byte of an empty channel's record
    ASSERT_FALSE(files::saveImageFile(image, dir.file("b.dat")));
    AlignmentTable table = adjust::factoryAlignmentTable();
    ASSERT_FALSE(files::saveAdjustFile(table, dir.file("a.adj")));
    table[12][0] = 1;  // a cell no page shows
    ASSERT_FALSE(files::saveAdjustFile(table, dir.file("b.adj")));
    struct Case {
        const char* first;
        const char* second;
        int code;
        std::string out;
    };
    const Case cases[] = {
        {"a.dat", "a.dat", kExitOk, "The images are the same.\n"},
        {"a.dat", "b.dat", kExitDiffers, "Channel 100 record block 100 byte 5: 0xFF -> 0x12\n"},
        {"a.adj", "a.adj", kExitOk, "The adjustment files are the same.\n"},
        {"b.adj", "a.adj", kExitDiffers, "Other cells row 12 column 0: 1 -> 0\n"},
        {"a.dat", "none.dat", kExitFailure, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(
            runDiff(dir.file(c.first).string(), dir.file(c.second).string(), Options{}, out, err),
            c.code);
        EXPECT_EQ(out.str(), c.out);
        // A failure writes to the error stream and nothing to standard output; any other outcome
        // leaves the error stream empty.
        EXPECT_EQ(err.str().empty(), c.code != kExitFailure) << err.str();
    }
}

// The settings of the other editors, each changed through its editor's own rules (or a byte
// no setting shows), from the factory image.
struct SettingChange {
    const char* what;
    std::function<void(AppState&)> change;
    std::string expected;
};

// Finds a control's entry in a DTMF table by its name, and by index where one is given, so cases
// can name controls as the window does.
template <typename Table>
const auto& control(const Table& table, std::string_view name, int index = -1) {
    return table.at(static_cast<std::size_t>(signalling::dtmf::controlIndex(table, name, index)));
}

TEST(CliDiff, SettingsAreNamedAsTheirEditorShowsThem) {
    using namespace signalling;
    // A list is shown by its entry, a tone in Hz with one decimal, and a check box as OFF or ON.
    // The 2-tone tone also changes a period count that no control shows, so those bytes follow as
    // a byte line; a list byte past its last entry displays like the old value, so it too appears
    // only as a byte.
    const SettingChange cases[] = {
        {"an option list", [](AppState& s) { options::chooseListSetting(s.image, 1, 3); },
         "Optional features Squelch Level: 5 -> 3\n"},
        {"a tone of a frequency-mode group",
         [](AppState& s) {
             options::VfoEditing(s).chooseTone(options::Group::B, options::ToneKind::Receive, 1);
         },
         "Optional features B Band Frequency Mode RX QT/DQT: OFF -> 67.0\n"},
        {"an identity code",
         [](AppState& s) { options::storeCode(s.image, options::CodeField::Ani, "456"); },
         "Optional features ANI: 8D8D8 -> 456\n"},
        {"a 5-tone standard",
         [](AppState& s) { five_tone::standardSettingChosen(s, 1, five_tone::kColPeriod, 9); },
         "5-tone Standard CCIR1 Period(ms): 100 -> 110\n"},
        {"a 5-tone frame", [](AppState& s) { five_tone::frameTextChanged(s, 1, 2, "3456"); },
         "5-tone Encode 1 Frame 2: 34567 -> 3456\n"},
        {"a 5-tone frame box",
         [](AppState& s) { five_tone::frameBoxTicked(s, five_tone::FrameBoxes::Call, 1, true); },
         "5-tone Decode Call 2 frame: OFF -> ON\n"},
        {"a DTMF command code",
         [](AppState& s) { dtmf::onCodeChange(s, control(dtmf::kCodeBoxTable, "Text_XC"), "999"); },
         "DTMF Inspection: 101 -> 999\n"},
        {"a DTMF right",
         [](AppState& s) { dtmf::onCheck(s, control(dtmf::kBitBoxTable, "Check_S", 2), true); },
         "DTMF Vice Control ID Stun: OFF -> ON\n"},
        {"a DTMF list",
         [](AppState& s) { dtmf::onPick(s, control(dtmf::kListBoxTable, "Combo_Dec_qh"), 1); },
         "DTMF Group Code: * -> #\n"},
        {"DTMF fields in the window's order",
         [](AppState& s) {
             // The TX box is ticked before the encode code is typed, yet the lines follow the
             // window's order, with encode first.
             dtmf::onCheck(s, control(dtmf::kBitBoxTable, "Check_TX"), true);
             dtmf::onCodeChange(s, control(dtmf::kCodeBoxTable, "Text_tx_Encode", 0), "7");
         },
         "DTMF Encode 1 Code: 20202 -> 7\nDTMF TX Disable: OFF -> ON\n"},
        {"a 2-tone encode cell", [](AppState& s) { twotone::commitEncodeCell(s, 3, 1, "1200"); },
         "2-tone Encode 3 1st Frequency(HZ): 1540.0 -> 1200.0\n"},
        {"a 2-tone decode entry", [](AppState& s) { twotone::pickDecodeItem(s, 1, 2, 0); },
         "2-tone Decode 1 Dec_1 Response: 1.Alert -> 0.None\n"},
        {"a 2-tone reset time", [](AppState& s) { twotone::pickResetTime(s, 0); },
         "2-tone Reset_Time (MS): 6000 -> 100\n"},
        // The period count stored with a tone is shown by no control.
        {"a 2-tone tone and its period count",
         [](AppState& s) { twotone::commitTone(s, 1, 0, "1000"); },
         "2-tone Decode 1 A Tone( HZ ): 1981.0 -> 1000.0\n"
         "2-tone settings block 752 bytes 8-9: 0x8B 0x04 -> 0x00 0x09\n"},
        {"a reserved option byte", [](AppState& s) { s.image.set(224, 1, 0x42); },
         "Optional features block 224 byte 1: 0x02 -> 0x42\n"},
        {"a list byte past its last entry, which shows the same entry",
         [](AppState& s) { s.image.set(224, 0, 7); },
         "Optional features block 224 byte 0: 0x01 -> 0x07\n"},
        {"a bit beside the 5-tone frame boxes",
         [](AppState& s) { s.image.setBits(607, 9, 6, 6, 1); },
         "5-tone settings block 607 byte 9: 0x01 -> 0x41\n"},
        {"a 5-tone tone table", [](AppState& s) { s.image.set(512, 3, 0x00); },
         "5-tone tone tables block 512 byte 3: 0xFB -> 0x00\n"},
    };
    const RadioImage factory = factoryImage();
    for (const SettingChange& c : cases) {
        // Each case starts from a fresh AppState holding the factory image, so no change carries
        // over to the next.
        RecordingPrompt prompt;
        AppState state{prompt};
        state.image = factory;
        c.change(state);
        EXPECT_EQ(imageLines(factory, state.image), c.expected) << c.what;
    }
}

// Adjustment files: each value under its page and labels as the adjustment editor shows it;
// every cell no page shows (or shows alike) by its row and column.
TEST(CliDiff, AdjustmentValuesAreNamedByPageAndLabel) {
    struct Case {
        const char* what;
        std::function<void(AlignmentTable&)> change;
        std::string expected;
    };
    const auto set = [](int row, int column, int value) {
        return [row, column, value](AlignmentTable& t) {
            t[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                static_cast<std::uint8_t>(value);
        };
    };
    const AlignmentTable factory = adjust::factoryAlignmentTable();
    // was reads the factory value, so the expectations hold whatever the factory table contains.
    const auto was = [&factory](int row, int column) {
        return std::to_string(
            factory[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    };
    // Labels are the adjustment editor's own: Chinese for the power, squelch and modulation pages,
    // English for the limits page.
    const Case cases[] = {
        {"high power, VHF point 1", set(0, 1, 14),
         "发射功率（高） 130 - 179 MHZ 134MHZ: " + was(0, 1) + " -> 14\n"},
        {"low power, UHF point 2", set(3, 2, 3),
         "发射功率（低） 400  -  480 MHZ 412MHZ: " + was(3, 2) + " -> 3\n"},
        {"squelch opening, VHF level 2", set(4, 2, 55),
         "静噪等级 130 - 179 MHZ 级别 2 打开值: " + was(4, 2) + " -> 55\n"},
        {"squelch compensation, UHF point 5", set(7, 5, 9),
         "静噪等级 400 - 520 MHZ 频点 430 补偿值: " + was(7, 5) + " -> 9\n"},
        {"a deviation list", set(8, 0, 100), "调制、音量 话音调制度: " + was(8, 0) + " -> 100\n"},
        {"a frequency limit",
         [](AlignmentTable& t) { adjust::storeLimit(t, 0, adjust::Edge::Lower, 140); },
         "Limit frequency range (MHz) VHF From: 130 -> 140\n"},
        {"the radio's own bytes of the limits row", set(9, 13, 7),
         "Other cells row 9 column 13: " + was(9, 13) + " -> 7\n"},
        {"rows no page shows",
         [](AlignmentTable& t) {
             // Columns 0 and 1 of row 12 are neighbours and share one line; row 15's cell is
             // listed alone, with values in decimal.
             t[12][0] = 1;
             t[12][1] = 2;
             t[15][15] = 2;
         },
         "Other cells row 12 columns 0-1: 0 0 -> 1 2\nOther cells row 15 column 15: 0 -> 2\n"},
    };
    // Identical tables give no lines at all.
    EXPECT_EQ(alignmentLines(factory, factory), "");
    for (const Case& c : cases) {
        AlignmentTable changed = factory;
        c.change(changed);
        EXPECT_EQ(alignmentLines(factory, changed), c.expected) << c.what;
    }
    // A list cell past its last entry shows the last entry either way.
    AlignmentTable a = factory;
    AlignmentTable b = factory;
    // Both 20 and 30 lie past the list's last entry and show it alike, so only the cell line
    // appears.
    a[8][3] = 20;
    b[8][3] = 30;
    EXPECT_EQ(alignmentLines(a, b), "Other cells row 8 column 3: 20 -> 30\n");
}

}  // namespace
}  // namespace tarvo::cli
