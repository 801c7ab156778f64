#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "virtual_link.h"

#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"
#include "link/wakeup.h"

namespace tarvo::link::test {

// A 50-byte identity answer as a radio with these limits sends it.
inline std::vector<std::uint8_t> identityAnswer(int aLow = 136, int aHigh = 174, int bLow = 400,
                                                int bHigh = 480) {
    std::vector<std::uint8_t> v(50, 0x20);
    const auto digits = [&](int offset, int value) {
        v[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value / 100);
        v[static_cast<std::size_t>(offset + 1)] = static_cast<std::uint8_t>(value / 10 % 10);
        v[static_cast<std::size_t>(offset + 2)] = static_cast<std::uint8_t>(value % 10);
    };
    v[0] = 0x00;
    digits(1, aLow);
    digits(4, aHigh);
    digits(7, bLow);
    digits(10, bHigh);
    const std::string text = "QTRVTV8800010203....AB1234CD5678EF90";
    for (std::size_t i = 0; i < text.size(); ++i)
        v[13 + i] = static_cast<std::uint8_t>(text[i]);
    v[49] = 0x55;
    return v;
}

// A device on the line that records what it hears; the test decides what it answers.
class ManualDevice : public LineDevice {
public:
    void receive(std::uint8_t byte, std::int64_t) override {
        heard.push_back(byte);
        if (onByte) onByte(byte);
    }
    bool heardWakeUp() const {
        if (heard.size() < kWakeUp.size()) return false;
        return std::equal(kWakeUp.begin(), kWakeUp.end(), heard.end() - kWakeUp.size());
    }
    std::vector<std::uint8_t> heard;
    std::function<void(std::uint8_t)> onByte;
};

// One application state, a virtual clock and line, and a device on slot 1.
struct LinkFixture : tarvo::test::VirtualLink {
    ManualDevice device;

    LinkFixture() {
        state.portNumber = 1;
        line.attach(1, &device);
    }
    void reply(const std::vector<std::uint8_t>& bytes, std::int64_t delayMicros = 0) {
        line.sendToApplication(1, bytes, delayMicros);
    }
    // Answers every wake-up with `answer`.
    void answerWakeUps(std::vector<std::uint8_t> answer) {
        device.onByte = [this, answer](std::uint8_t) {
            if (device.heardWakeUp()) reply(answer);
        };
    }
};

}  // namespace tarvo::link::test
