// tarvo-cli: the headless companion of the programming application, for scripted use.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_args.h"
#include "cli/cli_common.h"
#include "cli/cli_csv.h"
#include "cli/cli_diff.h"
#include "cli/cli_help.h"
#include "cli/cli_image.h"
#include "cli/cli_pdf.h"
#include "cli/cli_run_link.h"

#ifndef TARVO_VERSION
// The version text printed for the Version outcome when the build defines none.
#define TARVO_VERSION "0"
#endif

namespace {

using namespace tarvo::cli;

// Names of the file arguments, one array for each shape of command.
constexpr std::array<std::string_view, 1> kOneFile{"FILE.dat"};
constexpr std::array<std::string_view, 1> kOutFile{"OUT.dat"};
constexpr std::array<std::string_view, 1> kInFile{"IN.dat"};
constexpr std::array<std::string_view, 2> kTwoFiles{"A.dat", "B.dat"};

// Every command: what it takes, and what runs it.
struct Command {
    CommandSyntax syntax;
    int (*run)(int argc, char** argv, const Invocation& invocation);
};

// The three file commands wrap their runners in captureless lambdas that convert to the table's
// function pointer and ignore argc and argv. The link commands use runLinkCommand directly, which
// receives the raw arguments.
const std::array<Command, 6> kCommands{{
    {{"factory", kOneFile, 0, 0},
     [](int, char**, const Invocation& i) {
         return runFactory(i.files[0], i.options, std::cout, std::cerr);
     }},
    {{"show", kOneFile, 0, 0},
     [](int, char**, const Invocation& i) {
         return runShow(i.files[0], i.options, std::cout, std::cerr);
     }},
    {{"diff", kTwoFiles, 0, 0},
     [](int, char**, const Invocation& i) {
         return runDiff(i.files[0], i.files[1], i.options, std::cout, std::cerr);
     }},
    {{"identify", {}, kTakesRadio | kTakesJson, 1}, runLinkCommand},
    {{"read", kOutFile, kTakesRadio | kTakesRegion | kTakesReport, 64}, runLinkCommand},
    {{"write", kInFile,
      kTakesRadio | kTakesRegion | kTakesVerify | kTakesBackup | kTakesValues | kTakesReport, 64},
     runLinkCommand},
}};

}  // namespace

int main(int argc, char** argv) {
    // The channel CSV commands and the channel sheet read their own command line.
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Each of these returns nothing when the arguments are not its own. A returned code ends the
    // program before the table parser sees the arguments.
    if (auto code = runCsvCommand(args, std::cin, std::cout, std::cerr)) return *code;
    if (auto code = runPdfCommand(args, std::cout, std::cerr)) return *code;
    std::vector<CommandSyntax> syntaxes;
    for (const auto& c : kCommands)
        syntaxes.push_back(c.syntax);
    // The syntaxes are copied from kCommands, so the parser and the dispatch below work from the
    // same list.
    ParseOutcome parsed = parseCommandLine(args, syntaxes);
    switch (parsed.kind) {
        case ParseOutcome::Kind::Help:
            // Help for a named command is printed when the parsed command matches a table entry;
            // otherwise the general help is printed.
            for (const auto& c : kCommands) {
                if (c.syntax.name == parsed.invocation.command) {
                    std::cout << commandHelp(c.syntax);
                    return kExitOk;
                }
            }
            std::cout << commandLineHelp();
            return kExitOk;
        case ParseOutcome::Kind::Version:
            std::cout << "tarvo-cli " << TARVO_VERSION << "\n";
            return kExitOk;
        case ParseOutcome::Kind::UsageError:
            std::cerr << usageLine(parsed.error);
            return kExitUsage;
        case ParseOutcome::Kind::Run:
            break;
    }
    Invocation& inv = parsed.invocation;
    // Records whether standard error is a terminal, after parsing, so the runner can adapt what it
    // writes there.
    inv.options.terminal = ::isatty(STDERR_FILENO) != 0;
    for (const auto& c : kCommands) {
        if (c.syntax.name == inv.command) return c.run(argc, argv, inv);
    }
    // A Run outcome that names no table command exits with the usage status.
    return kExitUsage;
}
