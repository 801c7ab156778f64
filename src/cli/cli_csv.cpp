/*
 * Runs export-csv and import-csv, which work on image files rather than radios and so parse their
 * own arguments instead of going through parseCommandLine. runCsvCommand uses commandWord to
 * recognise them, parses the options into CsvOptions, requires exactly two files and dispatches.
 * Export loads an image and writes its channel table as CSV to a file or to standard output.
 * Import reads CSV from a file or standard input and starts from the existing image or the factory
 * image. It saves only when no row was refused and the result is not an unintended empty table.
 */
#include "cli/cli_csv.h"

#include <filesystem>
#include <istream>

#include "cli/cli_args.h"
#include "cli/cli_common.h"
#include "cli/cli_save.h"
#include "core/address_map.h"
#include "core/band.h"
#include "editors/channels/channel_csv_export.h"
#include "editors/channels/channel_csv_import.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "files/channel_csv.h"
#include "files/channel_csv_cells.h"
#include "files/csv_text.h"
#include "files/image_file.h"
#include "files/safe_file.h"

namespace tarvo::cli {

const char* const kCsvHelp =
    "Usage: tarvo-cli export-csv IMAGE.dat CHANNELS.csv [--format grid|common]\n"
    "       tarvo-cli import-csv CHANNELS.csv IMAGE.dat [--format grid|common]\n"
    "                            [--at N | --merge] [--skip-refused] [--allow-empty]\n"
    "\n"
    "  export-csv   write the programmed channels of IMAGE.dat to CHANNELS.csv\n"
    "  import-csv   replace the channel table of IMAGE.dat (all 200 channels and their\n"
    "               names) with the channels of CHANNELS.csv; the other settings of the\n"
    "               image stay. Without IMAGE.dat the factory image is the start. Every\n"
    "               cell goes through the channel editor's rules (frequencies against\n"
    "               130-179 / 400-520 MHz); a refused cell is named with its line and\n"
    "               column, and then nothing is written. A file without any channel is\n"
    "               refused, as it would empty the whole channel table (see --allow-empty).\n"
    "               A name longer than 6 characters is cut to 6, with a notice.\n"
    "  A CSV file name of - is standard output (export) or standard input (import).\n"
    "\n"
    "Options:\n"
    "  --format grid     the channel grid's columns and texts (default; lossless)\n"
    "  --format common   the common channel interchange columns (Location, Name,\n"
    "                    Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,\n"
    "                    DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power,\n"
    "                    Comment); see the README for the fields that map\n"
    "  --allow-empty     import-csv: take a file without any channel all the same, which\n"
    "                    empties all 200 channels of IMAGE.dat\n"
    "  --at N            import-csv: the rows go, in file order, to channels N, N+1, ...\n"
    "                    (their own channel numbers do not count); the other channels stay\n"
    "  --merge           import-csv: the rows go, in file order, to the empty channels,\n"
    "                    lowest first; the other channels stay. When the rows do not fit,\n"
    "                    nothing is written and the rows that found no channel are named\n"
    "  --skip-refused    import-csv: rows the radio cannot hold (a frequency out of band, a\n"
    "                    mode or tone it lacks) are left out and listed with their reasons,\n"
    "                    instead of refusing the whole file\n"
    "  --lang zh|en      language of the messages (default: en)\n";

namespace {

struct CsvOptions {
    files::CsvFormat format = files::CsvFormat::Grid;
    Language language = Language::English;
    bool allowEmpty = false;  // import-csv: a file without any channel empties the table
    // Also holds skipRefused; At and Merge exclude each other, which the parser enforces.
    channels::CsvImportOptions placement;  // import-csv: where the rows go, skipping
    // Positional arguments other than the first command word, in order; there must be exactly two.
    std::vector<std::string> files;
};

// Options whose value is the next argument unless written "--name=value". --slot and --device are
// listed so their value is consumed before they are refused as not applying to file commands.
bool takesValue(const std::string& option) {
    return option == "--lang" || option == "--slot" || option == "--device" ||
           option == "--format" || option == "--at";
}

// Prints the usage line and gives exit status 2, as the general parser's usage errors do.
int usage(std::ostream& err, const std::string& what) {
    err << usageLine(what);
    return kExitUsage;
}

std::string formatName(files::CsvFormat format) {
    return format == files::CsvFormat::Grid ? "grid" : "common";
}

// The target name goes through saveRefusal before the image is even loaded, so a refused name
// fails first; standard output skips that check.
int exportCsv(const CsvOptions& o, std::ostream& out, std::ostream& err) {
    const std::string& imagePath = o.files[0];
    const std::string& csvPath = o.files[1];
    const bool zh = o.language == Language::Chinese;
    if (csvPath != "-") {
        if (auto refusal = saveRefusal(saved::kChannels, csvPath, o.language)) {
            err << printable(*refusal) << "\n";
            return 1;
        }
    }
    RadioImage image;
    if (auto error = files::loadImageFile(imagePath, image)) {
        err << printable(error->message(o.language)) << "\n";
        return 1;
    }
    const std::string text = channels::exportChannelCsv(image, o.format);
    int count = 0;
    // Counts the non-empty channels among all kChannelCount for the summary line.
    for (int n = 0; n < map::kChannelCount; ++n)
        count += channels::isEmptyChannel(image, n) ? 0 : 1;
    // On standard output only the CSV is written, without the summary, so the output can be piped;
    // the status follows the stream's state after writing.
    if (csvPath == "-") {
        out << text;
        return out ? 0 : 1;
    }
    if (auto error = files::writeFileReplacing(csvPath, text)) {
        err << printable(error->message(o.language)) << "\n";
        return 1;
    }
    out << (zh ? "已将 " + std::to_string(count) + " 个信道导出到 " + csvPath + "（" +
                     formatName(o.format) + " 格式）\n"
               : "Exported " + std::to_string(count) + " channels to " + csvPath + " (" +
                     formatName(o.format) + " format)\n");
    return 0;
}

// The steps run in an order that writes nothing unless every check passes. It refuses a bad target
// name, reads the text, rejects unparsable CSV, then loads the image or the factory image. It
// imports the rows, reports notices and refusals, refuses an empty result and saves last.
int importCsv(const CsvOptions& o, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string& csvPath = o.files[0];
    const std::string& imagePath = o.files[1];
    const bool zh = o.language == Language::Chinese;
    if (auto refusal = saveRefusal(saved::kImportedChannels, imagePath, o.language)) {
        err << printable(*refusal) << "\n";
        return 1;
    }
    std::string text;
    const files::FileResult read =
        csvPath == "-" ? files::readTextStream(in, zh ? "标准输入" : "standard input", text)
                       : files::readTextFile(csvPath, text);
    // A FileResult tests true when it holds an error.
    if (read) {
        err << printable(read->message(o.language)) << "\n";
        return 1;
    }
    // Row messages are prefixed with the CSV path; standard input has no name, so its messages
    // stand bare.
    const std::string where = csvPath == "-" ? "" : csvPath + ": ";
    // Text that cannot be read as comma-separated values at all (UTF-16, a quote that never
    // closes) is the file's fault, not its rows'.
    if (const auto syntax = files::parseCsv(text).error) {
        err << where << printable(syntax->message(o.language)) << "\n"
            << (zh ? "未写入任何数据。\n" : "Nothing was written.\n");
        return 1;
    }
    RadioImage image;
    std::error_code ec;
    // A missing image file is no error here: the import starts from factoryImage and the summary
    // says so.
    const bool existing = std::filesystem::exists(imagePath, ec);
    if (!existing) {
        image = factoryImage();
    } else if (auto error = files::loadImageFile(imagePath, image)) {
        err << printable(error->message(o.language)) << "\n";
        return 1;
    }
    // Frequencies are checked against startupBandLimits; o.placement decides where rows go (--at,
    // --merge) and whether refused rows are skipped.
    const channels::CsvImportResult result = channels::importChannelCsv(
        text, o.format, image, startupBandLimits(), o.language, o.placement);
    // What was changed on the way (a cut name) and the rows left out, with their reasons.
    for (const files::CsvRefusal& n : result.notices())
        err << where << printable(n.text(o.language)) << "\n";
    // Any refusal left in the result aborts before the save.
    if (!result.refusals.empty()) {
        for (const files::CsvRefusal& r : result.refusals)
            err << where << printable(r.text(o.language)) << "\n";
        err << (zh ? "有行被拒绝，未写入任何数据。\n"
                   : "Rows were refused; nothing was written.\n");
        return 1;
    }
    // A header alone (or rows of empty channels only) would empty the whole channel table: a
    // truncated export or a wrong file, unless the user says so.
    if (result.channels == 0 && !o.allowEmpty) {
        const std::string all = std::to_string(map::kChannelCount);
        err << where
            << (zh ? "没有可导入的信道：导入将清空全部 " + all +
                         " 个信道。未写入任何数据；确要清空时请加 --allow-empty。\n"
                   : "no channel to import: the import would empty all " + all +
                         " channels. Nothing was written; --allow-empty imports it all the "
                         "same.\n");
        return 1;
    }
    // The image is saved only here, after all checks, so an aborted import never reaches
    // saveImageFile.
    if (auto error = files::saveImageFile(image, imagePath)) {
        err << printable(error->message(o.language)) << "\n";
        return 1;
    }
    const std::string count = std::to_string(result.channels);
    const std::string skipped = std::to_string(result.skipped);
    // Mentions a factory start only when the image file was missing, and skipped rows only when
    // there were some.
    out << (zh ? "已从 " + csvPath + " 导入 " + count + " 个信道到 " + imagePath +
                     (existing ? "" : "（以出厂参数为基础）") +
                     (result.skipped > 0 ? "，跳过 " + skipped + " 行" : "") + "\n"
               : "Imported " + count + " channels from " + csvPath + " into " + imagePath +
                     (existing ? "" : " (a new image from the factory image)") +
                      (result.skipped > 0 ? "; " + skipped + " rows skipped" : "") + "\n");
    return 0;
}

}  // namespace

// Returns nothing for any other command, so the caller can go on to its own parsing. Help is
// answered when "--help" or "-h" is reached, so an error in an earlier argument returns first.
std::optional<int> runCsvCommand(const std::vector<std::string>& args, std::istream& in,
                                 std::ostream& out, std::ostream& err) {
    const std::string command = commandWord(args);
    if (command != "export-csv" && command != "import-csv") return std::nullopt;
    CsvOptions o;
    bool commandSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" are split at '=', so "--at=5" gives name "--at" and
        // value "5"; single-dash arguments are taken whole.
        if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            hasValue = true;
        }
        if (a == "--help" || a == "-h") {
            out << kCsvHelp;
            return 0;
        }
        if (takesValue(a)) {
            if (!hasValue) {
                if (i + 1 >= args.size()) return usage(err, a + " needs a value");
                value = args[++i];
            }
            if (a == "--format") {
                if (value == "grid") {
                    o.format = files::CsvFormat::Grid;
                } else if (value == "common") {
                    o.format = files::CsvFormat::Common;
                } else {
                    return usage(err, "--format takes grid or common");
                }
            } else if (a == "--at") {
                if (command != "import-csv") return usage(err, command + " takes no --at");
                // channelNumber parses the value; the message gives 0 to 199 as the accepted
                // range.
                const auto n = files::channelNumber(value);
                if (!n) return usage(err, "--at takes a channel number from 0 to 199");
                // --at and --merge are refused together whichever comes first. This check covers
                // --merge before --at, and the one in the --merge branch covers the reverse.
                if (o.placement.placement == channels::CsvPlacement::Merge)
                    return usage(err, "--at and --merge cannot go together");
                o.placement.placement = channels::CsvPlacement::At;
                o.placement.at = *n;
            } else if (a == "--lang") {
                if (!parseLanguage(value, o.language)) return usage(err, "--lang takes zh or en");
            } else {
                return usage(err, command + " works on files and takes no " + a);
            }
        } else if (a == "--merge" || a == "--skip-refused") {
            if (hasValue) return usage(err, a + " takes no value");
            if (command != "import-csv") return usage(err, command + " takes no " + a);
            if (a == "--skip-refused") {
                o.placement.skipRefused = true;
            } else if (o.placement.placement == channels::CsvPlacement::At) {
                return usage(err, "--at and --merge cannot go together");
            } else {
                o.placement.placement = channels::CsvPlacement::Merge;
            }
        } else if (a == "--allow-empty") {
            if (hasValue) return usage(err, "--allow-empty takes no value");
            if (command != "import-csv") return usage(err, command + " takes no --allow-empty");
            o.allowEmpty = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(err, "unknown option " + a);
        } else if (!commandSeen && a == command) {
            commandSeen = true;
        } else {
            o.files.push_back(a);
        }
    }
    // Exactly two files, source then target: import-csv takes CHANNELS.csv then IMAGE.dat.
    if (o.files.size() != 2) {
        return usage(err, command == "export-csv" ? "export-csv takes IMAGE.dat and CHANNELS.csv"
                                                  : "import-csv takes CHANNELS.csv and IMAGE.dat");
    }
    return command == "export-csv" ? exportCsv(o, out, err) : importCsv(o, in, out, err);
}

}  // namespace tarvo::cli
