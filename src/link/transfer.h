#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/link_texts.h"

namespace tarvo::link {

// What a transfer window shows besides its buttons: a progress bar (0..100) and a status text.
struct TransferView {
    bool progressVisible = false;
    int percent = 0;
    std::string label;
    friend bool operator==(const TransferView&, const TransferView&) = default;
};

// Every text in which the transfer windows differ.
struct TransferTexts {
    BilingualMessage portError = texts::kPortErrorLongMessage;
    // The window's Close (or Cancel) button, and its own close control, while it exchanges.
    BilingualMessage closeRefused = texts::kCloseRefused;
    BilingualMessage closeRefusedFrame = texts::kCloseRefusedFrame;
    BilingualMessage readComplete = texts::kReadComplete;
    Bilingual readDone{};
    BilingualMessage writeComplete = texts::kWriteComplete;
    Bilingual writeDone{};
    // A completed read shows the bar full before its message.
    bool readFillsBar = false;
    // After c acknowledged frames the write progress names frame c - writeLabelOffset.
    int writeLabelOffset = 0;
};

// What the progress bar and the status text show once the last retry has failed.
enum class FailureView {
    Unchanged,     // as the last attempt left them
    FaultLabel,    // the status text says the link failed; the bar stays
    BarZeroFault,  // the bar at 0 (shown as it was), the fault text
    HiddenFault,   // the bar hidden at 0 and the text cleared for the message, then the fault text
};

struct FailureReport {
    bool message = true;     // "与对讲机联络失败 ！"
    bool linkFault = false;  // the link-fault text in the main window's status line
    FailureView view = FailureView::BarZeroFault;
};

// What runs around a window's write (backups before it, a read back after it): `before` gets
// `proceed`, which it calls with true to start the write's exchange or with false to leave the
// radio untouched (it has said why); `after` runs once the radio has acknowledged every frame
// and gets `report`: true shows the window's completion, false ends the write as a failure (it
// has said why). The window is busy all the while.
struct WriteGuard {
    std::function<void(std::function<void(bool)> proceed)> before;
    std::function<void(std::function<void(bool)> report)> after;
};

// One window's exchange with the radio and what it shows of it: the engine, the progress
// view, the busy and close refusals, the completion and failure reports. The whole-radio
// dialogs, the region exchanges of the editors and the channel editor's exchange are
// transfers. Messages go through the state's prompt service in the language of the moment.
class Transfer {
public:
    Transfer(AppState& state, LinkServices& services, const TransferTexts& texts,
             const FailureReport& failure);
    virtual ~Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    const TransferView& view() const { return view_; }
    // An exchange runs, or what guards a write (a backup before it, a read back after it).
    bool busy() const { return engine_.busy() || guarding_; }
    const TransferTexts& texts() const { return texts_; }
    // The exchange as it stands, for a look (tests, the command line).
    const ExchangeEngine& engine() const { return engine_; }
    // Why the port could not be opened the last time ("COM3 (/dev/ttyUSB0): ...").
    std::string portError() const { return engine_.portError(); }

    // The refusal of a button pressed while the exchange runs (the busy message); true when it
    // refused.
    bool refuseWhileBusy();
    // The window's Close (or Cancel) button: refused with the window's message while the
    // exchange runs; otherwise the exchange is stopped and the port closed, and the window may
    // close (true).
    bool requestCancel() { return requestClose(texts_.closeRefused); }
    // The window's own close control: the same, with its own message.
    bool requestFrameClose() { return requestClose(texts_.closeRefusedFrame); }
    // Stops everything and closes the port without a report (the window goes away).
    void cancel() { engine_.cancel(); }
    // The radio the next exchange must meet in every attempt (see ExchangeEngine).
    void expectRadio(const RadioStatus& radio) { engine_.expectRadio(radio); }
    // Progress bar at 0 and hidden, status text empty.
    void resetView() { show(false, 0, {}); }

    // A check of the radio that answered, run once its identity is in (its band limits in
    // force) and before anything is sent to it; false ends the exchange there, the check
    // having shown its own message. Channel writes check their channels against the radio's
    // band limits with it.
    std::function<bool()> identityCheck;
    // What runs around every write of this window (see WriteGuard).
    WriteGuard writeGuard;
    // A completed read has changed the image (or the alignment table), before its message.
    std::function<void()> readDone;
    // What a guard shows meanwhile, in the window's progress bar and status text.
    void showGuard(int percent, std::string label) { show(true, percent, std::move(label)); }

    // Called whenever the view changed.
    std::function<void()> changed;
    // Called once an exchange has ended: after completion (true) or failure (false), once its
    // message was shown.
    std::function<void(bool succeeded)> finished;

protected:
    // Starts an exchange as every transfer button does: the port message when the port cannot
    // be opened; otherwise the progress bar at 0 and the connecting text.
    bool begin(const ExchangeParams& params);

    void show(bool visible, int percent, std::string label);
    void showLabel(std::string label);
    // Progress of a read after answer number `c` of `range`, of a write after `c`
    // acknowledged frames of `frames`.
    void readProgress(int c, int range);
    void writeProgress(int c, int frames);
    // The completion reports.
    void readCompleted();
    void writeCompleted();
    // The failure after the last retry, as the window reports it.
    void failed();

    AppState& state_;
    ExchangeEngine engine_;

private:
    bool startExchange(const ExchangeParams& params);
    void reportWriteCompleted();
    bool requestClose(const BilingualMessage& refusal);
    void end(bool succeeded);
    // A retry that could not open the port: its message, then the exchange ends as a failure.
    void retryPortFailed();
    // A retry answered by another radio: both named, then the exchange ends as a failure.
    void otherRadioAnswered();
    // The check of the radio refused it: the view as before the start.
    void refusedOnIdentity();
    // After a failed write that sent frames: which blocks the radio may now hold.
    void reportPartlyWritten();

    TransferView view_;
    TransferTexts texts_;
    FailureReport failure_;
    bool guarding_ = false;
};

// The refusal of a write with a channel outside the band limits, naming the channel; true when
// every channel is inside them. `image` is the image the write sends (default: the state's).
bool channelsInLimits(AppState& state);
bool channelsInLimits(AppState& state, const RadioImage& image);

// The image blocks that frames at these addresses carry, as ranges with their addresses:
// "0-4 (0x0000-0x004F), 969 (0x3C90-0x3C9F)".
std::string blockRanges(const std::vector<int>& frameAddresses);
// A radio as its identity names it: model, serial number and firmware version.
std::string radioName(const RadioStatus& radio);

}  // namespace tarvo::link
