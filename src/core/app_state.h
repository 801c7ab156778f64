#pragma once

#include <optional>
#include <string>

#include "core/alignment_table.h"
#include "core/band.h"
#include "core/language.h"
#include "core/prompt.h"
#include "core/radio_image.h"
#include "core/settings.h"
#include "core/signal.h"
#include "core/undo_history.h"

namespace tarvo {

// What the status line shows of the last radio identified.
struct RadioStatus {
    std::string model;
    std::string serial;
    std::string version;
    std::string bandA;
    std::string bandB;
    friend bool operator==(const RadioStatus&, const RadioStatus&) = default;
};

// The requests that the adjustment file dialogs hand to the adjustment editor.
struct AdjustFileRequests {
    bool load = false;
    bool save = false;
    std::string path;
};

// Everything application-wide: created once by main (or by a test) and passed by reference.
// Nothing mutable of the application lives anywhere else.
class AppState {
public:
    explicit AppState(PromptService& prompt) : prompt_(&prompt) {}
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    RadioImage image;
    BandLimits bandLimits = startupBandLimits();
    VfoLimits vfoLimits;
    Language language = Language::Chinese;
    // The serial port slot 1..12 (COM1..COM12) that every exchange opens.
    int portNumber = 1;

    AlignmentTable workingAlignment{};
    AlignmentTable factoryAlignment{};
    AdjustFileRequests adjustRequests;
    // Row 9 columns 12..15 as the radio last sent them in this run; a write of the limits
    // sends these, and is refused before any read.
    std::optional<CarriedCells> radioCarriedCells;

    // What the application remembers between runs; loaded at start and saved when changed by
    // the windows that change it (the tests start from the defaults).
    Settings settings;

    RadioStatus status;
    // Raised after an accepted identity answer was published (status, band and VFO limits).
    Signal<> identityPublished;
    // Raised when an exchange of an editor finally failed, for the status line.
    Signal<> linkFault;
    // Raised when the image was changed other than through the window that shows it: a file
    // opened, a read from the radio. Every editor that is shown shows the image again.
    Signal<> imageChanged;

    // The undo and redo steps of this run (the image and the working alignment table).
    UndoHistory history;
    // Raised when the history changed: a step made, taken back or done again, or the history
    // started anew (the Edit menu follows it).
    Signal<> historyChanged;
    // Raised by an undo or a redo before imageChanged: every shown editor shows the image again,
    // whatever it showed before.
    Signal<> imageRestored;
    EditSnapshot snapshot() const { return {image, workingAlignment}; }
    // The history starts again from the state as it is (start-up), with no steps.
    void startHistory() {
        history.reset(snapshot());
        historyChanged.notify();
    }
    // Ends a user action that may have changed the image: one undo step named `name` when it
    // did.
    bool noteEdit(StepName name) {
        if (!history.commit(snapshot(), std::move(name))) return false;
        historyChanged.notify();
        return true;
    }
    // Takes back the last step, or does again the one taken back last; the image (and the
    // working alignment table) become what they were, and every shown editor shows them.
    // False when there is nothing to take back or do again.
    bool undo(const StepName& pending) { return restore(history.undo(snapshot(), pending)); }
    bool redo(const StepName& pending) { return restore(history.redo(snapshot(), pending)); }

    PromptService& prompt() const { return *prompt_; }
    void show(const BilingualMessage& message) const { prompt_->show(message.in(language)); }
    // A message whose text names its reason after it (a file error, a failed read).
    void show(const BilingualMessage& message, const std::string& reason) const {
        PromptMessage m = message.in(language);
        m.text += reason;
        prompt_->show(m);
    }

private:
    bool restore(const std::optional<EditSnapshot>& to) {
        if (to) {
            image = to->image;
            workingAlignment = to->alignment;
            imageRestored.notify();
            imageChanged.notify();
        }
        // A change not yet committed became a step, also when there was nothing to do again.
        historyChanged.notify();
        return to.has_value();
    }
    PromptService* prompt_;
};

}  // namespace tarvo
