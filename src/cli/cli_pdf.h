#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The channel sheet as a PDF file on the command line, without a display:
//   tarvo-cli export-pdf IMAGE.dat OUT.pdf [--lang zh|en]
//                        [--sections channels,fm,options,signalling] [--paper a4|letter]
namespace tarvo::cli {

// The help text of the command.
extern const char* const kPdfHelp;

// Runs export-pdf when the command line names it and returns its exit status (0 written, 1 the
// image could not be read or the PDF not saved, 2 a wrong command line); nothing when the
// command is another one.
std::optional<int> runPdfCommand(const std::vector<std::string>& args, std::ostream& out,
                                 std::ostream& err);

}  // namespace tarvo::cli
