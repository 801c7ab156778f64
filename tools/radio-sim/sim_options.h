#pragma once

#include <optional>
#include <string>
#include <vector>

#include "link/virtual_radio.h"

namespace tarvo::sim {

// What the command line asks of the simulated radio.
struct SimOptions {
    link::RadioIdentity identity;
    link::RadioFaults faults;
    std::optional<int> slot;  // put a comN link to the device in the link folder
    std::string load;         // image file to load the memory from
    std::string dump;         // image file to dump the memory to on exit
    bool blank = false;       // an empty memory instead of the demonstration memory
    bool trace = false;
    bool help = false;
    bool version = false;  // print the program's version
};

extern const char* const kUsage;

// Parses the arguments (without the program name). On a mistake returns false and says
// why in `error`.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

}  // namespace tarvo::sim
