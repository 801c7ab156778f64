#include "editors/options/options_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>

#include "core/address_map.h"
#include "editors/kit/editor_buttons.h"
#include "editors/options/options_plan.h"
#include "editors/options/options_texts.h"

namespace tarvo::options {

namespace {

// Width and height from the main window's (/ 1.48, / 1.16), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_option", texts::kCaption, 1.48, 1.16};

// The 27 lists by their position in the setting table, in three columns of nine, read (and
// tabbed through) column by column: dual watch, busy lock, sounds, key lock, PTT-ID and ANI
// length; squelch, timers, scan and alarm; backlight, display and relay. (The widest list and
// the widest captions stand in different columns, so that all fit side by side in English.)
constexpr int kSettingRows = 9;
constexpr std::array<int, kListSettings> kSettingPlaces = {
    0, 7,  5,  6,  16, 19, 12, 13, 24,  //
    1, 2,  3,  8,  11, 9,  10, 14, 15,  //
    4, 21, 22, 23, 20, 17, 18, 25, 26,
};
static_assert(
    [] {
        std::array<bool, kListSettings> placed{};
        for (const int k : kSettingPlaces)
            placed[static_cast<std::size_t>(k)] = true;
        return std::find(placed.begin(), placed.end(), false) == placed.end();
    }(),
    "every list has one place");

constexpr const char* kLineNames[2] = {"Text_PON_MSG_U", "Text_PON_MSG_D"};
constexpr const char* kCodeNames[3] = {"Text_ANI", "Text_PttId_Begin", "Text_PttId_End"};

// The entries of lists that share them.
QStringListModel* entriesModel(QObject* owner, const std::vector<std::string>& entries) {
    QStringList texts;
    for (const std::string& e : entries)
        texts.append(ui::qs(e));
    return new QStringListModel(texts, owner);
}

}  // namespace

OptionsWindow::OptionsWindow(const EditorContext& context)
    : EditorFrame(context, kFrame,
                  std::make_unique<link::RegionExchange>(context.state, context.link, kPlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      vfo_(context.state) {
    // Top to bottom, which is also the order of the Tab key: the 27 lists, band A, band B, the
    // power-on message and the codes. Every row gets its share of the height (a group's title
    // and frame take about a row).
    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(8);
    column->addWidget(buildSettings(), kSettingRows);
    const VfoModels models = vfoModels();
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const VfoPanel::Window window{[this] {
                                          decode();
                                          noteShown();
                                      },
                                      [this] { noteShown(); }};
        groups_[g] = new VfoPanel(content_, controls(), vfo_, kGroups[g], models, window);
        column->addWidget(groups_[g], VfoPanel::kRows + 1);
    }
    column->addWidget(buildIdentity(), 2);

    using editors::WhileBusy;
    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); },
         WhileBusy::Refused, true, true},
        {"Command_Save", editors::buttons::kSave, [this] { Command_Save_Click(); },
         WhileBusy::Refused},
        {"Command_Open", editors::buttons::kOpen, [this] { Command_Open_Click(); },
         WhileBusy::Refused},
        {"Command_close", editors::buttons::kClose, [this] { Command_close_Click(); }},
    });
    watchBlocks(map::kOptionFirstBlock, map::kVfoLastBlock);
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };
    // Each group's validation pair follows the band it shows, also after an identity.
    identity_ = state_.identityPublished.connect([this] {
        vfo_.followBands();
        groups_[0]->showRange(state_.vfoLimits.bandA);
        groups_[1]->showRange(state_.vfoLimits.bandB);
    });
    refresh();
    noteShown();
}

// --- controls -------------------------------------------------------------------------------

QWidget* OptionsWindow::buildSettings() {
    editors::Controls& c = controls();
    auto* area = new QWidget(content_);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto entries = Opt_FillLists(c.language());
    std::map<Entries, QStringListModel*> models;
    for (std::size_t place = 0; place < kSettingPlaces.size(); ++place) {
        const int k = kSettingPlaces[place];
        const auto ku = static_cast<std::size_t>(k);
        const ListSetting& s = kListSettingTable[ku];
        QStringListModel*& shared = models[s.entries];
        if (shared == nullptr) shared = entriesModel(this, entries[ku]);
        const int row = static_cast<int>(place) % kSettingRows;
        const int col = 2 * (static_cast<int>(place) / kSettingRows);
        grid->addWidget(c.label(area, ui::qs(s.label), s.caption), row, col);
        settings_[ku] = c.list(area, ui::qs(s.list), s.caption,
                               [this, k](int index) { Combo_Setting_Click(k, index); });
        settings_[ku]->setModel(shared);
        grid->addWidget(settings_[ku], row, col + 1);
        grid->setColumnStretch(col + 1, 1);
    }
    return area;
}

VfoModels OptionsWindow::vfoModels() {
    const Language language = controls().language();
    VfoModels models{entriesModel(this, bandEntries()),
                     entriesModel(this, offsetEntries()),
                     entriesModel(this, toneEntries(language)),
                     {}};
    for (std::size_t k = 0; k < models.lists.size(); ++k)
        models.lists[k] = entriesModel(this, vfoListEntries(static_cast<VfoList>(k), language));
    return models;
}

QWidget* OptionsWindow::buildIdentity() {
    // The message's two lines one above the other, as the radio shows them; beside them the
    // PTT-ID codes, then the ANI.
    editors::Controls& c = controls();
    auto* area = new QWidget(content_);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(c.label(area, "Label_Ponmsg_Txt", texts::kPowerOnMessage), 0, 0);
    for (const MessageLine l : {MessageLine::Upper, MessageLine::Lower}) {
        const int i = l == MessageLine::Upper ? 0 : 1;
        lines_[static_cast<std::size_t>(i)] =
            c.textBox(area, kLineNames[i], texts::kPowerOnMessage,
                      {[this, l](int key) { return Text_PON_MSG_KeyPress(l, key); },
                       [this, l] { Text_PON_MSG_LostFocus(l); }},
                      [this, l](const QString&) { Text_PON_MSG_Change(l); });
        grid->addWidget(line(l), i, 1);
    }
    const struct {
        CodeField field;
        const char* label;
        Bilingual caption;
        int row;
        int column;
    } codes[] = {{CodeField::PttBegin, "Label_Send_Begin", texts::kPttBegin, 0, 2},
                 {CodeField::PttEnd, "Label_Send_End", texts::kPttEnd, 1, 2},
                 {CodeField::Ani, "Label_ANI", texts::kAni, 0, 4}};
    for (const auto& k : codes) {
        const CodeField f = k.field;
        std::function<void()> leave;
        if (f == CodeField::Ani) leave = [this] { Text_ANI_LostFocus(); };
        codes_[static_cast<std::size_t>(f)] =
            c.textBox(area, kCodeNames[static_cast<int>(f)], k.caption,
                      {[this, f](int key) { return Text_Code_KeyPress(f, key); }, leave},
                      [this, f](const QString&) { Text_Code_Change(f); });
        grid->addWidget(c.label(area, k.label, k.caption), k.row, k.column);
        grid->addWidget(code(f), k.row, k.column + 1);
    }
    for (const int col : {1, 3, 5})
        grid->setColumnStretch(col, 1);
    return area;
}

// --- showing --------------------------------------------------------------------------------

template <class Action>
void OptionsWindow::act(Action&& action) {
    controls().fields().act(std::forward<Action>(action));
    noteShown();
}

void OptionsWindow::refresh() {
    // A refresh asked for while an action runs (an activation when its message closes) waits
    // for the action, which shows the image itself when it is done.
    controls().fields().act([this] { decode(); });
}

void OptionsWindow::decode() {
    const auto lists = decodeListSettings(state_.image);
    for (std::size_t k = 0; k < settings_.size(); ++k)
        settings_[k]->setCurrentIndex(lists[k]);
    for (const MessageLine l : {MessageLine::Upper, MessageLine::Lower})
        line(l)->setText(ui::qs(loadMessageLine(state_.image, l)));
    for (const CodeField f : {CodeField::Ani, CodeField::PttBegin, CodeField::PttEnd})
        code(f)->setText(ui::qs(loadCode(state_.image, f)));
    for (VfoPanel* group : groups_)
        group->decode();
}

// --- control events -------------------------------------------------------------------------

void OptionsWindow::Combo_Setting_Click(int setting, int index) {
    act([&] { chooseListSetting(state_.image, setting, index); });
}

void OptionsWindow::Text_PON_MSG_Change(MessageLine l) {
    act([&] { storeMessageLine(state_.image, l, ui::str(line(l)->text())); });
}

void OptionsWindow::Text_Code_Change(CodeField f) {
    act([&] { storeCode(state_.image, f, ui::str(code(f)->text())); });
}

// The leaves, which the field hooks run once: a message they show brings no second check.
void OptionsWindow::Text_PON_MSG_LostFocus(MessageLine) {
    decode();
    noteShown();
}

void OptionsWindow::Text_ANI_LostFocus() {
    const auto message = aniCheck(ui::str(code(CodeField::Ani)->text()));
    if (!message) return;
    state_.show(*message);
    QLineEdit* field = code(CodeField::Ani);
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

}  // namespace tarvo::options
