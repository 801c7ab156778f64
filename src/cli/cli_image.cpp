/*
 * Implements the offline commands factory and show, and the two texts show prints. channelTable
 * goes through the 200 channel slots, skips the empty ones, decodes each of the others into its
 * cells and lays them out in fixed-width columns, then adds a count line. bandCheckReport runs
 * Chann_FreqCheck and words its result in the chosen language. runFactory checks the target, saves
 * the factory image and prints where it went. runShow refuses adjustment files, loads the image,
 * prints both texts and derives its exit status from the band check.
 */
#include "cli/cli_image.h"

#include <cstdio>
#include <filesystem>
#include <ostream>

#include "cli/cli_save.h"
#include "core/freq_codec.h"
#include "core/text_number.h"
#include "editors/channels/channel_record.h"
#include "editors/factory_image.h"
#include "files/image_file.h"

namespace tarvo::cli {

namespace {
// Pads to `width`, then always adds one space, so a cell as wide as its column or wider is still
// separated from the next: pad("CH", 4) gives "CH" and three spaces. A longer cell pushes the rest
// of its line right.
std::string pad(const std::string& s, std::size_t width) {
    std::string out = s;
    while (out.size() < width)
        out += ' ';
    return out + ' ';
}

std::string limitText(double v) {
    return shortestDecimal(v);
}
}  // namespace

std::string channelTable(const RadioImage& image) {
    using namespace channels;
    std::string out = pad("CH", 4) + pad("RX MHz", 10) + pad("TX MHz", 10) + pad("RX tone", 8) +
                      pad("TX tone", 8) + "Name\n";
    int programmed = 0;
    // 200 channel slots; the empty count below relies on the same number.
    for (int c = 0; c < 200; ++c) {
        if (isEmptyChannel(image, c)) continue;
        ++programmed;
        const RowCells cells = decodeChannel(image, c);
        std::string line = pad(cells[kColNumber], 4) + pad(cells[kColRxFreq], 10) +
                           pad(cells[kColTxFreq], 10) + pad(cells[kColRxTone], 8) +
                           pad(cells[kColTxTone], 8) + printable(cells[kColName]);
        // Trailing padding is stripped, for example from a channel without a name.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    out += std::to_string(programmed) + " channels programmed, " +
           std::to_string(200 - programmed) + " empty.\n";
    return out;
}

std::string bandCheckReport(const RadioImage& image, const BandLimits& limits, Language language) {
    // Either kFreqCheckPassed or a channel number, which the failure sentence names.
    const int c = Chann_FreqCheck(image, limits);
    // Both bands as lower-upper in MHz, VHF first, e.g. "130-179 / 400-520 MHz".
    const std::string range = limitText(limits.vhfLower) + "-" + limitText(limits.vhfUpper) +
                              " / " + limitText(limits.uhfLower) + "-" +
                              limitText(limits.uhfUpper) + " MHz";
    if (c == kFreqCheckPassed) {
        return language == Language::Chinese
                   ? "频率检查 (" + range + ")：全部信道在频率限制范围内。\n"
                   : "Band check (" + range + "): every channel is inside the limits.\n";
    }
    // The same sentence that the write dialogs show.
    return language == Language::Chinese
               ? "信道 " + std::to_string(c) + " 中的接收或发射频率超出频率限制范围 (" + range +
                     ")\n"
               : "Channel " + std::to_string(c) +
                     "that Receiving or transmitting frequency  out of frequency limitation "
                     "range (" +
                     range + ")\n";
}

int runFactory(const std::string& file, const Options& options, std::ostream& out,
               std::ostream& err) {
    // The target is checked before anything is built or saved, so a refused path leaves no file.
    if (auto refusal = saveRefusal(saved::kFactoryImage, file, options.language)) {
        err << printable(*refusal) << "\n";
        return kExitFailure;
    }
    const RadioImage image = factoryImage();
    if (auto error = files::saveImageFile(image, file)) {
        err << printable(error->message(options.language)) << "\n";
        return kExitFailure;
    }
    std::error_code ec;
    // The error_code overload does not throw; when the path cannot be made absolute, the message
    // shows the file as it was given.
    const auto where = std::filesystem::absolute(file, ec);
    out << (options.language == Language::Chinese ? "出厂参数已保存到 "
                                                  : "Factory image written to ")
        << (ec ? file : where.string()) << "\n";
    return 0;
}

int runShow(const std::string& file, const Options& options, std::ostream& out, std::ostream& err) {
    // Decided by the file's name alone, before anything is loaded.
    if (isAdjustFileName(file)) {
        // An adjustment file holds no channels; say what takes one instead of how many numbers
        // an image file would need.
        err << usageLine("'" + file +
                         "' is an adjustment file: show lists the channels of an image file "
                         "(.dat); an adjustment file is compared by diff A.adj B.adj and "
                         "exchanged with the radio by read and write --region adjust");
        return kExitUsage;
    }
    RadioImage image;
    if (auto error = files::loadImageFile(file, image)) {
        err << printable(error->message(options.language)) << "\n";
        return kExitFailure;
    }
    out << channelTable(image);
    // Checked against the start-up limits, not against any radio's, because show talks to no
    // radio.
    const BandLimits limits = startupBandLimits();
    out << bandCheckReport(image, limits, options.language);
    // The check runs again for the status; on the same image and limits it gives the result the
    // report above printed.
    return Chann_FreqCheck(image, limits) == kFreqCheckPassed ? kExitOk : kExitOutOfLimits;
}

}  // namespace tarvo::cli
