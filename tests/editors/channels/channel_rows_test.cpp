/*
 * Table-driven tests of the grid's row operations (insert, remove, move, paste and fill down),
 * plus a copy-then-paste round trip and the Chinese messages. All run on an AppState whose image
 * holds channels 0-9 and 197-199. Each case may adjust the start image, runs one operation, and
 * checks its result, what chosen channels show afterwards as "frequency|tone|name", and the single
 * prompt message. A channel that should show as empty must hold 0xFF records, as Clear leaves
 * them. A refusal must leave the image byte for byte unchanged, and its message ends with the
 * "Nothing was changed." line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/freq_codec.h"
#include "core/tone.h"
#include "editors/channels/channel_record.h"
#include "editors/channels/channel_rows.h"

namespace tarvo::channels {
namespace {

// Channels 0..9 receive 145.c0000 and are named "CHc"; channels 197..199 receive 146.70000,
// 146.80000, 146.90000 and are named "C197".."C199"; the others are empty. Tones off.
RadioImage startImage() {
    RadioImage image;
    const auto program = [&image](int channel, const std::string& mhz, const std::string& name) {
        // Resets the record first, so tones and flags start from the new-channel defaults before
        // the frequency is written.
        setNewChannelDefaults(image, channel);
        Freq_Encode(image, mhz, channelBlock(channel), field::kRxFreq);
        Freq_Encode(image, mhz, channelBlock(channel), field::kTxFreq);
        encodeName(image, channel, name);
    };
    for (int c = 0; c < 10; ++c)
        program(c, "145." + std::to_string(c), "CH" + std::to_string(c));
    for (int c = 197; c < 200; ++c)
        program(c, "146." + std::to_string(c - 190), "C" + std::to_string(c));
    return image;
}

struct Rows {
    // Declared before state so it is already constructed when state receives it.
    RecordingPrompt prompt;
    AppState state{prompt};
    explicit Rows(Language language = Language::English) {
        state.language = language;
        state.bandLimits = {136, 174, 400, 480};
        state.image = startImage();
    }
    // What channel c shows: "receive frequency|receive tone|name"; "" when it is empty.
    std::string shows(int c) const {
        // Empty channels are tested first so they compare as "" whatever their other bytes decode
        // to.
        if (isEmptyChannel(state.image, c)) return "";
        const RowCells cells = decodeChannel(state.image, c);
        return cells[kColRxFreq] + "|" + cells[kColRxTone] + "|" + cells[kColName];
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const PromptMessage& m : prompt.messages)
            out.push_back(m.text);
        return out;
    }
};

// A line of pasted text as the grid's Copy writes it, for a channel of `mhz` with receive
// tone `tone` and name `name`.
std::string line(const std::string& mhz, const std::string& tone, const std::string& name) {
    // Sixteen tab-separated cells in Copy's column order, ending in CRLF. The leading "7" does not
    // decide where the row lands: pastes onto 20 fill 20-22.
    return "7\tVHF/UHF\t" + mhz + "\t" + mhz + "\t" + tone +
           "\tOFF\tHIGH\tW\tOFF\tOFF\tON\t1\tOFF\tQT\tOFF\t" + name + "\r\n";
}

std::uint16_t ctcss(double hz) {
    // Dereferenced without a check, so only tones the conversion accepts, such as 100.0, may be
    // passed.
    return *ctcssValueToWord(hz);
}

struct RowCase {
    const char* name;
    std::function<void(RadioImage&)> prepare;  // the start image changed for the case
    std::function<bool(AppState&)> operation;
    bool done;
    std::vector<std::pair<int, std::string>> shows;  // channel, what it shows afterwards
    std::string message;                             // the one message raised, if any
};

const std::string kNothingChanged = "\nNothing was changed.";

// Only channels 0-9 and 197-199 are in use at the start. So inserting needs 199 free, deleting 3
// rows empties 197-199, and fill down from 8 to 11 meets the empty channel 10.
const RowCase kCases[] = {
    {"insert at 10 with channel 199 in use is refused",
     nullptr,
     [](AppState& s) { return rowRules().insert(s, 10); },
     false,
     {{10, ""}, {199, "146.90000|OFF|C199"}},
     "The last channel, 199, holds data: no blank row can be inserted." + kNothingChanged},
    {"insert at 3 moves 3.. down one",
     [](RadioImage& image) { clearChannel(image, 199); },
     [](AppState& s) { return rowRules().insert(s, 3); },
     true,
     {{2, "145.20000|OFF|CH2"},
      {3, ""},
      {4, "145.30000|OFF|CH3"},
      {10, "145.90000|OFF|CH9"},
      {199, "146.80000|OFF|C198"}},
     ""},
    {"delete 3..5 moves 6.. up and empties the last three",
     nullptr,
     [](AppState& s) { return rowRules().remove(s, 3, 5); },
     true,
     {{2, "145.20000|OFF|CH2"},
      {3, "145.60000|OFF|CH6"},
      {6, "145.90000|OFF|CH9"},
      {7, ""},
      {194, "146.70000|OFF|C197"},
      {196, "146.90000|OFF|C199"},
      {197, ""},
      {198, ""},
      {199, ""}},
     ""},
    {"move 3..5 down one: channel 6 takes their place",
     nullptr,
     [](AppState& s) { return rowRules().move(s, 3, 5, 1); },
     true,
     {{2, "145.20000|OFF|CH2"},
      {3, "145.60000|OFF|CH6"},
      {4, "145.30000|OFF|CH3"},
      {6, "145.50000|OFF|CH5"},
      {7, "145.70000|OFF|CH7"}},
     ""},
    {"move 3..5 up one: channel 2 goes below them",
     nullptr,
     [](AppState& s) { return rowRules().move(s, 3, 5, -1); },
     true,
     {{2, "145.30000|OFF|CH3"}, {4, "145.50000|OFF|CH5"}, {5, "145.20000|OFF|CH2"}},
     ""},
    {"move at the top or the bottom does nothing",
     nullptr,
     [](AppState& s) { return rowRules().move(s, 0, 1, -1) || rowRules().move(s, 198, 199, 1); },
     false,
     {{0, "145.00000|OFF|CH0"}, {199, "146.90000|OFF|C199"}},
     ""},
    {"paste three rows onto 20..22",
     nullptr,
     [](AppState& s) {
         // 146.1 and 438.5 are padded to five decimals, and the empty name cell leaves the name
         // empty.
         return pasteRows(s, 20,
                          line("146.00000", "OFF", "P1") + line("146.1", "67.0", "P2") +
                              line("438.5", "D754I", "")) == 3;
     },
     true,
     {{19, ""},
      {20, "146.00000|OFF|P1"},
      {21, "146.10000|67.0|P2"},
      {22, "438.50000|D754I|"},
      {23, ""}},
     ""},
    {"paste replaces the channel whole: a row without frequency empties it",
     nullptr,
     [](AppState& s) { return pasteRows(s, 4, "4\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n") == 1; },
     true,
     {{3, "145.30000|OFF|CH3"}, {4, ""}, {5, "145.50000|OFF|CH5"}},
     ""},
    {"paste of three rows with one bad cell changes nothing and names it",
     nullptr,
     [](AppState& s) {
         // The bad tone is on the second row, but the first row is not applied either: the whole
         // paste is checked before any channel changes.
         return pasteRows(s, 2,
                          line("146.0", "OFF", "P1") + line("146.1", "XYZ", "P2") +
                              line("146.2", "OFF", "P3")) > 0;
     },
     false,
     {{2, "145.20000|OFF|CH2"}, {3, "145.30000|OFF|CH3"}},
     "Pasted row 2 (channel 3), column 5 \"CTCSS/DCS Dec\": \"XYZ\" - unknown tone: a CTCSS "
     "frequency from 60.0 to 259.9 Hz, a DCS code such as D023N or D023I, or OFF" +
         kNothingChanged},
    {"paste of a frequency outside the band limits gives the grid's message",
     nullptr,
     [](AppState& s) { return pasteRows(s, 30, line("300", "OFF", "")) > 0; },
     false,
     {{30, ""}},
     "Pasted row 1 (channel 30), column 3 \"RX Frequency\": \"300\" - Over the range of "
     "receive frequency ." +
         kNothingChanged},
    {"paste past channel 199 is refused",
     nullptr,
     [](AppState& s) {
         // Three rows from 198 would need channels 198-200, so the third row is named in the
         // refusal.
         return pasteRows(
                    s, 198,
                    line("146", "OFF", "") + line("146", "OFF", "") + line("146", "OFF", "")) > 0;
     },
     false,
     {{198, "146.80000|OFF|C198"}},
     "Pasted row 3 goes past the last channel, 199." + kNothingChanged},
    {"fill down a tone over 5 rows",
     [](RadioImage& image) { encodeRxTone(image, 2, ctcss(100.0)); },
     [](AppState& s) { return fillDown(s, 2, 6, kColRxTone); },
     true,
     {{2, "145.20000|100.0|CH2"},
      {3, "145.30000|100.0|CH3"},
      {6, "145.60000|100.0|CH6"},
      {7, "145.70000|OFF|CH7"}},
     ""},
    {"fill down over an empty channel changes nothing and names it",
     [](RadioImage& image) { encodeRxTone(image, 8, ctcss(100.0)); },
     [](AppState& s) { return fillDown(s, 8, 11, kColRxTone); },
     false,
     {{8, "145.80000|100.0|CH8"}, {9, "145.90000|OFF|CH9"}},
     "Channel 10, column 5 \"CTCSS/DCS Dec\": \"100.0\" - Please input the receive frequency "
     "in advance." +
         kNothingChanged},
    {"fill down the name column",
     nullptr,
     [](AppState& s) { return fillDown(s, 1, 3, kColName); },
     true,
     {{1, "145.10000|OFF|CH1"}, {2, "145.20000|OFF|CH1"}, {3, "145.30000|OFF|CH1"}},
     ""},
    {"fill down whole rows copies the first row into the others",
     nullptr,
     [](AppState& s) { return fillDown(s, 0, 2, kColNumber); },
     true,
     {{1, "145.00000|OFF|CH0"}, {2, "145.00000|OFF|CH0"}, {3, "145.30000|OFF|CH3"}},
     ""},
};

TEST(ChannelRows, TableOfOperations) {
    for (const RowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        // Each case gets a fresh Rows, so no image change carries over from one case to the next.
        if (c.prepare) c.prepare(rows.state.image);
        const RadioImage before = rows.state.image;
        EXPECT_EQ(c.operation(rows.state), c.done);
        // A refusal changes nothing.
        if (!c.done) {
            // Whole-image comparison, so even bytes no cell shows must be untouched after a
            // refusal.
            EXPECT_EQ(rows.state.image, before);
        }
        for (const auto& [channel, shows] : c.shows) {
            EXPECT_EQ(rows.shows(channel), shows) << "channel " << channel;
            if (shows.empty()) {
                // Emptied as Clear empties a channel: record and name record 0xFF.
                RadioImage::Block empty;
                empty.fill(0xFF);
                EXPECT_EQ(rows.state.image.block(channelBlock(channel)), empty);
                EXPECT_EQ(rows.state.image.block(nameBlock(channel)), empty);
            }
        }
        if (c.message.empty()) {
            EXPECT_TRUE(rows.prompt.messages.empty());
        } else {
            EXPECT_EQ(rows.texts(), std::vector<std::string>{c.message});
        }
    }
}

// Copy, then paste elsewhere: the same rows, every cell and the name.
TEST(ChannelRows, CopyThenPasteGivesTheSameRowsElsewhere) {
    Rows rows;
    AppState& s = rows.state;
    // Receive 145.00000, transmit 145.60000, tones 67.0 / 100.0, signalling code 3, DTMF,
    // squelch OR, low power, scrambler on, PTT-ID BOTH, scan add off, busy lock on, narrow.
    s.image.setBlock(channelBlock(1), {0x00, 0x00, 0x50, 0x14, 0x00, 0x00, 0x56, 0x14, 0x9E, 0x02,
                                       0xE8, 0x03, 0x02, 0x21, 0x11, 0x4B});
    // Channel 2 loses its transmit side so the copy also carries empty transmit cells.
    clearTxFrequency(s.image, 2);
    const std::string text = copyRows(s.image, 0, 3);
    // Only the first copied line is checked against the literal; the rest is checked through the
    // paste below.
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "0\tVHF/UHF\t145.00000\t145.00000\tOFF\tOFF\tHIGH\tW\tOFF\tOFF\tON\t1\tOFF\tQT\tOFF\t"
              "CH0");
    EXPECT_EQ(pasteRows(s, 100, text), 4);
    for (int c = 0; c < 4; ++c) {
        RowCells copied = decodeChannel(s.image, c);
        RowCells pasted = decodeChannel(s.image, 100 + c);
        // Channel numbers differ between the source and the target, so that cell is blanked before
        // comparing.
        copied[kColNumber] = pasted[kColNumber] = "";
        EXPECT_EQ(pasted, copied) << "channel " << c;
    }
    EXPECT_TRUE(rows.prompt.messages.empty());
}

TEST(ChannelRows, MessagesInChinese) {
    Rows rows(Language::Chinese);
    // Channel 199 is in use in the start image, so the insert is refused.
    EXPECT_FALSE(rowRules().insert(rows.state, 0));
    // The second pasted row has a bad tone, so nothing is pasted and the count is 0; both refusals
    // must come out in Chinese, with the Chinese title.
    EXPECT_EQ(pasteRows(rows.state, 5, line("146", "OFF", "") + line("146", "XYZ", "")), 0);
    EXPECT_EQ(
        rows.texts(),
        (std::vector<std::string>{
            "最后一个信道 199 已有数据，不能插入空行 ！\n未作任何更改。",
            "粘贴的第 2 行（信道 6），第 5 列“QT/DQT 解码”：“XYZ”——未知的亚音：应为 "
            "60.0 - 259.9 Hz 的 CTCSS 频率、D023N / D023I 之类的 DCS 码或 OFF\n未作任何更改。"}));
    EXPECT_EQ(rows.prompt.messages.front().title, "操作提示");
}

}  // namespace
}  // namespace tarvo::channels
