#include <gtest/gtest.h>

#include <string>

#include "files/file_name_rules.h"

namespace tarvo::files {
namespace {

using K = FileDialogKind;
using C = NameCheck;

// One name typed into one dialog: the verdict, the message of a refusal in both languages,
// and the path an accepted name stands for.
struct NameCase {
    K kind;
    std::string folder;
    std::string name;
    C check;
    std::string zh;    // refusal text, Chinese
    std::string en;    // refusal text, English
    std::string path;  // accepted: the path formed
};

const std::string kKeepZh = "建议不要修改系统默认的文件后缀名！";
const std::string kKeepEn = "Advice don't modify file suffix name of system default ！";

TEST(FileNameRules, NamesMessagesAndPaths) {
    const NameCase cases[] = {
        // The initial name is the pattern, and "*" is forbidden.
        {K::OpenImage, "/work", "*.dat", C::ForbiddenCharacter, "打开文件名无效 ",
         "Open the file name is nullity ", ""},
        {K::OpenImage, "/work", "radio.DAT", C::Ok, "", "", "/work/radio.DAT"},
        {K::SaveImage, "/work", "radio.dat", C::Ok, "", "", "/work/radio.dat"},
        // Mixed case, another suffix, too short: all the suffix refusal.
        {K::OpenImage, "/work", "radio.Dat", C::BadSuffix, "无效的文件后缀名！",
         "Nullity file suffix name.", ""},
        {K::SaveImage, "/work", "radio.txt", C::BadSuffix, kKeepZh, kKeepEn, ""},
        {K::OpenImage, "/work", "a.b", C::BadSuffix, "无效的文件后缀名！",
         "Nullity file suffix name.", ""},
        {K::OpenImage, "/work", "ab", C::BadSuffix, "无效的文件后缀名！",
         "Nullity file suffix name.", ""},
        {K::OpenImage, "/work", "   ", C::BadSuffix, "无效的文件后缀名！",
         "Nullity file suffix name.", ""},
        {K::OpenImage, "/work", "x.adj", C::BadSuffix, "无效的文件后缀名！",
         "Nullity file suffix name.", ""},
        // The suffix alone is a name of four characters.
        {K::OpenImage, "/work", ".dat", C::Ok, "", "", "/work/.dat"},
        // Blanks around the name are dropped, for the check and for the path.
        {K::SaveImage, "/work", " radio.dat ", C::Ok, "", "", "/work/radio.dat"},
        {K::OpenImage, "/work", "radio.dat\t", C::Ok, "", "", "/work/radio.dat"},
        {K::OpenImage, "/work", "电台 1.dat", C::Ok, "", "", "/work/电台 1.dat"},
        // Every forbidden character, wherever it stands, before the suffix is looked at.
        {K::SaveImage, "/work", "a#b.dat", C::ForbiddenCharacter, "保存文件所需要的文件名无效 ",
         "Store the file name is nullity. ", ""},
        {K::SaveImage, "/work", "a$b.dat", C::ForbiddenCharacter, "保存文件所需要的文件名无效 ",
         "Store the file name is nullity. ", ""},
        {K::SaveImage, "/work", "sub/a.dat", C::ForbiddenCharacter, "保存文件所需要的文件名无效 ",
         "Store the file name is nullity. ", ""},
        {K::SaveImage, "/work", "sub\\a.txt", C::ForbiddenCharacter, "保存文件所需要的文件名无效 ",
         "Store the file name is nullity. ", ""},
        // A root folder already ends with its separator.
        {K::SaveImage, "/", "a.dat", C::Ok, "", "", "/a.dat"},
        {K::SaveImage, "C:/", "a.dat", C::Ok, "", "", "C:/a.dat"},
        // Adjustment files: the name alone, whatever folder the lists show.
        {K::OpenAdjust, "/work", "cal.adj", C::Ok, "", "", "cal.adj"},
        {K::OpenAdjust, "/work", "CAL.ADJ", C::Ok, "", "", "CAL.ADJ"},
        {K::SaveAdjust, "/work", " cal.adj ", C::Ok, "", "", "cal.adj"},
        {K::OpenAdjust, "/work", "*.adj", C::ForbiddenCharacter, "打开信道参数文件名无效 ",
         "Open the file name of channel parameter is nullity ", ""},
        {K::OpenAdjust, "/work", "cal.dat", C::BadSuffix, "无效的调整参数文件后缀名！",
         "Nullity file suffix name of adjust parameter.", ""},
        {K::SaveAdjust, "/work", "c#l.adj", C::ForbiddenCharacter,
         "保存调整参数所需要的文件名无效 ",
         "Store the file name of adjust parameter need is nullity. ", ""},
        {K::SaveAdjust, "/work", "cal.Adj", C::BadSuffix, kKeepZh, kKeepEn, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + ", name \"" + c.name +
                     "\"");
        ASSERT_EQ(checkFileName(c.kind, c.name), c.check);
        if (c.check == C::Ok) {
            EXPECT_EQ(filePathFor(c.kind, c.folder, c.name), c.path);
            continue;
        }
        const BilingualMessage m = fileNameMessage(c.kind, c.check);
        EXPECT_EQ(m.in(Language::Chinese), (PromptMessage{PromptIcon::Warning, "操作提示", c.zh}));
        EXPECT_EQ(m.in(Language::English),
                  (PromptMessage{PromptIcon::Warning, "Operate prompt", c.en}));
    }
}

}  // namespace
}  // namespace tarvo::files
