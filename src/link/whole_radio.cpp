#include "link/whole_radio.h"

#include "core/address_map.h"
#include "core/five_tone.h"

namespace tarvo::link {

namespace {

// The whole read keeps answers 2..198: frames 0..196, blocks 0..787.
constexpr int kFirstKeptAnswer = 2;
constexpr int kKeptAnswers = (map::kWholeReadLastBlock + 1) / 4;
constexpr int kReadAnswers = 201;
constexpr int kWriteFrames = map::kWholeWriteLastBlock + 1;

constexpr TransferTexts kReadTexts{.closeRefusedFrame = texts::kCloseRefused,
                                   .readDone = {"数据读出正常 ！", "Read Data is Ok ！"}};
constexpr TransferTexts kWriteTexts{.closeRefusedFrame = texts::kCloseRefused,
                                    .writeDone = {"参数写入完毕 ！", "Data Writed ！"}};

}  // namespace

ExchangeParams WholeRadioRead::params() {
    ExchangeParams p;
    p.direction = Direction::Read;
    p.base = {0x00, 0x00};
    p.frameLimit = 200;
    p.firstAnswerNumber = 1;
    p.retries = 3;
    p.timing = {SendMode::WholeFrame, 15, 15, 2000, 1000, 3000};
    return p;
}

WholeRadioRead::WholeRadioRead(AppState& state, LinkServices& services)
    : Transfer(state, services, kReadTexts, {.view = FailureView::BarZeroFault}) {
    engine_.hooks.answer = [this](int number, std::span<const std::uint8_t> bytes) {
        buffer_.store(number, bytes.data(), static_cast<int>(bytes.size()));
    };
    engine_.hooks.readProgress = [this](int n) { readProgress(n, kReadAnswers); };
    engine_.hooks.done = [this] { complete(); };
}

void WholeRadioRead::read() {
    if (refuseWhileBusy()) return;
    begin(params());
}

void WholeRadioRead::complete() {
    // The image changes only now, in one step; every byte copied was received in its answer.
    if (!copyAnswersToImage(buffer_, kFirstKeptAnswer, kKeptAnswers, state_.image, 0)) {
        failed();
        return;
    }
    readCompleted();
}

ExchangeParams WholeRadioWrite::params() {
    ExchangeParams p;
    p.direction = Direction::Write;
    p.base = {0x00, 0x00};
    p.frameLimit = kWriteFrames;
    p.retries = 0;
    p.emptyOutput = true;
    p.timing = {SendMode::WholeFrame, 15, 15, 2000, 1000, 5000};
    return p;
}

WholeRadioWrite::WholeRadioWrite(AppState& state, LinkServices& services)
    : Transfer(state, services, kWriteTexts, {.view = FailureView::HiddenFault}) {
    engine_.hooks.writeProgress = [this](int c) { writeProgress(c, kWriteFrames); };
    engine_.hooks.done = [this] { writeCompleted(); };
    // The radio that answers may not be the one whose limits the channels were checked
    // against when the button was pressed: they are checked again against its own.
    identityCheck = [this] { return channelsInLimits(state_, engine_.writeSource()); };
}

void WholeRadioWrite::write() {
    if (refuseWhileBusy() || !channelsInLimits(state_)) return;
    // The radio always receives freshly computed 5-tone tables.
    buildToneTables(state_.image);
    begin(params());
}

}  // namespace tarvo::link
