// tarvo-radio-sim: a virtual radio on a pseudo-terminal, for trying the application and the
// command line without a radio.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "core/language.h"
#include "demo_memory.h"
#include "files/image_file.h"
#include "link/port_slots.h"
#include "link/virtual_radio.h"
#include "pty_radio.h"
#include "sim_options.h"
#include "slot_link.h"

#ifndef TARVO_VERSION
// Fallback for builds that do not define the version; --version prints it.
#define TARVO_VERSION "0"
#endif

int main(int argc, char** argv) {
    using namespace tarvo;
    sim::SimOptions options;
    std::string error;
    // The arguments after the program name are parsed. A parse error ends the program with status
    // 1 before any radio is made.
    if (!sim::parseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "tarvo-radio-sim: " << error << "\n(--help lists the options)\n";
        return 1;
    }
    if (options.help) {
        std::cout << sim::kUsage;
        return 0;
    }
    if (options.version) {
        std::cout << "tarvo-radio-sim " << TARVO_VERSION << "\n";
        return 0;
    }

    // The radio is built with the identity and faults the options filled in. It exists before any
    // memory is loaded into it.
    link::VirtualRadio radio(options.identity, options.faults);
    // A file given with --load takes precedence, otherwise the demonstration memory is used, and
    // --blank loads nothing. A file that cannot be loaded ends the program with status 1.
    if (!options.load.empty()) {
        RadioImage image;
        if (auto failure = files::loadImageFile(options.load, image)) {
            std::cerr << "tarvo-radio-sim: " << failure->message(Language::English) << "\n";
            return 1;
        }
        radio.loadImage(image);
    } else if (!options.blank) {
        radio.loadImage(sim::demoMemory());
        // The demonstration memory covers the limits' address; the radio keeps its own.
        radio.storeLimits();
    }

    // The stop signals are blocked before the pseudo-terminal opens. A Ctrl+C that comes early
    // then stays pending and interrupts the first wait in run, instead of ending the process
    // before the dump.
    const sigset_t waitMask = sim::blockStopSignals();
    sim::PtyRadio pty(radio);
    if (!pty.open(error)) {
        std::cerr << "tarvo-radio-sim: " << error << "\n";
        return 1;
    }
    if (options.trace) {
        // Each trace line is stamped with the time since the PtyRadio was made, so it lines up
        // with the byte pacing.
        radio.trace = [&pty](const std::string& line) {
            std::fprintf(stderr, "[%11.3f ms] %s\n", pty.elapsedMs(), line.c_str());
        };
    }
    sim::SlotLink slotLink;
    if (options.slot) {
        std::string note;
        link::prepareRuntimeFolder();
        const std::string folder = link::PortSlots::defaultLinkFolder().toStdString();
        if (!slotLink.make(folder, *options.slot, pty.device(), error, note)) {
            std::cerr << "tarvo-radio-sim: " << error << "\n";
            return 1;
        }
        if (!note.empty()) std::cerr << "tarvo-radio-sim: " << note << "\n";
        std::cerr << "tarvo-radio-sim: on COM" << *options.slot << " (" << slotLink.path() << ")\n";
    }
    // std::endl flushes the device path at once, so a script reading the first line of output gets
    // it while the simulator keeps running.
    std::cout << pty.device() << std::endl;

    // The memory is still dumped after a failed run. The exit status is 1 if either the run or the
    // dump failed.
    const bool served = pty.run(waitMask, error);
    if (!served) std::cerr << "tarvo-radio-sim: " << error << "\n";

    if (!options.dump.empty()) {
        if (auto failure = files::saveImageFile(radio.image(), options.dump)) {
            std::cerr << "tarvo-radio-sim: " << failure->message(Language::English) << "\n";
            return 1;
        }
    }
    return served ? 0 : 1;
}
