/*
 * Builds a FileError's message in English or Chinese. The kind decides which fields appear: the
 * path and system reason for open and write failures, the found and needed counts for TooShort,
 * and the location with the token for NotANumber and OutOfRange.
 */
#include "files/file_error.h"

namespace tarvo::files {

std::string FileError::message(Language language) const {
    const bool zh = language == Language::Chinese;
    const std::string where = zh ? "文件“" + path + "”第 " + std::to_string(line) + " 行第 " +
                                       std::to_string(position) + " 个数"
                                 : "line " + std::to_string(line) + ", number " +
                                       std::to_string(position) + " of \"" + path + "\"";
    switch (kind) {
        case Kind::CannotOpen:
            // The English sentence adds its own full stop after the reason; the Chinese one ends
            // with the reason.
            return zh ? "无法打开文件“" + path + "”：" + reason
                      : "Cannot open the file \"" + path + "\": " + reason + ".";
        case Kind::TooShort:
            return zh ? "文件“" + path + "”不完整：只有 " + std::to_string(found) + " 个数，需要 " +
                            std::to_string(needed) + " 个。未调入任何数据。"
                      : "The file \"" + path + "\" ends early: it holds " + std::to_string(found) +
                            " numbers, " + std::to_string(needed) +
                            " are needed. Nothing was loaded.";
        case Kind::NotANumber:
            return zh ? where + "“" + token + "”不是十进制数。未调入任何数据。"
                      : "In " + where + ", \"" + token +
                            "\" is not a decimal number. Nothing was loaded.";
        case Kind::OutOfRange:
            return zh ? where + "为 " + token + "，超出 0 - 255 的范围。未调入任何数据。"
                      : "In " + where + ", the value " + token +
                            " is above 255, but each cell holds one byte. Nothing was loaded.";
        case Kind::CannotWrite:
            return zh ? "无法写入文件“" + path + "”：" + reason + "。原有文件保持不变。"
                      : "Cannot write the file \"" + path + "\": " + reason +
                            ". Any existing file was left as it was.";
    }
    // Reached only for a kind value outside the enum; it gives an empty message.
    return {};
}

}  // namespace tarvo::files
