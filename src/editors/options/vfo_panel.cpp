/*
 * Builds and drives one band's frequency-mode group: a framed grid holding the frequency box, band
 * list, read-only range, offset, the two tone lists and the VfoList lists. Their data lives in a
 * VfoEditing shared by both groups, and the entry models are shared too. decode takes a VfoView
 * from VfoEditing and sets every control from it. Leaving the frequency box or choosing a band
 * goes through VfoEditing, then asks the window to decode everything, and only then writes back
 * the frequency text that VfoEditing returned.
 */
#include "editors/options/vfo_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "editors/options/options_texts.h"
#include "ui/qt_text.h"

namespace tarvo::options {

namespace {

// A group's controls in the order they are shown, column by column (the frequency and its
// offset, the signalling, the transmitter): the names of the control and its label in band A,
// then in band B, and the caption.
struct Place {
    // Row [g] is band A (0) or band B (1); [g][0] names the control and [g][1] its label.
    const char* names[2][2];
    Bilingual caption;
};
// The constructor must create the controls in exactly this order. name() and place() both index
// this table through one shared `cell` counter, so a control made out of order would get another
// control's name and caption.
constexpr Place kPlaces[] = {
    {{{"Text_Freq_a", "Label_Freq_a"}, {"Text_Freq_b", "Label_Freq_b"}}, texts::kFrequency},
    {{{"Combo_Band_A", "Label_Band_A"}, {"Combo_Band_B", "Label_Band_B"}}, texts::kBand},
    {{{"Text_Range_A", "Label_Range_A"}, {"Text_Range_B", "Label_Range_B"}}, texts::kRange},
    {{{"Combo_Offset_A", "Label_Offset_A"}, {"Combo_offset_b", "Label_Offset_B"}}, texts::kOffset},
    {{{"Combo_sft_d_a", "Label_sft_d_a"}, {"Combo_sft_d_b", "Label_sft_d_b"}},
     texts::kShiftDirection},
    {{{"Combo_r_ctdcs_a", "Label_r_ctdcs_a"}, {"Combo_r_ctdcs_b", "Label_r_ctdcs_b"}},
     texts::kRxTone},
    {{{"Combo_t_ctdcs_a", "Label_t_ctdcs_a"}, {"Combo_t_ctdcs_b", "Label_t_ctdcs_b"}},
     texts::kTxTone},
    {{{"Combo_Optsig_a", "Label_Optsig_a"}, {"Combo_OptSig_b", "Label_OptSig_b"}},
     texts::kOptionalSignal},
    {{{"Combo_S_info_a", "Label_S_info_a"}, {"Combo_S_info_b", "Label_S_info_b"}},
     texts::kSignalCode},
    {{{"Combo_Spmute_a", "Label_Spmute_a"}, {"Combo_Spmute_b", "Label_Spmute_b"}},
     texts::kSpeakMute},
    {{{"Combo_Scr_a", "Label_scr_a"}, {"Combo_Scr_b", "Label_Scr_b"}}, texts::kScrambler},
    {{{"Combo_wn_a", "Label_wn_a"}, {"Combo_wn_b", "Label_wn_b"}}, texts::kBandwidth},
    {{{"Combo_txp_a", "Label_Txp_a"}, {"Combo_txp_b", "Label_txp_b"}}, texts::kTxPower},
    {{{"Combo_step_a", "Label_step_a"}, {"Combo_step_b", "Label_step_b"}}, texts::kStep},
};

}  // namespace

VfoPanel::VfoPanel(QWidget* parent, editors::Controls& controls, VfoEditing& vfo, Group group,
                   const VfoModels& models, Window window)
    : QWidget(parent), controls_(controls), vfo_(vfo), group_(group), window_(std::move(window)) {
    // g picks the band-A or band-B column of every kPlaces entry and of the frame.
    const std::size_t g = group == Group::A ? 0 : 1;
    QGroupBox* frame = controls.frame(this, g == 0 ? "Frame_A" : "Frame_B",
                                      g == 0 ? texts::kFrameA : texts::kFrameB);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 2, 6, 4);
    // The controls are made in the order of kPlaces, which is also the order of the Tab key.
    int cell = 0;
    // Reads the current cell without advancing it. Each control must therefore be named before
    // place() moves `cell` on.
    const auto name = [&] { return kPlaces[cell].names[g][0]; };
    // Fills the grid column by column with a label and control pair per cell. For example, cell
    // kRows + 1 lands in row 1, with its label in grid column 2 and its control in column 3.
    const auto place = [&](QWidget* control) {
        const int row = cell % kRows;
        const int column = 2 * (cell / kRows);
        const Place& p = kPlaces[cell++];
        grid->addWidget(controls.label(frame, p.names[g][1], p.caption), row, column);
        grid->addWidget(control, row, column + 1);
        grid->setColumnStretch(column + 1, 1);
    };
    // The combo box takes the shared model passed in, so both groups show one entry list per kind.
    const auto list = [&](QAbstractItemModel* entries, std::function<void(int)> chosen) {
        QComboBox* combo = controls.list(frame, name(), kPlaces[cell].caption, std::move(chosen));
        combo->setModel(entries);
        place(combo);
        return combo;
    };
    // Stores each combo box at its VfoList index rather than in creation order, which is how
    // decode can pair lists_[k] with view.lists[k].
    const auto vfoList = [&](VfoList l) {
        lists_[static_cast<std::size_t>(l)] = list(models.lists[static_cast<std::size_t>(l)],
                                                   [this, l](int i) { Combo_Vfo_Click(l, i); });
    };

    frequency_ = controls.textBox(
        frame, name(), texts::kFrequency,
        {[this](int key) { return Text_Freq_KeyPress(key); }, [this] { Text_Freq_LostFocus(); }},
        [this](const QString&) { Text_Freq_Change(); });
    place(frequency_);
    band_ = list(models.bands, [this](int i) { Combo_Band_Click(i); });
    // Shows text only: decode and showRange fill it, and the user cannot edit it.
    range_ = controls.textBox(frame, name(), texts::kRange);
    range_->setReadOnly(true);
    place(range_);
    offset_ = list(models.offsets, [this](int i) { Combo_Offset_Click(i); });
    vfoList(VfoList::ShiftDirection);
    // Index 0 holds receive and index 1 transmit, the same order decode reads from view.tones.
    for (const ToneKind kind : {ToneKind::Receive, ToneKind::Transmit}) {
        tones_[kind == ToneKind::Receive ? 0 : 1] =
            list(models.tones, [this, kind](int i) { Combo_Tone_Click(kind, i); });
    }
    for (const VfoList l :
         {VfoList::OptionalSignal, VfoList::SignalCode, VfoList::SpeakMute, VfoList::Scrambler,
          VfoList::Bandwidth, VfoList::TxPower, VfoList::Step})
        vfoList(l);
}

std::string VfoPanel::frequency() const {
    return ui::str(frequency_->text());
}

// Band index 0 means Vhf and anything else Uhf, the same mapping Combo_Band_Click uses in reverse.
void VfoPanel::decode() {
    const VfoView view = vfo_.decode(group_);
    frequency_->setText(ui::qs(view.frequency));
    band_->setCurrentIndex(view.band == Band::Vhf ? 0 : 1);
    range_->setText(ui::qs(view.range));
    offset_->setCurrentIndex(view.offset);
    for (std::size_t t = 0; t < tones_.size(); ++t)
        tones_[t]->setCurrentIndex(view.tones[t]);
    for (std::size_t k = 0; k < lists_.size(); ++k)
        lists_[k]->setCurrentIndex(view.lists[k]);
}

// Shows the limits the window passes in after an identity is published, without touching the
// image.
void VfoPanel::showRange(const LimitPair& pair) {
    range_->setText(ui::qs(rangeText(pair)));
}

// The focus request is queued with a zero timer, so it runs only after the current event, such as
// the focus change that caused a leave, has finished.
void VfoPanel::showField(const FieldResult& result) {
    frequency_->setText(ui::qs(result.text));
    QLineEdit* field = frequency_;
    if (result.focusBack) QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

// While typing, only the length is checked, and the box is rewritten only when lengthCheck returns
// a result.
void VfoPanel::Text_Freq_Change() {
    act([this] {
        if (const auto result = vfo_.lengthCheck(frequency())) showField(*result);
    });
}

// A leave, which the field hooks run once: a message it shows brings no second check.
void VfoPanel::Text_Freq_LostFocus() {
    // decodeAll must run before showField; otherwise decoding would overwrite the text and focus
    // request returned for the field.
    const FieldResult result = vfo_.leaveFrequency(group_, frequency());
    window_.decodeAll();
    showField(result);
}

// As with the leave, decodeAll runs first so the returned frequency text stays in the box.
void VfoPanel::Combo_Band_Click(int index) {
    act([this, index] {
        const FieldResult result =
            vfo_.chooseBand(group_, index == 0 ? Band::Vhf : Band::Uhf, frequency());
        window_.decodeAll();
        showField(result);
    });
}

}  // namespace tarvo::options
