#pragma once

#include <string_view>

#include "core/radio_image.h"

namespace tarvo::signalling {

// DTMF region: blocks 656..687 (0x2900-0x2AFF).
inline constexpr int kDtmfEncodeFirstBlock = 656;  // encode group i + 1 is block 656 + i
inline constexpr int kDtmfTimingBlock = 671;
inline constexpr int kDtmfInspectionBlock = 672;
inline constexpr int kDtmfMonitorBlock = 673;
inline constexpr int kDtmfAlarmBlock = 674;
inline constexpr int kDtmfStunBlock = 675;
inline constexpr int kDtmfKillBlock = 676;
inline constexpr int kDtmfReviveBlock = 677;
inline constexpr int kDtmfMasterIdBlock = 685;
inline constexpr int kDtmfViceIdBlock = 686;
inline constexpr int kDtmfControlBlock = 687;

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

// Stores a DTMF code as a 16-byte code field: one digit code per character from byte 0,
// 0xFF after the last character.
void storeDtmfCode(RadioImage& image, int block, std::string_view code);

// Writes the DTMF factory defaults into blocks 656..687.
void dtmfDefaults(RadioImage& image);

}  // namespace tarvo::signalling
