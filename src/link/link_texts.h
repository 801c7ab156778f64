#pragma once

#include <string>

#include "core/language.h"
#include "core/prompt.h"

// Texts of the radio exchanges that several windows share.
namespace tarvo::link::texts {

// A button pressed while the window exchanges with the radio.
inline constexpr Bilingual kBusy{"正在与对讲机进行读写操作 ！",
                                 "Read-write operating with transceiver ."};
// The Cancel/Close button of a window that is exchanging, and the window's own close control.
inline constexpr Bilingual kCloseRefused{"正在进行读写操作,请勿关窗口 ！,",
                                         "Read-write operating，don't close the window. ,"};
inline constexpr Bilingual kCloseRefusedFrame{"正在进行读写操作,请勿关窗口 ！,",
                                              "Read-write operating，don't close the window.,"};
// The port cannot be opened: the main window and the options, signalling and adjustment
// editors use the first variant (title "Operate Prompt"), the channel and FM editors and the
// whole-radio dialogs the second (title "Operate prompt").
inline constexpr Bilingual kPortError{"通讯端口打开错误，请正确设置通讯端口 ！",
                                      "Communication Port Open Error ！"};
inline constexpr Bilingual kPortErrorLong{
    "通讯端口打开错误，请正确设置通讯端口 ！",
    "Communication port is error, please setting right communication port . ！"};
inline constexpr BilingualMessage kPortErrorMessage{PromptIcon::Warning, titles::kPromptUpper,
                                                    kPortError};
inline constexpr BilingualMessage kPortErrorLongMessage{PromptIcon::Warning, titles::kPromptLower,
                                                        kPortErrorLong};
inline constexpr BilingualMessage kBusyMessage{PromptIcon::Warning, titles::kPromptLower, kBusy};

// A warning with the title "操作提示" / "Operate prompt", as most link messages are shown.
constexpr BilingualMessage warning(Bilingual text) {
    return {PromptIcon::Warning, titles::kPromptLower, text};
}

// The end of a read or write of the whole radio or of the channels.
inline constexpr Bilingual kReadComplete{"从对讲机中读取数据完毕 ！",
                                         "Complete reading data from the transceiver."};
inline constexpr Bilingual kWriteComplete{"向对讲机写入数据完毕 ！",
                                          "Complete writing the data to transceiver."};

inline constexpr Bilingual kFailConnect{"与对讲机联络失败 ！", "Fail connect with transceiver."};
inline constexpr Bilingual kConnecting{"正在与对讲机联络 ！", "Connecting with transceiver. "};
inline constexpr Bilingual kCommFault{"与对讲机通讯故障 ！", "Communication fault."};
// Status line texts of a failed link.
inline constexpr Bilingual kStatLabel{"状态:", "Stat:"};
inline constexpr Bilingual kLinkFault{"联机故障 ！", "Communication fault."};

// "正在读取 n 数据块" / "Reading n Data Block".
std::string readingBlock(Language language, int n);
// "正在写入  c  数据块" / "Writing  c  Data Block" (two blanks on each side).
std::string writingBlock(Language language, int c);
// The refusal of a write when channel n is outside the band limits.
std::string channelOutOfRange(Language language, int n);
PromptMessage channelOutOfRangeMessage(Language language, int n);  // title "Operate prompt"

}  // namespace tarvo::link::texts
