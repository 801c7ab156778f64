/*
 * Checks the names typed into the four file dialogs and gives their refusal messages and paths.
 * kTexts holds each dialog's suffixes and texts, indexed by the value of FileDialogKind. The check
 * and filePathFor trim the name the same way, so the path names exactly what was checked.
 * isAdjustFileName instead tests a path's extension in any case.
 */
#include "files/file_name_rules.h"

#include <algorithm>

#include <array>

#include "core/text_number.h"

namespace tarvo::files {

namespace {

// The texts of one dialog's refusals.
struct NameTexts {
    std::string_view lowerSuffix;
    std::string_view upperSuffix;
    Bilingual forbidden;
    Bilingual badSuffix;
};

// Both save dialogs give this text for a bad suffix.
constexpr Bilingual kKeepSuffix{"建议不要修改系统默认的文件后缀名！",
                                "Advice don't modify file suffix name of system default ！"};

// In the order of FileDialogKind.
constexpr std::array<NameTexts, 4> kTexts{{
    {kImageSuffix,
     ".DAT",
     {"打开文件名无效 ", "Open the file name is nullity "},
     {"无效的文件后缀名！", "Nullity file suffix name."}},
    {kImageSuffix,
     ".DAT",
     {"保存文件所需要的文件名无效 ", "Store the file name is nullity. "},
     kKeepSuffix},
    {kAdjustSuffix,
     ".ADJ",
     {"打开信道参数文件名无效 ", "Open the file name of channel parameter is nullity "},
     {"无效的调整参数文件后缀名！", "Nullity file suffix name of adjust parameter."}},
    {kAdjustSuffix,
     ".ADJ",
     {"保存调整参数所需要的文件名无效 ",
      "Store the file name of adjust parameter need is nullity. "},
     kKeepSuffix},
}};

// The enum value is the index, so kTexts must keep the order of FileDialogKind.
const NameTexts& textsOf(FileDialogKind kind) {
    return kTexts[static_cast<std::size_t>(kind)];
}

constexpr std::string_view kForbidden = "*$/#\\";

bool isImageKind(FileDialogKind kind) {
    return kind == FileDialogKind::OpenImage || kind == FileDialogKind::SaveImage;
}

}  // namespace

NameCheck checkFileName(FileDialogKind kind, std::string_view name) {
    const std::string_view n = trimmed(name);
    // Any of these characters anywhere in the trimmed name refuses it before the suffix is looked
    // at.
    if (n.find_first_of(kForbidden) != std::string_view::npos) return NameCheck::ForbiddenCharacter;
    // The suffixes are plain ASCII, so comparing the last four bytes of the UTF-8 name is the
    // same as comparing its last four characters.
    const NameTexts& t = textsOf(kind);
    // A name shorter than the suffix, such as "dat", cannot end with it.
    if (n.size() < t.lowerSuffix.size()) return NameCheck::BadSuffix;
    const std::string_view suffix = n.substr(n.size() - t.lowerSuffix.size());
    // Mixed case is refused: "a.Dat" matches neither ".dat" nor ".DAT". A name that is only ".dat"
    // passes.
    if (suffix != t.lowerSuffix && suffix != t.upperSuffix) return NameCheck::BadSuffix;
    return NameCheck::Ok;
}

BilingualMessage fileNameMessage(FileDialogKind kind, NameCheck check) {
    const NameTexts& t = textsOf(kind);
    switch (check) {
        case NameCheck::ForbiddenCharacter:
            return {PromptIcon::Warning, titles::kPromptLower, t.forbidden};
        case NameCheck::BadSuffix:
            return {PromptIcon::Warning, titles::kPromptLower, t.badSuffix};
        case NameCheck::Ok:
            break;
    }
    // Ok has no refusal text, so the message is a warning with empty text.
    return {PromptIcon::Warning, titles::kPromptLower, {}};
}

std::string filePathFor(FileDialogKind kind, std::string_view folder, std::string_view name) {
    // The name is taken as it was checked: without its surrounding blanks.
    const std::string_view n = trimmed(name);
    // Adjustment files ignore the folder and stay relative.
    if (!isImageKind(kind)) return std::string(n);
    if (folder.empty()) return std::string(n);
    std::string path(folder);
    // A root folder already ends with its separator ("/", "C:/").
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += n;
    return path;
}

bool isAdjustFileName(const std::filesystem::path& file) {
    std::string e = file.extension().string();
    // The cast to unsigned char keeps bytes above 127 valid for tolower, so ".ADJ" and ".Adj" both
    // become ".adj".
    std::transform(e.begin(), e.end(), e.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e == kAdjustSuffix;
}

}  // namespace tarvo::files
