#pragma once

#include "editor_host.h"
#include "editors/channels/channel_window.h"

namespace tarvo::channels::test {

// The channel editor as the application opens it (the window tests and the benchmark).
using ChannelEditorHost = tarvo::test::EditorHost<ChannelEditorWindow>;

}  // namespace tarvo::channels::test
