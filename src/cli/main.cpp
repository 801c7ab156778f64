// tarvo-cli: the headless companion of the programming application, for scripted use.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "cli/cli_csv.h"
#include "cli/cli_image.h"
#include "cli/cli_run_link.h"

namespace {

const char* const kHelp =
    "Usage: tarvo-cli COMMAND [ARGUMENTS] [--lang zh|en]\n"
    "\n"
    "Commands:\n"
    "  factory FILE.dat   write the factory image (the image the application starts with)\n"
    "                     to FILE.dat and say where it was written\n"
    "  show FILE.dat      load an image file, print its programmed channels (number,\n"
    "                     receive and transmit frequency, tones, name) and check every\n"
    "                     channel frequency against the start-up band limits\n"
    "                     (130-179 MHz and 400-520 MHz)\n"
    "  identify           wake the radio and print its model, serial number, firmware\n"
    "                     version and band limits\n"
    "  read OUT.dat       read the whole radio and write it to OUT.dat; the file is written\n"
    "                     only when the read completed\n"
    "  write IN.dat       write IN.dat to the whole radio, after checking every channel\n"
    "                     against the band limits the radio reports (a channel outside\n"
    "                     them is named and nothing is written)\n"
    "\n"
    "Options:\n"
    "  --slot N           the port slot COM1..COM12 (N = 1..12) the radio is on; see the\n"
    "                     README for how slots map to devices\n"
    "  --device PATH      the serial device the radio is on (/dev/ttyUSB0, /dev/pts/5)\n"
    "                     Without either, the slots are tried from 8 down to 1 and the\n"
    "                     first that opens is used, as the application does.\n"
    "  --lang zh|en       language of the messages (default: en)\n"
    "  --help             show this text\n"
    "\n"
    "Progress is shown as a percentage on stderr; the messages are the application's own.\n"
    "\n"
    "Exit status: 0 on success; 1 when a file cannot be read or written, the radio cannot\n"
    "be reached or refuses, or the command line is wrong; 2 when 'show' finds a channel\n"
    "outside the band limits.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto code = tarvo::cli::runCsvCommand(args, std::cin, std::cout, std::cerr)) return *code;
    tarvo::cli::Options options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return 0;
        }
        if (a == "--lang") {
            if (i + 1 >= args.size() || !tarvo::cli::parseLanguage(args[i + 1], options.language)) {
                std::cerr << "tarvo-cli: --lang takes zh or en\n";
                return 1;
            }
            ++i;
            continue;
        }
        if (a == "--slot" || a == "--device") {
            if (i + 1 >= args.size()) {
                std::cerr << "tarvo-cli: " << a << " needs a value\n";
                return 1;
            }
            if (a == "--slot") {
                try {
                    options.slot = std::stoi(args[i + 1]);
                } catch (...) {
                    options.slot = 0;
                }
                if (options.slot < 1 || options.slot > 12) {
                    std::cerr << "tarvo-cli: --slot takes 1 to 12\n";
                    return 1;
                }
            } else {
                options.device = args[i + 1];
            }
            ++i;
            continue;
        }
        if (a.rfind("--", 0) == 0) {
            std::cerr << "tarvo-cli: unknown option " << a << "\n" << kHelp;
            return 1;
        }
        positional.push_back(a);
    }
    if (positional.empty()) {
        std::cerr << kHelp;
        return 1;
    }
    const std::string& command = positional[0];
    const auto needFile = [&]() -> std::optional<std::string> {
        if (positional.size() != 2) {
            std::cerr << "tarvo-cli: " << command << " takes one file name\n";
            return std::nullopt;
        }
        return positional[1];
    };
    if (command == "factory") {
        auto file = needFile();
        return file ? tarvo::cli::runFactory(*file, options) : 1;
    }
    if (command == "show") {
        auto file = needFile();
        return file ? tarvo::cli::runShow(*file, options) : 1;
    }
    if (command == "identify") {
        if (positional.size() != 1) {
            std::cerr << "tarvo-cli: identify takes no file name\n";
            return 1;
        }
        return tarvo::cli::runLinkCommand(argc, argv, command, {}, options);
    }
    if (command == "read" || command == "write") {
        auto file = needFile();
        return file ? tarvo::cli::runLinkCommand(argc, argv, command, *file, options) : 1;
    }
    std::cerr << "tarvo-cli: unknown command " << command << "\n" << kHelp;
    return 1;
}
