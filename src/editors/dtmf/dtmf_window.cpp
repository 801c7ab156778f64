/*
 * Builds the DTMF editor window and keeps its controls a view of the DTMF region: the constructor
 * lays out the frames, watches the region's blocks and refreshes whenever the region exchange
 * reports loaded. Each slot hands one user action to the editing rules on state_ and then calls
 * noteShown; refresh reloads every control from loadDtmf.
 */
#include "editors/dtmf/dtmf_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include "core/address_map.h"
#include "editors/dtmf/dtmf_editing.h"
#include "editors/dtmf/dtmf_plan.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/kit/editor_buttons.h"
#include "ui/qt_text.h"

namespace tarvo::signalling {

namespace {

using namespace dtmf;

// Width and height from the main window's (/ 1.3, / 1.55), centred in its client area.
constexpr editors::FrameSetup kFrame{"frm_dtmf", texts::kCaption, 1.3, 1.55};

}  // namespace

// The downcast that binds exchange_ relies on transfer() returning the RegionExchange passed to
// EditorFrame here.
DtmfWindow::DtmfWindow(const EditorContext& context)
    : EditorFrame(context, kFrame,
                  std::make_unique<link::RegionExchange>(context.state, context.link, kDtmfPlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())) {
    // Encode on the left; decode, control and the local state on the right.
    content_ = new QWidget(this);
    auto* columns = new QHBoxLayout(content_);
    columns->setContentsMargins(8, 6, 8, 0);
    // The stretch factors split the width 9:11 between encode and the right column, whose height
    // goes 5:4:1 to decode, control and state.
    columns->addWidget(encodeFrame(), 9);
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 11);
    right->addWidget(decodeFrame(), 5);
    right->addWidget(controlFrame(), 4);
    QGroupBox* local = controls().frame(content_, "Frame_State", texts::kFrameState);
    right->addWidget(local, 1);
    auto* lockOut = new QHBoxLayout(local);
    lockOut->addWidget(control(local, "Check_RX", -1, texts::kRxDisable));
    lockOut->addWidget(control(local, "Check_TX", -1, texts::kTxDisable));
    lockOut->addStretch(1);

    addButtons(editors::standardButtons(this, /*defaultResetsView=*/false));
    watchBlocks(map::kDtmfFirstBlock, map::kDtmfLastBlock);
    // After a read the controls are reloaded from the new image before noteShown.
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };
    refresh();
    noteShown();
}

void DtmfWindow::layoutContent(const QRect& area) {
    content_->setGeometry(area);
}

void DtmfWindow::refresh() {
    const DtmfView view = loadDtmf(state_);
    for (std::size_t k = 0; k < codes_.size(); ++k)
        codes_[k]->setText(ui::qs(view.codes[k]));
    controlEnable_->setChecked(view.controlEnabled);
    for (std::size_t k = 0; k < checks_.size(); ++k)
        checks_[k]->setChecked(view.checks[k]);
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        lists_[k]->setCurrentIndex(view.lists[k].index);
        // Editable lists also get the view's text in their edit field after the index is set.
        if (lists_[k]->isEditable()) lists_[k]->setEditText(ui::qs(view.lists[k].text));
    }
    // The control-ID widgets follow the enable flag on every refresh.
    enableControlIds(view.controlEnabled);
}

void DtmfWindow::Text_Change(int box, const QString& text) {
    const QString kept = ui::qs(onCodeChange(state_, kCodeBoxTable[box], ui::str(text)));
    // The box is rewritten only when the editing rules kept a different text than it shows.
    if (kept != text) codes_[box]->setText(kept);
    noteShown();
}

int DtmfWindow::Text_KeyPress(int box, int keyAscii) {
    const std::string text = ui::str(codes_[box]->text());
    return codeKeyAccepted(text, static_cast<char32_t>(keyAscii)) ? keyAscii : 0;
}

void DtmfWindow::Check_Ctrl_En_Click() {
    onControlEnable(state_, controlEnable_->isChecked());
    // The ID controls are enabled at once from the box, without a full refresh.
    enableControlIds(controlEnable_->isChecked());
    noteShown();
}

void DtmfWindow::Check_Click(int box) {
    onCheck(state_, kBitBoxTable[box], checks_[box]->isChecked());
    noteShown();
}

void DtmfWindow::Combo_Click(int list, int index) {
    onPick(state_, kListBoxTable[list], index);
    noteShown();
}

}  // namespace tarvo::signalling
