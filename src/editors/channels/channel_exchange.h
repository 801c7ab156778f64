#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/read_frame_buffer.h"
#include "editors/channels/channel_editing.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::channels {

// The channel editor's own exchange with the radio. Unlike the other exchanges it alternates
// between two regions: a read takes channel frame k (64 bytes from 0x0000 + 64 k) and then
// name frame k (from 0x1000 + 64 k), for k = 0..50, in that order (102 answers); a write sends
// the record of channel c (block c) and then its name (block 256 + c), for c = 0..199.
class ChannelExchange : public link::Transfer {
public:
    // A read asks for frames 0..50 of each region: floor(200 / 4 + 0.9) + 1.
    static constexpr int kReadFrameLimit = 51;
    static constexpr int kWriteFrameLimit = map::kChannelCount;

    ChannelExchange(AppState& state, link::LinkServices& services);

    // The Read button: refused while busy; otherwise reads both regions (3 retries).
    void read();
    // The Write button: refused while busy or when a channel frequency is outside the band
    // limits; otherwise writes the 200 channel records and names (1 retry).
    void write();

    static link::ExchangeParams readParams();
    static link::ExchangeParams writeParams();

    // A completed read, once the image holds the data and before its message: the window
    // refreshes its grid and then shows these names, spelled in the radio's character set.
    std::function<void(const RadioNames&)> loaded;

    // The answer stores of the last read: channel frame k in row k + 1, name frame k in row
    // k + 2 (each answer as taken from the line).
    const ReadFrameBuffer& channelAnswers() const { return channelAnswers_; }
    const ReadFrameBuffer& nameAnswers() const { return nameAnswers_; }

private:
    enum class Half { Channel, Name };

    std::optional<FrameAddress> nextRead(int& counter);
    std::optional<link::WriteStep> nextWrite(int& counter, bool first);
    void takeRead();

    ReadFrameBuffer channelAnswers_;
    ReadFrameBuffer nameAnswers_;
    // Whether the last frame exchanged was a channel frame or a name frame.
    Half half_ = Half::Channel;
    bool reading_ = false;
};

// The names that the name answers of a read carry (answer rows first..last of the store),
// spelled in the radio's character set: the answer's address (high byte 0x10..0x2F) gives the
// first channel of its four blocks; channels outside 0..199 and answers without their data
// are left out, whatever address an answer carries.
RadioNames radioNamesFromAnswers(const ReadFrameBuffer& answers, int first, int last);

// "正在写入  c  信道" / "Writeing  c  Channel" (two blanks on each side).
std::string writingChannel(Language language, int channel);

}  // namespace tarvo::channels
