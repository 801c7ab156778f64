/*
 * Wires the adjustment editor's limits row into the shared region exchange. The constructor
 * installs hooks so that a read answer lands in row kLimitsRow of the working alignment table, and
 * a write sends one 16-byte frame built from that row. prepareWrite builds the frame once, before
 * sending, and writeData hands back that stored frame. takeLimits also keeps the radio's own
 * columns 12 onward, which later writes send back.
 */
#include "editors/adjust/adjust_exchange.h"

#include <algorithm>

#include "editors/adjust/adjust_plan.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/frequency_limits.h"

namespace tarvo::adjust {

AdjustExchange::AdjustExchange(AppState& state, link::LinkServices& services)
    : RegionExchange(state, services, kPlan) {
    takeAnswers = [this](const ReadFrameBuffer& answers) { return takeLimits(answers); };
    beforeWrite = [this] { return prepareWrite(); };
    // The frame counter starts at the row it sends.
    writeCounterStart = kLimitsRow;
    // The frame index is ignored because the plan has exactly one write frame.
    writeData = [this](int) { return frame_; };
}

bool AdjustExchange::takeLimits(const ReadFrameBuffer& answers) {
    // The engine took the answer only with its header in place; the data is located by it.
    const std::optional<ReadFrameBuffer::Data> data = answers.data(2);
    // When the buffer yields no data, neither the table nor the carried cells change, and the
    // answer counts as not taken.
    if (!data) return false;
    AlignmentRow& row = state_.workingAlignment[kLimitsRow];
    std::copy_n(data->begin() + kLimitsDataOffset, kAlignmentColumns, row.begin());
    CarriedCells carried{};
    // Columns 12 onward of the row just taken are kept apart, so a write sends them as the radio
    // gave them rather than as edited.
    std::copy_n(row.begin() + 12, carried.size(), carried.begin());
    state_.radioCarriedCells = carried;
    return true;
}

bool AdjustExchange::prepareWrite() {
    if (const BilingualMessage* refusal = writeRefusal(state_)) {
        state_.show(*refusal);
        return false;
    }
    frame_ = limitsFrame(state_);
    return true;
}

RadioImage::Block AdjustExchange::limitsFrame(const AppState& state) {
    RadioImage::Block frame{};
    const AlignmentRow& row = state.workingAlignment[kLimitsRow];
    std::copy_n(row.begin(), 12, frame.begin());
    // Before any read the carried cells are empty, and bytes 12..15 of the frame stay 0.
    if (state.radioCarriedCells)
        std::copy(state.radioCarriedCells->begin(), state.radioCarriedCells->end(),
                  frame.begin() + 12);
    return frame;
}

}  // namespace tarvo::adjust
