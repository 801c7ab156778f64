// Every injected radio fault against identify, the whole-radio read and the whole-radio write,
// in virtual time: how each ends, when it gives up, and what the image and the radio's memory
// hold afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "core/five_tone.h"
#include "editors/factory_image.h"
#include "link/link_texts.h"
#include "link/whole_radio.h"
#include "radio_fixture.h"

namespace tarvo::link {
namespace {

using test::RadioFixture;
using Kind = VirtualRadio::Event::Kind;

enum class Outcome {
    Done,      // completed with its message
    Failed,    // the link failure after the last attempt
    PortGone,  // a retry could not open the port again
};

const char* name(Outcome o) {
    switch (o) {
        case Outcome::Done:
            return "done";
        case Outcome::Failed:
            return "failed";
        case Outcome::PortGone:
            return "port gone";
    }
    return "?";
}

// How one operation ends under one fault.
struct Expected {
    Outcome outcome;
    int wakeUps;         // attempts the radio heard
    std::int64_t endMs;  // virtual time from the start to the report, within kSlackMs
};

struct FaultRow {
    const char* what;
    std::function<void(RadioFaults&)> inject;
    bool goneInRetry;  // the device disappears while the first retry is awaited
    Expected identify;
    Expected read;
    Expected write;
};

// Line time differs between rows by a few bytes; what matters is the order of seconds.
constexpr std::int64_t kSlackMs = 250;
constexpr int kStoredBlocks = 788;  // what a whole read copies: blocks 0..787

struct Ending {
    Outcome outcome = Outcome::Failed;
    std::int64_t endMs = -1;
    int wakeUps = 0;
};

// Removes the radio from its slot once `engine` first waits for a retry.
void removeDeviceInRetry(RadioFixture& f, const ExchangeEngine& engine, bool gone) {
    if (!gone) return;
    ASSERT_TRUE(f.clock.runUntil([&] { return engine.state() == ExchangeEngine::State::RetryWait; },
                                 30'000));
    f.line.attach(1, nullptr);
    f.line.setPresent(1, false);
}

Outcome outcomeOf(const RadioFixture& f, const BilingualMessage& done) {
    const auto& shown = f.prompt.messages;
    if (shown.empty()) return Outcome::Failed;
    const std::string& last = shown.back().text;
    if (last == done.text.pick(f.state.language)) return Outcome::Done;
    if (last == texts::kFailConnect.text.pick(f.state.language)) return Outcome::Failed;
    return Outcome::PortGone;
}

// One operation run against a radio with `faults` until it reports: how it ended, and the
// fixture to look at afterwards.
struct Trial {
    explicit Trial(const RadioFaults& faults) : f(faults) {
        f.fillRadioPattern();
        f.state.image = factoryImage();
        radioBefore = f.radio.image();
    }
    RadioFixture f;
    RadioImage radioBefore;
    Ending ending;
};

enum class Op { Identify, Read, Write };

void runOp(Trial& run, Op op, bool goneInRetry) {
    RadioFixture& f = run.f;
    bool ended = false;
    const auto end = [&](Outcome o) {
        run.ending.outcome = o;
        run.ending.endMs = f.clock.nowMs();
        ended = true;
    };
    ExchangeEngine identify(f.state, f.services);
    WholeRadioRead read(f.state, f.services);
    WholeRadioWrite write(f.state, f.services);
    const ExchangeEngine* engine = &identify;
    const BilingualMessage* completed = nullptr;
    switch (op) {
        case Op::Identify:
            identify.hooks.done = [&] { end(Outcome::Done); };
            identify.hooks.failed = [&] { end(Outcome::Failed); };
            identify.hooks.retryPortError = [&] { end(Outcome::PortGone); };
            ASSERT_EQ(identify.start(identityPollParams()), ExchangeEngine::StartResult::Started);
            break;
        case Op::Read:
            read.finished = [&](bool) { ended = true; };
            read.read();
            engine = &read.engine();
            completed = &texts::kReadComplete;
            break;
        case Op::Write:
            write.finished = [&](bool) { ended = true; };
            write.write();
            engine = &write.engine();
            completed = &texts::kWriteComplete;
            break;
    }
    removeDeviceInRetry(f, *engine, goneInRetry);
    ASSERT_TRUE(f.clock.runUntil([&] { return ended; }, 600'000));
    if (completed != nullptr) {
        run.ending.outcome = outcomeOf(f, *completed);
        run.ending.endMs = f.clock.nowMs();
    }
    run.ending.wakeUps = static_cast<int>(f.addresses(Kind::WakeUp).size());
    EXPECT_FALSE(engine->busy());
    EXPECT_FALSE(f.line.held(1));
}

void expectEnding(const Ending& got, const Expected& want) {
    EXPECT_EQ(name(got.outcome), name(want.outcome));
    EXPECT_EQ(got.wakeUps, want.wakeUps);
    EXPECT_NEAR(static_cast<double>(got.endMs), static_cast<double>(want.endMs), kSlackMs);
}

TEST(FaultMatrix, EachFaultEndsInTimeAndKeepsImageAndRadioConsistent) {
    // Times to give up: each attempt is its wake-up, the reply time-out after it and the
    // retry wait, the last wait ending in the report. Identify: 4 x (85 + 5000 + 1500) ms;
    // read: 4 x (15 + 1000 + 3000) ms; write, without retries: 15 + 1000 + 5000 ms.
    using O = Outcome;
    // clang-format off
    const FaultRow rows[] = {
        {"no fault", [](RadioFaults&) {}, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Done, 1, 29807}},
        {"silent", [](RadioFaults& f) { f.silent = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015}},
        {"wrong tag", [](RadioFaults& f) { f.wrongTag = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015}},
        {"wrong end marker", [](RadioFaults& f) { f.badEndMarker = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015}},
        {"short identity", [](RadioFaults& f) { f.shortIdentity = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015}},
        {"a stray byte before every answer", [](RadioFaults& f) { f.strayBeforeAnswer = -1; },
         false, {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Done, 1, 29807}},
        // The read gives up 4015 ms after the 57th answer of each of its 4 attempts.
        {"quiet after frame 57", [](RadioFaults& f) { f.silentAfterFrame = 57; }, false,
         {O::Done, 1, 138}, {O::Failed, 4, 37128}, {O::Failed, 1, 8252}},
        {"acknowledge of frame 10 dropped", [](RadioFaults& f) { f.noAckForFrame = 10; }, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Failed, 1, 6431}},
        // The identity poll waits 5 s and takes the late identity. The read's first retry
        // takes it, and the retry's own identity then arrives where the first answer is
        // awaited: it is not taken as data, the reply timer retries once more, and the third
        // attempt reads the radio. The write, without retries, has given up by then.
        {"late identity (4.5 s)", [](RadioFaults& f) { f.firstIdentityDelayMs = 4500; }, false,
         {O::Done, 1, 4638}, {O::Done, 3, 26971}, {O::Failed, 1, 6015}},
        // The retry cannot open the port: reported when the retry wait ends.
        {"device gone during a retry", [](RadioFaults& f) { f.silent = true; }, true,
         {O::PortGone, 1, 6585}, {O::PortGone, 1, 4015}, {O::Failed, 1, 6015}},
    };
    // clang-format on

    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.what);
        RadioFaults faults;
        row.inject(faults);
        {
            SCOPED_TRACE("identify");
            Trial run(faults);
            runOp(run, Op::Identify, row.goneInRetry);
            expectEnding(run.ending, row.identify);
            EXPECT_EQ(run.f.state.image, factoryImage());
            EXPECT_EQ(run.f.radio.image(), run.radioBefore);
        }
        {
            SCOPED_TRACE("read");
            Trial run(faults);
            runOp(run, Op::Read, row.goneInRetry);
            expectEnding(run.ending, row.read);
            // A completed read holds the radio's bytes; any other end changes nothing.
            int firstWrongBlock = -1;
            for (int b = 0; b < RadioImage::kBlocks && firstWrongBlock < 0; ++b) {
                const bool copied = run.ending.outcome == Outcome::Done && b < kStoredBlocks;
                if (run.f.state.image.block(b) !=
                    (copied ? run.radioBefore.block(b) : factoryImage().block(b)))
                    firstWrongBlock = b;
            }
            EXPECT_EQ(firstWrongBlock, -1);
            EXPECT_EQ(run.f.radio.image(), run.radioBefore);
        }
        {
            SCOPED_TRACE("write");
            Trial run(faults);
            const RadioImage sent = [] {
                RadioImage image = factoryImage();
                buildToneTables(image);
                return image;
            }();
            runOp(run, Op::Write, row.goneInRetry);
            expectEnding(run.ending, row.write);
            // The radio holds the sent image in exactly the frames it received, and its own
            // bytes everywhere else; a completed write reached every frame.
            const auto frames = run.f.addresses(Kind::WriteFrame);
            if (run.ending.outcome == Outcome::Done) {
                EXPECT_EQ(frames.size(), 784u);
            }
            RadioImage expected = run.radioBefore;
            for (int address : frames)
                expected.setBlock(address / 16, sent.block(address / 16));
            EXPECT_EQ(run.f.radio.image(), expected);
            EXPECT_EQ(run.f.state.image, sent);
        }
    }
}

}  // namespace
}  // namespace tarvo::link
