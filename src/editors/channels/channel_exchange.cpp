#include "editors/channels/channel_exchange.h"

#include "editors/channels/channel_texts.h"

namespace tarvo::channels {

namespace {

constexpr FrameAddress kChannelBase{0x00, 0x00};
constexpr FrameAddress kNameBase{0x10, 0x00};

// Progress of a read counts against 52: the frame counter runs up to 52.
constexpr int kReadProgressRange = ChannelExchange::kReadFrameLimit + 1;
// Frames 0..49 of each region are kept (four blocks each); frame 50 is not.
constexpr int kKeptFrames = map::kChannelCount / 4;

constexpr link::ExchangeTiming kTiming{link::SendMode::WholeFrame, 15, 15, 2000, 1000, 1500};

constexpr link::TransferTexts kTexts{.readDone = texts::kReadOk, .writeDone = texts::kWriteOk};
// A failure leaves the bar and the text as they were, and shows in the status line.
constexpr link::FailureReport kFailure{.linkFault = true, .view = link::FailureView::Unchanged};

}  // namespace

std::string writingChannel(Language language, int channel) {
    return texts::kWritingChannel.str(language, channel);
}

RadioNames radioNamesFromAnswers(const ReadFrameBuffer& answers, int first, int last) {
    RadioNames names;
    for (int n = first; n <= last; ++n) {
        const auto data = answers.data(n);
        if (!data) continue;
        const ReadFrameBuffer::Row& row = answers.row(n);
        // The answer's header (0x58, address high, address low, length) precedes its data.
        const int start = ReadFrameBuffer::dataStart(row);
        const int high = row[static_cast<std::size_t>(start - 3)];
        const int low = row[static_cast<std::size_t>(start - 2)];
        if (high < 0x10 || high > 0x2F) continue;
        const int firstChannel = 16 * (high - 0x10) + low / 16;
        for (int q = 0; q < 4; ++q) {
            const int channel = firstChannel + q;
            if (channel < 0 || channel >= map::kChannelCount) continue;
            names[static_cast<std::size_t>(channel)] = radioNameText(
                std::span<const std::uint8_t>(data->data() + 16 * q, field::kNameChars));
        }
    }
    return names;
}

link::ExchangeParams ChannelExchange::readParams() {
    return {.direction = link::Direction::Read,
            .base = kChannelBase,
            .frameLimit = kReadFrameLimit,
            .firstAnswerNumber = 1,
            .retries = 3,
            .timing = kTiming};
}

link::ExchangeParams ChannelExchange::writeParams() {
    return {.direction = link::Direction::Write,
            .base = kChannelBase,
            .frameLimit = kWriteFrameLimit,
            .retries = 1,
            .timing = kTiming};
}

ChannelExchange::ChannelExchange(AppState& state, link::LinkServices& services)
    : Transfer(state, services, kTexts, kFailure) {
    link::ExchangeHooks& h = engine_.hooks;
    // Every attempt starts with channel frame 0, requested with the identity check.
    h.identity = [this](std::span<const std::uint8_t>) { half_ = Half::Channel; };
    h.answer = [this](int number, std::span<const std::uint8_t> bytes) {
        ReadFrameBuffer& store = half_ == Half::Channel ? channelAnswers_ : nameAnswers_;
        store.store(number, bytes.data(), static_cast<int>(bytes.size()));
    };
    h.nextRead = [this](int& counter) { return nextRead(counter); };
    h.readProgress = [this](int) { readProgress(engine_.frameCounter(), kReadProgressRange); };
    h.nextWrite = [this](int& counter, bool first) { return nextWrite(counter, first); };
    h.writeProgress = [this](int) {
        // Shown before each channel record: c = the frame counter.
        if (half_ != Half::Channel) return;
        const int c = engine_.frameCounter();
        show(true, c * 100 / kWriteFrameLimit, writingChannel(state_.language, c - 1));
    };
    // A write checks its channels again against the band limits of the radio that answers.
    identityCheck = [this] {
        return reading_ || link::channelsInLimits(state_, engine_.writeSource());
    };
    h.done = [this] {
        if (reading_) {
            takeRead();
        } else {
            writeCompleted();
        }
    };
}

void ChannelExchange::read() {
    if (refuseWhileBusy()) return;
    half_ = Half::Channel;
    reading_ = true;
    begin(readParams());
}

void ChannelExchange::write() {
    if (refuseWhileBusy() || !link::channelsInLimits(state_)) return;
    half_ = Half::Channel;
    reading_ = false;
    begin(writeParams());
}

// After answer `counter`: a channel answer is followed by the name frame of the same k, a
// name answer by the next channel frame until the counter passes the frame limit.
std::optional<FrameAddress> ChannelExchange::nextRead(int& counter) {
    const int k = counter - 1;
    if (half_ == Half::Channel) {
        half_ = Half::Name;
        counter += 1;
        return readFrameAddress(kNameBase, k);
    }
    half_ = Half::Channel;
    if (counter > kReadFrameLimit) return std::nullopt;
    return readFrameAddress(kChannelBase, k);
}

// The record of channel c, then its name, for c = 0..199, as the image stood when the write
// started. (Exactly the 200 channels: a 201st pair would carry blocks 200 and 456, memory
// outside the channel and name regions.)
std::optional<link::WriteStep> ChannelExchange::nextWrite(int& counter, bool first) {
    const RadioImage& image = engine_.writeSource();
    if (first || half_ == Half::Name) {
        half_ = Half::Channel;
        if (!first && counter >= kWriteFrameLimit) return std::nullopt;
        return link::WriteStep{writeFrameAddress(kChannelBase, counter),
                               image.block(channelBlock(counter))};
    }
    half_ = Half::Name;
    const int c = counter;
    counter += 1;
    return link::WriteStep{writeFrameAddress(kNameBase, c), image.block(nameBlock(c))};
}

void ChannelExchange::takeRead() {
    // Channel frames 0..49 (rows 1..50) and name frames 0..49 (rows 2..51) replace the two
    // regions together, or nothing changes and the read has failed.
    RadioImage image = state_.image;
    if (!copyAnswersToImage(channelAnswers_, 1, kKeptFrames, image, channelBlock(0)) ||
        !copyAnswersToImage(nameAnswers_, 2, kKeptFrames, image, nameBlock(0))) {
        failed();
        return;
    }
    state_.image = image;
    if (loaded) loaded(radioNamesFromAnswers(nameAnswers_, 2, kReadFrameLimit + 1));
    readCompleted();
}

}  // namespace tarvo::channels
