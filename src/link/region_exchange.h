#pragma once

#include <functional>

#include "core/app_state.h"
#include "core/read_frame_buffer.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::link {

// An editor's own exchange with the radio, as a constant: what it reads and keeps, what it
// writes, how it retries and paces, and what it says.
//
// A read asks for frames 0 .. readFrames - 1 from readBase; the answer to frame k is answer
// number k + 2. When the read completed, answers 2, 3, ... are copied, four blocks each, into
// image blocks keptFirstBlock .. keptLastBlock; the rest of what was read is not kept. A
// write sends writeFrames blocks from writeBase, block 16 * high byte + k in frame k.
struct RegionPlan {
    FrameAddress readBase{};
    int readFrames = 0;
    int keptFirstBlock = 0;
    int keptLastBlock = -1;
    FrameAddress writeBase{};
    int writeFrames = 0;
    int retries = 3;
    ExchangeTiming timing{SendMode::WholeFrame, 15, 15, 2000, 1000, 3000};
    TransferTexts texts{};
    FailureReport failure{};

    constexpr int keptAnswers() const { return (keptLastBlock - keptFirstBlock + 1) / 4; }
    // Read progress counts answers against readFrames + 1.
    constexpr int readRange() const { return readFrames + 1; }
};

// The one region exchange the editors run, driven by their plan. Progress, the copy on
// completion and the failure report come from the plan; an editor that exchanges something
// other than image blocks (the adjustment editor's table row) sets the hooks below.
class RegionExchange : public Transfer {
public:
    RegionExchange(AppState& state, LinkServices& services, const RegionPlan& plan);

    // The Read button: refused while busy; otherwise reads the plan's frames.
    void read();
    // The Write button: refused while busy or when beforeWrite refuses; otherwise writes the
    // plan's frames, as the image stood after beforeWrite.
    void write();

    const RegionPlan& plan() const { return plan_; }
    // The answers of the last read: answer n in row n.
    const ReadFrameBuffer& answers() const { return answers_; }

    static ExchangeParams readParams(const RegionPlan& plan);
    static ExchangeParams writeParams(const RegionPlan& plan);

    // Checks and preparation before a write (a check that refuses shows its own message);
    // false: nothing is sent.
    std::function<bool()> beforeWrite;
    // Takes the answers of a completed read in place of copying the kept blocks into the
    // image; false when they cannot be taken (the read then fails and nothing changes).
    std::function<bool(const ReadFrameBuffer&)> takeAnswers;
    // The data of write frame `counter` in place of the image's blocks, with the counter's
    // starting value (the adjustment editor sends row 9 of its table from counter 9).
    std::function<RadioImage::Block(int counter)> writeData;
    int writeCounterStart = 0;
    // A completed read has changed what the editor shows, before its message.
    std::function<void()> loaded;

private:
    void complete();

    RegionPlan plan_;
    ReadFrameBuffer answers_;
    bool reading_ = false;
};

}  // namespace tarvo::link
