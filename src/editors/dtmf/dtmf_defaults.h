#pragma once

#include <string_view>

#include "core/radio_image.h"
#include "editors/dtmf/dtmf_region.h"

namespace tarvo::signalling {

// Factory codes. Groups 1 and 15 are what the radio sends; the command codes and control
// IDs are the radio's access codes (digits only: commands three digits, IDs five).
inline constexpr std::string_view kDefaultGroup1 = "20202";
inline constexpr std::string_view kDefaultGroup15 = "13579";
inline constexpr std::string_view kDefaultInspectionCode = "101";
inline constexpr std::string_view kDefaultMonitorCode = "102";
inline constexpr std::string_view kDefaultAlarmCode = "103";
inline constexpr std::string_view kDefaultStunCode = "104";
inline constexpr std::string_view kDefaultKillCode = "105";
inline constexpr std::string_view kDefaultReviveCode = "106";
inline constexpr std::string_view kDefaultMasterId = "12345";
inline constexpr std::string_view kDefaultViceId = "54321";

// Writes the DTMF factory defaults into blocks 656..687.
void dtmfDefaults(RadioImage& image);

}  // namespace tarvo::signalling
