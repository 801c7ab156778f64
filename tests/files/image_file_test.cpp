/*
 * Checks the radio image file format. formatImageFile writes an image as text, and parseImageFile
 * reads any stream into a RadioImage. loadImageFile and saveImageFile add checks on the file and a
 * save that replaces the target whole. The tests pin the factory image's first line, 19 numbers on
 * each of 1025 lines, round trips, what the reader tolerates and refuses, and that every refusal
 * leaves the target image as it was. EndlessStream gives input that never ends, and FileSizeLimit
 * makes writes fail as on a full disk.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <sstream>
#include <streambuf>

#include "editors/factory_image.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace tarvo::files {
namespace {

// An image with a distinct value in every cell, so a shifted or lost byte shows.
RadioImage patterned() {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        // The mask keeps the low byte, so block 40, cell 2 gives 280 + 26 = 306, stored as 50.
        for (int j = 0; j < 16; ++j)
            image.set(b, j, static_cast<std::uint8_t>((b * 7 + j * 13) & 0xFF));
    }
    return image;
}

TEST(ImageFile, FactoryImageFirstLineIsAsDocumented) {
    const std::string text = formatImageFile(factoryImage());
    // Takes the first line including its CR LF.
    const std::string first = text.substr(0, text.find("\r\n") + 2);
    EXPECT_EQ(first, " 0  0  0  0  37  80  21  0  37  80  21  158  2  158  2  0  0  0  4 \r\n");
}

TEST(ImageFile, HasOneLineOfNineteenNumbersPerBlock) {
    const std::string text = formatImageFile(patterned());
    int lines = 0;
    std::size_t start = 0;
    // Splits on CR LF. start ends just past the last CR LF found, so it equals the size only when
    // the text ends with one.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::istringstream line(text.substr(start, end - start));
        int numbers = 0;
        // Counts unsigned numbers until extraction fails, so a stray non-number stops the count
        // short of 19.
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
    // Each variant keeps every number in order but changes what lies between, around or after
    // them.
    std::string oneLine, commas, wrongHeaders = text, trailing = text + " 999 junk\r\n";
    for (char c : text) {
        oneLine += (c == '\r' || c == '\n') ? ' ' : c;
        commas += (c == ' ') ? ',' : c;
    }
    // Replace the first header numbers " 0  0  0 " with nonsense values.
    wrongHeaders.replace(0, 9, " 9  8  7 ");
    // The value counts, not the length: 30 leading zeros before each of the first numbers.
    std::string leadingZeros = text;
    // Each pass finds the next run of digits, puts 30 zeros before it and moves on to the blank
    // after it. The first five numbers grow long without changing value.
    for (std::size_t p = 0, n = 0; n < 5; ++n) {
        p = leadingZeros.find_first_of("0123456789", p);
        leadingZeros.insert(p, std::string(30, '0'));
        p = leadingZeros.find(' ', p);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"all on one line", oneLine},
        {"commas", commas},
        {"wrong header numbers", wrongHeaders},
        {"anything after the last number", trailing},
        {"leading zeros", leadingZeros},
        {"bare LF line ends",
         [&] {
             // Dropping every CR leaves bare LF line ends.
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

// line and number position say where a refusal is expected, the position counting numbers within
// the line from 1. Both are 0 when the text simply runs out.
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

    // Every case starts from the factory image and must leave it untouched, so a reader that
    // filled the image as it went would fail.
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
        {"leading zeros do not hide a value above 255", " 0 0 0 " + std::string(30, '0') + "256",
         FileError::Kind::OutOfRange, 1, 4, "above 255"},
        {"a NUL byte ends the number", std::string(" 12\0") + std::string(5000, '\0'),
         FileError::Kind::NotANumber, 1, 1, "not a decimal number"},
        {"a byte-order mark", "\xEF\xBB\xBF" + good, FileError::Kind::NotANumber, 1, 1,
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

// A reader never runs on past the first character that cannot continue a number: an endless
// token (as a device would give) ends with the first bad character or the first digit that
// takes a byte past 255.
class EndlessStream : public std::streambuf {
public:
    // Serves the prefix and then fill forever, one character per underflow.
    explicit EndlessStream(std::string prefix, char fill)
        : prefix_(std::move(prefix)), fill_(fill) {}
    std::size_t taken() const { return taken_; }

protected:
    // One character at a time, so `taken` counts the characters the reader looked at.
    int_type underflow() override {
        // Past the prefix every read returns fill, so the stream never reaches end of file.
        current_ = taken_ < prefix_.size() ? prefix_[taken_] : fill_;
        ++taken_;
        // The get area is just the one stored character, so the next read calls underflow again.
        setg(&current_, &current_, &current_ + 1);
        return traits_type::to_int_type(current_);
    }

private:
    std::string prefix_;
    char fill_;
    char current_ = 0;
    std::size_t taken_ = 0;
};

TEST(ImageFile, AnEndlessTokenIsRefusedAtItsFirstBadCharacter) {
    // Each expected token is the first 24 characters read followed by "...", so the error shows
    // the start of an endless token without holding all of it.
    const struct {
        const char* what;
        std::string prefix;
        char fill;
        FileError::Kind kind;
        std::string token;
    } cases[] = {
        {"zero bytes (/dev/zero)", "", '\0', FileError::Kind::NotANumber,
         std::string(24, '\0') + "..."},
        {"letters after digits", " 0 0 0 12", 'x', FileError::Kind::NotANumber,
         "12xxxxxxxxxxxxxxxxxxxxxx..."},
        {"endless digits in a byte", " 0 0 0 ", '9', FileError::Kind::OutOfRange,
         std::string(24, '9') + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EndlessStream endless(c.prefix, c.fill);
        std::istream in(&endless);
        RadioImage image = factoryImage();
        const FileResult error = parseImageFile(in, "endless.dat", image);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind);
        EXPECT_EQ(error->token, c.token);
        // Fewer than 100 characters taken shows the reader stopped at the bad character instead of
        // consuming the endless input.
        EXPECT_LT(endless.taken(), 100u);
        EXPECT_EQ(image, factoryImage());
    }
}

TEST(ImageFile, WhatIsNotAnImageFileIsRefusedWithWhyAndChangesNothing) {
    TempDir dir;
    // A valid image followed by 600 KiB of blanks is readable text, but it is refused on its size.
    dir.write("huge.dat", formatImageFile(patterned()) + std::string(600 * 1024, ' '));
    // A FIFO with no writer blocks an open for reading, so this case would hang if the loader
    // opened it.
    ASSERT_EQ(::mkfifo(dir.file("fifo.dat").c_str(), 0600), 0);
    const struct {
        const char* what;
        std::filesystem::path path;
        const char* reason;
    } cases[] = {
        {"a missing file", dir.file("missing.dat"), "No such file"},
        {"a folder", dir.path(), "it is a folder"},
        {"a device that never ends", "/dev/zero", "it is not a regular file"},
        {"a FIFO without a writer", dir.file("fifo.dat"), "it is not a regular file"},
        {"a file larger than any image file", dir.file("huge.dat"), "larger than any image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RadioImage image = patterned();
        const FileResult error = loadImageFile(c.path, image);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, FileError::Kind::CannotOpen);
        const std::string message = error->message(Language::English);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find(c.path.string()), std::string::npos) << message;
        EXPECT_EQ(image, patterned());
    }
}

// While it lives, files of this process grow to at most `bytes` (as on a full disk): a write
// beyond fails (EFBIG) instead of raising SIGXFSZ. A privileged user meets the limit too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        // The previous handler is kept so the destructor can put it back.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // Not copyable, so the limit and handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

TEST(ImageFile, FailedSaveKeepsTheExistingFileAndSaysSo) {
    TempDir dir;
    dir.write("radio.dat", "old contents");
    FileResult error;
    {
        // The new text does not fit: the save fails after it began writing.
        const FileSizeLimit full(4096);
        error = saveImageFile(factoryImage(), dir.file("radio.dat"));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, FileError::Kind::CannotWrite);
    EXPECT_NE(error->message(Language::English).find("left as it was"), std::string::npos);
    // The old text survives, and no temporary file remains beside it.
    EXPECT_EQ(dir.read("radio.dat"), "old contents");
    EXPECT_EQ(dir.entries(), 1);

    // Saving into a missing folder and saving onto a folder path both fail.
    EXPECT_TRUE(saveImageFile(factoryImage(), dir.file("no-such-folder/a.dat")));
    EXPECT_TRUE(saveImageFile(factoryImage(), dir.path()));
}

TEST(ImageFile, SaveReplacesAnExistingFileWhole) {
    TempDir dir;
    // A file much longer than the new text shows the save replaces it whole instead of overwriting
    // only its start.
    dir.write("a.dat", std::string(200000, 'x'));
    ASSERT_FALSE(saveImageFile(factoryImage(), dir.file("a.dat")));
    EXPECT_EQ(dir.read("a.dat"), formatImageFile(factoryImage()));
}

}  // namespace
}  // namespace tarvo::files
