/*
 * Builds the warning prompts of the row operations from bilingual pieces. The pieces are joined
 * with each language's own punctuation, number placement and quotes. Every text ends with a line
 * saying that nothing was changed.
 */
#include "editors/row_messages.h"

#include <cctype>

#include "core/text_number.h"

namespace tarvo::editors::row_messages {

namespace {

constexpr Bilingual kLastInUse{"最后一个", "The last "};
constexpr Bilingual kLastInUseEnd{" 已有数据，不能插入空行 ！",
                                  " holds data: no blank row can be inserted."};
constexpr Bilingual kPastedRow{"粘贴的第 ", "Pasted row "};
constexpr Bilingual kPastedRowEnd{" 行", ""};
constexpr Bilingual kPastLast{"超出了最后一个", " goes past the last "};
constexpr Bilingual kNothingChanged{"\n未作任何更改。", "\nNothing was changed."};
constexpr Bilingual kColumn{"第 ", "column "};
constexpr Bilingual kColumnEnd{" 列", ""};

// Every message here goes through this, so all of them carry the lower prompt title and the
// nothing-changed line.
PromptMessage warning(Language language, const std::string& text) {
    return {PromptIcon::Warning, titles::kPromptLower.str(language),
            text + kNothingChanged.str(language)};
}

// The last row named: "信道 199" / "channel, 199," (English puts the number in apposition).
std::string lastRow(Language language, const Bilingual& unit, int last) {
    const std::string n = std::to_string(last);
    return language == Language::Chinese ? unit.str(language) + " " + n
                                         : unit.str(language) + ", " + n;
}

// Chinese text takes full-width curly quotes; English takes straight double quotes.
std::string quoted(Language language, const std::string& text) {
    return language == Language::Chinese ? "“" + text + "”" : "\"" + text + "\"";
}

}  // namespace

PromptMessage lastRowInUse(Language language, const Bilingual& unit, int last) {
    const bool zh = language == Language::Chinese;
    // English adds a comma after the number to close the apposition: "The last channel, 199, holds
    // data: no blank row can be inserted."
    return warning(language, kLastInUse.str(language) + lastRow(language, unit, last) +
                                 (zh ? "" : ",") + kLastInUseEnd.str(language));
}

PromptMessage pastLastRow(Language language, const Bilingual& unit, int pastedRow, int last) {
    const bool zh = language == Language::Chinese;
    // With pasted row 5 and last 199, the English text reads "Pasted row 5 goes past the last
    // channel, 199."
    return warning(language, kPastedRow.str(language) + std::to_string(pastedRow) +
                                 kPastedRowEnd.str(language) + kPastLast.str(language) +
                                 lastRow(language, unit, last) + (zh ? "。" : "."));
}

PromptMessage cellRefused(Language language, const Bilingual& unit, const RefusedCell& cell) {
    const bool zh = language == Language::Chinese;
    // where is never empty, because a space and a number follow the unit, so reading its first
    // character below stays in range.
    std::string where = unit.str(language) + " " + std::to_string(cell.target);
    // A paste names the pasted row first and the target in brackets, as in "Pasted row 3 (channel
    // 12)". A fill down names only the target, capitalised in English because it opens the
    // sentence.
    if (cell.pastedRow) {
        where = kPastedRow.str(language) + std::to_string(*cell.pastedRow) +
                kPastedRowEnd.str(language) + (zh ? "（" + where + "）" : " (" + where + ")");
    } else if (!zh) {
        where[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(where[0])));
    }
    // The column is shown counted from 1, while RefusedCell holds it counted from 0.
    const std::string column = kColumn.str(language) + std::to_string(cell.column + 1) +
                               kColumnEnd.str(language) + (zh ? "" : " ") +
                               quoted(language, cell.title);
    // The reason is trimmed before it ends the line.
    return warning(language, where + (zh ? "，" : ", ") + column + (zh ? "：" : ": ") +
                                 quoted(language, cell.value) + (zh ? "——" : " - ") +
                                 std::string(trimmed(cell.reason)));
}

}  // namespace tarvo::editors::row_messages
