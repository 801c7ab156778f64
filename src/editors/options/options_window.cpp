#include "editors/options/options_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <map>

#include "core/address_map.h"
#include "editors/kit/editor_buttons.h"
#include "editors/options/option_defaults.h"
#include "editors/options/options_plan.h"
#include "editors/options/options_texts.h"
#include "ui/keys.h"
#include "ui/list_typing_filter.h"
#include "ui/qt_text.h"

namespace tarvo::options {

namespace {

// Width and height from the main window's (/ 1.48, / 1.16), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_option", texts::kCaption, 1.48, 1.16};

// The object names of a group's controls and labels, band A then band B.
struct GroupNames {
    const char* frame;
    const char* frequency[2];
    const char* band[2];
    const char* range[2];
    const char* offset[2];
    const char* tones[2][2];
    const char* lists[kVfoLists][2];
};

constexpr GroupNames kGroupNames[2] = {
    {"Frame_A",
     {"Text_Freq_a", "Label_Freq_a"},
     {"Combo_Band_A", "Label_Band_A"},
     {"Text_Range_A", "Label_Range_A"},
     {"Combo_Offset_A", "Label_Offset_A"},
     {{"Combo_r_ctdcs_a", "Label_r_ctdcs_a"}, {"Combo_t_ctdcs_a", "Label_t_ctdcs_a"}},
     {{"Combo_S_info_a", "Label_S_info_a"},
      {"Combo_Spmute_a", "Label_Spmute_a"},
      {"Combo_Optsig_a", "Label_Optsig_a"},
      {"Combo_Scr_a", "Label_scr_a"},
      {"Combo_wn_a", "Label_wn_a"},
      {"Combo_txp_a", "Label_Txp_a"},
      {"Combo_sft_d_a", "Label_sft_d_a"},
      {"Combo_step_a", "Label_step_a"}}},
    {"Frame_B",
     {"Text_Freq_b", "Label_Freq_b"},
     {"Combo_Band_B", "Label_Band_B"},
     {"Text_Range_B", "Label_Range_B"},
     {"Combo_offset_b", "Label_Offset_B"},
     {{"Combo_r_ctdcs_b", "Label_r_ctdcs_b"}, {"Combo_t_ctdcs_b", "Label_t_ctdcs_b"}},
     {{"Combo_S_info_b", "Label_S_info_b"},
      {"Combo_Spmute_b", "Label_Spmute_b"},
      {"Combo_OptSig_b", "Label_OptSig_b"},
      {"Combo_Scr_b", "Label_Scr_b"},
      {"Combo_wn_b", "Label_wn_b"},
      {"Combo_txp_b", "Label_txp_b"},
      {"Combo_sft_d_b", "Label_sft_d_b"},
      {"Combo_step_b", "Label_step_b"}}},
};

static_assert(std::size(texts::kVfoListCaptions) == kVfoLists);

constexpr const char* kLineNames[2] = {"Text_PON_MSG_U", "Text_PON_MSG_D"};
constexpr const char* kCodeNames[3] = {"Text_ANI", "Text_PttId_Begin", "Text_PttId_End"};
constexpr int kSettingRows = 9;

QStringList qsList(const std::vector<std::string>& entries) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& e : entries)
        out.append(ui::qs(e));
    return out;
}

Group groupAt(std::size_t g) {
    return kGroups[g];
}

}  // namespace

OptionsWindow::OptionsWindow(const EditorContext& context)
    : EditorFrame(context, kFrame,
                  std::make_unique<link::RegionExchange>(context.state, context.link, kPlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())),
      vfo_(context.state) {
    buildControls();
    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); }, editors::WhileBusy::Refused, true,
         true},
        {"Command_Save", editors::buttons::kSave, [this] { Command_Save_Click(); }, editors::WhileBusy::Refused},
        {"Command_Open", editors::buttons::kOpen, [this] { Command_Open_Click(); }, editors::WhileBusy::Refused},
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
        for (Group g : kGroups) {
            const LimitPair& pair = g == Group::A ? state_.vfoLimits.bandA : state_.vfoLimits.bandB;
            controls(g).range->setText(ui::qs(rangeText(pair)));
        }
    });
    refresh();
    noteShown();
}

OptionsWindow::~OptionsWindow() {
    // The controls go after the window: none of their events may reach it any more.
    for (QObject* child : findChildren<QObject*>())
        child->removeEventFilter(this);
}

// --- controls -------------------------------------------------------------------------------

void OptionsWindow::buildControls() {
    const Language language = state_.language;
    auto* listFilter = new ui::ListTypingFilter(this, ui::ListTypingFilter::Keys::All);
    const auto label = [&](QWidget* parent, std::string_view name, const Bilingual& caption) {
        auto* l = new QLabel(ui::qs(caption, language), parent);
        l->setObjectName(ui::qs(name));
        return l;
    };
    // Lists with the same entries share one model of them (the two offset lists hold 2000
    // entries, the four tone lists 261 each).
    const auto model = [this](const std::vector<std::string>& entries) {
        return new QStringListModel(qsList(entries), this);
    };
    const auto list = [&](QWidget* parent, std::string_view name, QStringListModel* entries) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(ui::qs(name));
        // Long lists: the width does not depend on measuring every entry.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        combo->setMaxVisibleItems(16);
        combo->setModel(entries);
        listFilter->watch(combo);
        return combo;
    };
    const auto textBox = [&](QWidget* parent, const char* name) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->installEventFilter(this);
        return edit;
    };

    content_ = new QWidget(this);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(8, 6, 8, 0);
    column->setSpacing(6);

    // The 27 list settings, in columns of nine.
    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(6);
    settings->setVerticalSpacing(3);
    const auto entries = Opt_FillLists(language);
    std::map<Entries, QStringListModel*> settingModels;
    for (std::size_t k = 0; k < kListSettingTable.size(); ++k) {
        const ListSetting& s = kListSettingTable[k];
        QStringListModel*& shared = settingModels[s.entries];
        if (shared == nullptr) shared = model(entries[k]);
        const int row = static_cast<int>(k) % kSettingRows;
        const int col = 2 * (static_cast<int>(k) / kSettingRows);
        settings->addWidget(label(content_, s.label, s.caption), row, col);
        QComboBox* combo = list(content_, s.list, shared);
        connect(combo, &QComboBox::activated, this,
                [this, k](int index) { Combo_Setting_Click(static_cast<int>(k), index); });
        settings_[k] = combo;
        settings->addWidget(combo, row, col + 1);
    }
    for (int c = 1; c < 6; c += 2)
        settings->setColumnStretch(c, 1);
    column->addLayout(settings);

    // The two frequency-mode groups side by side.
    QStringListModel* tones = model(toneEntries(language));
    QStringListModel* offsets = model(offsetEntries());
    QStringListModel* bands = model(bandEntries());
    std::array<QStringListModel*, kVfoLists> vfoModels{};
    for (int k = 0; k < kVfoLists; ++k)
        vfoModels[static_cast<std::size_t>(k)] =
            model(vfoListEntries(static_cast<VfoList>(k), language));
    auto* frames = new QHBoxLayout;
    for (std::size_t gi = 0; gi < 2; ++gi) {
        const Group g = groupAt(gi);
        const GroupNames& n = kGroupNames[gi];
        GroupControls& c = groups_[gi];
        auto* frame = new QGroupBox(ui::qs(gi == 0 ? texts::kFrameA : texts::kFrameB, language),
                                    content_);
        frame->setObjectName(QString::fromLatin1(n.frame));
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        int cell = 0;
        const auto place = [&](QWidget* caption, QWidget* control) {
            const int row = cell % 7;
            const int col = 2 * (cell / 7);
            grid->addWidget(caption, row, col);
            grid->addWidget(control, row, col + 1);
            ++cell;
        };

        c.frequency = textBox(frame, n.frequency[0]);
        connect(c.frequency, &QLineEdit::textEdited, this, [this, g] { Text_Freq_Change(g); });
        place(label(frame, n.frequency[1], texts::kFrequency), c.frequency);

        c.band = list(frame, n.band[0], bands);
        connect(c.band, &QComboBox::activated, this,
                [this, g](int index) { Combo_Band_Click(g, index); });
        place(label(frame, n.band[1], texts::kBand), c.band);

        c.range = new QLineEdit(frame);
        c.range->setObjectName(QString::fromLatin1(n.range[0]));
        c.range->setReadOnly(true);
        place(label(frame, n.range[1], texts::kRange), c.range);

        c.offset = list(frame, n.offset[0], offsets);
        connect(c.offset, &QComboBox::activated, this,
                [this, g](int index) { Combo_Offset_Click(g, index); });
        place(label(frame, n.offset[1], texts::kOffset), c.offset);

        for (std::size_t t = 0; t < 2; ++t) {
            const ToneKind kind = t == 0 ? ToneKind::Receive : ToneKind::Transmit;
            c.tones[t] = list(frame, n.tones[t][0], tones);
            connect(c.tones[t], &QComboBox::activated, this,
                    [this, g, kind](int index) { Combo_Tone_Click(g, kind, index); });
            place(label(frame, n.tones[t][1], t == 0 ? texts::kRxTone : texts::kTxTone),
                  c.tones[t]);
        }
        for (int k = 0; k < kVfoLists; ++k) {
            const auto vl = static_cast<VfoList>(k);
            const auto ku = static_cast<std::size_t>(k);
            c.lists[ku] = list(frame, n.lists[k][0], vfoModels[ku]);
            connect(c.lists[ku], &QComboBox::activated, this,
                    [this, g, vl](int index) { Combo_Vfo_Click(g, vl, index); });
            place(label(frame, n.lists[k][1], texts::kVfoListCaptions[k]), c.lists[ku]);
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        frames->addWidget(frame);
    }
    column->addLayout(frames);

    // The power-on message and the codes.
    auto* identity = new QGridLayout;
    identity->setHorizontalSpacing(6);
    identity->setVerticalSpacing(3);
    identity->addWidget(label(content_, "Label_Ponmsg_Txt", texts::kPowerOnMessage), 0, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        const MessageLine line = i == 0 ? MessageLine::Upper : MessageLine::Lower;
        lines_[i] = textBox(content_, kLineNames[i]);
        connect(lines_[i], &QLineEdit::textEdited, this,
                [this, line] { Text_PON_MSG_Change(line); });
        identity->addWidget(lines_[i], static_cast<int>(i), 1);
    }
    const struct {
        const char* label;
        Bilingual caption;
        CodeField field;
        int row;
        int column;
    } codes[] = {{"Label_ANI", texts::kAni, CodeField::Ani, 0, 2},
                 {"Label_Send_Begin", texts::kPttBegin, CodeField::PttBegin, 1, 2},
                 {"Label_Send_End", texts::kPttEnd, CodeField::PttEnd, 1, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        const CodeField field = codes[i].field;
        codes_[i] = textBox(content_, kCodeNames[i]);
        connect(codes_[i], &QLineEdit::textEdited, this,
                [this, field] { Text_Code_Change(field); });
        identity->addWidget(label(content_, codes[i].label, codes[i].caption), codes[i].row,
                            codes[i].column);
        identity->addWidget(codes_[i], codes[i].row, codes[i].column + 1);
    }
    identity->setColumnStretch(1, 1);
    identity->setColumnStretch(3, 1);
    identity->setColumnStretch(5, 1);
    column->addLayout(identity);
    column->addStretch(1);
}

void OptionsWindow::layoutContent(const QRect& area) {
    content_->setGeometry(area);
}

// --- showing --------------------------------------------------------------------------------

template <class Action>
void OptionsWindow::act(Action&& action) {
    if (acting_) return;
    acting_ = true;
    action();
    acting_ = false;
    noteShown();
}

void OptionsWindow::refresh() {
    // A decode asked for while an action runs (an activation when its message closes) waits
    // for the action, which shows the image itself when it is done.
    act([this] { decode(); });
}

void OptionsWindow::decode() {
    const auto lists = decodeListSettings(state_.image);
    for (std::size_t k = 0; k < settings_.size(); ++k)
        settings_[k]->setCurrentIndex(lists[k]);
    lines_[0]->setText(ui::qs(loadMessageLine(state_.image, MessageLine::Upper)));
    lines_[1]->setText(ui::qs(loadMessageLine(state_.image, MessageLine::Lower)));
    for (std::size_t i = 0; i < codes_.size(); ++i)
        codes_[i]->setText(ui::qs(loadCode(state_.image, static_cast<CodeField>(i))));
    for (Group g : kGroups)
        showGroup(g, vfo_.decode(g));
}

void OptionsWindow::showGroup(Group group, const VfoView& view) {
    GroupControls& c = controls(group);
    c.frequency->setText(ui::qs(view.frequency));
    c.band->setCurrentIndex(view.band == Band::Vhf ? 0 : 1);
    c.range->setText(ui::qs(view.range));
    c.offset->setCurrentIndex(view.offset);
    for (std::size_t t = 0; t < 2; ++t)
        c.tones[t]->setCurrentIndex(view.tones[t]);
    for (std::size_t k = 0; k < c.lists.size(); ++k)
        c.lists[k]->setCurrentIndex(view.lists[k]);
}

void OptionsWindow::showField(Group group, const FieldResult& result) {
    QLineEdit* field = controls(group).frequency;
    field->setText(ui::qs(result.text));
    if (result.focusBack) QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress;
    const bool left = event->type() == QEvent::FocusOut;
    if (key || left) {
        // Typed characters, Backspace and Enter reach the key handlers; Delete, the arrows
        // and shortcuts (a paste) reach the box.
        const int ascii = key ? ui::handledKey(static_cast<QKeyEvent*>(event)) : 0;
        const bool typed = ascii != 0;
        for (Group g : kGroups) {
            if (watched != controls(g).frequency) continue;
            if (typed && Text_Freq_KeyPress(g, ascii) == 0) return true;
            if (left) Text_Freq_LostFocus(g);
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (watched != lines_[i]) continue;
            const MessageLine line = i == 0 ? MessageLine::Upper : MessageLine::Lower;
            if (typed && Text_PON_MSG_KeyPress(line, ascii) == 0) return true;
            if (left) Text_PON_MSG_LostFocus(line);
        }
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            if (watched != codes_[i]) continue;
            if (typed && Text_Code_KeyPress(static_cast<CodeField>(i), ascii) == 0) return true;
            if (left && i == 0) Text_ANI_LostFocus();
        }
    }
    return EditorFrame::eventFilter(watched, event);
}

// --- control events -------------------------------------------------------------------------

void OptionsWindow::Combo_Setting_Click(int setting, int index) {
    act([&] { chooseListSetting(state_.image, setting, index); });
}

int OptionsWindow::Text_Freq_KeyPress(Group group, int keyAscii) {
    return frequencyKeyAccepted(ui::str(controls(group).frequency->text()), keyAscii) ? keyAscii
                                                                                      : 0;
}

void OptionsWindow::Text_Freq_Change(Group group) {
    act([&] {
        const auto result = vfo_.lengthCheck(ui::str(controls(group).frequency->text()));
        if (result) showField(group, *result);
    });
}

void OptionsWindow::Text_Freq_LostFocus(Group group) {
    act([&] {
        const FieldResult result =
            vfo_.leaveFrequency(group, ui::str(controls(group).frequency->text()));
        decode();
        // The field holds the checked text (what was stored, or a text that could not be).
        showField(group, result);
    });
}

void OptionsWindow::Combo_Band_Click(Group group, int index) {
    act([&] {
        const Band band = index == 0 ? Band::Vhf : Band::Uhf;
        const FieldResult result =
            vfo_.chooseBand(group, band, ui::str(controls(group).frequency->text()));
        decode();
        showField(group, result);
    });
}

void OptionsWindow::Combo_Offset_Click(Group group, int index) {
    act([&] { vfo_.chooseOffset(group, index); });
}

void OptionsWindow::Combo_Tone_Click(Group group, ToneKind kind, int index) {
    act([&] { vfo_.chooseTone(group, kind, index); });
}

void OptionsWindow::Combo_Vfo_Click(Group group, VfoList list, int index) {
    act([&] { vfo_.chooseSetting(group, list, index); });
}

int OptionsWindow::Text_PON_MSG_KeyPress(MessageLine line, int keyAscii) {
    const QLineEdit* field = lines_[line == MessageLine::Upper ? 0 : 1];
    return messageKeyAccepted(ui::str(field->text())) ? keyAscii : 0;
}

void OptionsWindow::Text_PON_MSG_Change(MessageLine line) {
    act([&] {
        storeMessageLine(state_.image, line,
                         ui::str(lines_[line == MessageLine::Upper ? 0 : 1]->text()));
    });
}

void OptionsWindow::Text_PON_MSG_LostFocus(MessageLine) {
    refresh();
    noteShown();
}

int OptionsWindow::Text_Code_KeyPress(CodeField field, int keyAscii) {
    return codeKeyAccepted(ui::str(codes_[static_cast<std::size_t>(field)]->text())) ? keyAscii
                                                                                     : 0;
}

void OptionsWindow::Text_Code_Change(CodeField field) {
    act([&] {
        storeCode(state_.image, field, ui::str(codes_[static_cast<std::size_t>(field)]->text()));
    });
}

void OptionsWindow::Text_ANI_LostFocus() {
    act([&] {
        const auto message = aniCheck(ui::str(codes_[0]->text()));
        if (!message) return;
        state_.show(*message);
        QLineEdit* field = codes_[0];
        QTimer::singleShot(0, field, [field] { field->setFocus(); });
    });
}

// --- buttons --------------------------------------------------------------------------------

void OptionsWindow::Command_read_Click() {
    exchange_.read();
}

void OptionsWindow::Command_write_Click() {
    exchange_.write();
}

void OptionsWindow::Command_def_Click() {
    Opt_Defaults(state_.image, DefaultsMode::Button);
}

void OptionsWindow::Command_Save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, true);
}

void OptionsWindow::Command_Open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, false);
}

void OptionsWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::options
