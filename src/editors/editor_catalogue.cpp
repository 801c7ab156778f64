/*
 * Lists each editor the application has, pairing its EditorId with a function that builds its
 * window from the shared context.
 */
#include "editors/editor_catalogue.h"

#include <array>

#include "editors/adjust/adjust_window.h"
#include "editors/channels/channel_window.h"
#include "editors/dtmf/dtmf_window.h"
#include "editors/five_tone/five_tone_window.h"
#include "editors/fm/fm_window.h"
#include "editors/options/options_window.h"
#include "editors/two_tone/two_tone_window.h"

namespace tarvo::editors {

namespace {

// One instantiation per window type gives each entry a plain function pointer, so the table can be
// constexpr; the window is made without a parent.
template <class Window>
QWidget* make(const EditorContext& context) {
    return new Window(context);
}

// The order is this table's, not the enum's.
constexpr std::array kCatalogue = {
    CatalogueEntry{EditorId::Channels, &make<channels::ChannelEditorWindow>},
    CatalogueEntry{EditorId::Dtmf, &make<signalling::DtmfWindow>},
    CatalogueEntry{EditorId::TwoTone, &make<signalling::twotone::TwoToneWindow>},
    CatalogueEntry{EditorId::FiveTone, &make<signalling::FiveToneWindow>},
    CatalogueEntry{EditorId::Fm, &make<fm::FmWindow>},
    CatalogueEntry{EditorId::Options, &make<options::OptionsWindow>},
    CatalogueEntry{EditorId::Adjust, &make<adjust::AdjustWindow>},
};

}  // namespace

std::span<const CatalogueEntry> editorCatalogue() {
    return kCatalogue;
}

}  // namespace tarvo::editors
