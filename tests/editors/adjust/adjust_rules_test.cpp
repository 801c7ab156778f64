/*
 * Tests the rules for the frequency-limit fields and the write guard against fresh factory tables
 * built by test::Tables. The table-driven cases call leaveLimitField, limitText, limitKey or
 * parseLimit, then compare three things: the twelve digits of kLimitsRow, the prompt messages, and
 * the refusal details returned. The write-guard cases put digits straight into the limits row.
 * They then check that limitsValid and writeRefusal agree, and that writeRefusal refuses until
 * radioCarriedCells has been assigned.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "adjust_fixture.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_pages.h"
#include "editors/adjust/frequency_limits.h"

namespace tarvo::adjust {
namespace {

using Digits = std::array<int, 12>;

// Copies the first twelve cells of the limits row into ints, so the comparisons print numbers
// rather than bytes.
Digits limitDigits(const AlignmentTable& table) {
    Digits d{};
    for (std::size_t c = 0; c < d.size(); ++c)
        d[c] = table[kLimitsRow][c];
    return d;
}

// Three digits per limit, in order: first-band lower 130 and upper 179, then second-band lower 400
// and upper 480. These are the values limitText shows for fresh tables.
constexpr Digits kFactoryDigits{1, 3, 0, 1, 7, 9, 4, 0, 0, 4, 8, 0};

// --- frequency fields ---------------------------------------------------------------------------

struct LeaveCase {
    // Label passed to SCOPED_TRACE, so a failure names its case.
    const char* name;
    // Band 0 has the range 130-179 and band 1 the range 400-520, as the refusal texts in these
    // cases bear out.
    int band;
    Edge edge;
    const char* text;
    // Text of the other field of the same band, checked together with the field being left.
    const char* partner;
    const char* message;  // "" when stored
    // The edge the refusal points at. When the partner is the faulty text, this is the partner's
    // edge rather than the edge being left.
    Edge refusedEdge;
    // The refused field shows its band's range bound for that edge, not the factory value: a
    // refused band 1 upper shows 520, while its factory value is 480.
    const char* shown;  // what the refused field shows
    // Expected limit digits after the call. They are kFactoryDigits on every refusal, and only the
    // left field's band changes when a value is stored.
    Digits after;
};

// "the whole UHF range" stores 520 typed with spaces around it, so the range bounds are inclusive.
// A fraction, an empty text or a five-digit partner each give the whole-number message.
const LeaveCase kLeaves[] = {
    {"lower below the range", 0, Edge::Lower, "125", " 179", "下限频率不可小于该频段最低工作频率",
     Edge::Lower, "130", kFactoryDigits},
    {"upper above the range", 1, Edge::Upper, "530", " 400", "上限频率不可大于该频段最大工作频率",
     Edge::Upper, "520", kFactoryDigits},
    {"equal limits", 0, Edge::Lower, "150", "150", "", Edge::Lower, "",
     {1, 5, 0, 1, 5, 0, 4, 0, 0, 4, 8, 0}},
    {"the whole UHF range", 1, Edge::Upper, " 520 ", " 400", "", Edge::Upper, "",
     {1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 2, 0}},
    {"lower above upper", 0, Edge::Lower, "170", "160", "下限频率不可大于该频段上限频率",
     Edge::Lower, "130", kFactoryDigits},
    {"upper below lower", 0, Edge::Upper, "140", "150", "上限频率不可小于该频段下限频率",
     Edge::Upper, "179", kFactoryDigits},
    {"a fraction is not split into digits", 0, Edge::Lower, "150.5", "179",
     "频率限制须为整数 MHz ！", Edge::Lower, "130", kFactoryDigits},
    {"an empty field", 1, Edge::Lower, "", "480", "频率限制须为整数 MHz ！", Edge::Lower, "400",
     kFactoryDigits},
    {"a partner too large for three digits", 0, Edge::Lower, "140", "28305",
     "频率限制须为整数 MHz ！", Edge::Upper, "179", kFactoryDigits},
    {"a partner beyond the range", 0, Edge::Lower, "140", "180",
     "上限频率不可大于该频段最大工作频率", Edge::Upper, "179", kFactoryDigits},
    {"a partner below the range", 1, Edge::Upper, "450", "399",
     "下限频率不可小于该频段最低工作频率", Edge::Lower, "400", kFactoryDigits},
};

TEST(FrequencyLimits, LeavingAFieldChecksItAndItsPartnerAndStoresOnlyTheirBand) {
    for (const LeaveCase& c : kLeaves) {
        SCOPED_TRACE(c.name);
        // Fresh tables for each case, so digits stored by one case cannot leak into the next.
        test::Tables t;
        const LimitLeave result = leaveLimitField(t.state, c.band, c.edge, c.text, c.partner);
        // A case counts as stored exactly when it expects no message.
        const bool stored = std::string(c.message).empty();
        EXPECT_EQ(result.stored, stored);
        // Checked on both paths, so a refusal is proven to leave all twelve digits untouched.
        EXPECT_EQ(limitDigits(t.state.workingAlignment), c.after);
        if (stored) {
            EXPECT_TRUE(t.prompt.messages.empty());
            continue;
        }
        ASSERT_EQ(t.prompt.messages.size(), 1u);
        // Each refusal gives exactly one Warning prompt titled "操作提示".
        EXPECT_EQ(t.prompt.messages[0],
                  (PromptMessage{PromptIcon::Warning, "操作提示", c.message}));
        EXPECT_EQ(result.refusedBand, c.band);
        EXPECT_EQ(result.refusedEdge, c.refusedEdge);
        EXPECT_EQ(result.text, c.shown);
    }
}

// With English selected, the texts and the title switch to English. The second call refuses an
// upper of 450 under a lower of 460, so messages pile up in call order.
TEST(FrequencyLimits, MessagesFollowTheLanguageWithTheirOwnTitle) {
    test::Tables t;
    t.state.language = Language::English;
    leaveLimitField(t.state, 0, Edge::Lower, "125", "179");
    leaveLimitField(t.state, 1, Edge::Upper, "450", "460");
    EXPECT_EQ(t.prompt.messages,
              (std::vector<PromptMessage>{
                  {PromptIcon::Warning, "Operate Prompt",
                   "Receive frequency of lower limit can't less than the lowest of work "
                   "frequency. "},
                  {PromptIcon::Warning, "Operate Prompt",
                   "Receive frequency of upper limit can't less than receive frequency of lower "
                   "limit."}}));
}

TEST(FrequencyLimits, FieldsShowTheDigitsWithOneSpace) {
    test::Tables t;
    // limitText puts one space before the three digits, e.g. cells 1,3,0 give " 130".
    EXPECT_EQ(limitText(t.state.workingAlignment, 0, Edge::Lower), " 130");
    EXPECT_EQ(limitText(t.state.workingAlignment, 0, Edge::Upper), " 179");
    EXPECT_EQ(limitText(t.state.workingAlignment, 1, Edge::Lower), " 400");
    EXPECT_EQ(limitText(t.state.workingAlignment, 1, Edge::Upper), " 480");
}

TEST(FrequencyLimits, TypingStopsAfterThreeCharacters) {
    // limitKey returns the key to accept, or 0 to swallow it. " 130 " still accepts a key, so its
    // surrounding spaces are not counted, while "1300" already holds four characters and swallows
    // the next key.
    EXPECT_EQ(limitKey("", '1'), '1');
    EXPECT_EQ(limitKey(" 130 ", '5'), '5');
    EXPECT_EQ(limitKey("1300", '5'), 0);
    EXPECT_EQ(limitKey("1300", 8), 8);  // Backspace always
}

// Accepts surrounding spaces but no sign, fraction or letter. "0" and "999" parse even though they
// lie outside both bands, because the range check happens in leaveLimitField and limitsValid, not
// here.
TEST(FrequencyLimits, ParsingTakesWholeNumbersOfAtMostThreeDigits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"150", 150}, {" 7 ", 7},           {"0", 0},           {"999", 999},
        {"1000", {}}, {"150.5", {}},        {"-1", {}},         {"1a", {}},
        {"", {}},     {"  ", {}},           {"28305", {}},      {"+150", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseLimit(text), expected) << '"' << text << '"';
}

// --- the write guard ----------------------------------------------------------------------------

TEST(FrequencyLimits, TheWriteGuardWantsDigitsInsideTheRanges) {
    struct Case {
        const char* name;
        Digits digits;
        bool valid;
    };
    // Bytes above 9, such as 255 read from a file, make the table invalid even when the other
    // digits are in range. An all-zero row fails because 000 lies below both ranges.
    const Case cases[] = {
        {"factory", kFactoryDigits, true},
        {"both whole ranges", {1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 2, 0}, true},
        {"equal limits", {1, 5, 0, 1, 5, 0, 4, 5, 0, 4, 5, 0}, true},
        {"a digit above 9", {1, 3, 10, 1, 7, 9, 4, 0, 0, 4, 8, 0}, false},
        {"a byte from a file", {1, 3, 0, 1, 7, 9, 4, 0, 0, 4, 8, 255}, false},
        {"VHF lower 129", {1, 2, 9, 1, 7, 9, 4, 0, 0, 4, 8, 0}, false},
        {"VHF upper 180", {1, 3, 0, 1, 8, 0, 4, 0, 0, 4, 8, 0}, false},
        {"UHF lower 399", {1, 3, 0, 1, 7, 9, 3, 9, 9, 4, 8, 0}, false},
        {"UHF upper 521", {1, 3, 0, 1, 7, 9, 4, 0, 0, 5, 2, 1}, false},
        {"UHF lower above upper", {1, 3, 0, 1, 7, 9, 4, 9, 0, 4, 8, 0}, false},
        {"all zero (a blank row)", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Tables t;
        // Assigning radioCarriedCells keeps the not-yet-read refusal from hiding the limits
        // refusal.
        t.state.radioCarriedCells = CarriedCells{};
        for (std::size_t i = 0; i < c.digits.size(); ++i)
            t.state.workingAlignment[kLimitsRow][i] = static_cast<std::uint8_t>(c.digits[i]);
        EXPECT_EQ(limitsValid(t.state.workingAlignment), c.valid);
        // writeRefusal returns the address of a text constant, compared by identity; nullptr means
        // the write may go ahead.
        EXPECT_EQ(writeRefusal(t.state), c.valid ? nullptr : &texts::kLimitsInvalid);
    }
}

TEST(FrequencyLimits, NoWriteBeforeTheRadioWasRead) {
    test::Tables t;
    // Fresh tables have never read the radio, so even valid factory digits are refused until
    // radioCarriedCells is assigned.
    EXPECT_EQ(writeRefusal(t.state), &texts::kReadRadioFirst);
    t.state.radioCarriedCells = CarriedCells{1, 2, 3, 4};
    EXPECT_EQ(writeRefusal(t.state), nullptr);
}

}  // namespace
}  // namespace tarvo::adjust
