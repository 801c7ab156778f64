/*
 * Drives one window's exchange through the engine and turns its outcomes into what the window
 * shows and says. begin() notes an edit step, runs the write guard's before-step when one is set,
 * then starts the engine and shows the connecting text. The engine reports back through the hooks
 * set in the constructor, and every outcome path (completion, failure, refusal, port error, other
 * radio) leads, at once or after a guard's callback, to end(), which records a write step and
 * calls finished. guarding_ keeps the transfer busy while a guard's callback is pending, so
 * begin() refuses a second start meanwhile.
 */
#include "link/transfer.h"

#include <cstdio>

#include "core/freq_codec.h"
#include "core/text_number.h"

namespace tarvo::link {

Transfer::Transfer(AppState& state, LinkServices& services, const TransferTexts& texts,
                   const FailureReport& failure)
    : state_(state), engine_(state, services), texts_(texts), failure_(failure) {
    // The hooks capture this; the engine is a member, so it goes away with the transfer that its
    // hooks point at.
    engine_.hooks.failed = [this] { failed(); };
    engine_.hooks.retryPortError = [this] { retryPortFailed(); };
    engine_.hooks.otherRadio = [this] { otherRadioAnswered(); };
    // With no identityCheck set, the engine proceeds as soon as the radio's identity is in.
    engine_.hooks.proceed = [this] { return !identityCheck || identityCheck(); };
    engine_.hooks.refused = [this] { refusedOnIdentity(); };
}

// Only the engine's busy state counts here, not guarding_; true means the busy message was shown.
bool Transfer::refuseWhileBusy() {
    if (!engine_.busy()) return false;
    state_.show(texts::kBusyMessage);
    return true;
}

bool Transfer::requestClose(const BilingualMessage& refusal) {
    if (engine_.busy()) {
        state_.show(refusal);
        return false;
    }
    // cancel() runs even when idle, so anything left running stops and the port closes before the
    // window goes.
    engine_.cancel();
    return true;
}

bool Transfer::begin(const ExchangeParams& params) {
    // A pending guard counts as busy: a second start now would overlap the guarded write.
    if (engine_.busy() || guarding_) {
        state_.show(texts::kBusyMessage);
        return false;
    }
    // What was changed before the exchange is a step of its own: a read is one step, and the
    // state before a write is kept.
    state_.noteEdit(stepName(steps::kEdit));
    // The write starts only when the guard calls proceed, possibly long after this returns true;
    // params is captured by value because the caller's object may be gone by then. A refusal hides
    // the view and ends the exchange as a failure.
    if (params.direction == Direction::Write && writeGuard.before) {
        guarding_ = true;
        writeGuard.before([this, params](bool proceed) {
            guarding_ = false;
            if (proceed) {
                // The button has long returned: a port that does not open ends the write here.
                if (!startExchange(params)) end(false);
            } else {
                resetView();
                end(false);
            }
        });
        return true;
    }
    return startExchange(params);
}

bool Transfer::startExchange(const ExchangeParams& params) {
    switch (engine_.start(params)) {
        case ExchangeEngine::StartResult::Busy:
            state_.show(texts::kBusyMessage);
            return false;
        case ExchangeEngine::StartResult::PortError:
            state_.show(texts_.portError);
            return false;
        case ExchangeEngine::StartResult::Started:
            break;
    }
    // Only a started exchange shows the bar, at 0 with the connecting text; Busy and PortError
    // leave the view as it was.
    show(true, 0, texts::kConnecting.str(state_.language));
    return true;
}

// Replaces the whole view, then tells the window through changed, if set, so it can redraw.
void Transfer::show(bool visible, int percent, std::string label) {
    view_ = {visible, percent, std::move(label)};
    if (changed) changed();
}

void Transfer::showLabel(std::string label) {
    view_.label = std::move(label);
    if (changed) changed();
}

void Transfer::readProgress(int c, int range) {
    // Integer percent, so range must not be 0: answer 5 of a range of 9 shows 55 (500 / 9).
    show(true, c * 100 / range, texts::kReadingBlock.str(state_.language, c));
}

void Transfer::writeProgress(int c, int frames) {
    // With writeLabelOffset 9, after 12 acknowledged frames the text names frame 3.
    show(true, c * 100 / frames,
         texts::kWritingBlock.str(state_.language, c - texts_.writeLabelOffset));
}

void Transfer::readCompleted() {
    // Every window that shows what the read brought shows it before the message.
    state_.imageChanged.notify();
    if (readDone) readDone();
    // The read is one step, with what the windows stored as they showed it.
    state_.noteEdit(stepName(steps::kReadRadio));
    const std::string label = texts_.readDone.str(state_.language);
    // readFillsBar picks the order: a full bar then the message, or the message first and only the
    // label afterwards.
    if (texts_.readFillsBar) {
        show(true, 100, label);
        state_.show(texts_.readComplete);
    } else {
        state_.show(texts_.readComplete);
        showLabel(label);
    }
    end(true);
}

void Transfer::writeCompleted() {
    if (!writeGuard.after) {
        reportWriteCompleted();
        return;
    }
    // The completion is told only once what guards the write (a read back) agrees.
    guarding_ = true;
    writeGuard.after([this](bool ok) {
        guarding_ = false;
        if (ok) {
            reportWriteCompleted();
        } else {
            end(false);
        }
    });
}

void Transfer::reportWriteCompleted() {
    state_.show(texts_.writeComplete);
    showLabel(texts_.writeDone.str(state_.language));
    end(true);
}

void Transfer::failed() {
    const std::string fault = texts::kCommFault.str(state_.language);
    // HiddenFault hides the bar and clears the text before the message, then shows the fault text
    // below.
    if (failure_.view == FailureView::HiddenFault) show(false, 0, {});
    if (failure_.message) state_.show(texts::kFailConnect);
    if (failure_.linkFault) state_.linkFault.notify();
    switch (failure_.view) {
        case FailureView::Unchanged:
            break;
        case FailureView::FaultLabel:
        case FailureView::HiddenFault:
            showLabel(fault);
            break;
        case FailureView::BarZeroFault:
            // BarZeroFault keeps the bar's visibility as it was and only drops it to 0.
            show(view_.progressVisible, 0, fault);
            break;
    }
    // Reported after the fault view and before end(), so a partial write is named before finished
    // runs.
    reportPartlyWritten();
    end(false);
}

void Transfer::retryPortFailed() {
    state_.show(texts_.portError);
    if (failure_.linkFault) state_.linkFault.notify();
    // Unlike failed(), this ignores failure_.view and always shows the bar at 0 with the fault
    // text.
    show(view_.progressVisible, 0, texts::kCommFault.str(state_.language));
    reportPartlyWritten();
    end(false);
}

void Transfer::otherRadioAnswered() {
    const Language l = state_.language;
    const auto& first = engine_.firstRadio();
    const auto& other = engine_.otherRadioSeen();
    // Either identity may be absent; its name is then left empty within the message.
    state_.prompt().show({PromptIcon::Warning, texts_.portError.title.str(l),
                          texts::kOtherRadioBefore.str(l) + (other ? radioName(*other) : "") +
                              texts::kOtherRadioMiddle.str(l) + (first ? radioName(*first) : "") +
                              texts::kOtherRadioAfter.str(l)});
    if (failure_.linkFault) state_.linkFault.notify();
    show(view_.progressVisible, 0, texts::kCommFault.str(l));
    reportPartlyWritten();
    end(false);
}

void Transfer::refusedOnIdentity() {
    resetView();
    end(false);
}

void Transfer::reportPartlyWritten() {
    // Only writes that got at least one frame out are reported; reads and writes that sent nothing
    // stay silent.
    if (engine_.params().direction != Direction::Write) return;
    const std::vector<int> sent = engine_.framesSent();
    if (sent.empty()) return;
    const Language l = state_.language;
    state_.prompt().show({PromptIcon::Warning, texts_.portError.title.str(l),
                          texts::kPartlyWrittenBefore.str(l) + blockRanges(sent) +
                              texts::kPartlyWrittenAfter.str(l)});
}

void Transfer::end(bool succeeded) {
    // The state after a write is kept (what the write changed, such as the 5-tone tables it
    // sent, is a step); the write itself is never taken back.
    if (engine_.params().direction == Direction::Write)
        state_.noteEdit(stepName(steps::kWriteRadio));
    if (finished) finished(succeeded);
}

bool channelsInLimits(AppState& state) {
    return channelsInLimits(state, state.image);
}

bool channelsInLimits(AppState& state, const RadioImage& image) {
    const int channel = Chann_FreqCheck(image, state.bandLimits);
    // Chann_FreqCheck yields kFreqCheckPassed or the number of the failing channel, which the
    // warning names.
    if (channel == kFreqCheckPassed) return true;
    state.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(state.language),
                         texts::kChannelOutOfRange.str(state.language, channel)});
    return false;
}

// Groups addresses that each lie one block above the previous into one range. With 16-byte blocks,
// 0x00, 0x10, 0x20 and 0x50 give "0-2 (0x0000-0x002F), 5 (0x0050-0x005F)". A step down or a
// repeated address starts a new range; an empty list gives an empty string.
std::string blockRanges(const std::vector<int>& frameAddresses) {
    std::string out;
    const auto range = [&out](int first, int last) {
        char text[48];
        const int b0 = first / RadioImage::kBlockSize;
        const int b1 = last / RadioImage::kBlockSize;
        if (b0 == b1) {
            std::snprintf(text, sizeof text, "%d (0x%04X-0x%04X)", b0, first,
                          last + RadioImage::kBlockSize - 1);
        } else {
            std::snprintf(text, sizeof text, "%d-%d (0x%04X-0x%04X)", b0, b1, first,
                          last + RadioImage::kBlockSize - 1);
        }
        if (!out.empty()) out += ", ";
        out += text;
    };
    std::size_t i = 0;
    while (i < frameAddresses.size()) {
        std::size_t j = i;
        while (j + 1 < frameAddresses.size() &&
               frameAddresses[j + 1] == frameAddresses[j] + RadioImage::kBlockSize)
            ++j;
        range(frameAddresses[i], frameAddresses[j]);
        i = j + 1;
    }
    return out;
}

std::string radioName(const RadioStatus& radio) {
    // Each field is trimmed, and the three are joined by single spaces.
    return std::string(trimmed(radio.model)) + " " + std::string(trimmed(radio.serial)) + " " +
           std::string(trimmed(radio.version));
}

}  // namespace tarvo::link
