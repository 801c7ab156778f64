/*
 * Drives the channel grid editor through its public calls the way a user would: open an editor,
 * type or pick, then leave the cell or press Enter. Each test then checks the cell texts, the raw
 * 16-byte channel and name blocks in the image, and the prompts raised. The Grid fixture wires an
 * AppState to a RecordingPrompt and can seed one channel on row 10. It refreshes first, so each
 * test sees only its own action's effects. Further tests cover the cursor after Enter, which
 * editors open where, list filtering, when leaving commits, refresh, clear-all and radio names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/channels/channel_defaults.h"
#include "editors/channels/channel_editing.h"

namespace tarvo::channels {
namespace {

using Block = RadioImage::Block;

// Most edits target this row. Rows 11, 20 and 30 stand in where a second, untouched row is needed;
// they are empty in the seeded fixture.
constexpr int kRow = 10;

// Receive 145.00000, transmit 145.60000, tones 67.0 / 100.0, signalling code 3, DTMF, squelch
// OR, low power, scrambler on, PTT-ID BOTH, scan add off, busy lock on, narrow; name "AB".
constexpr Block kExisting = {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14,
                             0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11, 0x4B};
// Name block holding "AB", followed by 0xFF fill. 0xFF is the same byte kEmpty uses for every
// position of an unused block.
constexpr Block kName = {0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// An empty channel record and an empty name are both all 0xFF. This is also each example's default
// expected name block.
constexpr Block kEmpty = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The grid over a state with the limits 136 / 174 / 400 / 480.
struct Grid {
    // The member order matters because members initialise in declaration order. The state is built
    // from prompt, and the grid from state.
    RecordingPrompt prompt;
    AppState state{prompt};
    ChannelEditing grid{state};

    // Band limits are set before refresh so the grid works with them. takeChangedRows then empties
    // the changed-row list, so a test sees only the rows its own action touched.
    explicit Grid(bool existing = false) {
        state.bandLimits = {136, 174, 400, 480};
        if (existing) {
            state.image.setBlock(channelBlock(kRow), kExisting);
            state.image.setBlock(nameBlock(kRow), kName);
        }
        grid.refresh();
        grid.takeChangedRows();
    }

    // Typing into the text box of a cell and clicking elsewhere.
    void typeAndLeave(int c, const std::string& text, int r = kRow) {
        // Opens the editor of cell (r, c), sets its text, and commits by leaving the cell, which
        // is the click-elsewhere path.
        grid.openEditor(r, c);
        grid.setTextBoxText(text);
        grid.leaveCell(r, c);
    }
    void typeAndEnter(int c, const std::string& text, int r = kRow) {
        // Same typing, but committed with Enter. Enter can move the cursor and open the next
        // editor, and it refuses 174.5 where leaving keeps it.
        grid.openEditor(r, c);
        grid.setTextBoxText(text);
        grid.textBoxEnter();
    }
    // Picking a list item and clicking elsewhere.
    void pick(int c, const std::string& item) {
        grid.openEditor(kRow, c);
        const auto& items = grid.listItems();
        const auto it = std::find(items.begin(), items.end(), item);
        // ASSERT in a void helper only returns from the helper. A missing item is reported, the
        // cell is not left, and the example then fails on its expectations.
        ASSERT_NE(it, items.end()) << item;
        // The picked item is addressed by its index in the list, found from the item text.
        grid.pickListItem(static_cast<int>(it - items.begin()));
        grid.leaveCell(kRow, c);
    }
    // Typing keys into the list (each filtered as the list filters it) and clicking elsewhere.
    void typeInList(int c, const std::string& keys) {
        grid.openEditor(kRow, c);
        std::string text;
        for (char k : keys) {
            // listKey returns the character the list accepts, possibly changed (lower case becomes
            // a capital), or 0 when the key is dropped. The accumulated text is then reported as a
            // text-change event would report it.
            const int taken = grid.listKey(k);
            if (taken != 0) text += static_cast<char>(taken);
            grid.listTextChanged(text);
        }
        grid.leaveCell(kRow, c);
    }

    // The raw channel record and name block of kRow, compared byte by byte with the expected
    // blocks.
    Block record() const { return state.image.block(channelBlock(kRow)); }
    Block name() const { return state.image.block(nameBlock(kRow)); }
    // Keeps only the text of each recorded prompt, in order, so examples need not repeat the icon
    // and title.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompt.messages)
            texts.push_back(m.text);
        return texts;
    }
};

// Prompt texts the examples expect without setting a language, so the state's default language
// gives these. kRxRange is for a refused receive frequency, kTxRange for a refused transmit
// frequency, kRxFirst for a transmit frequency on an empty row, and kNameLength for an over-long
// name.
constexpr const char* kRxRange = "接收频率超出范围 ！";
constexpr const char* kTxRange = "发射频率超出范围 ！";
constexpr const char* kRxFirst = "请先输入接收频率 ！";
constexpr const char* kNameLength = "信道名称的字符个数最大为 6 位 ！";

// Tone and setting rules pinned here. Picking a receive tone sets both tones; picking a transmit
// tone sets only its own. A typed tone such as 100.5 or 120 is stored even when off the list,
// while D999N changes nothing. Picking a setting changes only its own bits. A name is trimmed,
// capitalised and stored by Enter or by leaving, and is discarded on a row without a channel.
TEST(ChannelEditing, EditingExamples) {
    // One scripted edit on a fresh grid. Only the listed cells are checked, but the record, the
    // name block and the message list are compared whole, so a stray byte or an extra prompt
    // fails.
    struct Example {
        const char* what;
        bool existing;
        std::function<void(Grid&)> act;
        std::vector<std::pair<int, std::string>> cells;  // expected cells of the row
        Block record;
        std::vector<std::string> messages;
        Block name = kEmpty;
    };
    // Frequency rules pinned here. On an empty row, a receive frequency creates a defaulted
    // channel and copies into transmit; 145.126 shows as 145.12500. On a seeded row it moves both
    // frequencies. Leaving keeps 174.5, but Enter refuses it. Any refusal prompts and puts the
    // lower VHF limit 136 in receive. Transmit also takes 136 on Enter or on a new channel, but
    // keeps 145.6 when leaving a seeded row. An emptied receive cell deletes record and name; an
    // emptied transmit cell leaves a receive-only channel without transmit tone.
    const Example examples[] = {
        {"a receive frequency creates a channel with the defaults",
         false,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "145.126"); },
         {{1, "VHF/UHF "},
          {2, "145.12500"},
          {3, "145.12500"},
          {4, "OFF"},
          {5, "OFF"},
          {6, "HIGH"},
          {7, "W"},
          {8, "OFF"},
          {9, "OFF"},
          {10, "ON"},
          {11, "1"},
          {12, "OFF"},
          {13, "QT"},
          {14, "OFF"},
          {15, ""}},
         {0x00, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x04},
         {}},
        {"a new receive frequency sets the transmit frequency of a split channel",
         true,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "146"); },
         {{2, "146.00000"}, {3, "146.00000"}, {4, "67.0"}, {5, "100.0"}, {6, "LOW"}, {15, "AB"}},
         {0x00, 0x00, 0x60, 0x14, 0x00, 0x00, 0x60, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"174.5 is kept when the cell is left",
         true,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "174.5"); },
         {{2, "174.50000"}, {3, "174.50000"}},
         {0x00, 0x00, 0x45, 0x17, 0x00, 0x00, 0x45, 0x17, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"174.5 is refused with Enter; the move stores the limit in both frequencies",
         true,
         [](Grid& g) { g.typeAndEnter(kColRxFreq, "174.5"); },
         {{2, "136.00000"}, {3, "136.00000"}, {4, "67.0"}, {15, "AB"}},
         {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {kRxRange},
         kName},
        {"480.5 is refused when the cell is left; tones, settings and name stay",
         true,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "480.5"); },
         {{2, "136.00000"}, {3, "145.60000"}, {4, "67.0"}, {6, "LOW"}, {15, "AB"}},
         {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {kRxRange},
         kName},
        {"300 refused on an empty row makes a channel at the limit",
         false,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "300"); },
         {{2, "136.00000"}, {3, "136.00000"}, {4, "OFF"}, {10, "ON"}},
         {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x04},
         {kRxRange}},
        {"480.5 refused with Enter on an empty row",
         false,
         [](Grid& g) { g.typeAndEnter(kColRxFreq, "480.5"); },
         {{2, "136.00000"}, {3, "136.00000"}, {5, "OFF"}},
         {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x04},
         {kRxRange}},
        {"a whole MHz confirmed with Enter reads as MHz",
         false,
         [](Grid& g) { g.typeAndEnter(kColRxFreq, "145"); },
         {{2, "145.00000"}, {3, "145.00000"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x04},
         {}},
        {"emptying the receive cell deletes the channel",
         true,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "  "); },
         {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {6, ""}, {15, ""}},
         kEmpty,
         {}},
        {"emptying the transmit cell leaves a receive-only channel",
         true,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, ""); },
         {{2, "145.00000"}, {3, ""}, {4, "67.0"}, {5, ""}},
         {0x00, 0x00, 0x50, 0x14, 0xFF, 0xFF, 0xFF, 0xFF, 0x9E, 0x02, 0xFF, 0xFF, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"a transmit frequency on an empty row asks for the receive frequency",
         false,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, "145"); },
         {{2, ""}, {3, ""}},
         kEmpty,
         {kRxFirst}},
        {"a refused transmit frequency takes the limit and loses its tone",
         true,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, "300"); },
         {{2, "145.00000"}, {3, "136.00000"}, {5, "OFF"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x60, 0x13, 0x9E, 0x02, 0xFF, 0xFF, 0x02, 0x21, 0x11,
          0x4B},
         {kTxRange},
         kName},
        {"a transmit frequency is stored as typed",
         true,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, "446.00625"); },
         {{3, "446.00625"}, {5, "100.0"}},
         {0x00, 0x00, 0x50, 0x14, 0x25, 0x06, 0x60, 0x44, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"picking 88.5 as receive tone sets both tones",
         true,
         [](Grid& g) { g.pick(kColRxTone, "88.5"); },
         {{4, "88.5"}, {5, "88.5"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x75, 0x03, 0x75, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"picking D023N as transmit tone sets the transmit tone only",
         true,
         [](Grid& g) { g.pick(kColTxTone, "D023N"); },
         {{4, "67.0"}, {5, "D023N"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0x01, 0x00, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"typing 100.5 as transmit tone stores a tone off the list",
         true,
         [](Grid& g) { g.typeInList(kColTxTone, "100.5"); },
         {{4, "67.0"}, {5, "100.5"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xED, 0x03, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"typing D999N into a tone cell changes nothing",
         true,
         [](Grid& g) { g.typeInList(kColRxTone, "D999N"); },
         {{4, "67.0"}, {5, "100.0"}},
         kExisting,
         {},
         kName},
        {"letters other than D, N and I are not taken; lower case becomes capitals",
         true,
         [](Grid& g) { g.typeInList(kColRxTone, "xd0z2q3n"); },
         {{4, "D023N"}, {5, "D023N"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x01, 0x00, 0x01, 0x00, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"typing 120 as a tone stores 120.0",
         true,
         [](Grid& g) { g.typeInList(kColRxTone, "120"); },
         {{4, "120.0"}, {5, "120.0"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0xB0, 0x04, 0xB0, 0x04, 0x02, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"picking HIGH clears the power bits only",
         true,
         [](Grid& g) { g.pick(kColPower, "HIGH"); },
         {{6, "HIGH"}, {14, "ON"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x10,
          0x4B},
         {},
         kName},
        {"picking scan add ON sets bit 2",
         true,
         [](Grid& g) { g.pick(kColScanAdd, "ON"); },
         {{10, "ON"}, {8, "BOTH"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x21, 0x11,
          0x4F},
         {},
         kName},
        {"picking signalling code 15",
         true,
         [](Grid& g) { g.pick(kColSigCode, "15"); },
         {{11, "15"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x0E, 0x21, 0x11,
          0x4B},
         {},
         kName},
        {"picking squelch QT keeps the optional signalling",
         true,
         [](Grid& g) { g.pick(kColSquelch, "QT"); },
         {{12, "DTMF"}, {13, "QT"}},
         {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02, 0xE8, 0x03, 0x02, 0x01, 0x11,
          0x4B},
         {},
         kName},
        {"the band of an existing channel picked again changes nothing",
         true,
         [](Grid& g) { g.pick(kColBand, "VHF/UHF"); },
         {{1, "VHF/UHF"}, {2, "145.00000"}},
         kExisting,
         {},
         kName},
        {"the band picked on an empty row fills the band cell only",
         false,
         [](Grid& g) { g.pick(kColBand, "VHF/UHF"); },
         {{1, "VHF/UHF"}, {2, ""}, {4, ""}},
         kEmpty,
         {}},
        {"a name on a row without a channel is discarded",
         false,
         [](Grid& g) { g.typeAndLeave(kColName, "abc"); },
         {{15, ""}},
         kEmpty,
         {}},
        {"a name is stored in capitals",
         true,
         [](Grid& g) { g.typeAndLeave(kColName, " ch 9 "); },
         {{15, "CH 9"}},
         kExisting,
         {},
         {0x43, 0x48, 0xFF, 0x39, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF}},
        {"Enter in the name box stores the name as leaving the cell does",
         true,
         [](Grid& g) { g.typeAndEnter(kColName, " ch 9 "); },
         {{15, "CH 9"}},
         kExisting,
         {},
         {0x43, 0x48, 0xFF, 0x39, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF}},
        {"a name confirmed with Enter on a row without a channel is discarded",
         false,
         [](Grid& g) { g.typeAndEnter(kColName, "abc"); },
         {{15, ""}},
         kEmpty,
         {}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        // A fresh grid per example, so nothing carries over from an earlier example.
        Grid g(e.existing);
        e.act(g);
        for (const auto& [column, text] : e.cells) {
            EXPECT_EQ(g.grid.cell(kRow, column), text) << "column " << column;
        }
        EXPECT_EQ(g.record(), e.record);
        EXPECT_EQ(g.name(), e.name);
        EXPECT_EQ(g.messages(), e.messages);
    }
}

// Typing "abc-12x" into the name is cut to six characters with an English warning. The cell shows
// ABC-12, but the hyphen's position in the block stays 0xFF. So decodeRow, which rebuilds the cell
// from the block, shows ABC12.
TEST(ChannelEditing, LongNamesAreCutAndDroppedCharactersGoAtTheNextDecode) {
    Grid g(true);
    g.state.language = Language::English;
    g.typeAndLeave(kColName, "abc-12x");
    ASSERT_EQ(g.prompt.messages.size(), 1u);
    EXPECT_EQ(g.prompt.messages[0], (PromptMessage{PromptIcon::Warning, "Operate Prompt",
                                                   "The letter of channel name max 6 bit . "}));
    EXPECT_EQ(g.grid.cell(kRow, kColName), "ABC-12");
    EXPECT_EQ(g.name(), (Block{0x41, 0x42, 0x43, 0xFF, 0x31, 0x32, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    g.grid.decodeRow(kRow);
    EXPECT_EQ(g.grid.cell(kRow, kColName), "ABC12");

    // A long name on a row without a channel: the message, and nothing stored.
    g.typeAndLeave(kColName, "abcdefg", 20);
    // The second prompt is the length warning again. Nothing is stored because row 20 has no
    // channel.
    EXPECT_EQ(g.prompt.messages.size(), 2u);
    EXPECT_EQ(g.grid.cell(20, kColName), "");
    EXPECT_EQ(g.state.image.block(nameBlock(20)), kEmpty);
}

// Each case checks the whole PromptMessage (icon, title and text) and that exactly one was raised.
// Row 30 is empty in the seeded fixture, which is why a transmit frequency there asks for the
// receive frequency first.
TEST(ChannelEditing, MessagesCarryTheirTitleInEitherLanguage) {
    struct Case {
        Language language;
        std::function<void(Grid&)> act;
        PromptMessage message;
    };
    const Case cases[] = {
        {Language::English,
         [](Grid& g) { g.typeAndLeave(kColRxFreq, "300"); },
         {PromptIcon::Warning, "Operate prompt", "Over the range of receive frequency ."}},
        {Language::English,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, "300"); },
         {PromptIcon::Warning, "Operate prompt", "Over the range of transmit frequency ."}},
        {Language::English,
         [](Grid& g) { g.typeAndLeave(kColTxFreq, "145", 30); },
         {PromptIcon::Warning, "Operate prompt", "Please input the receive frequency in advance."}},
        {Language::Chinese,
         [](Grid& g) { g.typeAndLeave(kColName, "abcdefgh"); },
         {PromptIcon::Warning, "操作提示", kNameLength}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text);
        Grid g(true);
        g.state.language = c.language;
        c.act(g);
        EXPECT_EQ(g.prompt.messages, std::vector<PromptMessage>{c.message});
    }
}

// A refused frequency takes the VHF lower limit from bandLimits rather than a fixed 136. With 66
// as the limit, the cell shows 66.00000, and record bytes 2 and 3 change with it.
TEST(ChannelEditing, LimitTextFollowsTheVhfLowerLimit) {
    Grid g;
    g.state.bandLimits = {66, 88, 400, 480};
    g.typeAndLeave(kColRxFreq, "500");
    EXPECT_EQ(g.grid.cell(kRow, kColRxFreq), "66.00000");
    EXPECT_EQ(g.record()[3], 0x06);
    EXPECT_EQ(g.record()[2], 0x60);

    // Below 100 MHz a confirmed frequency is padded to 8 characters.
    g.grid.openEditor(11, kColRxFreq);
    g.grid.setTextBoxText("66.5");
    g.grid.textBoxEnter();
    EXPECT_EQ(g.grid.cell(11, kColRxFreq), "66.50000");
}

TEST(ChannelEditing, EnterMovesTheCursorAndOpensTheNextEditor) {
    using Focus = ChannelEditing::Focus;
    struct Case {
        const char* what;
        bool existing;
        int row;
        std::function<void(ChannelEditing&)> act;
        int toRow;
        int toColumn;
        bool textBox;
        bool list;
        std::string editorText;
    };
    // Both builders return actions that open the editor at (r, c) and press Enter. listEnter sends
    // key 13, carriage return, and expects the list to take no character from it.
    auto textEnter = [](int r, int c, std::string text) {
        return [=](ChannelEditing& e) {
            e.openEditor(r, c);
            e.setTextBoxText(text);
            e.textBoxEnter();
        };
    };
    auto listEnter = [](int r, int c) {
        return [=](ChannelEditing& e) {
            e.openEditor(r, c);
            EXPECT_EQ(e.listKey(13), 0);
        };
    };
    // Enter moves along the row: receive to the transmit box, transmit to the receive tone list,
    // scrambler to the name box. An emptied row, or a transmit frequency without a channel, moves
    // to the next row's band list, but the last row keeps its cursor. The band list stays put, and
    // Enter in the name box closes it in place.
    const Case cases[] = {
        {"receive to transmit", true, kRow, textEnter(kRow, 2, "146"), kRow, 3, true, false,
         "146.00000"},
        {"transmit to receive tone", true, kRow, textEnter(kRow, 3, "146"), kRow, 4, false, true,
         "67.0"},
        {"an emptied row goes on to the band of the next row", true, kRow, textEnter(kRow, 2, ""),
         kRow + 1, 1, false, true, ""},
        {"a transmit frequency without receive frequency", false, kRow, textEnter(kRow, 3, "145"),
         kRow + 1, 1, false, true, ""},
        {"the last row keeps the cursor", false, kRows - 1, textEnter(kRows - 1, 2, ""), kRows - 1,
         1, false, true, ""},
        // Committing the receive tone sets the transmit tone too: it follows the receive tone.
        {"Enter in a tone list", true, kRow, listEnter(kRow, 4), kRow, 5, false, true, "67.0"},
        {"Enter in the scrambler list opens the name", true, kRow, listEnter(kRow, 14), kRow, 15,
         true, false, "AB"},
        {"Enter in the band list does nothing", true, kRow, listEnter(kRow, 1), kRow, 1, false,
         true, "VHF/UHF "},
        {"Enter in the name box closes it and keeps the cursor", true, kRow,
         textEnter(kRow, 15, "xy"), kRow, 15, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid g(c.existing);
        c.act(g.grid);
        EXPECT_EQ(g.grid.currentRow(), c.toRow);
        EXPECT_EQ(g.grid.currentColumn(), c.toColumn);
        EXPECT_EQ(g.grid.textBoxVisible(), c.textBox);
        EXPECT_EQ(g.grid.listVisible(), c.list);
        // The editor text is read from whichever editor the case expects. A focus request for the
        // text box is checked only when one opened.
        if (c.list) {
            EXPECT_EQ(g.grid.listText(), c.editorText);
        } else {
            EXPECT_EQ(g.grid.textBoxText(), c.editorText);
        }
        if (c.textBox) {
            EXPECT_EQ(g.grid.takeFocusRequest(), Focus::TextBox);
        }
    }
}

TEST(ChannelEditing, EditorsOpenOnlyWhereTheRowAllowsThem) {
    struct Case {
        bool existing;
        bool bandPicked;  // the band was picked on an empty row
        int column;
        bool textBox;
        bool list;
        std::size_t items;
    };
    // On a seeded row the number cell opens nothing. The band list has 1 item, each tone list 261,
    // PTT-ID 4, signalling code 15. On an empty row only the frequency and name boxes open. After
    // the band is picked there, the receive tone and scrambler lists open but the transmit tone
    // does not.
    const Case cases[] = {
        {true, false, kColNumber, false, false, 0},   {true, false, kColBand, false, true, 1},
        {true, false, kColRxFreq, true, false, 0},    {true, false, kColRxTone, false, true, 261},
        {true, false, kColTxTone, false, true, 261},  {true, false, kColPttId, false, true, 4},
        {true, false, kColSigCode, false, true, 15},  {true, false, kColName, true, false, 0},
        {false, false, kColRxTone, false, false, 0},  {false, false, kColPower, false, false, 0},
        {false, false, kColTxFreq, true, false, 0},   {false, false, kColName, true, false, 0},
        {false, true, kColRxTone, false, true, 261},  {false, true, kColTxTone, false, false, 0},
        {false, true, kColScrambler, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "existing " << c.existing << " band " << c.bandPicked
                                        << " column " << c.column);
        Grid g(c.existing);
        if (c.bandPicked) g.pick(kColBand, "VHF/UHF");
        g.grid.openEditor(kRow, c.column);
        EXPECT_EQ(g.grid.textBoxVisible(), c.textBox);
        EXPECT_EQ(g.grid.listVisible(), c.list);
        if (c.list) {
            EXPECT_EQ(g.grid.listItems().size(), c.items);
            // Only tone columns let typed text stay in the list.
            EXPECT_EQ(g.grid.listTakesTyping(), ChannelEditing::isToneColumn(c.column));
        }
    }
}

TEST(ChannelEditing, TypedTextDoesNotStayInSettingListsAndFocusSavesTheText) {
    Grid g(true);
    // Opening the list stores the current cell value, N, as the saved text.
    g.grid.openEditor(kRow, kColBandwidth);
    EXPECT_EQ(g.grid.savedText(), "N");
    EXPECT_EQ(g.grid.listKey('W'), 'W');  // taken by the list, then the change restores
    // A typed key is accepted by listKey, but the following text change puts the saved text back
    // into the setting list.
    g.grid.listTextChanged("W");
    EXPECT_EQ(g.grid.listText(), "N");
    // Picking an item updates the saved text. Later typing is undone to W, and getting focus keeps
    // W.
    g.grid.pickListItem(0);
    EXPECT_EQ(g.grid.savedText(), "W");
    g.grid.listTextChanged("x");
    EXPECT_EQ(g.grid.listText(), "W");
    g.grid.listGotFocus();
    EXPECT_EQ(g.grid.savedText(), "W");
    g.grid.leaveCell(kRow, kColBandwidth);
    EXPECT_EQ(g.grid.cell(kRow, kColBandwidth), "W");
    // Leaving commits the picked bandwidth into the record's last byte.
    EXPECT_EQ(g.record()[15], 0x0B);

    // In a tone list the typed text stays.
    g.grid.openEditor(kRow, kColRxTone);
    g.grid.listTextChanged("71.9");
    EXPECT_EQ(g.grid.listText(), "71.9");
}

TEST(ChannelEditing, LeavingACellWithoutAnOpenEditorCommitsNothing) {
    Grid g(true);
    // Keyboard moves through the row: no editor was opened on these cells.
    g.grid.openEditor(kRow, kColNumber);
    for (int c = 0; c < kColumns; ++c)
        g.grid.leaveCell(kRow, c);
    EXPECT_EQ(g.record(), kExisting);
    EXPECT_EQ(g.name(), kName);
    EXPECT_EQ(g.grid.cell(kRow, kColBand), "VHF/UHF ");

    // A refresh drops an edit that was never committed.
    g.grid.openEditor(kRow, kColRxFreq);
    g.grid.setTextBoxText("150");
    g.grid.refresh();
    EXPECT_FALSE(g.grid.textBoxVisible());
    g.grid.leaveCell(kRow, kColRxFreq);
    EXPECT_EQ(g.record(), kExisting);

    // A scroll only hides the text box: leaving the cell still commits it.
    g.grid.openEditor(kRow, kColRxFreq);
    g.grid.setTextBoxText("150");
    g.grid.scroll();
    EXPECT_FALSE(g.grid.textBoxVisible());
    g.grid.leaveCell(kRow, kColRxFreq);
    EXPECT_EQ(g.grid.cell(kRow, kColRxFreq), "150.00000");
}

TEST(ChannelEditing, AnEditTouchesOnlyItsRow) {
    Grid g(true);
    g.typeAndLeave(kColRxFreq, "150");
    // takeChangedRows returns the rows changed since the previous call, so each edit is checked
    // alone. A refresh reports no rows.
    EXPECT_EQ(g.grid.takeChangedRows(), std::vector<int>{kRow});
    g.pick(kColPower, "HIGH");
    EXPECT_EQ(g.grid.takeChangedRows(), std::vector<int>{kRow});
    g.grid.refresh();
    EXPECT_TRUE(g.grid.takeChangedRows().empty());
}

TEST(ChannelEditing, RefreshShowsTheImageAndResetsEmptyChannels) {
    Grid g;
    loadFactoryChannels(g.state.image);
    // Channel 5 has a name; channel 10 is empty but its record and name hold data.
    g.state.image.setBlock(nameBlock(5), kName);
    g.state.image.setBlock(channelBlock(10), {0xFF, 0x25, 0x51, 0x14, 0x00, 0x25, 0x51, 0x14, 0x75,
                                              0x03, 0x01, 0x00, 0x00, 0x00, 0x00, 0x04});
    g.state.image.setBlock(nameBlock(10), kName);
    g.grid.refresh();

    // Factory channels fill rows 0 to 6 and 199, and every row between is empty. Row 6 shows D754I
    // on both tone cells, and the number cell shows the row index, such as 150.
    for (int r : {0, 1, 2, 3, 4, 5, 6, 199})
        EXPECT_EQ(g.grid.cell(r, kColBand), "VHF/UHF ") << r;
    for (int r = 7; r < 199; ++r)
        EXPECT_EQ(g.grid.cell(r, kColRxFreq), "") << r;
    EXPECT_EQ(g.grid.cell(1, kColRxFreq), "136.10000");
    EXPECT_EQ(g.grid.cell(6, kColRxTone), "D754I");
    EXPECT_EQ(g.grid.cell(6, kColTxTone), "D754I");
    EXPECT_EQ(g.grid.cell(5, kColName), "AB");
    EXPECT_EQ(g.grid.cell(150, kColNumber), "150");
    // Refresh also writes back. Channel 10, which the grid treats as empty, has its record and
    // name reset to all 0xFF, while the name on live channel 5 is kept.
    EXPECT_EQ(g.state.image.block(channelBlock(10)), kEmpty);
    EXPECT_EQ(g.state.image.block(nameBlock(10)), kEmpty);
    EXPECT_EQ(g.state.image.block(nameBlock(5)), kName);
}

TEST(ChannelEditing, ClearAllEmptiesEveryChannel) {
    Grid g;
    loadFactoryChannels(g.state.image);
    g.state.image.setBlock(nameBlock(0), kName);
    g.grid.refresh();
    // clearAll sets every record and name block to all 0xFF and blanks the frequency and band
    // cells. The number column still shows each row index.
    g.grid.clearAll();
    for (int r = 0; r < kRows; ++r) {
        EXPECT_EQ(g.grid.cell(r, kColRxFreq), "");
        EXPECT_EQ(g.grid.cell(r, kColBand), "");
        EXPECT_EQ(g.grid.cell(r, kColNumber), std::to_string(r));
        EXPECT_EQ(g.state.image.block(channelBlock(r)), kEmpty);
        EXPECT_EQ(g.state.image.block(nameBlock(r)), kEmpty);
    }
}

TEST(ChannelEditing, RadioNamesReplaceTheNameCellsOnly) {
    Grid g(true);
    RadioNames names;
    names[kRow] = "AB12+";
    names[11] = "";
    // Radio names change only the shown name cells, and only row 10 is reported changed. The
    // image's name block stays "AB", so decodeRow brings the stored name back into the cell.
    g.grid.showRadioNames(names);
    EXPECT_EQ(g.grid.cell(kRow, kColName), "AB12+");
    EXPECT_EQ(g.name(), kName);
    EXPECT_EQ(g.grid.takeChangedRows(), std::vector<int>{kRow});
    g.grid.decodeRow(kRow);
    EXPECT_EQ(g.grid.cell(kRow, kColName), "AB");
}

}  // namespace
}  // namespace tarvo::channels
