#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/read_frame_buffer.h"
#include "link/exchange_engine.h"

namespace tarvo::link {

// What a transfer window shows besides its buttons: a progress bar (0..100) and a status text.
struct TransferView {
    bool progressVisible = false;
    int percent = 0;
    std::string label;
    friend bool operator==(const TransferView&, const TransferView&) = default;
};

// The common part of the whole-radio read and write: the exchange, the view and the Cancel
// rule. Messages go through the state's prompt service in the language of the moment.
class WholeRadioTransfer {
public:
    WholeRadioTransfer(AppState& state, LinkServices& services);
    virtual ~WholeRadioTransfer() = default;
    WholeRadioTransfer(const WholeRadioTransfer&) = delete;
    WholeRadioTransfer& operator=(const WholeRadioTransfer&) = delete;

    const TransferView& view() const { return view_; }
    bool busy() const { return engine_.busy(); }
    ExchangeEngine& engine() { return engine_; }

    // Cancel: refused with a message while the exchange runs; otherwise the port is closed and
    // the window may close (returns true).
    bool requestCancel();

    // Called whenever the view changed.
    std::function<void()> changed;
    // Called once an exchange has ended: after completion (true) or the final failure (false),
    // once its message was shown.
    std::function<void(bool succeeded)> finished;

protected:
    // The refusal of a button pressed while the exchange runs; true when it refused.
    bool refuseWhileBusy();
    // The refusal of a write with a channel outside the band limits, naming the channel;
    // true when every channel is inside them.
    bool channelsInLimits();
    // Starts an exchange as every transfer button does: the port message when the port cannot
    // be opened; otherwise the progress bar at 0 and the connecting text.
    bool begin(const ExchangeParams& params);

    void show(bool visible, int percent, std::string label);
    void showLabel(std::string label);
    void reportPortError();
    void end(bool succeeded);

    AppState& state_;
    ExchangeEngine engine_;
    TransferView view_;
};

// Reads addresses 0x0000-0x313F into image blocks 0-787 in one exchange: frame 0 twice and
// frames 1-199, 201 answers, of which answers 2-198 are copied when the read completed.
class WholeRadioRead : public WholeRadioTransfer {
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
class WholeRadioWrite : public WholeRadioTransfer {
public:
    WholeRadioWrite(AppState& state, LinkServices& services);
    // The Write button: refuses while busy or when a channel is out of the band limits.
    void write();

    static ExchangeParams params();
};

}  // namespace tarvo::link
