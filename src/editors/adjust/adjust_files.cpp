/*
 * Serves the load and save requests that the adjustment file dialogs leave in AppState on the
 * editor's poll, and reports each result in a prompt. Two undo commits bracket a load: one keeps
 * earlier typing as its own step, and one names the open-file step. Undoing the load therefore
 * leaves that typing in place.
 */
#include "editors/adjust/adjust_files.h"

#include "core/app_state.h"
#include "files/adjust_file.h"

namespace tarvo::adjust {

namespace {

void report(AppState& state, const files::FileResult& error, const Bilingual& done) {
    if (error) {
        // A file error shows its own message directly, titled in the current language. Success
        // goes through state.show with the bilingual done text.
        state.prompt().show({PromptIcon::Warning, titles::kPromptUpper.str(state.language),
                             error->message(state.language)});
        return;
    }
    state.show({PromptIcon::Warning, titles::kPromptUpper, done});
}

}  // namespace

bool serveFileRequests(AppState& state, bool busy) {
    AdjustFileRequests& requests = state.adjustRequests;
    if (busy) return false;
    bool loaded = false;
    if (requests.load) {
        requests.load = false;
        // A file opened is one step of the undo history, apart from what was changed before it.
        state.noteEdit(stepName(steps::kEdit));
        const files::FileResult error =
            files::loadAdjustFile(requests.path, state.workingAlignment);
        loaded = !error;
        // Only a load that succeeded names the open-file step, since a failed load leaves the
        // table unchanged.
        if (loaded) state.noteEdit(stepName(steps::kOpenFile));
        report(state, error, files::kAdjustLoaded);
    }
    if (requests.save) {
        requests.save = false;
        report(state, files::saveAdjustFile(state.workingAlignment, requests.path),
               files::kAdjustSaved);
    }
    return loaded;
}

void dropFileRequests(AppState& state) {
    state.adjustRequests = {};
}

}  // namespace tarvo::adjust
