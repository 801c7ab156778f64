// Every injected radio fault against identify, the whole-radio read, the whole-radio write and
// an editor's write of its region (which retries), in virtual time: how each ends, when it
// gives up, whether a failed write says the radio is partly programmed, and what the image and
// the radio's memory hold afterwards.
#include <gtest/gtest.h>

#include <functional>

#include "core/five_tone.h"
#include "editors/factory_image.h"
#include "editors/options/options_plan.h"
#include "link/link_texts.h"
#include "link/region_exchange.h"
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
    int wakeUps;          // attempts the radio heard
    std::int64_t endMs;   // virtual time from the start to the report, within kSlackMs
    bool partly = false;  // a write: its failure says which blocks the radio may now hold
};

struct FaultRow {
    const char* what;
    std::function<void(RadioFaults&)> inject;
    bool goneInRetry;  // the device disappears while the first retry is awaited
    Expected identify;
    Expected read;
    Expected write;
    Expected regionWrite;
    // The operation starts just after an identity poll has closed the port, as when a write
    // follows the poll of the port setup at once.
    bool afterPoll = false;
};

// Line time differs between rows by a few bytes; what matters is the order of seconds.
constexpr std::int64_t kSlackMs = 250;
constexpr int kStoredBlocks = 788;  // what a whole read copies: blocks 0..787

struct Ending {
    Outcome outcome = Outcome::Failed;
    std::int64_t endMs = -1;
    int wakeUps = 0;
    bool partly = false;
};

// Removes the radio from its slot once `engine` first waits for a retry.
void removeDeviceInRetry(RadioFixture& f, const ExchangeEngine& engine, bool gone) {
    if (!gone) return;
    ASSERT_TRUE(f.clock.runUntil([&] { return engine.state() == ExchangeEngine::State::RetryWait; },
                                 30'000));
    f.line.attach(1, nullptr);
    f.line.setPresent(1, false);
}

// The first report among the messages shown decides; a partly written radio is said after it.
void readMessages(const RadioFixture& f, const BilingualMessage& done, Ending& ending) {
    const Language l = f.state.language;
    ending.outcome = Outcome::Failed;
    bool decided = false;
    for (const auto& m : f.prompt.messages) {
        if (m.text.rfind(texts::kPartlyWrittenBefore.str(l), 0) == 0) ending.partly = true;
        if (decided) continue;
        if (m.text == done.text.pick(l)) {
            ending.outcome = Outcome::Done;
            decided = true;
        } else if (m.text == texts::kFailConnect.text.pick(l)) {
            decided = true;
        } else if (m.text == texts::kPortErrorLongMessage.text.pick(l) ||
                   m.text == texts::kPortErrorMessage.text.pick(l)) {
            ending.outcome = Outcome::PortGone;
            decided = true;
        }
    }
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

enum class Op { Identify, Read, Write, RegionWrite };

// An identity poll run to its end; the radio forgets what it heard of it.
void pollFirst(RadioFixture& f) {
    ExchangeEngine poll(f.state, f.services);
    bool ended = false;
    poll.hooks.done = [&] { ended = true; };
    poll.hooks.failed = [&] { ended = true; };
    ASSERT_EQ(poll.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    ASSERT_TRUE(f.clock.runUntil([&] { return ended; }, 60'000));
    f.radio.clearLog();
}

void runOp(Trial& run, Op op, const FaultRow& row) {
    RadioFixture& f = run.f;
    if (row.afterPoll) pollFirst(f);
    const std::int64_t startMs = f.clock.nowMs();
    bool ended = false;
    const auto end = [&](Outcome o) {
        run.ending.outcome = o;
        run.ending.endMs = f.clock.nowMs() - startMs;
        ended = true;
    };
    ExchangeEngine identify(f.state, f.services);
    WholeRadioRead read(f.state, f.services);
    WholeRadioWrite write(f.state, f.services);
    RegionExchange region(f.state, f.services, options::kPlan);
    const ExchangeEngine* engine = &identify;
    const BilingualMessage* completed = nullptr;
    const auto watch = [&](Transfer& t, const BilingualMessage& done) {
        t.finished = [&](bool) { ended = true; };
        engine = &t.engine();
        completed = &done;
    };
    switch (op) {
        case Op::Identify:
            identify.hooks.done = [&] { end(Outcome::Done); };
            identify.hooks.failed = [&] { end(Outcome::Failed); };
            identify.hooks.retryPortError = [&] { end(Outcome::PortGone); };
            ASSERT_EQ(identify.start(identityPollParams()), ExchangeEngine::StartResult::Started);
            break;
        case Op::Read:
            watch(read, texts::kReadComplete);
            read.read();
            break;
        case Op::Write:
            watch(write, texts::kWriteComplete);
            write.write();
            break;
        case Op::RegionWrite:
            watch(region, options::kPlan.texts.writeComplete);
            region.write();
            break;
    }
    removeDeviceInRetry(f, *engine, row.goneInRetry);
    ASSERT_TRUE(f.clock.runUntil([&] { return ended; }, 600'000));
    if (completed != nullptr) {
        readMessages(f, *completed, run.ending);
        run.ending.endMs = f.clock.nowMs() - startMs;
    }
    run.ending.wakeUps = static_cast<int>(f.addresses(Kind::WakeUp).size());
    EXPECT_FALSE(engine->busy());
    EXPECT_FALSE(f.line.held(1));
}

void expectEnding(const Ending& got, const Expected& want) {
    EXPECT_EQ(name(got.outcome), name(want.outcome));
    EXPECT_EQ(got.wakeUps, want.wakeUps);
    EXPECT_NEAR(static_cast<double>(got.endMs), static_cast<double>(want.endMs), kSlackMs);
    EXPECT_EQ(got.partly, want.partly);
}

// What a write leaves in the radio: the sent blocks in exactly the frames it received, its own
// bytes everywhere else.
void expectRadioHoldsWhatItReceived(const Trial& run, const RadioImage& sent) {
    RadioImage expected = run.radioBefore;
    for (int address : run.f.addresses(Kind::WriteFrame))
        expected.setBlock(address / 16, sent.block(address / 16));
    EXPECT_EQ(run.f.radio.image(), expected);
}

TEST(FaultMatrix, EachFaultEndsInTimeAndKeepsImageAndRadioConsistent) {
    // Times to give up: each attempt is its wake-up, the reply time-out after it and the
    // retry wait, the last wait ending in the report. Identify: 4 x (85 + 5000 + 1500) ms;
    // read and region write: 4 x (15 + 1000 + 3000) ms; write, without retries:
    // 15 + 1000 + 5000 ms.
    using O = Outcome;
    // clang-format off
    const FaultRow rows[] = {
        {"no fault", [](RadioFaults&) {}, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Done, 1, 29807}, {O::Done, 1, 1289}},
        {"silent", [](RadioFaults& f) { f.silent = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015},
         {O::Failed, 4, 16060}},
        {"wrong tag", [](RadioFaults& f) { f.wrongTag = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015},
         {O::Failed, 4, 16060}},
        {"wrong end marker", [](RadioFaults& f) { f.badEndMarker = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015},
         {O::Failed, 4, 16060}},
        {"short identity", [](RadioFaults& f) { f.shortIdentity = true; }, false,
         {O::Failed, 4, 26340}, {O::Failed, 4, 16060}, {O::Failed, 1, 6015},
         {O::Failed, 4, 16060}},
        {"a stray byte before every answer", [](RadioFaults& f) { f.strayBeforeAnswer = -1; },
         false, {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Done, 1, 29807}, {O::Done, 1, 1289}},
        // Read one way the answer is shifted by its repeated header: it is never taken.
        {"the header twice in every answer", [](RadioFaults& f) { f.repeatHeaderOfAnswer = -1; },
         false, {O::Done, 1, 138}, {O::Failed, 4, 16361}, {O::Done, 1, 29807},
         {O::Done, 1, 1289}},
        // The read gives up 4015 ms after the 57th answer of each of its 4 attempts.
        {"quiet after frame 57", [](RadioFaults& f) { f.silentAfterFrame = 57; }, false,
         {O::Done, 1, 138}, {O::Failed, 4, 37128}, {O::Failed, 1, 8252, true},
         {O::Done, 1, 1289}},
        // Frames stored in the first attempt stay in the radio whatever the retries meet.
        {"quiet after frame 5, then silent", [](RadioFaults& f) {
             f.silentAfterFrame = 5;
             f.silentFromWakeUp = 2;
         }, false,
         {O::Done, 1, 138}, {O::Failed, 4, 16591}, {O::Failed, 1, 6280, true},
         {O::Failed, 4, 16325, true}},
        {"acknowledge of frame 1 dropped", [](RadioFaults& f) { f.noAckForFrame = 1; }, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Failed, 1, 6090, true},
         {O::Failed, 4, 16361, true}},
        {"acknowledge of frame 10 dropped", [](RadioFaults& f) { f.noAckForFrame = 10; }, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Failed, 1, 6431, true},
         {O::Failed, 4, 17727, true}},
        // The identity poll waits 5 s and takes the late identity. The read's first retry
        // takes it, and the retry's own identity then arrives where the first answer is
        // awaited: it is not taken as data, the reply timer retries once more, and the third
        // attempt reads the radio. The write, without retries, has given up by then; an
        // editor's write takes the late identity in its first retry and writes the radio.
        {"late identity (4.5 s)", [](RadioFaults& f) { f.firstIdentityDelayMs = 4500; }, false,
         {O::Done, 1, 4638}, {O::Done, 3, 26971}, {O::Failed, 1, 6015}, {O::Done, 2, 5804}},
        // The poll before took 50 identity bytes and closed the port; the 51st reaches the
        // port the operation has just opened, before its wake-up goes out.
        {"a late 51st identity byte, just after a poll",
         [](RadioFaults& f) { f.identityTailMs = 58; }, false,
         {O::Done, 1, 138}, {O::Done, 1, 18380}, {O::Done, 1, 29807}, {O::Done, 1, 1289},
         true},
        // The retry cannot open the port: reported when the retry wait ends.
        {"device gone during a retry", [](RadioFaults& f) { f.silent = true; }, true,
         {O::PortGone, 1, 6585}, {O::PortGone, 1, 4015}, {O::Failed, 1, 6015},
         {O::PortGone, 1, 4015}},
    };
    // clang-format on

    const RadioImage sent = [] {
        RadioImage image = factoryImage();
        buildToneTables(image);
        return image;
    }();
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.what);
        RadioFaults faults;
        row.inject(faults);
        {
            SCOPED_TRACE("identify");
            Trial run(faults);
            runOp(run, Op::Identify, row);
            expectEnding(run.ending, row.identify);
            EXPECT_EQ(run.f.state.image, factoryImage());
            EXPECT_EQ(run.f.radio.image(), run.radioBefore);
        }
        {
            SCOPED_TRACE("read");
            Trial run(faults);
            runOp(run, Op::Read, row);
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
            runOp(run, Op::Write, row);
            expectEnding(run.ending, row.write);
            if (run.ending.outcome == Outcome::Done) {
                EXPECT_EQ(run.f.addresses(Kind::WriteFrame).size(), 784u);
            }
            expectRadioHoldsWhatItReceived(run, sent);
            EXPECT_EQ(run.f.state.image, sent);
        }
        {
            SCOPED_TRACE("region write");
            Trial run(faults);
            runOp(run, Op::RegionWrite, row);
            expectEnding(run.ending, row.regionWrite);
            expectRadioHoldsWhatItReceived(run, factoryImage());
            EXPECT_EQ(run.f.state.image, factoryImage());
        }
    }
}

}  // namespace
}  // namespace tarvo::link
