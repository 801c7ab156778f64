#include "link/exchange_engine.h"

#include <algorithm>

#include "link/identity.h"
#include "link/read_answer.h"
#include "link/wakeup.h"

namespace tarvo::link {

namespace {

// Whether two identities name the same radio: model, serial number and firmware.
bool sameRadio(const RadioStatus& a, const RadioStatus& b) {
    return a.model == b.model && a.serial == b.serial && a.version == b.version;
}

}  // namespace

ExchangeEngine::ExchangeEngine(AppState& state, LinkServices& services)
    : state_(state),
      port_(services.ports.createPort()),
      sendTimer_(services.timers.createTimer()),
      replyTimer_(services.timers.createTimer()),
      retryTimer_(services.timers.createTimer()) {
    port_->setReceiveHandler([this] { onReceive(); });
    sendTimer_->setHandler([this] { onSendTick(); });
    replyTimer_->setHandler([this] { onReplyTimeout(); });
    retryTimer_->setHandler([this] { onRetryTimer(); });
}

ExchangeEngine::~ExchangeEngine() {
    stopTimers();
    port_->setReceiveHandler({});
    port_->close();
}

std::string ExchangeEngine::portError() const {
    return port_->lastError();
}

std::vector<int> ExchangeEngine::framesSent() const {
    std::vector<int> out = sent_;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

ExchangeEngine::StartResult ExchangeEngine::start(const ExchangeParams& params) {
    if (busy()) return StartResult::Busy;
    // A new start cancels a retry that this window still had pending.
    retryTimer_->stop();
    params_ = params;
    retriesLeft_ = params.retries;
    sent_.clear();
    firstRadio_ = expected_;
    otherRadio_.reset();
    if (params.direction == Direction::Write) writeSource_ = state_.image;
    return openAndBegin() ? StartResult::Started : StartResult::PortError;
}

bool ExchangeEngine::openAndBegin() {
    stopTimers();
    phase_ = State::Idle;
    if (!port_->isOpen() && !port_->open(state_.portNumber, PortOpenOptions{params_.emptyOutput})) {
        return false;
    }
    busyReading_ = params_.direction == Direction::Read;
    busyWriting_ = params_.direction == Direction::Write;
    identified_ = false;
    acknowledged_ = 0;
    port_->clearInput();
    counter_ = params_.direction == Direction::Write ? params_.counterStart : 0;
    prepareFrame(kWakeUp, State::Waking);
    return true;
}

void ExchangeEngine::prepareFrame(std::span<const std::uint8_t> bytes, State sendingState) {
    frameLength_ = static_cast<int>(std::min(bytes.size(), frame_.size()));
    std::copy_n(bytes.begin(), frameLength_, frame_.begin());
    sendPosition_ = 0;
    frameSent_ = false;
    firstTick_ = true;
    phase_ = sendingState;
    sendTimer_->start(params_.timing.firstTickMs);
}

void ExchangeEngine::onSendTick() {
    const bool sending =
        phase_ == State::Waking || phase_ == State::Requesting || phase_ == State::Writing;
    if (!sending || frameSent_) {
        sendTimer_->stop();
        return;
    }
    const ExchangeTiming& t = params_.timing;
    if (phase_ == State::Waking || (phase_ == State::Requesting && sendPosition_ == 0)) {
        // Nothing that arrived before the radio heard this frame answers it: the last bytes of
        // an earlier answer (the byte after every answer, an identity longer than the 50 bytes
        // taken, a radio still answering the exchange before) would otherwise stand in front
        // of the identity or of the answer's header.
        port_->clearInput();
    }
    if (phase_ == State::Requesting && sendPosition_ == 0) {
        answerBytes_.clear();
        answerRefused_ = false;
    }
    const int last = t.mode == SendMode::ByteTick ? sendPosition_ + 1 : frameLength_;
    const int from = sendPosition_;
    sendPosition_ = std::min(last, frameLength_);
    // The bytes of one tick go to the port in one call, which hands them on at once.
    port_->writeBytes(std::span<const std::uint8_t>(
        frame_.data() + from, static_cast<std::size_t>(sendPosition_ - from)));
    if (sendPosition_ >= frameLength_) {
        replyTimer_->start(t.lastByteReplyMs);
        sendTimer_->stop();
        frameSent_ = true;
        if (phase_ == State::Waking) {
            phase_ = State::AwaitingIdentity;
        } else if (phase_ == State::Requesting) {
            phase_ = State::AwaitingAnswer;
        } else {
            // A whole write frame has gone out: from now on the radio may hold its bytes,
            // whether or not it acknowledges them.
            sent_.push_back(frame_[2] * 256 + frame_[3]);
            phase_ = State::AwaitingAck;
        }
        return;
    }
    replyTimer_->start(t.perByteReplyMs);
    if (firstTick_) {
        firstTick_ = false;
        if (t.byteTickMs != t.firstTickMs) sendTimer_->start(t.byteTickMs);
    }
}

void ExchangeEngine::onReceive() {
    switch (phase_) {
        case State::AwaitingIdentity:
            if (port_->bytesWaiting() >= kIdentityBytes) takeIdentity();
            break;
        case State::AwaitingAnswer:
            collectAnswer();
            break;
        case State::Writing:
        case State::AwaitingAck:
            takeAcknowledges();
            break;
        default:
            // Bytes outside an awaiting state wait in the buffer; the next frame empties it.
            break;
    }
}

void ExchangeEngine::takeIdentity() {
    std::array<std::uint8_t, kIdentityBytes> answer{};
    for (auto& b : answer)
        b = port_->readByte();
    port_->clearInput();
    // A wrong answer is ignored; the reply timer decides.
    if (!identityAccepted(answer)) return;

    identified_ = true;
    replyTimer_->stop();
    retryTimer_->stop();
    const Identity identity = parseIdentity(answer);
    publishIdentity(state_, identity);
    if (firstRadio_ && !sameRadio(*firstRadio_, identity.status)) {
        // The port leads to another radio than the one this exchange began with: nothing
        // more goes to it.
        otherRadio_ = identity.status;
        cancel();
        if (hooks.otherRadio) {
            hooks.otherRadio();
        } else if (hooks.failed) {
            hooks.failed();
        }
        return;
    }
    if (!firstRadio_) firstRadio_ = identity.status;
    if (hooks.identity) hooks.identity(answer);

    if (params_.identityOnly) {
        finish();
        return;
    }
    if (hooks.proceed && !hooks.proceed()) {
        cancel();
        if (hooks.refused) hooks.refused();
        return;
    }
    if (params_.direction == Direction::Read) {
        firstRequest();
        return;
    }
    auto step =
        hooks.nextWrite ? hooks.nextWrite(counter_, true) : defaultNextWrite(counter_, true);
    if (!step) {
        finish();
        return;
    }
    sendWrite(*step);
}

void ExchangeEngine::firstRequest() {
    const FrameAddress a = readFrameAddress(params_.base, 0);
    requested_ = a;
    // The leading 0x06 acknowledges the identity answer.
    const std::array<std::uint8_t, 5> request = {kAck, kReadCommand, a.high, a.low, kReadLength};
    counter_ = params_.firstAnswerNumber;
    prepareFrame(request, State::Requesting);
}

void ExchangeEngine::collectAnswer() {
    while (port_->bytesWaiting() > 0 &&
           static_cast<int>(answerBytes_.size()) < kMaxAnswerBytesKept) {
        answerBytes_.push_back(port_->readByte());
    }
    // More than any answer can need: the rest is not part of it.
    if (port_->bytesWaiting() > 0) port_->clearInput();
    if (answerRefused_) {
        answerBytes_.clear();
        return;
    }
    // An answer is taken only where it stands without doubt: its header with the address that
    // was requested and the length, then its data and the byte after them. Anything else (a
    // late identity, an answer to another request, garbage, a header that comes twice) is not
    // taken, and the reply timer leads to a retry, as for an incomplete answer.
    const AnswerSearch found = locateAnswer(answerBytes_, requested_);
    switch (found.verdict) {
        case AnswerSearch::Verdict::Found:
            takeAnswer(found.start);
            break;
        case AnswerSearch::Verdict::Ambiguous:
            answerRefused_ = true;
            answerBytes_.clear();
            break;
        case AnswerSearch::Verdict::Incomplete:
        case AnswerSearch::Verdict::InDoubt:
            break;
    }
}

void ExchangeEngine::takeAnswer(int start) {
    replyTimer_->stop();
    port_->clearInput();
    std::array<std::uint8_t, kWholeAnswerBytes> answer{};
    std::copy_n(answerBytes_.begin() + start, answer.size(), answer.begin());
    answerBytes_.clear();
    if (hooks.answer) hooks.answer(counter_, answer);
    port_->writeBytes(std::span(&kAck, 1));

    const int number = counter_;
    auto next = hooks.nextRead ? hooks.nextRead(counter_) : defaultNextRead(counter_);
    if (!next) {
        finish();
        return;
    }
    requested_ = *next;
    const std::array<std::uint8_t, 4> request = {kReadCommand, next->high, next->low, kReadLength};
    prepareFrame(request, State::Requesting);
    if (hooks.readProgress) hooks.readProgress(number);
}

void ExchangeEngine::takeAcknowledges() {
    while (port_->bytesWaiting() > 0 &&
           (phase_ == State::Writing || phase_ == State::AwaitingAck)) {
        const std::uint8_t b = port_->readByte();
        // Only an acknowledge of a completely sent frame counts.
        if (b != kAck || !frameSent_) continue;
        replyTimer_->stop();
        ++acknowledged_;
        const int acknowledged = counter_;
        auto next =
            hooks.nextWrite ? hooks.nextWrite(counter_, false) : defaultNextWrite(counter_, false);
        if (!next) {
            finish();
            return;
        }
        if (hooks.writeProgress) hooks.writeProgress(acknowledged);
        sendWrite(*next);
    }
}

void ExchangeEngine::sendWrite(const WriteStep& step) {
    std::array<std::uint8_t, kWriteFrameBytes> frame{};
    frame[0] = kAck;
    frame[1] = kDataHeader;
    frame[2] = step.address.high;
    frame[3] = step.address.low;
    frame[4] = kWriteLength;
    std::copy(step.data.begin(), step.data.end(), frame.begin() + 5);
    prepareFrame(frame, State::Writing);
}

std::optional<FrameAddress> ExchangeEngine::defaultNextRead(int& counter) const {
    if (counter > params_.frameLimit) return std::nullopt;
    const FrameAddress a = readFrameAddress(params_.base, counter - 1);
    counter += 1;
    return a;
}

std::optional<WriteStep> ExchangeEngine::defaultNextWrite(int& counter, bool first) const {
    if (!first && counter >= params_.frameLimit) return std::nullopt;
    WriteStep step;
    // The first frame always goes to the base address itself.
    step.address = first ? params_.base : writeFrameAddress(params_.base, counter);
    if (hooks.frameData) {
        step.data = hooks.frameData(counter);
    } else {
        const int block = writeFrameBlock(params_.base, counter);
        if (block >= 0 && block < RadioImage::kBlocks) {
            step.data = writeSource_.block(block);
        } else {
            step.data.fill(0xFF);
        }
    }
    counter += 1;
    return step;
}

void ExchangeEngine::onReplyTimeout() {
    if (phase_ == State::Idle || phase_ == State::RetryWait) {
        replyTimer_->stop();
        return;
    }
    if (phase_ == State::AwaitingAnswer && !answerRefused_) {
        // The line stayed quiet: an answer that was in doubt only because of a header inside
        // it whose own answer never came whole can be read in one way alone.
        const AnswerSearch found = locateAnswer(answerBytes_, requested_);
        if (found.verdict == AnswerSearch::Verdict::InDoubt) {
            takeAnswer(found.start);
            return;
        }
    }
    sendTimer_->stop();
    replyTimer_->stop();
    retryTimer_->start(params_.timing.retryWaitMs);
    port_->close();
    busyReading_ = busyWriting_ = false;
    phase_ = State::RetryWait;
    if (hooks.timeout) hooks.timeout(retriesLeft_);
}

void ExchangeEngine::onRetryTimer() {
    stopTimers();
    if (phase_ != State::RetryWait) return;
    if (retriesLeft_ > 0) {
        --retriesLeft_;
        if (!openAndBegin()) {
            phase_ = State::Idle;
            if (hooks.retryPortError) {
                hooks.retryPortError();
            } else if (hooks.failed) {
                hooks.failed();
            }
        }
        return;
    }
    phase_ = State::Idle;
    if (hooks.failed) hooks.failed();
}

void ExchangeEngine::finish() {
    stopTimers();
    busyReading_ = busyWriting_ = false;
    port_->close();
    phase_ = State::Idle;
    if (hooks.done) hooks.done();
}

void ExchangeEngine::stopTimers() {
    sendTimer_->stop();
    replyTimer_->stop();
    retryTimer_->stop();
}

void ExchangeEngine::cancel() {
    stopTimers();
    busyReading_ = busyWriting_ = false;
    port_->close();
    phase_ = State::Idle;
}

bool ExchangeEngine::probePort(int slot) {
    if (busy()) return false;
    port_->close();
    const bool opened = port_->open(slot, PortOpenOptions{});
    port_->close();
    return opened;
}

}  // namespace tarvo::link
