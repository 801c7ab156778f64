#include <gtest/gtest.h>

#include <sstream>

#include "editors/factory_image.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace tarvo::files {
namespace {

// An image with a distinct value in every cell, so a shifted or lost byte shows.
RadioImage patterned() {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < 16; ++j)
            image.set(b, j, static_cast<std::uint8_t>((b * 7 + j * 13) & 0xFF));
    }
    return image;
}

TEST(ImageFile, FactoryImageFirstLineIsAsDocumented) {
    const std::string text = formatImageFile(factoryImage());
    const std::string first = text.substr(0, text.find("\r\n") + 2);
    EXPECT_EQ(first, " 0  0  0  0  37  80  21  0  37  80  21  158  2  158  2  0  0  0  4 \r\n");
}

TEST(ImageFile, HasOneLineOfNineteenNumbersPerBlock) {
    const std::string text = formatImageFile(patterned());
    int lines = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::istringstream line(text.substr(start, end - start));
        int numbers = 0;
        for (unsigned v; line >> v;)
            ++numbers;
        EXPECT_EQ(numbers, 19);
        ++lines;
    }
    EXPECT_EQ(lines, 1025);
    EXPECT_EQ(start, text.size());  // ends with CR LF
    EXPECT_NE(text.find("\r\n 64  0  1024 "), std::string::npos);
}

TEST(ImageFile, SaveAndLoadRoundTrip) {
    TempDir dir;
    const RadioImage original = patterned();
    ASSERT_FALSE(saveImageFile(original, dir.file("radio.dat")));
    RadioImage loaded;
    ASSERT_FALSE(loadImageFile(dir.file("radio.dat"), loaded));
    EXPECT_EQ(loaded, original);
    EXPECT_EQ(dir.entries(), 1);  // no temporary file left behind
}

// The reader takes numbers in order whatever separates them.
TEST(ImageFile, ReaderIsTolerant) {
    const RadioImage original = patterned();
    const std::string text = formatImageFile(original);
    std::string oneLine, commas, wrongHeaders = text, trailing = text + " 999 junk\r\n";
    for (char c : text) {
        oneLine += (c == '\r' || c == '\n') ? ' ' : c;
        commas += (c == ' ') ? ',' : c;
    }
    // Replace the first header numbers " 0  0  0 " with nonsense values.
    wrongHeaders.replace(0, 9, " 9  8  7 ");
    const std::pair<const char*, std::string> cases[] = {
        {"all on one line", oneLine},
        {"commas", commas},
        {"wrong header numbers", wrongHeaders},
        {"anything after the last number", trailing},
        {"bare LF line ends",
         [&] {
             std::string s;
             for (char c : text)
                 if (c != '\r') s += c;
             return s;
         }()},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        std::istringstream in(body);
        RadioImage image;
        ASSERT_FALSE(parseImageFile(in, "x.dat", image));
        EXPECT_EQ(image, original);
    }
}

struct BadCase {
    const char* what;
    std::string body;
    FileError::Kind kind;
    int line;
    int position;
    const char* english;  // a part of the English message
};

TEST(ImageFile, BadFilesAreRefusedWithWhereAndChangeNothing) {
    const std::string good = formatImageFile(patterned());
    std::string notNumber = good;
    notNumber[good.find("\r\n") + 2 + 1] = 'x';  // line 2, number 1
    std::string tooBig = good;
    const std::size_t line3 = good.find("\r\n", good.find("\r\n") + 2) + 2;
    tooBig.insert(line3 + 10, "9999");  // inside the 4th number of line 3
    std::string hugeByte = good;
    hugeByte.insert(line3 + 10, "99999999999999999999999999999999");

    const BadCase cases[] = {
        {"empty file", "", FileError::Kind::TooShort, 0, 0, "ends early"},
        {"ends early", good.substr(0, good.size() / 2), FileError::Kind::TooShort, 0, 0,
         "ends early"},
        {"a word instead of a number", notNumber, FileError::Kind::NotANumber, 2, 1,
         "not a decimal number"},
        {"a byte above 255", tooBig, FileError::Kind::OutOfRange, 3, 4, "above 255"},
        {"a huge byte value", hugeByte, FileError::Kind::OutOfRange, 3, 4, "above 255"},
        {"a negative number", " -1 " + good, FileError::Kind::NotANumber, 1, 1,
         "not a decimal number"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        RadioImage image = factoryImage();
        std::istringstream in(c.body);
        const FileResult error = parseImageFile(in, "bad.dat", image);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->position, c.position);
        EXPECT_NE(error->message(Language::English).find(c.english), std::string::npos)
            << error->message(Language::English);
        EXPECT_NE(error->message(Language::English).find("bad.dat"), std::string::npos);
        EXPECT_FALSE(error->message(Language::Chinese).empty());
        EXPECT_EQ(image, factoryImage());
    }
}

TEST(ImageFile, MissingFileIsReportedAndChangesNothing) {
    TempDir dir;
    RadioImage image = patterned();
    const FileResult error = loadImageFile(dir.file("missing.dat"), image);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FileError::Kind::CannotOpen);
    EXPECT_NE(error->message(Language::English).find("missing.dat"), std::string::npos);
    EXPECT_EQ(image, patterned());

    const FileResult folder = loadImageFile(dir.path(), image);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->kind, FileError::Kind::CannotOpen);
}

TEST(ImageFile, FailedSaveKeepsTheExistingFileAndSaysSo) {
    TempDir dir;
    // A name at the length limit: the file itself can exist, but no temporary file with a
    // longer name can be created beside it, so the save fails before touching it.
    const std::string longName = std::string(250, 'r') + ".dat";
    dir.write(longName, "old contents");
    const FileResult error = saveImageFile(factoryImage(), dir.file(longName));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FileError::Kind::CannotWrite);
    EXPECT_NE(error->message(Language::English).find("left as it was"), std::string::npos);
    EXPECT_EQ(dir.read(longName), "old contents");
    EXPECT_EQ(dir.entries(), 1);

    EXPECT_TRUE(saveImageFile(factoryImage(), dir.file("no-such-folder/a.dat")));
    EXPECT_TRUE(saveImageFile(factoryImage(), dir.path()));
}

TEST(ImageFile, SaveReplacesAnExistingFileWhole) {
    TempDir dir;
    dir.write("a.dat", std::string(200000, 'x'));
    ASSERT_FALSE(saveImageFile(factoryImage(), dir.file("a.dat")));
    EXPECT_EQ(dir.read("a.dat"), formatImageFile(factoryImage()));
}

}  // namespace
}  // namespace tarvo::files
