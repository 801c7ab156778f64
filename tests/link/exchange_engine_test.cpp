#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "link/exchange_engine.h"
#include "link/link_texts.h"
#include "link/read_answer.h"
#include "link_fixture.h"

namespace tarvo::link {
namespace {

using test::LinkFixture;

ExchangeParams writeParams(int frames, int retries = 0) {
    ExchangeParams p;
    p.direction = Direction::Write;
    p.base = {0x2D, 0x00};
    p.frameLimit = frames;
    p.retries = retries;
    p.timing = {SendMode::WholeFrame, 15, 15, 2000, 1000, 3000};
    return p;
}

// A read of `frames` frames from 0x0E00.
ExchangeParams readParams(int frames, int firstAnswerNumber, int retries = 0) {
    ExchangeParams p;
    p.direction = Direction::Read;
    p.base = {0x0E, 0x00};
    p.frameLimit = frames;
    p.firstAnswerNumber = firstAnswerNumber;
    p.retries = retries;
    return p;
}

struct Outcome {
    int done = 0;
    int failed = 0;
    std::int64_t failedAtMs = -1;
    std::vector<int> timeouts;
};

void observe(ExchangeEngine& engine, Outcome& o, VirtualClock& clock) {
    engine.hooks.done = [&o] { ++o.done; };
    engine.hooks.failed = [&o, &clock] {
        ++o.failed;
        o.failedAtMs = clock.nowMs();
    };
    engine.hooks.timeout = [&o](int left) { o.timeouts.push_back(left); };
}

TEST(ExchangeEngine, PollSendsTheWakeUpByteByByteAndPublishesTheIdentity) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    f.answerWakeUps(test::identityAnswer(136, 174, 400, 480));

    ASSERT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    EXPECT_TRUE(engine.busyReading());
    // First byte 15 ms after the start, then one every 10 ms.
    const std::pair<int, std::size_t> sent[] = {{14, 0}, {1, 1}, {9, 1}, {1, 2}, {60, 8}};
    for (const auto& [advance, count] : sent) {
        f.clock.advanceMs(advance);
        EXPECT_EQ(f.line.written(1).size(), count) << f.clock.nowMs();
    }
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done == 1; }, 1000));
    EXPECT_EQ(f.state.bandLimits, (BandLimits{136, 174, 400, 480}));
    EXPECT_EQ(f.state.status.model, "TV8800");
    EXPECT_FALSE(engine.busy());
    EXPECT_FALSE(f.line.held(1));  // the port is closed at the end
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(ExchangeEngine, RefusedIdentityAnswersLeadToRetriesAndThenFailure) {
    auto answer = test::identityAnswer();
    auto wrongTag = answer;
    wrongTag[13] = 'X';
    auto wrongEnd = answer;
    wrongEnd[49] = 0x00;
    auto shortAnswer = answer;
    shortAnswer.resize(49);
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"wrong tag", wrongTag},
        {"end marker 0x00", wrongEnd},
        {"only 49 bytes", shortAnswer},
        {"silence", {}},
    };
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        LinkFixture f;
        ExchangeEngine engine(f.state, f.services);
        Outcome o;
        observe(engine, o, f.clock);
        if (!reply.empty()) f.answerWakeUps(reply);
        ASSERT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Started);
        ASSERT_TRUE(f.clock.runUntil([&] { return o.failed == 1; }, 60'000));
        // Each attempt: 8 bytes 10 ms apart after 15 ms, the 5 s reply timer after the last
        // byte, then the 1.5 s retry wait; the first attempt and 3 retries.
        EXPECT_EQ(o.failedAtMs, 4 * (85 + 5000 + 1500));
        EXPECT_EQ(f.line.opens(1), 4);
        EXPECT_EQ(o.timeouts, (std::vector<int>{3, 2, 1, 0}));
        EXPECT_EQ(f.state.bandLimits, startupBandLimits());
        EXPECT_FALSE(f.line.held(1));
        EXPECT_FALSE(engine.busy());
    }
}

TEST(ExchangeEngine, ExactlyFiftyIdentityBytesAreEnough) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    f.answerWakeUps(test::identityAnswer());
    engine.start(identityPollParams());
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done == 1; }, 1000));
}

TEST(ExchangeEngine, AnAcknowledgeBeforeTheFrameIsSentIsIgnored) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    std::vector<int> progress;
    engine.hooks.writeProgress = [&](int c) { progress.push_back(c); };
    f.answerWakeUps(test::identityAnswer());
    ASSERT_EQ(engine.start(writeParams(2)), ExchangeEngine::StartResult::Started);
    // The identity arrives; the first frame is prepared and goes out 15 ms later.
    ASSERT_TRUE(f.clock.runUntil([&] { return engine.identified(); }, 1000));
    const std::size_t before = f.line.written(1).size();
    f.line.byteMicros = 0;
    f.reply({kAck}, 5'000);  // arrives 5 ms into the 15 ms wait
    f.clock.advanceMs(6);
    EXPECT_EQ(f.line.written(1).size(), before);  // the frame is not sent yet
    f.clock.advanceMs(10);
    EXPECT_EQ(f.line.written(1).size(), before + kWriteFrameBytes);
    // That early acknowledge did not count: no second frame, and the reply timer ends it.
    ASSERT_TRUE(f.clock.runUntil([&] { return o.failed == 1; }, 10'000));
    EXPECT_EQ(f.line.written(1).size(), before + kWriteFrameBytes);
    EXPECT_TRUE(progress.empty());
}

TEST(ExchangeEngine, WriteFramesCarryTheBlocksFromTheBase) {
    LinkFixture f;
    for (int b = 720; b < 723; ++b)
        f.state.image.fillBlock(b, static_cast<std::uint8_t>(b - 700));
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    std::vector<int> progress;
    engine.hooks.writeProgress = [&](int c) { progress.push_back(c); };
    // Identity after the wake-up; an acknowledge after every complete write frame.
    int frameBytes = 0;
    bool identified = false;
    f.device.onByte = [&](std::uint8_t) {
        if (!identified && f.device.heardWakeUp()) {
            identified = true;
            f.reply(test::identityAnswer());
            return;
        }
        if (identified && ++frameBytes == kWriteFrameBytes) {
            frameBytes = 0;
            f.reply({kAck});
        }
    };
    engine.start(writeParams(3));
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done == 1; }, 10'000));
    const auto& w = f.line.written(1);
    ASSERT_EQ(w.size(), 8u + 3 * kWriteFrameBytes);
    const std::vector<std::uint8_t> frame2(w.begin() + 8 + 2 * kWriteFrameBytes, w.end());
    // The header, then block 0x2D2 (filled with 22).
    std::vector<std::uint8_t> expected(kWriteFrameBytes, 22);
    const std::uint8_t header[] = {kAck, kDataHeader, 0x2D, 0x20, 0x10};
    std::copy(std::begin(header), std::end(header), expected.begin());
    EXPECT_EQ(frame2, expected);
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
}

// A radio that sends one more byte after its identity and after every answer; here that byte
// is 0x58, the header byte the data are located by.
TEST(ExchangeEngine, ByteAfterTheLastAnswerDoesNotStandBeforeTheNextHeader) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    std::vector<std::vector<std::uint8_t>> answers;
    engine.hooks.answer = [&](int, std::span<const std::uint8_t> bytes) {
        answers.emplace_back(bytes.begin(), bytes.end());
    };
    std::vector<std::uint8_t> request;
    f.device.onByte = [&](std::uint8_t b) {
        if (f.device.heardWakeUp()) {
            auto id = test::identityAnswer();
            id.push_back(kDataHeader);
            f.reply(id);
            return;
        }
        if (b == kReadCommand) request.clear();
        request.push_back(b);
        if (request.size() == 4 && request[0] == kReadCommand) {
            std::vector<std::uint8_t> answer = {kDataHeader, request[1], request[2], kReadLength};
            for (int i = 0; i < 64; ++i)
                answer.push_back(static_cast<std::uint8_t>(i));
            answer.push_back(kDataHeader);
            f.reply(answer);
        }
    };
    ASSERT_EQ(engine.start(readParams(3, 2)), ExchangeEngine::StartResult::Started);
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done == 1; }, 10'000));
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& a : answers) {
        EXPECT_EQ(a[0], kDataHeader);
        EXPECT_EQ(a[4], 0);
        EXPECT_EQ(a[67], 63);
    }
    EXPECT_EQ(answers[2][2], 0x80);
}

TEST(ExchangeEngine, RefusesAStartWhileBusy) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    ASSERT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    EXPECT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Busy);
    EXPECT_EQ(f.line.opens(1), 1);
}

TEST(ExchangeEngine, ASecondWindowCannotOpenThePortWhileAnotherHoldsIt) {
    LinkFixture f;
    ExchangeEngine first(f.state, f.services);
    ExchangeEngine second(f.state, f.services);
    ASSERT_EQ(first.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    EXPECT_EQ(second.start(writeParams(1)), ExchangeEngine::StartResult::PortError);
    EXPECT_FALSE(second.busy());
    EXPECT_FALSE(second.portError().empty());
    // Once the first has given up the port (retry wait), the second may open it.
    f.clock.runUntil([&] { return first.state() == ExchangeEngine::State::RetryWait; }, 10'000);
    EXPECT_EQ(second.start(writeParams(1)), ExchangeEngine::StartResult::Started);
}

TEST(ExchangeEngine, NoPortNoStart) {
    LinkFixture f;
    f.state.portNumber = 7;  // nothing on COM7
    ExchangeEngine engine(f.state, f.services);
    EXPECT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::PortError);
    EXPECT_EQ(engine.state(), ExchangeEngine::State::Idle);
}

TEST(ExchangeEngine, ANewStartCancelsThePendingRetry) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    ASSERT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    ASSERT_TRUE(f.clock.runUntil([&] { return engine.state() == ExchangeEngine::State::RetryWait; },
                                 10'000));
    // The radio is there now; the user starts again during the retry wait.
    f.answerWakeUps(test::identityAnswer());
    ASSERT_EQ(engine.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    EXPECT_EQ(engine.retriesLeft(), 3);
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done == 1; }, 1000));
    // The old retry never fires: no further wake-up, no failure.
    f.clock.advanceMs(20'000);
    EXPECT_EQ(f.line.opens(1), 2);
    EXPECT_EQ(o.failed, 0);
}

TEST(ExchangeEngine, ARetryThatCannotOpenThePortEndsTheExchange) {
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    ExchangeEngine other(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    int portErrors = 0;
    engine.hooks.retryPortError = [&] { ++portErrors; };
    engine.start(identityPollParams());
    ASSERT_TRUE(f.clock.runUntil([&] { return engine.state() == ExchangeEngine::State::RetryWait; },
                                 10'000));
    ASSERT_EQ(other.start(identityPollParams()), ExchangeEngine::StartResult::Started);
    f.clock.advanceMs(1500);
    EXPECT_EQ(portErrors, 1);
    EXPECT_EQ(engine.state(), ExchangeEngine::State::Idle);
    EXPECT_EQ(o.failed, 0);
}

// A read answer as the radio sends it: header, the requested address, length, 64 data bytes
// (the low byte of the address plus the position) and the byte that follows every answer.
std::vector<std::uint8_t> answerFor(std::uint8_t high, std::uint8_t low) {
    std::vector<std::uint8_t> a = {kDataHeader, high, low, kReadLength};
    for (int i = 0; i < 64; ++i)
        a.push_back(static_cast<std::uint8_t>(low + i));
    a.push_back(kDataHeader);
    return a;
}

TEST(ExchangeEngine, AnAnswerIsTakenOnlyWhereItStandsWithoutDoubt) {
    using V = AnswerSearch::Verdict;
    const FrameAddress requested{0x0E, 0x40};
    const std::vector<std::uint8_t> header = {kDataHeader, 0x0E, 0x40, kReadLength};
    const auto good = answerFor(0x0E, 0x40);
    const auto join = [](std::vector<std::vector<std::uint8_t>> parts) {
        std::vector<std::uint8_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const auto cut = [](std::vector<std::uint8_t> v, std::size_t n) {
        v.resize(v.size() - n);
        return v;
    };
    auto wrongLength = good;
    wrongLength[3] = 0x10;
    auto identity = test::identityAnswer();
    identity.resize(good.size(), 0x00);
    // The radio's data may hold the four bytes of its own header.
    auto headerInData = good;
    std::copy(header.begin(), header.end(), headerInData.begin() + 14);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        AnswerSearch expected;
    } cases[] = {
        {"as sent", good, {V::Found, 0}},
        {"one stray byte before it", join({{0x06}, good}), {V::Found, 1}},
        {"four stray bytes before it", join({{1, 2, 3, 4}, good}), {V::Found, 4}},
        {"five stray bytes: the header too late", join({{1, 2, 3, 4, 5}, good}), {}},
        {"the byte after the data not yet there", cut(good, 1), {}},
        {"a stray byte, the byte after the data not yet there", join({{0x06}, cut(good, 1)}), {}},
        {"the header twice", join({header, good}), {V::Ambiguous, -1}},
        {"stray bytes and a header twice", join({{0x00}, header, good}), {V::Ambiguous, -1}},
        {"the header twice, the rest of the answer still coming",
         cut(join({header, good}), 4),
         {V::InDoubt, 0}},
        {"the header twice, the answer cut short by a byte",
         cut(join({header, good}), 1),
         {V::InDoubt, 0}},
        {"data that holds the header of its own request", headerInData, {V::InDoubt, 0}},
        {"a second whole answer after the first", join({good, good}), {V::Found, 0}},
        {"answer to another address", answerFor(0x0E, 0x00), {}},
        {"answer to another page", answerFor(0x0F, 0x40), {}},
        {"wrong length byte", wrongLength, {}},
        {"an identity", identity, {}},
        {"too short", std::vector<std::uint8_t>(good.begin(), good.begin() + 40), {}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        const AnswerSearch got = locateAnswer(c.bytes, requested);
        EXPECT_EQ(static_cast<int>(got.verdict), static_cast<int>(c.expected.verdict)) << c.name;
        EXPECT_EQ(got.start, c.expected.start) << c.name;
    }
}

// A read of frames 0..1 from 0x0E00 (first answer number 2) against a device that answers
// each request with `answer(requests so far, request address)`.
struct ShapedRead {
    LinkFixture f;
    ExchangeEngine engine{f.state, f.services};
    Outcome o;
    std::map<int, std::vector<std::uint8_t>> answers;
    int requests = 0;

    explicit ShapedRead(
        std::function<std::vector<std::uint8_t>(int request, std::uint8_t high, std::uint8_t low)>
            answer) {
        observe(engine, o, f.clock);
        engine.hooks.answer = [this](int n, std::span<const std::uint8_t> bytes) {
            answers[n].assign(bytes.begin(), bytes.end());
        };
        f.device.onByte = [this, answer,
                           request = std::vector<std::uint8_t>()](std::uint8_t b) mutable {
            if (f.device.heardWakeUp()) {
                f.reply(test::identityAnswer());
                return;
            }
            if (b == kReadCommand) request.clear();
            request.push_back(b);
            if (request.size() == 4 && request[0] == kReadCommand)
                f.reply(answer(++requests, request[1], request[2]));
        };
        EXPECT_EQ(engine.start(readParams(2, 2, 3)), ExchangeEngine::StartResult::Started);
        EXPECT_TRUE(f.clock.runUntil([&] { return o.done + o.failed > 0; }, 60'000));
    }
};

TEST(ExchangeEngine, AnAnswerThatReadsTwoWaysIsNotTakenAndTheReadRetries) {
    // The first answer of the first attempt comes with its header twice: shifted by four
    // bytes it would look like an answer too. It is not taken; the retry reads the radio.
    ShapedRead r([](int request, std::uint8_t high, std::uint8_t low) {
        auto a = answerFor(high, low);
        if (request == 1) a.insert(a.begin(), a.begin(), a.begin() + 4);
        return a;
    });
    EXPECT_EQ(r.o.done, 1);
    EXPECT_EQ(r.o.timeouts.size(), 1u);
    ASSERT_EQ(r.answers.size(), 2u);
    EXPECT_EQ(r.answers[2], answerFor(0x0E, 0x00));
    EXPECT_EQ(r.answers[3], answerFor(0x0E, 0x40));
}

TEST(ExchangeEngine, AnAnswerInDoubtIsTakenOnceTheLineStaysQuiet) {
    // Data that holds its own request's header: only the bytes that never come could make a
    // second answer of it, so the answer is taken when the reply timer runs out, not retried.
    const auto shaped = [](std::uint8_t high, std::uint8_t low) {
        auto a = answerFor(high, low);
        std::copy(a.begin(), a.begin() + 4, a.begin() + 30);
        return a;
    };
    ShapedRead r([&](int, std::uint8_t high, std::uint8_t low) { return shaped(high, low); });
    EXPECT_EQ(r.o.done, 1);
    EXPECT_TRUE(r.o.timeouts.empty());
    EXPECT_EQ(r.answers[2], shaped(0x0E, 0x00));
    EXPECT_EQ(r.answers[3], shaped(0x0E, 0x40));
}

TEST(ExchangeEngine, ALateIdentityIsNotTakenAsAnAnswer) {
    // The first wake-up is answered twice: the identity of an earlier wake-up arrives late,
    // just after the read's first request went out. The read must not take it as data: the
    // reply timer leads to a retry and the retried read gets the radio's real answers.
    LinkFixture f;
    ExchangeEngine engine(f.state, f.services);
    Outcome o;
    observe(engine, o, f.clock);
    std::map<int, std::vector<std::uint8_t>> answers;
    engine.hooks.answer = [&](int n, std::span<const std::uint8_t> bytes) {
        answers[n].assign(bytes.begin(), bytes.end());
    };
    int wakeUps = 0;
    std::vector<std::uint8_t> request;
    f.device.onByte = [&](std::uint8_t b) {
        if (f.device.heardWakeUp()) {
            ++wakeUps;
            f.reply(test::identityAnswer());
            if (wakeUps == 1) f.reply(test::identityAnswer(), 200'000);
            return;
        }
        if (b == kReadCommand) request.clear();
        request.push_back(b);
        if (request.size() == 4 && request[0] == kReadCommand)
            f.reply(answerFor(request[1], request[2]), 250'000);
    };
    ASSERT_EQ(engine.start(readParams(2, 1, 3)), ExchangeEngine::StartResult::Started);
    ASSERT_TRUE(f.clock.runUntil([&] { return o.done + o.failed > 0; }, 60'000));
    EXPECT_EQ(o.done, 1);
    EXPECT_EQ(o.timeouts.size(), 1u);
    EXPECT_EQ(wakeUps, 2);
    ASSERT_FALSE(answers.empty());
    for (const auto& [n, bytes] : answers) {
        EXPECT_EQ(bytes[0], kDataHeader) << "answer " << n;
        EXPECT_EQ(locateAnswer(bytes, {bytes[1], bytes[2]}),
                  (AnswerSearch{AnswerSearch::Verdict::Found, 0}))
            << "answer " << n;
    }
}

}  // namespace
}  // namespace tarvo::link
