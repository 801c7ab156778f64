/*
 * Builds the one-line text of a refused row or cell in English or Chinese: the line, the column
 * and field of a cell (or only a field for a whole row), then the cell's text and the reason.
 */
#include "files/channel_csv_refusal.h"

namespace tarvo::files {

std::string CsvRefusal::text(Language language) const {
    const bool zh = language == Language::Chinese;
    std::string where = zh ? "第 " + std::to_string(line) + " 行" : "line " + std::to_string(line);
    if (column > 0) {
        where += zh ? "第 " + std::to_string(column) + " 列（" + field + "）"
                    : ", column " + std::to_string(column) + " (" + field + ")";
    } else if (!field.empty()) {
        where += zh ? "（" + field + "）" : " (" + field + ")";
    }
    if (column > 0) where += zh ? "“" + value + "”" : " \"" + value + "\"";
    return where + (zh ? "：" : ": ") + reason;
}

}  // namespace tarvo::files
