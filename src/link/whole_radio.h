#pragma once

#include "core/app_state.h"
#include "core/read_frame_buffer.h"
#include "link/exchange_engine.h"
#include "link/transfer.h"

namespace tarvo::link {

// Reads addresses 0x0000-0x313F into image blocks 0-787 in one exchange: frame 0 twice and
// frames 1-199, 201 answers, of which answers 2-198 are copied when the read completed.
class WholeRadioRead : public Transfer {
public:
    WholeRadioRead(AppState& state, LinkServices& services);
    // The Read button: refuses while busy; otherwise starts (3 retries, 3 s apart).
    void read();

    static ExchangeParams params();

private:
    void complete();
    ReadFrameBuffer buffer_;
};

// Checks the channels against the band limits, rebuilds the 5-tone tables and writes image
// blocks 0-783 as 784 write frames. No retry: a time-out is reported 5 s later.
class WholeRadioWrite : public Transfer {
public:
    WholeRadioWrite(AppState& state, LinkServices& services);
    // The Write button: refuses while busy or when a channel is out of the band limits.
    void write();

    static ExchangeParams params();
};

}  // namespace tarvo::link
