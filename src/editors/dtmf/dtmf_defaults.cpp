#include "editors/dtmf/dtmf_defaults.h"

#include <cstdint>

#include "core/address_map.h"

namespace tarvo::signalling {

void dtmfDefaults(RadioImage& image) {
    for (int b = map::kDtmfFirstBlock; b <= map::kDtmfLastBlock; ++b)
        image.fillBlock(b, 0xFF);
    dtmf::storeCode(image, kDtmfEncodeFirstBlock + 0, kDefaultGroup1);
    dtmf::storeCode(image, kDtmfEncodeFirstBlock + 14, kDefaultGroup15);
    // On-time and off-time 80 ms each.
    image.set(kDtmfTimingBlock, dtmf::kOnTimeByte, 3);
    image.set(kDtmfTimingBlock, dtmf::kOffTimeByte, 3);
    dtmf::storeCode(image, kDtmfInspectionBlock, kDefaultInspectionCode);
    dtmf::storeCode(image, kDtmfMonitorBlock, kDefaultMonitorCode);
    dtmf::storeCode(image, kDtmfAlarmBlock, kDefaultAlarmCode);
    dtmf::storeCode(image, kDtmfStunBlock, kDefaultStunCode);
    dtmf::storeCode(image, kDtmfKillBlock, kDefaultKillCode);
    dtmf::storeCode(image, kDtmfReviveBlock, kDefaultReviveCode);
    dtmf::storeCode(image, kDtmfMasterIdBlock, kDefaultMasterId);
    dtmf::storeCode(image, kDtmfViceIdBlock, kDefaultViceId);
    // ID control on; master all five rights; vice inspection and monitor; receive and
    // transmit allowed; group call "*"; space "#"; processing delay 500 ms; reset 8000 ms.
    constexpr std::uint8_t kControl[] = {1, 31, 3, 0, 11, 12, 4, 79};
    for (int i = 0; i < 8; ++i)
        image.set(kDtmfControlBlock, i, kControl[i]);
}

}  // namespace tarvo::signalling
