// The DTMF editor's frames: its controls, each wired to its handler, in their layouts.
#include "editors/dtmf/dtmf_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "editors/dtmf/dtmf_texts.h"
#include "editors/kit/controls.h"
#include "editors/kit/room.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

namespace tarvo::signalling {

namespace {

using namespace dtmf;

// The words of both rows of rights heads, left to right, each with its middle in its label.
std::vector<std::pair<int, QString>> headWords(const std::array<QLabel*, 2>& heads) {
    std::vector<std::pair<int, QString>> words;
    for (const QLabel* head : heads) {
        const QString text = head->text();
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QFontMetrics metrics = head->fontMetrics();
            const int before = metrics.horizontalAdvance(text.left(text.indexOf(word)));
            words.emplace_back(before + metrics.horizontalAdvance(word) / 2, word);
        }
    }
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

QGroupBox* DtmfWindow::encodeFrame() {
    QGroupBox* frame = controls().frame(content_, "Frame_Encode", texts::kFrameEncode);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(controls().label(frame, "Label_encode_xh", texts::kEncodeNumber), 0, 0);
    grid->addWidget(controls().label(frame, "Label_tx_encode", texts::kEncodeCode), 0, 1, 1, 3);
    // Groups 1..8 and 9..15 side by side, each box named by its column head and number.
    for (int i = 0; i < kEncodeGroups; ++i) {
        const int row = 1 + i % 8;
        const int column = 2 * (i / 8);
        const std::string n = std::to_string(i + 1);
        QLabel* label = controls().label(frame, ui::arrayName("Label_xh", i), {n, n});
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, row, column);
        const std::string zh = std::string(texts::kEncodeCode.zh) + n;
        const std::string en = std::string(texts::kEncodeCode.en) + n;
        grid->addWidget(control(frame, "Text_tx_Encode", i, {zh, en}), row, column + 1);
    }
    place(frame, 9, 1, 2,
          {{"Label_dtmf_ontime", texts::kOnTime, "Combo_Enc_ys1"},
           {"Label_dtmf_offtime", texts::kOffTime, "Combo_Enc_ys2"}});
    grid->setColumnStretch(1, 1);
    editors::spreadRows(grid, 0, 10);
    return frame;
}

QGroupBox* DtmfWindow::decodeFrame() {
    QGroupBox* frame = controls().frame(content_, "Frame_Decode", texts::kFrameDecode);
    auto* grid = new QGridLayout(frame);
    // The six command codes in pairs, then the decoder settings.
    place(frame, 0, 2, 1,
          {{"Label_xc", texts::kInspection, "Text_XC"},
           {"Label_jt", texts::kMonitor, "Text_JT"},
           {"Label_bj", texts::kAlarm, "Text_BJ"},
           {"Label_yy", texts::kStun, "Text_YY"},
           {"Label_yb", texts::kKill, "Text_YB"},
           {"Label_kj", texts::kRevive, "Text_KJ"},
           {"Label_Group_code", texts::kGroupCode, "Combo_Dec_qh"},
           {"Label_Dec_Space_Code", texts::kSpaceCode, "Combo_Dec_Space_Code"},
           {"Label_Rece_End_ProcDelay", texts::kProcessDelay, "Combo_Dec_Proc_Ys"},
           {"Label_Reset_Time", texts::kResetTime, "Combo_Dec_Res_Time"}});
    editors::spreadRows(grid, 0, 4);
    return frame;
}

// Check_Ctrl_En; the two rows of rights heads; a row per control ID: its caption, its code and
// its five rights.
QGroupBox* DtmfWindow::controlFrame() {
    QGroupBox* frame = controls().frame(content_, "Frame_Ctrl", texts::kFrameControl);
    auto* grid = new QGridLayout(frame);
    controlEnable_ = controls().check(frame, ui::qs(kControlEnableName), texts::kControlEnable,
                                      [this] { Check_Ctrl_En_Click(); });
    grid->addWidget(controlEnable_, 0, 0, 1, 3);
    const std::array<QLabel*, 2> heads = {
        controls().label(frame, "Label_xcjtyyybkj_1", texts::kRightsHeads1),
        controls().label(frame, "Label_xcjtyyybkj_2", texts::kRightsHeads2)};
    for (int r = 0; r < 2; ++r) {
        grid->addWidget(heads[r], 1 + r, 2, Qt::AlignBottom);
        // A row of heads without a word takes no room.
        if (heads[r]->text().trimmed().isEmpty()) heads[r]->hide();
    }
    const Labelled ids[] = {{"Label_PID", texts::kMasterId, "Text_MID"},
                            {"Label_SID", texts::kViceId, "Text_SID"}};
    for (int r = 0; r < 2; ++r) {
        QLabel* label = controls().label(frame, ids[r].label, ids[r].caption);
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, 3 + r, 0);
        controlIds_.push_back(control(frame, ids[r].control, -1, ids[r].caption));
        grid->addWidget(controlIds_.back(), 3 + r, 1);
        controlIds_.push_back(rightsRow(frame, r ? "Check_S" : "Check_M", ids[r].caption, heads));
        grid->addWidget(controlIds_.back(), 3 + r, 2);
    }
    grid->setColumnStretch(1, 1);
    editors::spreadRows(grid, 0, 0);
    editors::spreadRows(grid, 3, 4);
    return frame;
}

// The labelled controls of a frame from row `top`, `perRow` to a grid row, each label and its
// control `span` columns wide.
void DtmfWindow::place(QGroupBox* frame, int top, int perRow, int span,
                       std::initializer_list<Labelled> rows) {
    auto* grid = static_cast<QGridLayout*>(frame->layout());
    int k = 0;
    for (const Labelled& r : rows) {
        const int row = top + k / perRow;
        const int column = 2 * span * (k++ % perRow);
        grid->addWidget(controls().label(frame, r.label, r.caption), row, column, 1, span);
        grid->addWidget(control(frame, r.control, -1, r.caption), row, column + span, 1, span);
        grid->setColumnStretch(column + 2 * span - 1, 1);
    }
}

// The five rights of a control ID, each box centred under the word that heads its column, so
// that the heads stand over their columns in either language; each named by the control ID
// and its right.
QWidget* DtmfWindow::rightsRow(QWidget* parent, const char* rights, const Bilingual& id,
                               const std::array<QLabel*, 2>& headLabels) {
    const std::vector<std::pair<int, QString>> heads = headWords(headLabels);
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    int x = 0;
    for (int n = 0; n < kRights; ++n) {
        QWidget* box = control(row, rights, n, {});
        box->setFixedSize(box->sizeHint());
        const bool headed = n < static_cast<int>(heads.size());
        const int left = headed ? std::max(x + 2, heads[n].first - box->width() / 2) : x + 8;
        layout->addSpacing(left - x);
        layout->addWidget(box);
        x = left + box->width();
        const std::string name = ui::qs(id, controls().language()).toStdString() + ' ' +
                                 (headed ? heads[n].second.toStdString() : std::string());
        controls().name(box, {name, name});
    }
    layout->addStretch(1);
    return row;
}

// The control of that name and index in the control tables (a code box, a check box or a
// list), wired to the window's handler for it.
QWidget* DtmfWindow::control(QWidget* parent, std::string_view name, int index,
                             const Bilingual& caption) {
    const QString object =
        index < 0 ? ui::qs(name) : ui::arrayName(std::string(name).c_str(), index);
    if (const int k = controlIndex(kCodeBoxTable, name, index); k >= 0) {
        codes_[k] = controls().textBox(parent, object, caption,
                                       {[this, k](int key) { return Text_KeyPress(k, key); },
                                        [this, k] { Text_LostFocus(k); }},
                                       [this, k](const QString& text) { Text_Change(k, text); });
        return codes_[k];
    }
    if (const int k = controlIndex(kBitBoxTable, name, index); k >= 0) {
        checks_[k] = controls().check(parent, object, caption, [this, k] { Check_Click(k); });
        return checks_[k];
    }
    const int k = controlIndex(kListBoxTable, name);
    QComboBox* list =
        controls().list(parent, object, caption, [this, k](int entry) { Combo_Click(k, entry); });
    for (const std::string& item : listItems(kListBoxTable[k]))
        list->addItem(ui::qs(item));
    list->setMaxVisibleItems(16);
    // A code list also shows a stored code that is not one of its entries (a digit), so it has
    // a text box of its own, which takes no typing.
    list->setEditable(kListBoxTable[k].codes);
    if (list->isEditable()) list->lineEdit()->setReadOnly(true);
    lists_[k] = list;
    return list;
}

}  // namespace tarvo::signalling
