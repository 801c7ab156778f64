#pragma once

#include <string>

#include "core/language.h"
#include "core/prompt.h"

// Texts of the radio exchanges that several windows share, and the labels of the radio's
// identity that the status line and the command line show.
namespace tarvo::link::texts {

// A button pressed while the window exchanges with the radio.
inline constexpr Bilingual kBusy{"正在与对讲机进行读写操作 ！",
                                 "Read-write operating with transceiver ."};
inline constexpr BilingualMessage kBusyMessage{PromptIcon::Warning, titles::kPromptLower, kBusy};

// The Close/Cancel button of a window that is exchanging, and the window's own close control
// (the two English texts differ by a blank).
inline constexpr BilingualMessage kCloseRefused{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window. ,"}};
inline constexpr BilingualMessage kCloseRefusedFrame{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"正在进行读写操作,请勿关窗口 ！,", "Read-write operating，don't close the window.,"}};
// The Clear button of a window that is exchanging.
inline constexpr BilingualMessage kClearRefused{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"正在进行读写操作,请勿进行清除操作 ！,", "Read-write operating，don't clear operate .,"}};

// The port cannot be opened: the main window and the options, signalling and adjustment
// editors use the short wording (title "Operate Prompt"), the channel and FM editors and the
// whole-radio dialogs the long one (title "Operate prompt").
inline constexpr BilingualMessage kPortErrorMessage{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"通讯端口打开错误，请正确设置通讯端口 ！", "Communication Port Open Error ！"}};
inline constexpr BilingualMessage kPortErrorLongMessage{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"通讯端口打开错误，请正确设置通讯端口 ！",
     "Communication port is error, please setting right communication port . ！"}};

// The end of a read or write of the whole radio or of the channels.
inline constexpr BilingualMessage kReadComplete{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"从对讲机中读取数据完毕 ！", "Complete reading data from the transceiver."}};
inline constexpr BilingualMessage kWriteComplete{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"向对讲机写入数据完毕 ！", "Complete writing the data to transceiver."}};
// The end of an editor's own read (the options, FM and signalling editors).
inline constexpr BilingualMessage kRegionReadComplete{
    PromptIcon::Warning,
    titles::kPromptUpper,
    {"从对讲机中读取数据完毕 ！", "Complete reading the data from transceiver."}};
// No answer after the last retry.
inline constexpr BilingualMessage kFailConnect{
    PromptIcon::Warning,
    titles::kPromptLower,
    {"与对讲机联络失败 ！", "Fail connect with transceiver."}};

// The status text of a transfer window.
inline constexpr Bilingual kConnecting{"正在与对讲机联络 ！", "Connecting with transceiver. "};
inline constexpr Bilingual kCommFault{"与对讲机通讯故障 ！", "Communication fault."};
inline constexpr NumberedText kReadingBlock{{"正在读取 ", "Reading "}, {" 数据块", " Data Block"}};
inline constexpr NumberedText kWritingBlock{{"正在写入  ", "Writing  "},
                                            {"  数据块", "  Data Block"}};

// The refusal of a write when channel n is outside the band limits.
inline constexpr NumberedText kChannelOutOfRange{
    {"信道 ", "Channel "},
    {" 中的接收或发射频率超出频率限制范围",
     "that Receiving or transmitting frequency  out of frequency limitation range "}};

// A write that failed after frames went out whole: the radio may hold some of the new bytes.
inline constexpr Bilingual kPartlyWrittenBefore{
    "写入未完成，对讲机已被部分写入：数据块 ",
    "The write did not complete and the radio is partly programmed: blocks "};
inline constexpr Bilingual kPartlyWrittenAfter{" 可能已改变。请再次写入 ！",
                                               " may have changed. Write it again."};
// An exchange (or its retry) answered by another radio than the one it began with: the two
// radios.
inline constexpr Bilingual kOtherRadioBefore{"应答的是另一台对讲机 ", "Another radio answered: "};
inline constexpr Bilingual kOtherRadioMiddle{"，而不是开始时的 ",
                                             ", not the one this began with, "};
inline constexpr Bilingual kOtherRadioAfter{"。操作已停止 ！", ". The exchange was stopped."};

// Status line texts of a failed link.
inline constexpr Bilingual kStatLabel{"状态:", "Stat:"};
inline constexpr Bilingual kLinkFault{"联机故障 ！", "Communication fault."};

// The labels of the radio's identity, as the status line shows them beside the values.
inline constexpr Bilingual kModelLabel{"机  型:", "Model:"};
inline constexpr Bilingual kSerialLabel{"序列号:", "S I M:"};
inline constexpr Bilingual kVersionLabel{"固体版本:", "MCU-Version:"};
inline constexpr Bilingual kBandALabel{"频段-A", "Band-A"};
inline constexpr Bilingual kBandBLabel{"频段-B", "Band-B"};

}  // namespace tarvo::link::texts
