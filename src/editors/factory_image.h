#pragma once

#include "core/app_state.h"

namespace tarvo {

// Brings the state to what start-up gives before any radio is read: the limits of band-table
// row 0, the image filled with 0xFF, then the factory defaults of FM, options, DTMF, 2-tone,
// 5-tone, the alignment tables (factory table copied into the working table) and last the
// channels. Used by start-up, the command line and the tests.
void applyStartupState(AppState& state);

// The image alone as start-up leaves it.
RadioImage factoryImage();

}  // namespace tarvo
