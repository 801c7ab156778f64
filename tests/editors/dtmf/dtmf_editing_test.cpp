/*
 * Tests of the DTMF editing functions, each run against an AppState whose DTMF region holds the
 * factory defaults. loadDtmf rewrites the region into the form it shows and returns the view,
 * while showDtmf builds the same view without writing. onCodeChange, onCheck, onControlEnable and
 * onPick write the bytes behind one control each, found by name and index in kCodeBoxTable,
 * kBitBoxTable or kListBoxTable. Other tests check that bytes outside those controls survive every
 * call, and cover the list entries and the code box's key filter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/address_map.h"
#include "dtmf_blocks.h"
#include "editors/dtmf/dtmf_defaults.h"
#include "editors/dtmf/dtmf_editing.h"

namespace tarvo::signalling::dtmf {
namespace {

using Block = RadioImage::Block;

// The control of that name (and array index) in its table.
template <typename Table>
const auto& control(const Table& table, std::string_view name, int index = -1) {
    // controlIndex gives -1 when no control matches. Throwing with the name makes a mistyped name
    // fail the test clearly instead of indexing past the table. An index of -1 selects a control
    // that is not part of an array.
    const int k = controlIndex(table, name, index);
    if (k < 0) throw std::invalid_argument(std::string(name));
    return table[static_cast<std::size_t>(k)];
}

// A state whose DTMF region holds the factory defaults.
struct DtmfEditing : ::testing::Test {
    RecordingPrompt prompt;
    AppState state{prompt};
    // The defaults are written before each test, so every test starts from the same factory
    // region.
    DtmfEditing() { dtmfDefaults(state.image); }
};

TEST_F(DtmfEditing, FactoryRegionLoadsUnchanged) {
    const RadioImage factory = state.image;
    loadDtmf(state);
    EXPECT_EQ(state.image, factory);
}

struct LoadCase {
    const char* what;
    int block;
    Block before;
    Block after;
};

// Loading rewrites a region into the form it shows; each case changes one block of the
// factory region and every other block stays as it was.
TEST_F(DtmfEditing, LoadingNormalisesTheRegion) {
    // Digit codes run from 0 to 15, so 16, 0x20 and 200 are dropped and the rest move up to fill
    // the gaps. The timing lists have 196 entries, so 0xFF and 196 become 195. The decoder lists
    // have 40 and 80 entries, so 40 becomes 39 and 0xFF becomes 79. Bytes 4 and 5 stay as they
    // were.
    const LoadCase cases[] = {
        {"a code with a gap is compacted", 656, blockOf({1, 0xFF, 2}), blockOf({1, 2})},
        {"bytes without a digit code are dropped", 672, blockOf({16, 5, 0x20, 0, 200, 12}),
         blockOf({5, 0, 12})},
        {"a code of sixteen digits stays", 685,
         blockOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}),
         blockOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {"an empty code stays empty", 686, blockOf({}), blockOf({})},
        {"timing past the list becomes the last entry", 671, blockOf({0xFF, 196, 0x33}, 0x44),
         blockOf({195, 195, 0x33}, 0x44)},
        {"timing within the list stays", 671, blockOf({0, 195, 7}, 0), blockOf({0, 195, 7}, 0)},
        {"control on becomes exactly 1, decoder times are clamped, the rest stays", 687,
         blockOf({0x80, 0xE5, 0x1A, 0xFC, 5, 0xFF, 40, 0xFF}, 0x12),
         blockOf({1, 0xE5, 0x1A, 0xFC, 5, 0xFF, 39, 79}, 0x12)},
        {"control off stays 0", 687, blockOf({0, 0, 0, 0, 11, 12, 39, 79}, 0),
         blockOf({0, 0, 0, 0, 11, 12, 39, 79}, 0)},
    };
    for (const LoadCase& c : cases) {
        // The region is reset for each case, so the expected image differs from the defaults only
        // in the case's block.
        dtmfDefaults(state.image);
        state.image.setBlock(c.block, c.before);
        RadioImage expected = state.image;
        expected.setBlock(c.block, c.after);
        loadDtmf(state);
        EXPECT_EQ(state.image, expected) << c.what;
    }
}

TEST_F(DtmfEditing, ShowsEveryControlOfTheRegion) {
    state.image.setBlock(656, blockOf({1, 0xFF, 2}));
    state.image.setBlock(660, blockOf({14}));
    state.image.setBlock(671, blockOf({0xFF, 3}));
    state.image.setBlock(687, blockOf({0x80, 0xE5, 0x02, 0x03, 5, 0xFF, 4, 0xFF}));

    DtmfView expected;
    // The codes list blocks 656 to 670, then 672 to 677, 685 and 686, in the same order as
    // EachCodeBoxStoresIntoItsOwnBlock. Block 656's 1, 0xFF, 2 shows as "12", and block 660's 14
    // shows as "B".
    expected.codes = {"12",  "",    "",    "",    "B",   "",      "",      "",
                      "",    "",    "",    "",    "",    "",      "13579", "101",
                      "102", "103", "104", "105", "106", "12345", "54321"};
    expected.controlEnabled = true;
    // Check_M 0..4 (bits 0 and 2 of 0xE5), Check_S 0..4, Check_RX, Check_TX.
    expected.checks = {true, false, true,  false, false, false,
                       true, false, false, false, true,  true};
    // Here a byte that matches no entry shows index -1 with its number as text, such as 5, or
    // empty text for 0xFF. The timing byte 0xFF shows as index 195, already clamped.
    expected.lists = {{{195, "2000"}, {3, "80"}, {-1, "5"}, {-1, ""}, {4, "500"}, {79, "8000"}}};

    EXPECT_EQ(showDtmf(state.image), expected);
    EXPECT_EQ(loadDtmf(state), expected);
    // Loading is stable: the normalised region shows the same.
    EXPECT_EQ(loadDtmf(state), expected);
    // Loading leaves the group code 5 and the space code 0xFF unchanged, even though they show as
    // index -1.
    EXPECT_EQ(state.image.get(687, kGroupCodeByte), 5);
    EXPECT_EQ(state.image.get(687, kSpaceCodeByte), 0xFF);
}

TEST_F(DtmfEditing, ACodeListShowsItsEntry) {
    const DtmfView view = showDtmf(state.image);
    EXPECT_EQ(view.lists[2], (ListShown{0, "*"}));
    EXPECT_EQ(view.lists[3], (ListShown{1, "#"}));
}

TEST_F(DtmfEditing, ATypedLowerCaseLetterShowsInCapitalsAfterLeaving) {
    const CodeBox& box = control(kCodeBoxTable, "Text_XC");
    // The box keeps the lower-case "b" as typed while the block holds code 14. The capital only
    // appears when the region is shown again.
    EXPECT_EQ(onCodeChange(state, box, "b"), "b");
    EXPECT_EQ(state.image.block(672), blockOf({14}));
    EXPECT_EQ(loadDtmf(state).codes[15], "B");
}

TEST_F(DtmfEditing, APastedCodeKeepsItsFirstSixteenDigits) {
    const CodeBox& box = control(kCodeBoxTable, "Text_tx_Encode", 14);
    // Characters that are not digits are dropped, and only the first 16 digits are kept. The digit
    // 0 is stored as 10, while 1 to 9 are stored as themselves. An empty text leaves the block all
    // 0xFF.
    EXPECT_EQ(onCodeChange(state, box, "12-34 56789012345678"), "1234567890123456");
    EXPECT_EQ(state.image.block(670), blockOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(onCodeChange(state, box, ""), "");
    EXPECT_EQ(state.image.block(670), blockOf({}));
}

TEST_F(DtmfEditing, EachCodeBoxStoresIntoItsOwnBlock) {
    const std::pair<std::string_view, int> singles[] = {
        {"Text_XC", 672}, {"Text_JT", 673}, {"Text_BJ", 674},  {"Text_YY", 675},
        {"Text_YB", 676}, {"Text_KJ", 677}, {"Text_MID", 685}, {"Text_SID", 686}};
    std::vector<std::pair<const CodeBox*, int>> boxes;
    for (int i = 0; i < 15; ++i)
        boxes.emplace_back(&control(kCodeBoxTable, "Text_tx_Encode", i), 656 + i);
    for (const auto& [name, block] : singles)
        boxes.emplace_back(&control(kCodeBoxTable, name), block);
    for (const auto& [box, block] : boxes) {
        const RadioImage before = state.image;
        // "#" is stored as code 12 and "9" as 9. Each box must change its own block and nothing
        // else.
        onCodeChange(state, *box, "#9");
        RadioImage expected = before;
        expected.setBlock(block, blockOf({12, 9}));
        EXPECT_EQ(state.image, expected) << box->name << " " << box->index;
    }
}

struct BitCase {
    std::string_view name;
    int index;
    int byte;
    std::uint8_t mask;
};

// Each rights and lock-out box sets and clears its own bit of block 687 and keeps the rest.
TEST_F(DtmfEditing, EachCheckBoxWritesItsBit) {
    const BitCase cases[] = {
        {"Check_M", 0, 1, 0x01}, {"Check_M", 1, 1, 0x02},   {"Check_M", 2, 1, 0x04},
        {"Check_M", 3, 1, 0x08}, {"Check_M", 4, 1, 0x10},   {"Check_S", 0, 2, 0x01},
        {"Check_S", 1, 2, 0x02}, {"Check_S", 2, 2, 0x04},   {"Check_S", 3, 2, 0x08},
        {"Check_S", 4, 2, 0x10}, {"Check_RX", -1, 3, 0x01}, {"Check_TX", -1, 3, 0x02},
    };
    for (const BitCase& c : cases) {
        const BitBox& box = control(kBitBoxTable, c.name, c.index);
        // Starting from 0x00 the box is switched on, and starting from 0xFF it is switched off.
        // Either way only the box's own bit changes and the other seven bits keep the fill.
        for (const std::uint8_t rest : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            state.image.fillBlock(687, rest);
            Block expected = blockOf({}, rest);
            const bool on = rest == 0x00;
            expected[static_cast<std::size_t>(c.byte)] =
                static_cast<std::uint8_t>(on ? c.mask : ~c.mask);
            onCheck(state, box, on);
            EXPECT_EQ(state.image.block(687), expected) << c.name << " " << c.index;
        }
    }
}

TEST_F(DtmfEditing, ControlEnableWritesExactlyOneOrZero) {
    state.image.setBlock(687, blockOf({0x55}, 0x77));
    // Whatever the control byte held before, it becomes exactly 0 or 1, and bytes 1 to 15 keep
    // 0x77.
    onControlEnable(state, false);
    EXPECT_EQ(state.image.block(687), blockOf({0}, 0x77));
    onControlEnable(state, true);
    EXPECT_EQ(state.image.block(687), blockOf({1}, 0x77));
}

struct PickCase {
    std::string_view name;
    int index;
    int block;
    int byte;
    std::uint8_t stored;
};

TEST_F(DtmfEditing, EachListWritesItsByte) {
    // The timing lists store the index as it is. The decoder code lists do not: for the first of
    // them index 0 stores 11 and index 5 stores 0, and for the space code index 1 stores 12 and
    // index 2 stores 13.
    const PickCase cases[] = {
        {"Combo_Enc_ys1", 0, 671, 0, 0},         {"Combo_Enc_ys1", 195, 671, 0, 195},
        {"Combo_Enc_ys2", 17, 671, 1, 17},       {"Combo_Dec_qh", 0, 687, 4, 11},
        {"Combo_Dec_qh", 5, 687, 4, 0},          {"Combo_Dec_Space_Code", 1, 687, 5, 12},
        {"Combo_Dec_Space_Code", 2, 687, 5, 13}, {"Combo_Dec_Proc_Ys", 39, 687, 6, 39},
        {"Combo_Dec_Res_Time", 79, 687, 7, 79},
    };
    for (const PickCase& c : cases) {
        // Filling both blocks with 0x66 means that only the picked byte can differ from expected.
        state.image.fillBlock(671, 0x66);
        state.image.fillBlock(687, 0x66);
        RadioImage expected = state.image;
        expected.set(c.block, c.byte, c.stored);
        onPick(state, control(kListBoxTable, c.name), c.index);
        EXPECT_EQ(state.image, expected) << c.name << " " << c.index;
    }
}

TEST_F(DtmfEditing, APickOutsideTheListStoresNothing) {
    const RadioImage before = state.image;
    for (const ListBox& list : kListBoxTable) {
        // -1 and count are the two indices just outside each list, and neither writes anything.
        onPick(state, list, -1);
        onPick(state, list, list.count);
    }
    EXPECT_EQ(state.image, before);
}

TEST(DtmfLists, HoldTheirEntriesInOrder) {
    const auto items = [](std::string_view name) {
        return listItems(control(kListBoxTable, name));
    };
    for (std::string_view name : {"Combo_Enc_ys1", "Combo_Enc_ys2"}) {
        const auto send = items(name);
        ASSERT_EQ(send.size(), 196u);
        EXPECT_EQ(send[0], "50");
        EXPECT_EQ(send[3], "80");
        EXPECT_EQ(send[195], "2000");
    }
    const auto delay = items("Combo_Dec_Proc_Ys");
    ASSERT_EQ(delay.size(), 40u);
    EXPECT_EQ(delay.front(), "100");
    EXPECT_EQ(delay.back(), "4000");
    const auto reset = items("Combo_Dec_Res_Time");
    ASSERT_EQ(reset.size(), 80u);
    EXPECT_EQ(reset[1], "200");
    EXPECT_EQ(reset.back(), "8000");
    const std::vector<std::string> codes = {"*", "#", "A", "B", "C", "D"};
    EXPECT_EQ(items("Combo_Dec_qh"), codes);
    EXPECT_EQ(items("Combo_Dec_Space_Code"), codes);
}

// Loading, every code box, check box and list leave the bytes the editor does not use as
// they were: block 671 bytes 2..15, blocks 678..684, block 687 bytes 8..15.
TEST_F(DtmfEditing, TheUnusedBytesAreNeverTouched) {
    // Every byte from the block before the region to the block after it gets its own value from b
    // * 7 + k * 13, so an overwrite of any unused byte shows up as a mismatch.
    for (int b = 655; b <= 688; ++b) {
        for (int k = 0; k < 16; ++k)
            state.image.set(b, k, static_cast<std::uint8_t>(b * 7 + k * 13));
    }
    const RadioImage before = state.image;

    loadDtmf(state);
    for (const CodeBox& box : kCodeBoxTable)
        onCodeChange(state, box, "123");
    for (const BitBox& box : kBitBoxTable) {
        onCheck(state, box, true);
        onCheck(state, box, false);
    }
    for (const ListBox& list : kListBoxTable)
        onPick(state, list, list.count - 1);
    onControlEnable(state, true);
    loadDtmf(state);

    const auto unused = [](int block, int byte) {
        // Outside the region, block 671 past byte 1, blocks 678 to 684 and block 687 past byte 7
        // are the bytes no control uses.
        return block < map::kDtmfFirstBlock || block > map::kDtmfLastBlock ||
               (block == 671 && byte >= 2) || (block >= 678 && block <= 684) ||
               (block == 687 && byte >= 8);
    };
    for (int b = 655; b <= 688; ++b) {
        for (int k = 0; k < 16; ++k) {
            if (unused(b, k)) {
                EXPECT_EQ(state.image.get(b, k), before.get(b, k)) << b << "/" << k;
            }
        }
    }
}

struct KeyCase {
    std::string text;
    char32_t key;
    bool accepted;
};

TEST(DtmfKeyFilter, TakesDigitsAndEnterUpToSixteenDigits) {
    const std::string fifteen = "123456789012345";
    // The digits, the letters a to d in either case, * and # are taken, and so is Enter. Once 16
    // digits are present, nothing further is taken, neither a digit nor Enter. Blanks around the
    // text are not counted.
    const KeyCase cases[] = {
        {"", U'0', true},
        {"", U'9', true},
        {"", U'a', true},
        {"", U'd', true},
        {"", U'A', true},
        {"", U'D', true},
        {"", U'*', true},
        {"", U'#', true},
        {"", kEnter, true},
        {"", U'e', false},
        {"", U'E', false},
        {"", U' ', false},
        {"", U'+', false},
        {"", U'中', false},
        {"12", kBackspace, false},
        {fifteen, U'6', true},
        {fifteen + "6", U'7', false},
        {fifteen + "6", kEnter, false},
        {fifteen + "6", kBackspace, false},
        // Blanks around the text do not count.
        {"  " + fifteen + " ", U'6', true},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(codeKeyAccepted(c.text, c.key), c.accepted)
            << "'" << c.text << "' + " << static_cast<std::uint32_t>(c.key);
    }
}

}  // namespace
}  // namespace tarvo::signalling::dtmf
