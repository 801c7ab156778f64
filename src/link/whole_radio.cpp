#include "link/whole_radio.h"

#include "core/address_map.h"
#include "core/five_tone.h"
#include "core/freq_codec.h"
#include "link/link_texts.h"

namespace tarvo::link {

namespace {
constexpr Bilingual kReadOk{"数据读出正常 ！", "Read Data is Ok ！"};
constexpr Bilingual kWriteOk{"参数写入完毕 ！", "Data Writed ！"};

// The whole read keeps answers 2..198: frames 0..196, blocks 0..787.
constexpr int kFirstKeptAnswer = 2;
constexpr int kKeptAnswers = (map::kWholeReadLastBlock + 1) / 4;
constexpr int kReadAnswers = 201;
constexpr int kWriteFrames = map::kWholeWriteLastBlock + 1;

}  // namespace

WholeRadioTransfer::WholeRadioTransfer(AppState& state, LinkServices& services)
    : state_(state), engine_(state, services) {
    engine_.hooks.retryPortError = [this] { reportPortError(); };
}

bool WholeRadioTransfer::requestCancel() {
    if (engine_.busy()) {
        state_.show(texts::warning(texts::kCloseRefused));
        return false;
    }
    engine_.cancel();
    return true;
}

bool WholeRadioTransfer::refuseWhileBusy() {
    if (!engine_.busy()) return false;
    state_.show(texts::kBusyMessage);
    return true;
}

bool WholeRadioTransfer::channelsInLimits() {
    const int channel = Chann_FreqCheck(state_.image, state_.bandLimits);
    if (channel == kFreqCheckPassed) return true;
    state_.prompt().show(texts::channelOutOfRangeMessage(state_.language, channel));
    return false;
}

bool WholeRadioTransfer::begin(const ExchangeParams& params) {
    switch (engine_.start(params)) {
        case ExchangeEngine::StartResult::Busy:
            state_.show(texts::kBusyMessage);
            return false;
        case ExchangeEngine::StartResult::PortError:
            reportPortError();
            return false;
        case ExchangeEngine::StartResult::Started:
            break;
    }
    show(true, 0, texts::kConnecting.str(state_.language));
    return true;
}

void WholeRadioTransfer::show(bool visible, int percent, std::string label) {
    view_ = {visible, percent, std::move(label)};
    if (changed) changed();
}

void WholeRadioTransfer::showLabel(std::string label) {
    view_.label = std::move(label);
    if (changed) changed();
}

void WholeRadioTransfer::reportPortError() {
    state_.show(texts::kPortErrorLongMessage);
}

void WholeRadioTransfer::end(bool succeeded) {
    if (finished) finished(succeeded);
}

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
    : WholeRadioTransfer(state, services) {
    engine_.hooks.answer = [this](int number, std::span<const std::uint8_t> bytes) {
        buffer_.store(number, bytes.data(), static_cast<int>(bytes.size()));
    };
    engine_.hooks.readProgress = [this](int n) {
        show(true, n * 100 / kReadAnswers, texts::readingBlock(state_.language, n));
    };
    engine_.hooks.done = [this] { complete(); };
    engine_.hooks.failed = [this] {
        state_.show(texts::warning(texts::kFailConnect));
        show(view_.progressVisible, 0, texts::kCommFault.str(state_.language));
        end(false);
    };
}

void WholeRadioRead::read() {
    if (refuseWhileBusy()) return;
    begin(params());
}

void WholeRadioRead::complete() {
    // The image changes only now, in one step; every byte copied was received in its answer.
    copyAnswersToImage(buffer_, kFirstKeptAnswer, kKeptAnswers, state_.image, 0);
    state_.show(texts::warning(texts::kReadComplete));
    showLabel(kReadOk.str(state_.language));
    end(true);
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
    : WholeRadioTransfer(state, services) {
    engine_.hooks.writeProgress = [this](int c) {
        show(true, c * 100 / kWriteFrames, texts::writingBlock(state_.language, c));
    };
    engine_.hooks.done = [this] {
        state_.show(texts::warning(texts::kWriteComplete));
        showLabel(kWriteOk.str(state_.language));
        end(true);
    };
    engine_.hooks.failed = [this] {
        show(false, 0, {});
        state_.show(texts::warning(texts::kFailConnect));
        showLabel(texts::kCommFault.str(state_.language));
        end(false);
    };
}

void WholeRadioWrite::write() {
    if (refuseWhileBusy() || !channelsInLimits()) return;
    // The radio always receives freshly computed 5-tone tables.
    buildToneTables(state_.image);
    begin(params());
}

}  // namespace tarvo::link
