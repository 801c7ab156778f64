/*
 * Builds the start-up image by filling it with 0xFF and letting each editor's defaults write over
 * it, channels last; applyStartupState also sets the state's band and VFO limits and alignment
 * tables.
 */
#include "editors/factory_image.h"

#include "editors/adjust/alignment_defaults.h"
#include "editors/channels/channel_defaults.h"
#include "editors/dtmf/dtmf_defaults.h"
#include "editors/five_tone/five_tone_defaults.h"
#include "editors/fm/fm_defaults.h"
#include "editors/options/option_defaults.h"
#include "editors/two_tone/two_tone_defaults.h"

namespace tarvo {

namespace {
void writeImageDefaults(RadioImage& image, AlignmentTable* factory, AlignmentTable* working) {
    // Bytes that no default writes stay 0xFF.
    image.fill(0xFF);
    fm::Fm_Defaults(image);
    options::Opt_Defaults(image, options::DefaultsMode::Startup);
    signalling::dtmfDefaults(image);
    signalling::twoToneDefaults(image);
    signalling::fiveToneDefaults(image);
    // factoryImage passes two nulls, so alignment tables are written only when both are given.
    if (factory != nullptr && working != nullptr) {
        *factory = adjust::factoryAlignmentTable();
        adjust::copyFactoryToWorking(*factory, *working);
    }
    channels::loadFactoryChannels(image);
}
}  // namespace

void applyStartupState(AppState& state) {
    state.bandLimits = startupBandLimits();
    // Each VFO range starts as the matching VHF or UHF band limit pair.
    state.vfoLimits = {{state.bandLimits.vhfLower, state.bandLimits.vhfUpper},
                       {state.bandLimits.uhfLower, state.bandLimits.uhfUpper}};
    writeImageDefaults(state.image, &state.factoryAlignment, &state.workingAlignment);
}

RadioImage factoryImage() {
    RadioImage image;
    writeImageDefaults(image, nullptr, nullptr);
    return image;
}

}  // namespace tarvo
