// The command line's PDF, read back as text by pdftotext: what a customer gets on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "core/channel_layout.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "files/image_file.h"
#include "sheet_images.h"
#include "temp_dir.h"

namespace tarvo::print {
namespace {

// Standard output of a shell command and its exit status.
struct Shell {
    // Stays -1 when popen fails; otherwise it holds pclose's wait status, which is 0 for a command
    // that exited with 0.
    int status = -1;
    std::string out;
};
// Collects the command's whole standard output in 4096-byte chunks until fread returns 0, then
// closes the pipe to get the status.
Shell run(const std::string& command) {
    Shell r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.out.append(buffer, n);
    r.status = ::pclose(pipe);
    return r;
}

// Single quotes keep blanks in temporary paths from splitting the shell word.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

struct Case {
    const char* name;
    RadioImage (*image)();
    const char* lang;
    const char* sections;
    const char* paper;
    // An upper bound for the page count; at least one page is expected in every case.
    int maxPages;
};

class SheetPdf : public ::testing::TestWithParam<Case> {};

TEST_P(SheetPdf, HoldsEveryChannelTheHeaderAndThePageNumbers) {
    // command -v exits nonzero when pdftotext is not on the PATH, and the test is then skipped,
    // not failed.
    if (run("command -v pdftotext >/dev/null").status != 0)
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh installs it)";
    const Case& c = GetParam();
    const bool zh = std::string(c.lang) == "zh";
    const TempDir dir;
    const RadioImage image = c.image();
    // The CLI reads the image from this file; the test expects saveImageFile to return false here.
    ASSERT_FALSE(files::saveImageFile(image, dir.file("job.dat")));

    // A display the command must not need.
    const Shell exported =
        run("env -u QT_QPA_PLATFORM DISPLAY= " + std::string(TARVO_CLI) + " export-pdf " +
            quoted(dir.file("job.dat")) + " " + quoted(dir.file("sheet.pdf")) + " --lang " +
            c.lang + " --sections " + c.sections + " --paper " + c.paper);
    // On failure the command's output is printed to show why.
    ASSERT_EQ(exported.status, 0) << exported.out;
    // -layout keeps the columns, and "-" sends the text to standard output.
    const Shell text = run("pdftotext -layout " + quoted(dir.file("sheet.pdf")) + " -");
    ASSERT_EQ(text.status, 0);

    // pdftotext ends every page with a form feed; it sees the blanks between Chinese and
    // digits or not, so the page numbers are looked for without blanks.
    std::string packed = text.out;
    std::erase(packed, ' ');
    // Form feeds are counted in the unpacked text; erasing blanks does not touch them.
    const int pages = static_cast<int>(std::count(text.out.begin(), text.out.end(), '\f'));
    EXPECT_GE(pages, 1);
    EXPECT_LE(pages, c.maxPages);
    for (int p = 1; p <= pages; ++p) {
        const std::string page = std::to_string(p) + "/" + std::to_string(pages);
        // For three pages this looks for "第2/3页" or "page2/3" in the text with its blanks removed.
        EXPECT_NE(packed.find(zh ? "第" + page + "页" : "page" + page), std::string::npos) << page;
    }
    EXPECT_NE(text.out.find("Tarvo CPS"), std::string::npos);
    EXPECT_NE(packed.find(zh ? "文件job.dat" : "Filejob.dat"), std::string::npos);
    // Only the shape of the date, four-two-two digits, is checked.
    EXPECT_TRUE(std::regex_search(
        packed, std::regex((zh ? "日期" : "Date") + std::string("[0-9]{4}-[0-9]{2}-[0-9]{2}"))));

    int programmed = 0;
    for (int n = 0; n < 200; ++n) {
        // Only programmed channels are checked; each one's decoded RX frequency and name must
        // appear in the laid-out text.
        if (channels::isEmptyChannel(image, n)) continue;
        ++programmed;
        const channels::RowCells cells = channels::decodeChannel(image, n);
        for (int col : {channels::kColRxFreq, channels::kColName}) {
            const std::string& cell = cells[static_cast<std::size_t>(col)];
            EXPECT_NE(text.out.find(cell), std::string::npos) << "channel " << n << ": " << cell;
        }
    }
    // With no programmed channel, the sheet must be a single page carrying the empty-list note.
    if (programmed == 0) {
        EXPECT_EQ(pages, 1);
        EXPECT_NE(packed.find(zh ? "没有已编程的信道。" : "Noprogrammedchannels."),
                  std::string::npos);
    }
}

constexpr const char* kEvery = "channels,fm,options,signalling";

// The name generator turns each Case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Images, SheetPdf,
    ::testing::Values(Case{"FactoryEn", factoryImage, "en", "channels", "a4", 1},
                      Case{"FactoryZhEverySection", factoryImage, "zh", kEvery, "a4", 3},
                      Case{"FullEnEverySection", fullImage, "en", kEvery, "a4", 6},
                      Case{"FullZhEverySection", fullImage, "zh", kEvery, "a4", 6},
                      Case{"FullEnLetter", fullImage, "en", kEvery, "letter", 6},
                      Case{"EmptyEn", emptyImage, "en", "channels", "a4", 1},
                      Case{"EmptyZh", emptyImage, "zh", "channels", "a4", 1}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarvo::print
