/*
 * Implements the diff command. Two files are compared as alignment tables when both names are
 * adjustment file names, and as radio images otherwise. runDiff picks the kind from the names and
 * hands a loader and a difference function to diffFiles. diffFiles loads both files, prints each
 * difference line through printable and turns the outcome into an exit status.
 */
#include "cli/cli_diff.h"

#include "editors/compare/differences.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ostream>
#include <span>
#include <vector>

#include "files/adjust_file.h"
#include "files/image_file.h"

namespace tarvo::cli {

namespace {

// Loads both files with `load` and prints what `differences` finds between them (or `same`);
// the exit status says whether they differ.
template <class Data, class Load, class Differences>
int diffFiles(const std::string& first, const std::string& second, Language language, Load load,
              Differences differences, const char* same, std::ostream& out, std::ostream& err) {
    // Both start value-initialised; the first file that fails to load ends the command with
    // kExitFailure before anything is compared.
    Data a{};
    Data b{};
    for (const auto& [file, data] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        if (auto error = load(*file, *data)) {
            err << printable(error->message(language)) << "\n";
            return kExitFailure;
        }
    }
    const std::string lines = differences(a, b);
    // When there are no differences, the given `same` message is printed and the status is
    // kExitOk.
    if (lines.empty()) {
        out << same << "\n";
        return kExitOk;
    }
    std::size_t start = 0;
    // Splits the differences at '\n' so each line is made printable on its own.
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        out << printable(lines.substr(start, end - start)) << "\n";
        start = end + 1;
    }
    // kExitDiffers shares the value 3 with show's out-of-limits status.
    return kExitDiffers;
}

}  // namespace

int runDiff(const std::string& first, const std::string& second, const Options& options,
            std::ostream& out, std::ostream& err) {
    const bool adjust = isAdjustFileName(first);
    // Pairing an image with an adjustment file is a usage error, status 2, raised before either
    // file is opened.
    if (adjust != isAdjustFileName(second)) {
        err << usageLine("diff compares two image files or two adjustment files (.adj)");
        return kExitUsage;
    }
    const auto loadTable = [](const std::string& file, AlignmentTable& table) {
        return files::loadAdjustFile(file, table);
    };
    const auto loadImage = [](const std::string& file, RadioImage& image) {
        return files::loadImageFile(file, image);
    };
    if (adjust) {
        return diffFiles<AlignmentTable>(
            first, second, options.language, loadTable,
            [](const AlignmentTable& a, const AlignmentTable& b) {
                return compare::linesOf(compare::alignmentDifferences(a, b));
            },
            "The adjustment files are the same.", out, err);
    }
    return diffFiles<RadioImage>(
        first, second, options.language, loadImage,
        [](const RadioImage& a, const RadioImage& b) {
            return compare::linesOf(compare::imageDifferences(a, b));
        },
        "The images are the same.", out, err);
}

}  // namespace tarvo::cli
