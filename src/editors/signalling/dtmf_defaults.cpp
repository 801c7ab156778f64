/*
 * Writes the DTMF factory settings into the image. The whole DTMF block range is first filled with
 * 0xFF. Each default code is then stored through storeDtmfCode, and the timing and control bytes
 * are set one at a time.
 */
#include "editors/signalling/dtmf_defaults.h"

#include <cstdint>

#include "core/address_map.h"
#include "core/char_codecs.h"
#include "core/text_number.h"

namespace tarvo::signalling {

void storeDtmfCode(RadioImage& image, int block, std::string_view code) {
    // Filling first leaves 0xFF after the last character. Surrounding blanks are trimmed, and
    // characters past RadioImage::kBlockSize are dropped, so a longer code keeps only its first
    // kBlockSize characters.
    image.fillBlock(block, 0xFF);
    const std::string_view t = trimmed(code);
    for (std::size_t k = 0; k < t.size() && k < RadioImage::kBlockSize; ++k) {
        image.set(block, static_cast<int>(k), Dtmf_CharToCode(static_cast<unsigned char>(t[k])));
    }
}

void dtmfDefaults(RadioImage& image) {
    // Blocks in the range that no code or setting below touches end up as 0xFF.
    for (int b = map::kDtmfFirstBlock; b <= map::kDtmfLastBlock; ++b)
        image.fillBlock(b, 0xFF);
    storeDtmfCode(image, kDtmfEncodeFirstBlock + 0, kDefaultGroup1);
    storeDtmfCode(image, kDtmfEncodeFirstBlock + 14, kDefaultGroup15);
    // On-time and off-time 80 ms each.
    image.set(kDtmfTimingBlock, 0, 3);
    image.set(kDtmfTimingBlock, 1, 3);
    storeDtmfCode(image, kDtmfInspectionBlock, kDefaultInspectionCode);
    storeDtmfCode(image, kDtmfMonitorBlock, kDefaultMonitorCode);
    storeDtmfCode(image, kDtmfAlarmBlock, kDefaultAlarmCode);
    storeDtmfCode(image, kDtmfStunBlock, kDefaultStunCode);
    storeDtmfCode(image, kDtmfKillBlock, kDefaultKillCode);
    storeDtmfCode(image, kDtmfReviveBlock, kDefaultReviveCode);
    storeDtmfCode(image, kDtmfMasterIdBlock, kDefaultMasterId);
    storeDtmfCode(image, kDtmfViceIdBlock, kDefaultViceId);
    // ID control on; master all five rights; vice inspection and monitor; receive and
    // transmit allowed; group call "*"; space "#"; processing delay 500 ms; reset 8000 ms.
    constexpr std::uint8_t kControl[] = {1, 31, 3, 0, 11, 12, 4, 79};
    for (int i = 0; i < 8; ++i)
        image.set(kDtmfControlBlock, i, kControl[i]);
}

}  // namespace tarvo::signalling
