/*
 * Tests the export-csv and import-csv commands through runCsvCommand, with string streams for
 * input, output and errors. Each test works in a fresh temporary directory whose radio.dat starts
 * as the factory image. The tests check the exit codes: 0 when done, 1 for a failed file or
 * refused rows, 2 for usage. They also check the exact messages in English and Chinese. A refused
 * import must leave the image file byte for byte unchanged with no temporary file behind, and
 * arguments naming neither command must be handed back untouched.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_csv.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "files/csv_text.h"
#include "files/image_file.h"
#include "temp_dir.h"

namespace tarvo::cli {
namespace {

// code stays empty when the arguments were not a CSV command at all.
struct Outcome {
    std::optional<int> code;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Outcome r;
    r.code = runCsvCommand(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Loading and saving report success as false, as the checks here expect.
struct Files : TempDir {
    Files() { EXPECT_FALSE(files::saveImageFile(factoryImage(), file("radio.dat"))); }
    std::string path(const std::string& name) const { return file(name).string(); }
    RadioImage image(const std::string& name) const {
        RadioImage image;
        EXPECT_FALSE(files::loadImageFile(file(name), image));
        return image;
    }
};

// Both formats round-trip the factory image's 8 programmed channels. The two headers differ
// ("Channel," for grid, "Location" for common, 8 characters each), and --format may come before
// the command.
TEST(CliCsv, ExportsAndImportsBothFormats) {
    for (const std::string format : {"grid", "common"}) {
        SCOPED_TRACE(format);
        Files f;
        const Outcome exported =
            run({"export-csv", f.path("radio.dat"), f.path("ch.csv"), "--format", format});
        EXPECT_EQ(exported.code, 0);
        EXPECT_EQ(exported.out,
                  "Exported 8 channels to " + f.path("ch.csv") + " (" + format + " format)\n");
        EXPECT_EQ(f.read("ch.csv").substr(0, 8), format == "grid" ? "Channel," : "Location");

        // Into an image with other channels: the file's channels replace them.
        RadioImage other;
        ASSERT_FALSE(files::saveImageFile(other, f.file("other.dat")));
        const Outcome imported =
            run({"--format=" + format, "import-csv", f.path("ch.csv"), f.path("other.dat")});
        EXPECT_EQ(imported.code, 0) << imported.err;
        EXPECT_EQ(imported.out, "Imported 8 channels from " + f.path("ch.csv") + " into " +
                                    f.path("other.dat") + "\n");
        const RadioImage back = f.image("other.dat");
        // All 200 channels are compared, so the empty ones must come back empty as well.
        for (int n = 0; n < 200; ++n) {
            EXPECT_EQ(channels::decodeChannel(back, n), channels::decodeChannel(factoryImage(), n))
                << n;
        }
    }
}

TEST(CliCsv, ImportWithoutAnImageStartsFromTheFactoryImage) {
    Files f;
    f.write("ch.csv", "Location,Frequency\r\n20,146.5\r\n");
    const Outcome r =
        run({"import-csv", f.path("ch.csv"), f.path("new.dat"), "--format", "common"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("(a new image from the factory image)"), std::string::npos) << r.out;
    const RadioImage image = f.image("new.dat");
    // With no image at new.dat, the import starts from the factory image, but the CSV replaces the
    // whole channel table: channel 20 gets 146.5 MHz and the factory's channel 0 is emptied, while
    // block 300, outside the table, stays the factory's.
    EXPECT_FALSE(channels::isEmptyChannel(image, 20));
    EXPECT_TRUE(channels::isEmptyChannel(image, 0));
    // The settings outside the channel table are the factory's.
    EXPECT_EQ(image.block(300), factoryImage().block(300));
}

TEST(CliCsv, ARefusedRowIsNamedAndNothingIsWritten) {
    Files f;
    f.write("ch.csv",
            "Location,Frequency,Tone\r\n1,145,\r\n2,600,\r\n3,146,Tone\r\n4,147,Sometimes\r\n");
    const std::string before = f.read("radio.dat");
    const Outcome r =
        run({"import-csv", f.path("ch.csv"), f.path("radio.dat"), "--format", "common"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    const std::string where = f.path("ch.csv") + ": ";
    EXPECT_EQ(r.err, where +
                         "line 3, column 2 (Frequency) \"600\": Over the range of receive "
                         "frequency .\n" +
                         where +
                         "line 5, column 3 (Tone) \"Sometimes\": unknown Tone mode: \"\", "
                         "\"Tone\", \"TSQL\", \"DTCS\" or \"Cross\"\n"
                         "Rows were refused; nothing was written.\n");
    EXPECT_EQ(f.read("radio.dat"), before);
    EXPECT_EQ(f.entries(), 2);  // no temporary file left behind

    // The same in Chinese, and the start-up limits: 520 MHz is the UHF upper limit.
    f.write("ch.csv", "Location,Frequency\r\n1,520.000001\r\n2,520\r\n");
    const Outcome zh = run({"import-csv", "--lang", "zh", f.path("ch.csv"), f.path("radio.dat"),
                            "--format", "common"});
    EXPECT_EQ(zh.code, 1);
    EXPECT_EQ(zh.err, f.path("ch.csv") +
                          ": 第 2 行第 2 列（Frequency）“520.000001”：接收频率超出范围 ！\n"
                          "有行被拒绝，未写入任何数据。\n");
    EXPECT_EQ(f.read("radio.dat"), before);
}

// A file that is no comma-separated text at all is refused as a file, not as rows.
TEST(CliCsv, AFileThatIsNoCsvTextSaysWhy) {
    // A text of FF FE followed by UTF-16 characters is refused as UTF-16, and an unclosed quote is
    // reported by the line where it starts. These failures end with "Nothing was written" instead
    // of the refused-rows message.
    Files f;
    const std::string before = f.read("radio.dat");
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {std::string("\xFF\xFEL\0o\0c\0", 8),
         "The file is UTF-16 text; save it as CSV (UTF-8) instead."},
        {"Location,Name\r\n1,\"open\r\n",
         "The quoted field that starts on line 2 has no "
         "closing quote."},
    };
    for (const auto& c : cases) {
        f.write("ch.csv", c.text);
        const Outcome r = run({"import-csv", f.path("ch.csv"), f.path("radio.dat")});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, f.path("ch.csv") + ": " + c.why + "\nNothing was written.\n");
        EXPECT_EQ(f.read("radio.dat"), before);
    }
}

// "-" names standard output for export and standard input for import. Without --format both use
// the grid header, and a round trip through copy.dat exports the same text again.
TEST(CliCsv, StandardInputAndOutput) {
    Files f;
    const Outcome exported = run({"export-csv", f.path("radio.dat"), "-"});
    EXPECT_EQ(exported.code, 0);
    EXPECT_EQ(exported.out.substr(0, 16), "Channel,Band,RX ");
    const Outcome imported = run({"import-csv", "-", f.path("copy.dat")}, exported.out);
    EXPECT_EQ(imported.code, 0) << imported.err;
    const Outcome again = run({"export-csv", f.path("copy.dat"), "-"});
    EXPECT_EQ(again.out, exported.out);
}

// Standard input is taken up to the limit of a CSV file and refused beyond it with the same
// message, before anything is written.
TEST(CliCsv, StandardInputIsLimitedAsAFileIs) {
    Files f;
    const std::string before = f.read("radio.dat");
    const std::string rows = "Channel,RX Frequency\r\n5,145\r\n";
    // full is exactly kMaxCsvBytes long, the two rows padded with newlines; one more newline takes
    // it over the limit.
    const std::string full = rows + std::string(files::kMaxCsvBytes - rows.size(), '\n');
    const Outcome over = run({"import-csv", "-", f.path("radio.dat")}, full + "\n");
    EXPECT_EQ(over.code, 1);
    EXPECT_EQ(over.out, "");
    EXPECT_EQ(over.err,
              "Cannot open the file \"standard input\": it is larger than any channel list can "
              "be (over 4096 KB).\n");
    EXPECT_EQ(f.read("radio.dat"), before);
    // Only radio.dat remains: nothing was written, not even a temporary file.
    EXPECT_EQ(f.entries(), 1);

    // A file over the limit is refused alike.
    f.write("big.csv", full + "\n");
    const Outcome file = run({"import-csv", f.path("big.csv"), f.path("radio.dat")});
    EXPECT_EQ(file.code, 1);
    EXPECT_NE(file.err.find("it is larger than any channel list can be (over 4096 KB)"),
              std::string::npos)
        << file.err;

    // At exactly the limit the input is taken, and the row 5,145 programs channel 5.
    const Outcome limit = run({"import-csv", "-", f.path("radio.dat")}, full);
    EXPECT_EQ(limit.code, 0) << limit.err;
    EXPECT_FALSE(channels::isEmptyChannel(f.image("radio.dat"), 5));
}

// A list without any channel (a header alone, or rows of empty channels) would empty the whole
// channel table: it is refused unless --allow-empty says that is meant.
TEST(CliCsv, AnImportWithoutChannelsNeedsAllowEmpty) {
    Files f;
    const std::string before = f.read("radio.dat");
    // The second text names channel 4 with no frequency, which counts as an empty channel, so
    // neither text holds a channel.
    for (const std::string text : {"Channel,RX Frequency\r\n", "Channel,RX Frequency\r\n4,\r\n"}) {
        SCOPED_TRACE(text);
        f.write("ch.csv", text);
        const Outcome refused = run({"import-csv", f.path("ch.csv"), f.path("radio.dat")});
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, f.path("ch.csv") +
                                   ": no channel to import: the import would empty all 200 "
                                   "channels. Nothing was written; --allow-empty imports it all "
                                   "the same.\n");
        EXPECT_EQ(f.read("radio.dat"), before);
    }
    // Read from standard input, the message has no file name before it.
    const Outcome zh =
        run({"import-csv", "-", f.path("radio.dat"), "--lang", "zh"}, "Channel,RX Frequency\n");
    EXPECT_EQ(zh.code, 1);
    EXPECT_EQ(zh.err,
              "没有可导入的信道：导入将清空全部 200 个信道。未写入任何数据；确要清空时请加 "
              "--allow-empty。\n");
    EXPECT_EQ(f.read("radio.dat"), before);

    // ch.csv still holds the loop's last text; with --allow-empty it imports 0 channels and
    // empties all 200, while block 300 outside the table is kept.
    const Outcome allowed =
        run({"import-csv", f.path("ch.csv"), f.path("radio.dat"), "--allow-empty"});
    EXPECT_EQ(allowed.code, 0) << allowed.err;
    EXPECT_EQ(allowed.out, "Imported 0 channels from " + f.path("ch.csv") + " into " +
                               f.path("radio.dat") + "\n");
    const RadioImage emptied = f.image("radio.dat");
    for (int n = 0; n < 200; ++n)
        EXPECT_TRUE(channels::isEmptyChannel(emptied, n)) << n;
    EXPECT_EQ(emptied.block(300), factoryImage().block(300));
}

// Merging into the empty channels and skipping the rows the radio cannot hold: the rows left
// out and the names cut are listed, the others taken.
TEST(CliCsv, MergesSkipsAndSaysWhatItLeftOut) {
    Files f;
    f.write("ch.csv",
            "Location,Name,Frequency,Mode,Power\r\n"
            "0,CALLING1,146.52,FM,5.0W\r\n"
            "0,AIR,121.5,AM,5.0W\r\n"
            "0,UHF,446.0,NFM,50W\r\n");
    // Rows at location 0 under --merge go into the empty channels in order, starting at 7, the
    // factory image's first empty one.
    const Outcome r = run({"import-csv", f.path("ch.csv"), f.path("radio.dat"), "--format",
                           "common", "--merge", "--skip-refused"});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::string at = f.path("ch.csv") + ": ";
    // The long name is a warning: its row is still taken, cut to 6 characters. The AIR row is
    // refused for both its mode and its frequency, with the mode reported first, and counts as the
    // 1 skipped row. The 50W NFM row is taken.
    EXPECT_EQ(r.err, at + "line 2, column 2 (Name) \"CALLING1\": the name is longer than 6 "
                          "characters and was cut to \"CALLIN\"\n" +
                         at + "line 3, column 4 (Mode) \"AM\": the Mode is FM (wide) or NFM "
                              "(narrow)\n" +
                         at + "line 3, column 3 (Frequency) \"121.5\": Over the range of receive "
                              "frequency .\n");
    EXPECT_EQ(r.out, "Imported 2 channels from " + f.path("ch.csv") + " into " +
                         f.path("radio.dat") + "; 1 rows skipped\n");
    const RadioImage image = f.image("radio.dat");
    EXPECT_EQ(channels::decodeName(image, 7), "CALLIN");  // the factory image's first empty
    EXPECT_EQ(channels::decodeName(image, 8), "UHF");
    // The two rows taken fill channels 7 and 8, so 9 stays empty.
    EXPECT_TRUE(channels::isEmptyChannel(image, 9));
    EXPECT_EQ(image.block(0), factoryImage().block(0));  // the other channels stay
}

TEST(CliCsv, FileFailuresExitWithOne) {
    Files f;
    // bad.dat holds six bytes of text, which loads as an image that ends early.
    f.write("bad.dat", "1 2 3\n");
    const Outcome missingImage = run({"export-csv", f.path("none.dat"), f.path("ch.csv")});
    EXPECT_EQ(missingImage.code, 1);
    EXPECT_NE(missingImage.err.find("Cannot open the file"), std::string::npos);
    // A failed export creates no CSV file.
    EXPECT_FALSE(std::filesystem::exists(f.file("ch.csv")));

    const Outcome missingCsv = run({"import-csv", f.path("none.csv"), f.path("radio.dat")});
    EXPECT_EQ(missingCsv.code, 1);
    EXPECT_NE(missingCsv.err.find("Cannot open the file"), std::string::npos);

    // An image that does not load is never replaced.
    f.write("ch.csv", "Channel,RX Frequency\r\n1,145\r\n");
    const Outcome badImage = run({"import-csv", f.path("ch.csv"), f.path("bad.dat")});
    EXPECT_EQ(badImage.code, 1);
    EXPECT_NE(badImage.err.find("ends early"), std::string::npos) << badImage.err;
    EXPECT_EQ(f.read("bad.dat"), "1 2 3\n");
}

// Usage errors exit with 2, one line each ending with the pointer to --help. --at takes 0 to 199
// and cannot go with --merge, and export-csv refuses the options that only import takes.
TEST(CliCsv, UsageErrorsExitWithTwoInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"export-csv", "a.dat"},
         "tarvo-cli: export-csv takes IMAGE.dat and CHANNELS.csv (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "c"},
         "tarvo-cli: import-csv takes CHANNELS.csv and IMAGE.dat (see tarvo-cli --help)\n"},
        {{"export-csv", "a.dat", "b.csv", "--format", "chirp"},
         "tarvo-cli: --format takes grid or common (see tarvo-cli --help)\n"},
        {{"export-csv", "a.dat", "b.csv", "--format"},
         "tarvo-cli: --format needs a value (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "--slot", "3"},
         "tarvo-cli: import-csv works on files and takes no --slot (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "--verbose"},
         "tarvo-cli: unknown option --verbose (see tarvo-cli --help)\n"},
        {{"--lang", "fr", "export-csv", "a.dat", "b.csv"},
         "tarvo-cli: --lang takes zh or en (see tarvo-cli --help)\n"},
        {{"export-csv", "a.dat", "b.csv", "--allow-empty"},
         "tarvo-cli: export-csv takes no --allow-empty (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "--allow-empty=yes"},
         "tarvo-cli: --allow-empty takes no value (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "--at", "200"},
         "tarvo-cli: --at takes a channel number from 0 to 199 (see tarvo-cli --help)\n"},
        {{"import-csv", "a.csv", "b.dat", "--at", "5", "--merge"},
         "tarvo-cli: --at and --merge cannot go together (see tarvo-cli --help)\n"},
        {{"export-csv", "a.dat", "b.csv", "--merge"},
         "tarvo-cli: export-csv takes no --merge (see tarvo-cli --help)\n"},
        {{"export-csv", "a.dat", "b.csv", "--at=3"},
         "tarvo-cli: export-csv takes no --at (see tarvo-cli --help)\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.err);
    }
    // Help for a CSV command goes to standard output with status 0.
    const Outcome help = run({"import-csv", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, kCsvHelp);
}

TEST(CliCsv, OtherCommandsAreLeftToTheRestOfTheCommandLine) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                                 {"--help"},
                                                 {"read", "x.dat"},
                                                 {"--slot", "2", "write", "a"},
                                                 {"show", "export-csv"}}) {
        // When the command is neither export-csv nor import-csv (in "show export-csv" the command
        // is show), no code is returned and nothing is printed.
        const Outcome r = run(args);
        EXPECT_FALSE(r.code.has_value());
        EXPECT_EQ(r.out + r.err, "");
    }
}

}  // namespace
}  // namespace tarvo::cli
