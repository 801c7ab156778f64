#pragma once

#include <string>

#include "editors/editor_id.h"

// The parts of the radio memory an exchange reads or writes: the whole radio, or one editor's
// region through that editor's own exchange.
namespace tarvo::regions {

enum class Region { Whole, Channels, Options, Fm, Dtmf, TwoTone, FiveTone, Adjust };

// "channels", "options", "fm", "dtmf", "2tone", "5tone", "adjust": the names the command line
// takes and backup file names carry ("whole" for the whole radio, which takes no name).
bool parseRegion(const std::string& text, Region& region);
const char* regionName(Region region);

// The region an editor window reads and writes.
Region regionOf(EditorId editor);

}  // namespace tarvo::regions
