#pragma once

#include "core/language.h"

// The DTMF editor's own texts: its caption, the captions of its frames, labels and check
// boxes, and its buttons. The texts of its exchange are in its plan.
namespace tarvo::signalling::dtmf::texts {

inline constexpr Bilingual kCaption{"DTMF 编解码参数编辑", "DTMF Encode/Decode "};

// The encode frame: the 15 groups under two column heads, then the send timing.
inline constexpr Bilingual kFrameEncode{"DTMF 编码", "DTMF Encode"};
inline constexpr Bilingual kEncodeNumber{"编码码组", "Number"};
inline constexpr Bilingual kEncodeCode{"发送编码", " Code "};
inline constexpr Bilingual kOnTime{"发码持续时间（MS）", "DTMF Speed (On Time)"};
inline constexpr Bilingual kOffTime{"发码间断时间（MS）", "DTMF Speed (Off Time)"};

// The local state frame.
inline constexpr Bilingual kFrameState{"本机状态", "State"};
inline constexpr Bilingual kRxDisable{"接收禁止", "RX Disable"};
inline constexpr Bilingual kTxDisable{"发射禁止", "TX Disable"};

// The decode frame: the six command codes and the decoder settings.
inline constexpr Bilingual kFrameDecode{"DTMF 解码", "DTMF Decode"};
inline constexpr Bilingual kInspection{"巡 查 码", "Inspection"};
inline constexpr Bilingual kMonitor{"监 听 码", "Monitor"};
inline constexpr Bilingual kAlarm{"报 警 码", "Alarm"};
inline constexpr Bilingual kStun{"遥 晕 码", "Stun"};
inline constexpr Bilingual kKill{"遥 毙 码", "Kill"};
inline constexpr Bilingual kRevive{"开 机 码", "Revive"};
inline constexpr Bilingual kGroupCode{"群呼码", "Group Code"};
inline constexpr Bilingual kSpaceCode{"码组间隔码", "Space Code"};
inline constexpr Bilingual kResetTime{"复位时间(ms)", "Reset Time(ms)"};
inline constexpr Bilingual kProcessDelay{"收码结束延迟处理时间(ms)", "Delay processing time (ms)"};

// The control frame: the two control IDs and their rights under two rows of column heads.
inline constexpr Bilingual kFrameControl{"控制ID码及控制权限", "Control ID code and control right"};
inline constexpr Bilingual kRightsHeads1{"巡查      监听     遥晕     遥毙      开机 ",
                                         "              Monitor                Kill"};
inline constexpr Bilingual kRightsHeads2{
    "", "      Inspection             Stun                 Revive "};
inline constexpr Bilingual kControlEnable{"接受主副ID控制",
                                          "Function Control by master and vice ID code"};
inline constexpr Bilingual kMasterId{"主控ID码", "Master Control ID"};
inline constexpr Bilingual kViceId{"副控ID码", "Vice Control ID"};

}  // namespace tarvo::signalling::dtmf::texts
