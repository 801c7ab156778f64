#include "link/exchange_engine.h"

#include <algorithm>

#include "core/read_frame_buffer.h"
#include "link/identity.h"
#include "link/wakeup.h"

namespace tarvo::link {

bool answerCarriesHeader(std::span<const std::uint8_t> answer, FrameAddress requested) {
    // The answer's bytes stand in a frame-buffer row from position 1; its data are found
    // where the copy into the image will look for them.
    ReadFrameBuffer::Row row{};
    const std::size_t count = std::min(answer.size(), row.size() - 1);
    std::copy_n(answer.begin(), count, row.begin() + 1);
    const int start = ReadFrameBuffer::dataStart(row);
    if (start + ReadFrameBuffer::kDataBytes - 1 > static_cast<int>(count)) return false;
    const auto at = [&row](int position) { return row[static_cast<std::size_t>(position)]; };
    return at(start - 4) == kDataHeader && at(start - 3) == requested.high &&
           at(start - 2) == requested.low && at(start - 1) == kReadLength;
}

ExchangeEngine::ExchangeEngine(AppState& state, LinkServices& services)
    : state_ref_(state),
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

ExchangeEngine::StartResult ExchangeEngine::start(const ExchangeParams& params) {
    if (busy()) return StartResult::Busy;
    // A new start cancels a retry that this window still had pending.
    retryTimer_->stop();
    params_ = params;
    retriesLeft_ = params.retries;
    if (params.direction == Direction::Write) writeSource_ = state_ref_.image;
    return openAndBegin() ? StartResult::Started : StartResult::PortError;
}

bool ExchangeEngine::openAndBegin() {
    stopTimers();
    state_ = State::Idle;
    if (!port_->isOpen() &&
        !port_->open(state_ref_.portNumber, PortOpenOptions{params_.emptyOutput})) {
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
    state_ = sendingState;
    sendTimer_->start(params_.timing.firstTickMs);
}

void ExchangeEngine::onSendTick() {
    const bool sending =
        state_ == State::Waking || state_ == State::Requesting || state_ == State::Writing;
    if (!sending || frameSent_) {
        sendTimer_->stop();
        return;
    }
    const ExchangeTiming& t = params_.timing;
    if (state_ == State::Requesting && sendPosition_ == 0) {
        // Bytes still arriving from the previous answer (the byte the radio sends after every
        // answer, or after its identity) are not part of the answer to this request; left in
        // the buffer they would stand before its header.
        port_->clearInput();
    }
    const int last = t.mode == SendMode::ByteTick ? sendPosition_ + 1 : frameLength_;
    while (sendPosition_ < last && sendPosition_ < frameLength_) {
        port_->writeByte(frame_[static_cast<std::size_t>(sendPosition_++)]);
        if (sendPosition_ < frameLength_) replyTimer_->start(t.perByteReplyMs);
    }
    if (sendPosition_ >= frameLength_) {
        replyTimer_->start(t.lastByteReplyMs);
        sendTimer_->stop();
        frameSent_ = true;
        if (state_ == State::Waking)
            state_ = State::AwaitingIdentity;
        else if (state_ == State::Requesting)
            state_ = State::AwaitingAnswer;
        else
            state_ = State::AwaitingAck;
        return;
    }
    if (firstTick_) {
        firstTick_ = false;
        if (t.byteTickMs != t.firstTickMs) sendTimer_->start(t.byteTickMs);
    }
}

void ExchangeEngine::onReceive() {
    switch (state_) {
        case State::AwaitingIdentity:
            if (port_->bytesWaiting() >= kIdentityBytes) takeIdentity();
            break;
        case State::AwaitingAnswer:
            if (port_->bytesWaiting() >= kAnswerTrigger) takeAnswer();
            break;
        case State::Writing:
        case State::AwaitingAck:
            takeAcknowledges();
            break;
        default:
            // Bytes outside an awaiting state wait in the buffer; the next exchange empties it.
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
    publishIdentity(state_ref_, parseIdentity(answer));
    if (hooks.identity) hooks.identity(answer);

    if (params_.identityOnly) {
        finish();
        return;
    }
    if (params_.direction == Direction::Read) {
        const FrameAddress a = readFrameAddress(params_.base, 0);
        requested_ = a;
        // The leading 0x06 acknowledges the identity answer.
        const std::array<std::uint8_t, 5> request = {kAck, kReadCommand, a.high, a.low,
                                                     kReadLength};
        counter_ = params_.firstAnswerNumber;
        prepareFrame(request, State::Requesting);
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

void ExchangeEngine::takeAnswer() {
    // The radio sends one more byte after the 68 bytes of an answer; it is taken too, so that
    // an answer delayed by one stray byte still holds all its data.
    std::array<std::uint8_t, ReadFrameBuffer::kAnswerBytes> answer{};
    for (auto& b : answer)
        b = port_->readByte();
    port_->clearInput();

    // An answer is taken only when it carries its header: 0x58, the address that was
    // requested and the length 0x40, with all 64 data bytes after it among the bytes received.
    // Anything else (a late identity, an answer to another request, garbage) is not taken and
    // the reply timer leads to a retry, as for an incomplete answer.
    if (!answerCarriesHeader(answer, requested_)) return;
    replyTimer_->stop();
    if (hooks.answer) hooks.answer(counter_, answer);
    port_->writeByte(kAck);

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
           (state_ == State::Writing || state_ == State::AwaitingAck)) {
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
    if (state_ == State::Idle || state_ == State::RetryWait) {
        replyTimer_->stop();
        return;
    }
    sendTimer_->stop();
    replyTimer_->stop();
    retryTimer_->start(params_.timing.retryWaitMs);
    port_->close();
    busyReading_ = busyWriting_ = false;
    state_ = State::RetryWait;
    if (hooks.timeout) hooks.timeout(retriesLeft_);
}

void ExchangeEngine::onRetryTimer() {
    stopTimers();
    if (state_ != State::RetryWait) return;
    if (retriesLeft_ > 0) {
        --retriesLeft_;
        if (!openAndBegin()) {
            state_ = State::Idle;
            if (hooks.retryPortError) {
                hooks.retryPortError();
            } else if (hooks.failed) {
                hooks.failed();
            }
        }
        return;
    }
    state_ = State::Idle;
    if (hooks.failed) hooks.failed();
}

void ExchangeEngine::finish() {
    stopTimers();
    busyReading_ = busyWriting_ = false;
    port_->close();
    state_ = State::Idle;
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
    state_ = State::Idle;
}

bool ExchangeEngine::probePort(int slot) {
    if (busy()) return false;
    port_->close();
    const bool opened = port_->open(slot, PortOpenOptions{});
    port_->close();
    return opened;
}

}  // namespace tarvo::link
