// Fuzzes the exchange engine against a scripted faulty radio in virtual time: identify, the
// whole-radio read and the whole-radio write, with the virtual radio's faults, stray bytes at
// any moment and the device going away. Properties:
// - every exchange ends and releases the port, and nothing starts again afterwards;
// - a read that does not complete changes nothing;
// - every 64 bytes a completed read copied are the radio's memory at that address, or follow a
//   header for that address on the line with bytes of the script among them (the script may
//   forge a whole answer): the radio's own answers, whatever its faults add to them (a repeated
//   header, a stray byte), never give it other bytes;
// - no write is reported done unless the radio acknowledged every frame.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/app_state.h"
#include "core/prompt.h"
#include "editors/factory_image.h"
#include "link/exchange_engine.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"
#include "link/virtual_radio.h"
#include "link/wakeup.h"
#include "link/whole_radio.h"

namespace {

using namespace tarvo;
using namespace tarvo::link;

void require(bool holds) {
    if (!holds) std::abort();
}

constexpr int kSlot = 1;
constexpr int kReadBlocks = 788;   // what a whole read copies: blocks 0..787
constexpr int kWriteFrames = 784;  // what a whole write sends: blocks 0..783
// Longer than any exchange can take: 4 attempts of a read slowed to its reply timer.
constexpr std::int64_t kLimitMs = 30 * 60 * 1000;

RadioImage patterned(int seed) {
    RadioImage image;
    for (int b = 0; b < RadioImage::kBlocks; ++b) {
        for (int j = 0; j < RadioImage::kBlockSize; ++j)
            image.set(b, j, static_cast<std::uint8_t>((b * 7 + j * 13 + seed) & 0xFF));
    }
    return image;
}

// A byte on the line to the application, and whether the script (not the radio) sent it.
struct LineByte {
    std::uint8_t value;
    bool scripted;
};

// Whether `bytes` (64 of them) follow an answer header for `address` on the line, with at least
// one byte of the script among the header and the data.
bool forged(const std::vector<LineByte>& line, int address, const std::uint8_t* bytes) {
    const std::uint8_t header[] = {kDataHeader, static_cast<std::uint8_t>(address >> 8),
                                   static_cast<std::uint8_t>(address & 0xFF), kReadLength};
    for (std::size_t at = 0; at + 68 <= line.size(); ++at) {
        bool matches = true;
        bool scripted = false;
        for (std::size_t i = 0; i < 68 && matches; ++i) {
            const std::uint8_t want = i < 4 ? header[i] : bytes[i - 4];
            matches = line[at + i].value == want;
            scripted = scripted || line[at + i].scripted;
        }
        if (matches && scripted) return true;
    }
    return false;
}

RadioFaults faultsFrom(FuzzedDataProvider& in) {
    RadioFaults f;
    // Input that runs out leaves the radio without faults.
    f.silent = in.ConsumeIntegralInRange(0, 15) == 15;
    f.wrongTag = in.ConsumeIntegralInRange(0, 15) == 15;
    f.badEndMarker = in.ConsumeIntegralInRange(0, 15) == 15;
    f.shortIdentity = in.ConsumeIntegralInRange(0, 15) == 15;
    f.strayBeforeAnswer = in.ConsumeIntegralInRange(0, 211);
    if (f.strayBeforeAnswer == 211) f.strayBeforeAnswer = -1;  // every answer
    f.repeatHeaderOfAnswer = in.ConsumeIntegralInRange(0, 211);
    if (f.repeatHeaderOfAnswer == 211) f.repeatHeaderOfAnswer = -1;
    f.noAckForFrame = in.ConsumeIntegralInRange(0, 800);
    f.silentAfterFrame = in.ConsumeIntegralInRange(0, 800);
    f.answerDelayMs = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 2500) : 0;
    f.firstIdentityDelayMs = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 12000) : 0;
    f.identityTailMs = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 300) : 0;
    f.silentFromWakeUp = in.ConsumeIntegralInRange(0, 5);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    enum class Op { Identify, Read, Write };
    const Op op = static_cast<Op>(in.ConsumeIntegralInRange(0, 2));

    RecordingPrompt prompt;
    AppState state(prompt);
    state.portNumber = kSlot;
    // The factory image: a write refuses channels outside the band limits.
    state.image = factoryImage();
    const RadioImage imageBefore = state.image;
    VirtualClock clock;
    VirtualLine line(clock);
    LinkServices services{line, clock};

    VirtualRadio radio(RadioIdentity{}, faultsFrom(in));
    const RadioImage radioBefore = patterned(2);
    radio.loadImage(radioBefore);
    // Everything sent to the application, in the order the line carries it (each sender's
    // bytes queue behind what is already on its way), and how many acknowledges the radio sent.
    std::vector<LineByte> toApplication;
    int acks = 0;
    radio.setSender([&](std::span<const std::uint8_t> bytes, std::int64_t delayMicros) {
        for (std::uint8_t b : bytes)
            toApplication.push_back({b, false});
        if (bytes.size() == 1 && bytes[0] == kAck) ++acks;
        line.sendToApplication(kSlot, bytes, delayMicros);
    });
    line.attach(kSlot, &radio);

    // The script: stray bytes at chosen moments (never an acknowledge, which would stand for
    // the radio's own), and perhaps the device going away.
    const int strays = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < strays; ++i) {
        const std::int64_t atMs = in.ConsumeIntegralInRange<std::int64_t>(0, 40000);
        std::vector<std::uint8_t> bytes =
            in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange<std::size_t>(1, 80));
        for (std::uint8_t& b : bytes) {
            if (b == kAck) b = 0x07;
        }
        clock.schedule(atMs * 1000, [&, bytes] {
            for (std::uint8_t b : bytes)
                toApplication.push_back({b, true});
            line.sendToApplication(kSlot, bytes);
        });
    }
    if (in.ConsumeBool()) {
        const std::int64_t goneMs = in.ConsumeIntegralInRange<std::int64_t>(0, 40000);
        clock.schedule(goneMs * 1000, [&] {
            line.attach(kSlot, nullptr);
            line.setPresent(kSlot, false);
        });
    }

    bool ended = false;
    bool succeeded = false;
    const auto end = [&](bool ok) {
        require(!ended);  // one report per exchange
        ended = true;
        succeeded = ok;
    };

    if (op == Op::Identify) {
        ExchangeEngine engine(state, services);
        engine.hooks.done = [&] { end(true); };
        engine.hooks.failed = [&] { end(false); };
        engine.hooks.retryPortError = [&] { end(false); };
        if (engine.start(identityPollParams()) != ExchangeEngine::StartResult::Started) return 0;
        require(clock.runUntil([&] { return ended; }, kLimitMs));
        require(!engine.busy() && !line.held(kSlot));
        clock.advanceMs(60'000);
        require(!engine.busy() && !line.held(kSlot));
        require(state.image == imageBefore);
    } else if (op == Op::Read) {
        WholeRadioRead read(state, services);
        read.finished = end;
        read.read();
        if (!read.busy() && !ended) return 0;  // the port could not be opened
        require(clock.runUntil([&] { return ended; }, kLimitMs));
        require(!read.busy() && !line.held(kSlot));
        clock.advanceMs(60'000);
        require(!read.busy() && !line.held(kSlot));
        if (!succeeded) {
            require(state.image == imageBefore);
        } else {
            for (int b = 0; b < RadioImage::kBlocks; ++b) {
                if (b >= kReadBlocks) require(state.image.block(b) == imageBefore.block(b));
            }
            for (int address = 0; address < kReadBlocks * 16; address += 64) {
                std::uint8_t copied[64];
                bool radios = true;
                for (int i = 0; i < 64; ++i) {
                    copied[i] = state.image.get((address + i) / 16, (address + i) % 16);
                    radios = radios && copied[i] == radio.memory(address + i);
                }
                require(radios || forged(toApplication, address, copied));
            }
        }
    } else {
        WholeRadioWrite write(state, services);
        write.finished = end;
        write.write();
        if (!write.busy() && !ended) return 0;  // refused (limits) or no port
        require(clock.runUntil([&] { return ended; }, kLimitMs));
        require(!write.busy() && !line.held(kSlot));
        clock.advanceMs(60'000);
        require(!write.busy() && !line.held(kSlot));
        if (succeeded) {
            require(acks >= kWriteFrames);
            const RadioImage held = radio.image();
            for (int b = 0; b < kWriteFrames; ++b)
                require(held.block(b) == write.engine().writeSource().block(b));
        }
    }
    require(radio.image() == radioBefore || op == Op::Write);
    return 0;
}
