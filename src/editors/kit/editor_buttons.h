#pragma once

#include <functional>
#include <vector>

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

// The six buttons of an editor whose handlers carry the usual names (`Command_read_Click`,
// `Command_write_Click`, `Command_def_Click`, `Command_save_Click`, `Command_open_Click`,
// `Command_close_Click`) under the usual object names and captions: Default, Save and Open are
// refused while the editor exchanges, and Default shows the image again after its store
// (resetting the view first when `defaultResetsView`).
template <class Window>
std::vector<FrameButton> standardButtons(Window* w, bool defaultResetsView) {
    return {
        {"Command_read", buttons::kRead, [w] { w->Command_read_Click(); }},
        {"Command_write", buttons::kWrite, [w] { w->Command_write_Click(); }},
        {"Command_def", buttons::kDefault, [w] { w->Command_def_Click(); }, WhileBusy::Refused,
         defaultResetsView, true},
        {"Command_save", buttons::kSave, [w] { w->Command_save_Click(); }, WhileBusy::Refused},
        {"Command_open", buttons::kOpen, [w] { w->Command_open_Click(); }, WhileBusy::Refused},
        {"Command_close", buttons::kClose, [w] { w->Command_close_Click(); }},
    };
}

}  // namespace tarvo::editors
