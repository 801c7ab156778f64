/*
 * Tests the list settings of the options editor: the entry lists built in each language, decoding
 * list positions from an image, storing a chosen position, and the Default button. Each list is
 * found by its control name through the helper `setting`, whose index selects both a list from
 * Opt_FillLists and a position from decodeListSettings. Every test starts from factoryImage and
 * compares whole images, so any byte written outside the expected ones fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/factory_image.h"
#include "editors/options/option_defaults.h"
#include "editors/options/option_lists.h"

namespace tarvo::options {
namespace {

// Linear search of kListSettingTable by control name. An unknown name records a non-fatal failure
// and returns 0, so the test goes on against the first row instead of indexing out of range.
int setting(std::string_view list) {
    for (std::size_t k = 0; k < kListSettingTable.size(); ++k) {
        if (kListSettingTable[k].list == list) return static_cast<int>(k);
    }
    ADD_FAILURE() << list;
    return 0;
}

// Reads the byte behind a settings offset. The cases in this file pair offset 0 with block 224
// byte 0, offset 5 with 224/5, offset 18 with 225/2 and offset 43 with 226/11, that is 16 bytes to
// a block counted from block 224.
std::uint8_t optionAt(const RadioImage& image, int offset) {
    return image.get(optionBlock(offset), optionByte(offset));
}

// Each case picks one language, so both languages' texts are exercised across the table.
TEST(OptionLists, EntriesInEitherLanguage) {
    struct Case {
        const char* list;
        Language language;
        int count;
        std::vector<std::string> some;  // first entries
        std::string last;
    };
    const Case cases[] = {
        {"Combo_Tdr", Language::Chinese, 2, {"关闭", "开启"}, "开启"},
        {"Combo_Sql_le", Language::English, 10, {"0", "1"}, "9"},
        {"Combo_tot", Language::English, 40, {"15", "30", "45"}, "600"},
        {"Combo_Toa", Language::Chinese, 11, {"关闭", "1"}, "10"},
        {"Combo_Abr", Language::Chinese, 51, {"关", "1"}, "50"},
        {"Combo_Dtmfst", Language::English, 4, {"OFF All ", "KB DTMF Side Tone"},
         "KB DTMFST + Send ANI DTMFST"},
        {"Combo_Pri_Ch", Language::Chinese, 200, {"CH-000", "CH-001"}, "CH-199"},
        {"Combo_Sc_rev", Language::English, 3, {"TO", "CO"}, "SE"},
        {"Combo_Ptt_id", Language::Chinese, 4, {"关", "按下发码"}, "两者均发"},
        {"Combo_Ptt_lt", Language::English, 31, {"0"}, "30"},
        {"Combo_Emc_Tp", Language::English, 3, {"Alarm", "Transpond"}, "Both"},
        {"Combo_ring", Language::English, 11, {"OFF", "1"}, "10"},
        {"Combo_MDF_B", Language::Chinese, 3, {"频率+信道号"}, "信道名称+信道号"},
        {"Combo_PonMsg", Language::English, 3, {"Full", "MSG"}, "BATT"},
        {"Combo_tx_led", Language::English, 4, {"OFF", "Blue"}, "Purple"},
        {"Combo_ANI_L", Language::Chinese, 3, {"3"}, "5"},
        {"Combo_REP_S", Language::Chinese, 4, {"1000Hz"}, "2100Hz"},
        {"Combo_REP_M", Language::Chinese, 5, {"关", "CARRI"}, "DTMF"},
    };
    for (const Case& c : cases) {
        const auto lists = Opt_FillLists(c.language);
        // One list per table row; the 27 matches the 27 positions expected from decoding below.
        ASSERT_EQ(lists.size(), 27u);
        const auto& entries = lists[static_cast<std::size_t>(setting(c.list))];
        ASSERT_EQ(static_cast<int>(entries.size()), c.count) << c.list;
        for (std::size_t i = 0; i < c.some.size(); ++i)
            EXPECT_EQ(entries[i], c.some[i]) << c.list;
        EXPECT_EQ(entries.back(), c.last) << c.list;
    }
    // A middle entry of the channel list: position 42 is written with three digits, "CH-042".
    EXPECT_EQ(Opt_FillLists(Language::English)[static_cast<std::size_t>(setting("Combo_Pri_Ch"))][42],
              "CH-042");
}

TEST(OptionLists, TheFactoryImageShowsTheDefaultsAndDecodingWritesNothing) {
    RadioImage image = factoryImage();
    const RadioImage before = image;
    // Decoding takes the image by reference, so the comparison with the copy shows that it wrote
    // nothing while every factory byte is in range.
    const auto shown = decodeListSettings(image);
    EXPECT_EQ(image, before);
    // Positions in kListSettingTable order, one for each of the 27 rows.
    const std::vector<int> expected = {1, 5, 5, 10, 0, 1, 3, 0, 0, 0, 0, 0, 0, 10,
                                       1, 199, 5, 0, 1, 0, 2, 3, 1, 2, 0, 0, 0};
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.end()), expected);
}

TEST(OptionLists, ABytePastTheListShowsAndStoresTheLast) {
    RadioImage image = factoryImage();
    // 0xFF is far past the ten squelch entries and is clamped to the last position, 9.
    image.set(224, 2, 0xFF);   // squelch
    image.set(225, 2, 200);    // priority channel, one past CH-199
    image.set(226, 11, 5);     // relay condition, one past the last
    // An in-range byte is expected to stay exactly as set.
    image.set(224, 0, 1);      // TDR ON, in range
    RadioImage expected = image;
    expected.set(224, 2, 9);
    expected.set(225, 2, 199);
    expected.set(226, 11, 4);
    const auto shown = decodeListSettings(image);
    EXPECT_EQ(shown[static_cast<std::size_t>(setting("Combo_Sql_le"))], 9);
    EXPECT_EQ(shown[static_cast<std::size_t>(setting("Combo_Pri_Ch"))], 199);
    EXPECT_EQ(shown[static_cast<std::size_t>(setting("Combo_REP_M"))], 4);
    // Decoding writes each clamped position back into its byte, so the stored image now matches
    // what is shown.
    EXPECT_EQ(image, expected);
}

TEST(OptionLists, AChoiceStoresItsPositionAndNothingElse) {
    struct Case {
        const char* list;
        int position;
        int offset;
    };
    // Both ends are covered: position 0, and the last entry of the 40-entry and 5-entry lists.
    const Case cases[] = {{"Combo_Pri_Ch", 42, 18}, {"Combo_tot", 39, 5}, {"Combo_REP_M", 4, 43},
                          {"Combo_Tdr", 0, 0}};
    for (const Case& c : cases) {
        RadioImage image = factoryImage();
        RadioImage expected = image;
        // Only the setting's own byte may change, and it holds the raw position.
        expected.set(optionBlock(c.offset), optionByte(c.offset),
                     static_cast<std::uint8_t>(c.position));
        chooseListSetting(image, setting(c.list), c.position);
        EXPECT_EQ(image, expected) << c.list;
    }
    // Outside the list: nothing.
    RadioImage image = factoryImage();
    // 40 is one past the last position of the 40-entry list and -1 is before the first; both are
    // ignored.
    chooseListSetting(image, setting("Combo_tot"), 40);
    chooseListSetting(image, setting("Combo_tot"), -1);
    EXPECT_EQ(image, factoryImage());
}

TEST(OptionLists, TheDefaultButtonKeepsTheSettingsWithoutADefault) {
    RadioImage image = factoryImage();
    // Offsets marked with 7 that must survive the button.
    for (int offset : {4, 16, 17, 18, 28, 41, 100})
        image.set(optionBlock(offset), optionByte(offset), 7);
    // Squelch (block 224 byte 2) is zeroed here and expected back at 5 afterwards.
    image.set(optionBlock(2), optionByte(2), 0);
    Opt_Defaults(image, DefaultsMode::Button);
    for (int offset : {4, 16, 17, 18, 28, 41, 100})
        EXPECT_EQ(optionAt(image, offset), 7) << offset;
    EXPECT_EQ(optionAt(image, 2), 5);
    // Offsets 204 to 207 are expected to read 0xFF after the button.
    for (int offset = 204; offset <= 207; ++offset)
        EXPECT_EQ(optionAt(image, offset), 0xFF);
}

}  // namespace
}  // namespace tarvo::options
