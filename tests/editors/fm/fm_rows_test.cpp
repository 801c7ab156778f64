/*
 * Tests the row operations of the FM editor: insert, delete and move through rowRules(), and copy
 * and paste through copyRows and pasteRows. Each table case starts from the factory presets. It
 * runs one operation, then checks what it returned, what chosen presets show and the one message
 * expected. Row indexes are 0-based while presets are 1-based, so row 10 is preset 11. A refused
 * operation changes nothing, and its message ends with kNothingChanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/fm/fm_defaults.h"
#include "editors/fm/fm_rows.h"

namespace tarvo::fm {
namespace {

// The factory presets: 1 NEWS, 2 JAZZ, 3 empty, 4 CLASS, 5 empty, 6 ROCK, ... 16 TRAFF.
struct Rows {
    RecordingPrompt prompt;
    AppState state{prompt};
    // English by default, so the expected refusal texts in kCases are English.
    explicit Rows(Language language = Language::English) {
        state.language = language;
        Fm_Defaults(state.image);
    }
    // What preset p shows: "frequency name"; "" when it is empty.
    std::string shows(int p) const {
        // Empty presets are tested first so they show "" rather than a lone separating blank.
        if (isEmptyPreset(state.image, p)) return "";
        const FmRow row = Fm_DecodeRow(state.image, p);
        return row.frequency + " " + row.name;
    }
};

// The operation returns whether anything was done; shows lists presets and their expected text
// afterwards; message is the single expected text, or empty for none.
struct RowCase {
    const char* name;
    std::function<bool(AppState&)> operation;
    bool done;
    std::vector<std::pair<int, std::string>> shows;  // preset, what it shows afterwards
    std::string message;
};

const std::string kNothingChanged = "\nNothing was changed.";

// Insert is refused while preset 16 holds data, since the last row would be pushed out. Paste
// checks every line before storing any, so in the range case the valid first line leaves preset 5
// empty. Refusal texts name the pasted line, the preset it would reach, the column header and the
// value.
const RowCase kCases[] = {
    {"insert with preset 16 in use is refused",
     [](AppState& s) { return rowRules().insert(s, 1); },
     false,
     {{2, "90.40000 JAZZ"}, {16, "105.90000 TRAFF"}},
     "The last FM channel, 16, holds data: no blank row can be inserted." + kNothingChanged},
    {"insert at row 1 moves presets 2.. down one",
     [](AppState& s) {
         // Preset 16 is emptied first, because the previous case shows insert is refused while it
         // holds data.
         Fm_EncodeRow(s.image, 16, std::nullopt, {});
         return rowRules().insert(s, 1);
     },
     true,
     {{1, "88.90000 NEWS"}, {2, ""}, {3, "90.40000 JAZZ"}, {4, ""}, {5, "92.30000 CLASS"}},
     ""},
    {"delete rows 0..1 moves the rest up and empties the last two",
     [](AppState& s) { return rowRules().remove(s, 0, 1); },
     true,
     {{1, ""}, {2, "92.30000 CLASS"}, {14, "105.90000 TRAFF"}, {15, ""}, {16, ""}},
     ""},
    {"move rows 0..1 down one",
     [](AppState& s) { return rowRules().move(s, 0, 1, 1); },
     true,
     {{1, ""}, {2, "88.90000 NEWS"}, {3, "90.40000 JAZZ"}},
     ""},
    {"move at the top does nothing",
     [](AppState& s) { return rowRules().move(s, 0, 0, -1); },
     false,
     {{1, "88.90000 NEWS"}},
     ""},
    {"copy rows 0..1, paste at row 10",
     [](AppState& s) { return pasteRows(s, 10, copyRows(s.image, 0, 1)) == 2; },
     true,
     {{10, "98.30000 MUSIC"}, {11, "88.90000 NEWS"}, {12, "90.40000 JAZZ"}, {13, ""}},
     ""},
    {"a pasted line without frequency empties its preset",
     [](AppState& s) { return pasteRows(s, 0, "1\t\tNEWS\r\n") == 1; },
     true,
     {{1, ""}},
     ""},
    {"paste with a frequency out of range changes nothing and names it",
     [](AppState& s) { return pasteRows(s, 4, "1\t99.5\tNEW1\r\n2\t200\tBAD\r\n") > 0; },
     false,
     {{5, ""}, {6, "95.50000 ROCK"}},
     "Pasted row 2 (FM channel 6), column 2 \"Receive Frequency (MHZ)\": \"200\" - Over the "
     "range of receive frequency ." +
         kNothingChanged},
    {"paste with a name too long is refused",
     [](AppState& s) { return pasteRows(s, 2, "3\t99.5\tSEVENCH\r\n") > 0; },
     false,
     {{3, ""}},
     "Pasted row 1 (FM channel 3), column 3 \"FM Station Name\": \"SEVENCH\" - The letter of "
     "channel name max 6 bit ." +
         kNothingChanged},
    {"paste past preset 16 is refused",
     [](AppState& s) { return pasteRows(s, 15, "1\t99.5\t\r\n2\t99.6\t\r\n") > 0; },
     false,
     {{16, "105.90000 TRAFF"}},
     "Pasted row 2 goes past the last FM channel, 16." + kNothingChanged},
};

// A fresh Rows per case keeps the operations from affecting each other; only the message texts are
// compared, not their titles.
TEST(FmRows, TableOfOperations) {
    for (const RowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        EXPECT_EQ(c.operation(rows.state), c.done);
        for (const auto& [preset, shows] : c.shows)
            EXPECT_EQ(rows.shows(preset), shows) << "preset " << preset;
        std::vector<std::string> texts;
        for (const PromptMessage& m : rows.prompt.messages)
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.message.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.message});
    }
}

// One line per row: preset number, frequency and name separated by tabs, each line ended by CRLF;
// the empty preset 3 gives two empty fields.
TEST(FmRows, CopyWritesTabSeparatedLines) {
    Rows rows;
    EXPECT_EQ(copyRows(rows.state.image, 0, 2),
              "1\t88.90000\tNEWS\r\n2\t90.40000\tJAZZ\r\n3\t\t\r\n");
}

// The Chinese refusal has the same parts as the English one; 50 is below the 87 lower limit, so
// pasteRows returns 0 rows.
TEST(FmRows, RefusalInChinese) {
    Rows rows(Language::Chinese);
    EXPECT_EQ(pasteRows(rows.state, 0, "1\t50\tX\r\n"), 0);
    ASSERT_EQ(rows.prompt.messages.size(), 1u);
    EXPECT_EQ(rows.prompt.messages[0].text,
              "粘贴的第 1 行（频道 1），第 2 列“接  收  频  率 (MHZ)”：“50”——接收频率超出范围 "
              "！\n未作任何更改。");
}

}  // namespace
}  // namespace tarvo::fm
