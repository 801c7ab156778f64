/*
 * Turns a saved memory image into a PDF of the channel sheet from the command line. runPdfCommand
 * reads the words into PdfOptions, checking each option's value through takeOption and
 * parseSections, and then hands the two file names to exportPdf. exportPdf checks that the PDF may
 * be saved before it loads the image, starts a GUI application when none runs, builds the sheet
 * and writes it. Command-line errors return the usage status; a file that cannot be read or saved
 * returns 1.
 */
#include "cli/cli_pdf.h"

#include <filesystem>
#include <memory>

#include <QDate>
#include <QGuiApplication>

#include "cli/cli_args.h"
#include "cli/cli_common.h"
#include "cli/cli_save.h"
#include "files/image_file.h"
#include "files/safe_file.h"
#include "print/sheet.h"
#include "print/sheet_painter.h"

namespace tarvo::cli {

const char* const kPdfHelp =
    "Usage: tarvo-cli export-pdf IMAGE.dat OUT.pdf [--lang zh|en]\n"
    "                            [--sections channels,fm,options,signalling]\n"
    "                            [--paper a4|letter]\n"
    "\n"
    "  export-pdf   write the channel sheet of IMAGE.dat to OUT.pdf, as the application\n"
    "               prints it: a header on every page (application, file name, date, page),\n"
    "               the programmed channels in the channel grid's columns, and the sections\n"
    "               chosen. Needs no display.\n"
    "\n"
    "Options:\n"
    "  --sections LIST   the sections, separated by commas: channels (always printed), fm\n"
    "                    (the FM presets), options (the optional features), signalling\n"
    "                    (DTMF, 2-tone and 5-tone); default: channels\n"
    "  --paper a4|letter the paper, landscape (default: a4)\n"
    "  --lang zh|en      language of the sheet and the messages (default: en)\n";

namespace {

// What the command saves, as its refusal names it.
constexpr Bilingual kSheet{"信道表", "the channel sheet"};

// The options gathered from the command line; files collects every word that is not an option, so
// it holds the image and PDF paths only after the count check in runPdfCommand.
struct PdfOptions {
    Language language = Language::English;
    // Sections are only ever switched on, so a second --sections adds to the first instead of
    // replacing it.
    print::SheetSections sections;
    print::Paper paper = print::Paper::A4;
    std::vector<std::string> files;
};

int usage(std::ostream& err, const std::string& what) {
    err << usageLine(what);
    // Wrong command lines all end here, with the usage exit status instead of the 1 a failed file
    // gives.
    return kExitUsage;
}

// "fm,options": the sections named; false on a name that is none.
bool parseSections(const std::string& text, print::SheetSections& sections) {
    // Walks the text one comma-separated name at a time. With "fm,options" the first comma is at
    // 2, giving "fm"; start becomes 3, find returns npos and is clamped to 10, giving "options";
    // start becomes 11 and the loop ends.
    std::size_t start = 0;
    // The test is <= rather than <, so that an empty text or a trailing comma still yields one
    // empty name, which matches no section and is refused.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        if (name == "fm") {
            sections.fm = true;
        } else if (name == "options") {
            sections.options = true;
        } else if (name == "signalling") {
            sections.signalling = true;
        } else if (name != "channels") {
            return false;
        }
        start = comma + 1;
    }
    return true;
}

// Takes the value of --lang, --sections or --paper; what is wrong with it, or nothing.
std::optional<std::string> takeOption(PdfOptions& o, const std::string& name,
                                      const std::string& value) {
    if (name == "--lang") {
        if (!parseLanguage(value, o.language)) return "--lang takes zh or en";
    } else if (name == "--sections") {
        if (!parseSections(value, o.sections))
            return "--sections takes channels, fm, options, signalling";
    } else if (value == "a4" || value == "letter") {
        o.paper = value == "a4" ? print::Paper::A4 : print::Paper::Letter;
    } else {
        return "--paper takes a4 or letter";
    }
    return std::nullopt;
}

// Fonts and a PDF writer need a GUI application; without a display it runs on the offscreen
// platform.
std::unique_ptr<QGuiApplication> guiApplication() {
    // When an application already exists, nothing is returned and the existing one serves.
    if (QGuiApplication::instance()) return nullptr;
    // A platform the user has set is kept; only an unset one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tarvo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// Says why on standard error; the exit status of a failure.
int failure(std::ostream& err, const std::string& why) {
    err << printable(why) << "\n";
    return 1;
}

int exportPdf(const PdfOptions& o, std::ostream& out, std::ostream& err) {
    // runPdfCommand has already checked that there are exactly two names.
    const std::string& imagePath = o.files[0];
    const std::string& pdfPath = o.files[1];
    const bool zh = o.language == Language::Chinese;
    // The refusal is checked before the image is loaded, so a PDF that could not be saved costs no
    // work.
    if (auto refusal = saveRefusal(kSheet, pdfPath, o.language)) return failure(err, *refusal);
    RadioImage image;
    if (auto error = files::loadImageFile(imagePath, image))
        return failure(err, error->message(o.language));
    // Held until the function returns, so that the application outlives building and painting the
    // sheet.
    const auto app = guiApplication();
    print::SheetRequest request;
    request.language = o.language;
    request.sections = o.sections;
    request.source.fileName = std::filesystem::path(imagePath).filename().string();
    request.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    int pages = 0;
    // sheetPdf reports the page count through the pointer, and the message below uses it.
    const QByteArray pdf = print::sheetPdf(print::buildSheet(image, request), o.paper, &pages);
    if (auto error = files::writeFileReplacing(pdfPath, pdf.toStdString()))
        return failure(err, error->message(o.language));
    out << (zh ? "已将信道表写入 " + pdfPath + "（" + std::to_string(pages) + " 页）\n"
               : "Channel sheet written to " + pdfPath + " (" + std::to_string(pages) +
                     (pages == 1 ? " page)\n" : " pages)\n"));
    return 0;
}

}  // namespace

std::optional<int> runPdfCommand(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err) {
    if (commandWord(args) != "export-pdf") return std::nullopt;
    PdfOptions o;
    bool commandSeen = false;
    // The words are handled in order, so --help shows the help only if no earlier word has already
    // ended the run with a usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--help" || word == "-h") {
            out << kPdfHelp;
            return 0;
        }
        // The command word once, then file names ("-" alone is a name too).
        if (word.size() < 2 || word[0] != '-') {
            // The first "export-pdf" is the command word and is dropped; any later one counts as a
            // file name.
            if (commandSeen || word != "export-pdf") o.files.push_back(word);
            commandSeen = commandSeen || word == "export-pdf";
            continue;
        }
        // "--name value" and "--name=value" alike.
        const std::size_t eq = word.find('=');
        const std::string name = word.substr(0, eq);
        // The radio options get their own message, since export-pdf works on files and not on a
        // radio.
        if (name == "--slot" || name == "--device")
            return usage(err, "export-pdf works on files and takes no " + name);
        if (name != "--lang" && name != "--sections" && name != "--paper")
            return usage(err, "unknown option " + name);
        // "--lang" as the last word has no value to take.
        if (eq == std::string::npos && i + 1 >= args.size())
            return usage(err, name + " needs a value");
        const std::string value = eq == std::string::npos ? args[++i] : word.substr(eq + 1);
        if (auto problem = takeOption(o, name, value)) return usage(err, *problem);
    }
    if (o.files.size() != 2) return usage(err, "export-pdf takes IMAGE.dat and OUT.pdf");
    return exportPdf(o, out, err);
}

}  // namespace tarvo::cli
