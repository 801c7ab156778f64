#pragma once

#include <functional>

#include "core/language.h"

// The buttons of the editor windows, as data: each button's object name, caption, handler,
// and what the window does around the handler. Every editor has Read, Write, Default, Open,
// Save and Close (the channel and FM editors also Clear); what differs between editors is a
// row of data, not a copy of code.
namespace tarvo::editors {

// What a button does while the window exchanges with the radio.
enum class WhileBusy {
    Allowed,       // the handler runs (Read and Write refuse through the exchange itself)
    Refused,       // "正在与对讲机进行读写操作 ！" / "Read-write operating with transceiver ."
    ClearRefused,  // the Clear button's own refusal
};

struct FrameButton {
    const char* name;
    Bilingual caption;
    std::function<void()> handler;
    WhileBusy whileBusy = WhileBusy::Allowed;
    // Before the handler: the progress bar hidden at 0 and the status text emptied.
    bool resetsView = false;
    // After the handler: the window shows the image again and notes what it shows (the
    // handler stored into the image: Default, Clear).
    bool showsImage = false;
};

// The captions of the buttons that the options, signalling, FM and adjustment editors share
// (the channel editor spaces its own differently).
namespace buttons {

inline constexpr Bilingual kRead{"读 取", "Read"};
inline constexpr Bilingual kWrite{"写  入", "Write"};
inline constexpr Bilingual kDefault{"默 认", "Default"};
inline constexpr Bilingual kSave{"保  存", "Save"};
inline constexpr Bilingual kOpen{"打  开", "Open"};
inline constexpr Bilingual kClose{"关  闭", "Close"};

}  // namespace buttons

}  // namespace tarvo::editors
