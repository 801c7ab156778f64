#pragma once

#include "core/channel_layout.h"
#include "core/language.h"
#include "core/prompt.h"
#include "editors/editor_messages.h"

// The channel editor's own texts: its caption and grid headers, its buttons, its messages and
// the status texts of its exchange.
namespace tarvo::channels::texts {

inline constexpr Bilingual kCaption{"信道参数编辑", "Channel Information"};
// The grid header is the channel layout's, which the channel list files share.
using channels::kGridFormat;

inline constexpr Bilingual kRead{"读 取", "Read"};
inline constexpr Bilingual kWrite{"写 入", "Write"};
inline constexpr Bilingual kClear{"清 除", "Clear"};
inline constexpr Bilingual kDefault{"出厂值", "Default"};
inline constexpr Bilingual kSave{"保 存", "Save"};
inline constexpr Bilingual kOpen{"打 开", "Open"};
inline constexpr Bilingual kClose{"关 闭", "Close"};

using editors::messages::kRxOutOfRange;
inline constexpr BilingualMessage kTxOutOfRange{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"发射频率超出范围 ！", "Over the range of transmit frequency ."}};
inline constexpr BilingualMessage kRxFirst{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"请先输入接收频率 ！", "Please input the receive frequency in advance."}};
using editors::messages::kNameTooLong;

// What a row of the grid holds, as the messages of the row operations name it.
inline constexpr Bilingual kRowUnit{"信道", "channel"};

// The status texts of the editor's own exchange.
inline constexpr Bilingual kReadOk{"信道数据读出正常 ！", "Read Channel Data is Ok ！"};
inline constexpr Bilingual kWriteOk{"信道数据写入完毕 ！", "Channel Data Writed ！"};
// "正在写入  c  信道" / "Writeing  c  Channel" (two blanks on each side).
inline constexpr NumberedText kWritingChannel{{"正在写入  ", "Writeing  "},
                                              {"  信道", "  Channel"}};

}  // namespace tarvo::channels::texts
