#pragma once

#include <vector>

#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"
#include "link/virtual_radio.h"
#include "virtual_link.h"

namespace tarvo::link::test {

// The addresses of what the radio understood of `kind`, in order.
inline std::vector<int> addresses(const VirtualRadio& radio, VirtualRadio::Event::Kind kind) {
    std::vector<int> out;
    for (const auto& e : radio.log()) {
        if (e.kind == kind) out.push_back(e.address);
    }
    return out;
}

// An application state with a virtual radio on COM1, in virtual time.
struct RadioFixture : tarvo::test::VirtualLink {
    VirtualRadio radio;

    explicit RadioFixture(RadioFaults faults = {}) : radio(RadioIdentity{}, faults) {
        state.portNumber = 1;
        connectToLine(radio, line, 1);
    }

    // A radio memory with a distinct value at every address of the image's range.
    void fillRadioPattern() {
        for (int a = 0; a < RadioImage::kBlocks * RadioImage::kBlockSize; ++a) {
            radio.setMemory(a, static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF));
        }
    }

    // The addresses of what the radio understood of `kind`, in order.
    std::vector<int> addresses(VirtualRadio::Event::Kind kind) const {
        return test::addresses(radio, kind);
    }
};

}  // namespace tarvo::link::test
