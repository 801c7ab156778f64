#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "cli/cli_diff.h"
#include "core/app_state.h"
#include "core/freq_codec.h"
#include "core/prompt.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/factory_image.h"
#include "editors/options/identity_codes.h"
#include "editors/options/option_lists.h"
#include "editors/options/vfo_settings.h"
#include "editors/signalling/dtmf_controls.h"
#include "editors/signalling/dtmf_editing.h"
#include "editors/signalling/five_tone_encode.h"
#include "editors/signalling/five_tone_settings.h"
#include "editors/signalling/five_tone_standards.h"
#include "editors/signalling/two_tone_rules.h"

namespace tarvo::cli {
namespace {

TEST(CliDiff, DifferencesAreNamedNotGivenByByte) {
    const RadioImage factory = factoryImage();
    EXPECT_EQ(imageDifferences(factory, factory), "");

    RadioImage changed = factory;
    Freq_Encode(changed, "146.5", 3, 0);  // channel 3's receive frequency
    changed.fillBlock(150, 0xFF);         // channel 150 stays empty: no line
    Freq_Encode(changed, "440", 20, 0);   // channel 20 becomes programmed
    changed.set(660, 2, static_cast<std::uint8_t>(changed.get(660, 2) ^ 0x01));  // DTMF
    EXPECT_EQ(imageDifferences(factory, changed),
              "Channel 3 RX Frequency: 400.02500 -> 146.50000\n"
              "Channel 20: empty -> programmed\n"
              "DTMF settings: 1 byte differs, first at block 660 byte 2 (0xFF -> 0xFE)\n");
    EXPECT_EQ(imageDifferences(changed, factory).substr(0, 48),
              "Channel 3 RX Frequency: 146.50000 -> 400.02500\nC");
}

// The settings of the other editors, each changed through its editor's own rules (or a byte
// no setting shows), from the factory image.
struct SettingChange {
    const char* what;
    std::function<void(AppState&)> change;
    std::string expected;
};

template <typename Table>
const auto& control(const Table& table, std::string_view name, int index = -1) {
    return table.at(static_cast<std::size_t>(signalling::dtmf::controlIndex(table, name, index)));
}

TEST(CliDiff, SettingsAreNamedAsTheirEditorShowsThem) {
    using namespace signalling;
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
         "2-tone settings: 2 bytes differ, first at block 752 byte 8 (0x8B -> 0x00)\n"},
        {"a reserved option byte", [](AppState& s) { s.image.set(224, 1, 0x42); },
         "Optional features: 1 byte differs, first at block 224 byte 1 (0x02 -> 0x42)\n"},
        {"a list byte past its last entry, which shows the same entry",
         [](AppState& s) { s.image.set(224, 0, 7); },
         "Optional features: 1 byte differs, first at block 224 byte 0 (0x01 -> 0x07)\n"},
        {"a bit beside the 5-tone frame boxes",
         [](AppState& s) { s.image.setBits(607, 9, 6, 6, 1); },
         "5-tone settings: 1 byte differs, first at block 607 byte 9 (0x01 -> 0x41)\n"},
        {"a 5-tone tone table", [](AppState& s) { s.image.set(512, 3, 0x00); },
         "5-tone tone tables: 1 byte differs, first at block 512 byte 3 (0xFB -> 0x00)\n"},
    };
    const RadioImage factory = factoryImage();
    for (const SettingChange& c : cases) {
        RecordingPrompt prompt;
        AppState state{prompt};
        state.image = factory;
        c.change(state);
        EXPECT_EQ(imageDifferences(factory, state.image), c.expected) << c.what;
    }
}

// Adjustment files: each value under its page and labels as the adjustment editor shows it;
// cells no page shows (or shows alike) by count.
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
    const auto was = [&factory](int row, int column) {
        return std::to_string(
            factory[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    };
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
         "Other cells: 1 cell differs, first at row 9 column 13 (" + was(9, 13) + " -> 7)\n"},
        {"rows no page shows",
         [](AlignmentTable& t) {
             t[12][0] = 1;
             t[15][15] = 2;
         },
         "Other cells: 2 cells differ, first at row 12 column 0 (0 -> 1)\n"},
    };
    EXPECT_EQ(alignmentDifferences(factory, factory), "");
    for (const Case& c : cases) {
        AlignmentTable changed = factory;
        c.change(changed);
        EXPECT_EQ(alignmentDifferences(factory, changed), c.expected) << c.what;
    }
    // A list cell past its last entry shows the last entry either way.
    AlignmentTable a = factory;
    AlignmentTable b = factory;
    a[8][3] = 20;
    b[8][3] = 30;
    EXPECT_EQ(alignmentDifferences(a, b),
              "Other cells: 1 cell differs, first at row 8 column 3 (20 -> 30)\n");
}

}  // namespace
}  // namespace tarvo::cli
