#pragma once

#include "core/app_state.h"
#include "core/radio_image.h"
#include "link/region_exchange.h"

namespace tarvo::adjust {

// The adjustment editor's exchange: the region exchange of its plan with the hooks that take
// the answer into row 9 of the working alignment table and send row 9 instead of image blocks.
// A read also keeps columns 12..15 as the radio sent them; a write is refused (with its
// message, nothing sent) before any read in this run or when the limits are invalid, and
// sends columns 0..11 of the table with columns 12..15 as last read, as they stood when Write
// was pressed.
class AdjustExchange : public link::RegionExchange {
public:
    AdjustExchange(AppState& state, link::LinkServices& services);

    // The 16 bytes a write of the limits sends now.
    static RadioImage::Block limitsFrame(const AppState& state);
    // The 16 bytes the last write sent (or is sending).
    const RadioImage::Block& sentFrame() const { return frame_; }

private:
    bool takeLimits(const ReadFrameBuffer& answers);
    bool prepareWrite();

    RadioImage::Block frame_{};
};

}  // namespace tarvo::adjust
