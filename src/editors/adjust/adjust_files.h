#pragma once

namespace tarvo {
class AppState;
}

// The adjustment editor's side of the adjustment-file hand-over: the file dialogs only set a
// load or a save request with a path (AppState::adjustRequests); the open editor serves them
// on its 500 ms poll.
namespace tarvo::adjust {

// Serves the requests that are set, clearing each: a load replaces rows and columns 0..15 of
// the working table from the file (a file that fails leaves the table as it was and says why),
// a save writes them. Held while the editor exchanges with the radio: the requests stay set
// and are served on a later poll. True when a load changed the table.
bool serveFileRequests(AppState& state, bool busy);

// Drops requests left from an earlier editor window, so that a newly opened editor serves
// only what is asked of it.
void dropFileRequests(AppState& state);

}  // namespace tarvo::adjust
