#pragma once

namespace tarvo {

// The editor windows of the application.
enum class EditorId { Channels, Options, Fm, Dtmf, TwoTone, FiveTone, Adjust };

}  // namespace tarvo
