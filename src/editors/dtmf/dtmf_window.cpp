#include "editors/dtmf/dtmf_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/address_map.h"
#include "editors/dtmf/dtmf_defaults.h"
#include "editors/dtmf/dtmf_plan.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/kit/editor_buttons.h"
#include "ui/control_names.h"
#include "ui/keys.h"
#include "ui/list_typing_filter.h"
#include "ui/qt_text.h"

namespace tarvo::signalling {

namespace {

using namespace dtmf;

// Width and height from the main window's (/ 1.3, / 1.55), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_dtmf", texts::kCaption, 1.3, 1.55};

constexpr int code(std::string_view name, int index = -1) {
    return controlIndex(kCodeBoxTable, name, index);
}
constexpr int bit(std::string_view name, int index = -1) {
    return controlIndex(kBitBoxTable, name, index);
}
constexpr int list(std::string_view name) {
    return controlIndex(kListBoxTable, name);
}

QString controlName(std::string_view name, int index) {
    const QString base = ui::qs(name);
    return index < 0 ? base : ui::arrayName(base.toLatin1().constData(), index);
}

QGridLayout* gridOf(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

}  // namespace

DtmfWindow::DtmfWindow(const EditorContext& context)
    : EditorFrame(context, kFrame,
                  std::make_unique<link::RegionExchange>(context.state, context.link, kDtmfPlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())) {
    buildControls();
    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); }, editors::WhileBusy::Refused, false,
         true},
        {"Command_save", editors::buttons::kSave, [this] { Command_save_Click(); }, editors::WhileBusy::Refused},
        {"Command_open", editors::buttons::kOpen, [this] { Command_open_Click(); }, editors::WhileBusy::Refused},
        {"Command_close", editors::buttons::kClose, [this] { Command_close_Click(); }},
    });
    watchBlocks(map::kDtmfFirstBlock, map::kDtmfLastBlock);
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };
    refresh();
    noteShown();
}

DtmfWindow::~DtmfWindow() {
    // The controls go after the window: none of their events may reach it any more.
    for (QObject* child : findChildren<QObject*>())
        child->removeEventFilter(this);
}

// --- controls -------------------------------------------------------------------------------

void DtmfWindow::buildControls() {
    const Language language = state_.language;
    const auto label = [&](QWidget* parent, const char* name, const Bilingual& caption) {
        auto* l = new QLabel(ui::qs(caption, language), parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto frame = [&](const char* name, const Bilingual& caption) {
        auto* f = new QGroupBox(ui::qs(caption, language), content_);
        f->setObjectName(QString::fromLatin1(name));
        return f;
    };
    const auto codeBox = [&](QWidget* parent, int k) {
        const CodeBox& box = kCodeBoxTable[static_cast<std::size_t>(k)];
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(controlName(box.name, box.index));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, k](const QString& text) { Text_Change(k, text); });
        codes_[static_cast<std::size_t>(k)] = edit;
        return edit;
    };
    auto* listFilter = new ui::ListTypingFilter(this, ui::ListTypingFilter::Keys::All);
    const auto listBox = [&](QWidget* parent, int k) {
        const ListBox& box = kListBoxTable[static_cast<std::size_t>(k)];
        auto* combo = new QComboBox(parent);
        combo->setObjectName(controlName(box.name, -1));
        for (const std::string& item : listItems(box))
            combo->addItem(ui::qs(item));
        combo->setMaxVisibleItems(16);
        if (box.codes) {
            // A code list also shows a stored code that is not one of its entries (a digit),
            // so it has a text box of its own, which takes no typing.
            combo->setEditable(true);
            combo->lineEdit()->setReadOnly(true);
        }
        // The lists (and the text boxes of the code lists) take no keys and no wheel: only a
        // choice from the drop-down changes them.
        listFilter->watch(combo);
        connect(combo, &QComboBox::activated, this,
                [this, k](int index) { Combo_Click(k, index); });
        lists_[static_cast<std::size_t>(k)] = combo;
        return combo;
    };
    const auto checkBox = [&](QWidget* parent, int k, const Bilingual& caption) {
        const BitBox& box = kBitBoxTable[static_cast<std::size_t>(k)];
        auto* check = new QCheckBox(ui::qs(caption, language), parent);
        check->setObjectName(controlName(box.name, box.index));
        connect(check, &QCheckBox::clicked, this, [this, k] { Check_Click(k); });
        checks_[static_cast<std::size_t>(k)] = check;
        return check;
    };

    content_ = new QWidget(this);
    auto* columns = new QHBoxLayout(content_);
    columns->setContentsMargins(8, 6, 8, 0);
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 9);
    columns->addLayout(right, 11);

    // Encode: groups 1..8 and 9..15 side by side, then the send timing.
    QGroupBox* encode = frame("Frame_Encode", texts::kFrameEncode);
    QGridLayout* eg = gridOf(encode);
    eg->addWidget(label(encode, "Label_encode_xh", texts::kEncodeNumber), 0, 0);
    eg->addWidget(label(encode, "Label_tx_encode", texts::kEncodeCode), 0, 1, 1, 3);
    constexpr int kRowsPerColumn = 8;
    for (int i = 0; i < kEncodeGroups; ++i) {
        const int row = 1 + i % kRowsPerColumn;
        const int column = 2 * (i / kRowsPerColumn);
        auto* number = new QLabel(QString::number(i + 1), encode);
        number->setObjectName(ui::arrayName("Label_xh", i));
        number->setAlignment(Qt::AlignCenter);
        eg->addWidget(number, row, column);
        eg->addWidget(codeBox(encode, code("Text_tx_Encode", i)), row, column + 1);
    }
    eg->addWidget(label(encode, "Label_dtmf_ontime", texts::kOnTime), 9, 0, 1, 2);
    eg->addWidget(listBox(encode, list("Combo_Enc_ys1")), 9, 2, 1, 2);
    eg->addWidget(label(encode, "Label_dtmf_offtime", texts::kOffTime), 10, 0, 1, 2);
    eg->addWidget(listBox(encode, list("Combo_Enc_ys2")), 10, 2, 1, 2);
    eg->setColumnStretch(1, 1);
    eg->setColumnStretch(3, 1);
    left->addWidget(encode);
    left->addStretch(1);

    // Decode: the six command codes in pairs, then the decoder settings.
    QGroupBox* decode = frame("Frame_Decode", texts::kFrameDecode);
    QGridLayout* dg = gridOf(decode);
    const struct {
        const char* label;
        const Bilingual& caption;
        const char* box;
    } commands[] = {
        {"Label_xc", texts::kInspection, "Text_XC"}, {"Label_jt", texts::kMonitor, "Text_JT"},
        {"Label_bj", texts::kAlarm, "Text_BJ"},      {"Label_yy", texts::kStun, "Text_YY"},
        {"Label_yb", texts::kKill, "Text_YB"},       {"Label_kj", texts::kRevive, "Text_KJ"}};
    for (int k = 0; k < 6; ++k) {
        const int row = k / 2;
        const int column = 2 * (k % 2);
        const auto& c = commands[k];
        dg->addWidget(label(decode, c.label, c.caption), row, column);
        dg->addWidget(codeBox(decode, code(c.box)), row, column + 1);
    }
    dg->addWidget(label(decode, "Label_Group_code", texts::kGroupCode), 3, 0);
    dg->addWidget(listBox(decode, list("Combo_Dec_qh")), 3, 1);
    dg->addWidget(label(decode, "Label_Dec_Space_Code", texts::kSpaceCode), 3, 2);
    dg->addWidget(listBox(decode, list("Combo_Dec_Space_Code")), 3, 3);
    dg->addWidget(label(decode, "Label_Rece_End_ProcDelay", texts::kProcessDelay), 4, 0);
    dg->addWidget(listBox(decode, list("Combo_Dec_Proc_Ys")), 4, 1);
    dg->addWidget(label(decode, "Label_Reset_Time", texts::kResetTime), 4, 2);
    dg->addWidget(listBox(decode, list("Combo_Dec_Res_Time")), 4, 3);
    dg->setColumnStretch(1, 1);
    dg->setColumnStretch(3, 1);
    right->addWidget(decode);

    // Control: the switch, the column heads, and a row per control ID with its five rights.
    QGroupBox* control = frame("Frame_Ctrl", texts::kFrameControl);
    QGridLayout* cg = gridOf(control);
    controlEnable_ = new QCheckBox(ui::qs(texts::kControlEnable, language), control);
    controlEnable_->setObjectName(ui::qs(kControlEnableName));
    connect(controlEnable_, &QCheckBox::clicked, this, [this] { Check_Ctrl_En_Click(); });
    cg->addWidget(controlEnable_, 0, 0, 1, 2 + kRights);
    cg->addWidget(label(control, "Label_xcjtyyybkj_1", texts::kRightsHeads1), 1, 2, 1, kRights);
    cg->addWidget(label(control, "Label_xcjtyyybkj_2", texts::kRightsHeads2), 2, 2, 1, kRights);
    const struct {
        const char* label;
        const Bilingual& caption;
        const char* box;
        const char* rights;
    } ids[] = {{"Label_PID", texts::kMasterId, "Text_MID", "Check_M"},
               {"Label_SID", texts::kViceId, "Text_SID", "Check_S"}};
    for (int r = 0; r < 2; ++r) {
        QLabel* caption = label(control, ids[r].label, ids[r].caption);
        caption->setAlignment(Qt::AlignCenter);
        cg->addWidget(caption, 3 + r, 0);
        cg->addWidget(codeBox(control, code(ids[r].box)), 3 + r, 1);
        for (int n = 0; n < kRights; ++n)
            cg->addWidget(checkBox(control, bit(ids[r].rights, n), {}), 3 + r, 2 + n);
    }
    cg->setColumnStretch(1, 1);
    right->addWidget(control);

    // Local state.
    QGroupBox* local = frame("Frame_State", texts::kFrameState);
    auto* sg = new QHBoxLayout(local);
    sg->setContentsMargins(6, 2, 6, 4);
    sg->addWidget(checkBox(local, bit("Check_RX"), texts::kRxDisable));
    sg->addWidget(checkBox(local, bit("Check_TX"), texts::kTxDisable));
    sg->addStretch(1);
    right->addWidget(local);
    right->addStretch(1);
}

void DtmfWindow::layoutContent(const QRect& area) {
    content_->setGeometry(area);
}

void DtmfWindow::refresh() {
    show(loadDtmf(state_));
}

void DtmfWindow::show(const DtmfView& view) {
    for (std::size_t k = 0; k < codes_.size(); ++k)
        codes_[k]->setText(ui::qs(view.codes[k]));
    controlEnable_->setChecked(view.controlEnabled);
    for (std::size_t k = 0; k < checks_.size(); ++k)
        checks_[k]->setChecked(view.checks[k]);
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        lists_[k]->setCurrentIndex(view.lists[k].index);
        if (lists_[k]->isEditable()) lists_[k]->setEditText(ui::qs(view.lists[k].text));
    }
    enableControlIds(view.controlEnabled);
}

void DtmfWindow::enableControlIds(bool on) {
    for (const char* id : {"Text_MID", "Text_SID"})
        codes_[static_cast<std::size_t>(code(id))]->setEnabled(on);
    for (int n = 0; n < kRights; ++n) {
        checks_[static_cast<std::size_t>(bit("Check_M", n))]->setEnabled(on);
        checks_[static_cast<std::size_t>(bit("Check_S", n))]->setEnabled(on);
    }
}

bool DtmfWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find(codes_.begin(), codes_.end(), watched);
    if (box != codes_.end()) {
        const int k = static_cast<int>(box - codes_.begin());
        if (event->type() == QEvent::KeyPress) {
            // Typed characters, Backspace and Enter go through the key filter; Delete, the
            // arrows and shortcuts (a paste) reach the box.
            const int ascii = ui::handledKey(static_cast<QKeyEvent*>(event));
            if (ascii != 0 && Text_KeyPress(k, ascii) == 0) return true;
        } else if (event->type() == QEvent::FocusOut) {
            Text_LostFocus(k);
        }
    }
    return EditorFrame::eventFilter(watched, event);
}

// --- control events -------------------------------------------------------------------------

void DtmfWindow::Text_Change(int box, const QString& text) {
    const QString kept =
        ui::qs(onCodeChange(state_, kCodeBoxTable[static_cast<std::size_t>(box)], ui::str(text)));
    if (kept != text) codes_[static_cast<std::size_t>(box)]->setText(kept);
    noteShown();
}

int DtmfWindow::Text_KeyPress(int box, int keyAscii) {
    const QString text = codes_[static_cast<std::size_t>(box)]->text();
    return codeKeyAccepted(ui::str(text), static_cast<char32_t>(keyAscii)) ? keyAscii : 0;
}

void DtmfWindow::Text_LostFocus(int) {
    refresh();
    noteShown();
}

void DtmfWindow::Check_Ctrl_En_Click() {
    onControlEnable(state_, controlEnable_->isChecked());
    enableControlIds(controlEnable_->isChecked());
    noteShown();
}

void DtmfWindow::Check_Click(int box) {
    const auto k = static_cast<std::size_t>(box);
    onCheck(state_, kBitBoxTable[k], checks_[k]->isChecked());
    noteShown();
}

void DtmfWindow::Combo_Click(int list, int index) {
    onPick(state_, kListBoxTable[static_cast<std::size_t>(list)], index);
    noteShown();
}

// --- buttons --------------------------------------------------------------------------------

void DtmfWindow::Command_read_Click() {
    exchange_.read();
}

void DtmfWindow::Command_write_Click() {
    exchange_.write();
}

void DtmfWindow::Command_def_Click() {
    dtmfDefaults(state_.image);
}

void DtmfWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveImage, false);
}

void DtmfWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenImage, false);
}

void DtmfWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::signalling
