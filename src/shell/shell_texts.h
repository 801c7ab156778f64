#pragma once

#include <array>
#include <string_view>

#include "core/language.h"
#include "core/prompt.h"
#include "link/link_texts.h"

// The main window's own texts: titles, the menu tree, the status panels, the toolbar, the
// language-dependent lists and the port setup dialog. No Qt here.
namespace tarvo::shell::texts {

inline constexpr Bilingual kTitle{"Tarvo 双段车载电台编程软件 ( Onyx 客户版 )",
                                  "Tarvo Series Program Software.( Onyx Version ) "};

// One entry of the menu tree, in menu order. `caption` is what a language switch writes;
// start-up (always Chinese) writes `startupZh` where it differs. Designed captions are set once
// and never changed. Entries that are not selectable are shown greyed.
struct MenuEntry {
    std::string_view name;
    std::string_view parent;  // empty: on the menu bar
    Bilingual caption;
    std::string_view startupZh = {};
    bool designed = false;
    bool selectable = true;

    constexpr std::string_view startupCaption() const {
        return startupZh.empty() ? caption.zh : startupZh;
    }
};

// The verbs of the Edit menu's entries; the name of the step follows them ("撤销 粘贴 3 行" /
// "Undo paste 3 rows").
inline constexpr Bilingual kUndo{"撤销", "Undo"};
inline constexpr Bilingual kRedo{"重做", "Redo"};

inline constexpr std::array<MenuEntry, 38> kMenuTree = {{
    {"File", "", {"文件", "File"}},
    {"File_New", "File", {"新建", "New"}},
    {"File_Open", "File", {"打开", "Open"}},
    {"File_save", "File", {"保存", "Save"}, {}, false, false},
    {"File_saveas", "File", {"另存为", "Save As"}},
    {"File_exit", "File", {"退出", "Exit"}},
    {"fm_chann_edit", "", {"FM-频道", "FM-Radio"}},
    {"chann_edit", "", {"信道编辑", "Channel"}},
    {"sys_edit", "", {"可选参数", "Option"}},
    {"sig_edit", "", {"信令编辑", "Signal"}},
    {"Sig_dtmf", "sig_edit", {"DTMF", "DTMF"}, {}, true},
    {"Sig_2tone", "sig_edit", {"2 TONE", "2 TONE"}, {}, true},
    {"Sig_5tone", "sig_edit", {"5 TONE", "5 TONE"}, {}, true},
    {"Sig_WDC1200", "sig_edit", {"WDC1200", "WDC1200"}, {}, true, false},
    {"Sig_WDC2400", "sig_edit", {"WDC2400", "WDC2400"}, {}, true, false},
    {"frm_adj", "", {"调整参数", "Adjust"}, "其他"},
    {"Program", "", {"编程", "Program"}},
    {"Prog_read", "Program", {"从对讲机读取数据", "Read from radio"}},
    {"Prog_write", "Program", {"向对讲机写入数据", "Write to radio"}},
    {"proc_setup", "", {"端口设置", "Communication"}},
    {"Language_Setup", "", {"语言", "Language"}},
    {"Language_chn", "Language_Setup", {"中文", "中文"}, {}, true},
    {"Language_eng", "Language_Setup", {"English", "English"}, {}, true},
    // The application's own menus, after the described ones and before "关于" / "About".
    {"Edit", "", {"编辑", "Edit"}},
    {"Edit_undo", "Edit", kUndo},
    {"Edit_redo", "Edit", kRedo},
    {"Tools", "", {"工具", "Tools"}},
    {"Tools_backups", "Tools", {"备份文件…", "Backups…"}},
    {"Tools_compare_file", "Tools", {"与文件比较…", "Compare with file…"}},
    {"Tools_compare_radio", "Tools", {"与对讲机比较…", "Compare with radio…"}},
    {"Tools_settings", "Tools", {"设置…", "Settings…"}},
    {"Tools_import_channels", "Tools", {"导入信道", "Import channels…"}},
    {"Tools_export_channels", "Tools", {"导出信道", "Export channels…"}},
    {"Tools_print", "Tools", {"打印…", "Print…"}},
    {"Tools_print_preview", "Tools", {"打印预览", "Print preview"}},
    {"Tools_export_pdf", "Tools", {"导出 PDF…", "Export PDF…"}},
    {"about", "", {"关于", "About"}, {}, false, false},
    {"Menu_Exit", "", {"退出", "Exit"}},
}};

// The status bar: panels 1..11 with their widths in percent of the screen width. Odd panels
// 1..9 are labels (with their texts); the even panels show the radio's values; panel 11 is
// empty.
struct Panel {
    int widthPercent;
    bool label;
    Bilingual text;
};
inline constexpr std::array<Panel, 11> kPanels = {{
    {4, true, link::texts::kModelLabel},
    {6, false, {}},
    {5, true, link::texts::kSerialLabel},
    {15, false, {}},
    {8, true, link::texts::kVersionLabel},
    {7, false, {}},
    {5, true, link::texts::kBandALabel},
    {10, false, {}},
    {5, true, link::texts::kBandBLabel},
    {10, false, {}},
    {25, false, {}},
}};
// The value panels, written from the last identity answer.
inline constexpr std::array<int, 5> kValuePanels = {2, 4, 6, 8, 10};

// The toolbar's buttons by key, in order, with their tooltips.
struct ToolbarKey {
    std::string_view key;
    Bilingual tooltip;
};
inline constexpr std::array<ToolbarKey, 8> kToolbar = {{
    {"open", {"打开文件", "Open file"}},
    {"save", {"保存文件", "Save file"}},
    {"edit_option", {"可选参数", "Option"}},
    {"edit_chann", {"信道编辑", "Channel"}},
    {"edit_dtmf", {"DTMF 信令", "DTMF signalling"}},
    {"read", {"从对讲机读取数据", "Read from radio"}},
    {"write", {"向对讲机写入数据", "Write to radio"}},
    {"exit", {"退出", "Exit"}},
}};

// Start-up advice on a screen smaller than 1024 x 768 (it exists in Chinese only).
PromptMessage screenAdvice();

// The port setup dialog.
inline constexpr Bilingual kSetupCaption{"通讯端口设置", "Communication Port Setup"};
inline constexpr Bilingual kSetupFrame{"端口设置", "Port Setup"};
inline constexpr Bilingual kSetupOk{"确 定", "Confirm"};
inline constexpr Bilingual kSetupCancel{"取 消", "Cancel"};

}  // namespace tarvo::shell::texts
