#include "editors/adjust/adjust_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>

#include "editors/adjust/adjust_files.h"
#include "editors/adjust/adjust_texts.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

namespace tarvo::adjust {

namespace {

// Width and height from the main window's (/ 2.1, / 2), centred in its client area; its Close
// button closes the adjustment file dialogs.
using files::FileDialogKind;
constexpr editors::FrameSetup kFrame{"frm_Adj_Txp",
                                     texts::kCaption,
                                     2.1,
                                     2.0,
                                     {FileDialogKind::OpenAdjust, FileDialogKind::SaveAdjust}};

constexpr int kFilePollMs = 500;
// 15 twips to a pixel: the tab strip 100 twips from the top and left, the pages 600 twips
// from the top and 300 from the left (and from the right).
constexpr int kTabInset = 100 / 15;
constexpr int kFrameTop = 600 / 15;
constexpr int kFrameLeft = 300 / 15;

}  // namespace

AdjustWindow::AdjustWindow(const EditorContext& context)
    : EditorFrame(context, kFrame, std::make_unique<AdjustExchange>(context.state, context.link)),
      exchange_(static_cast<AdjustExchange&>(transfer())) {
    editors::Controls& c = controls();
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->setExpanding(false);
    // Choosing a tab takes the focus, so a limit field being edited is left (and checked) first.
    tabs_->setFocusPolicy(Qt::StrongFocus);
    for (const texts::Tab& tab : texts::kTabs) {
        const int i = tabs_->addTab(ui::qs(tab.caption));
        tabs_->setTabData(i, QString::fromLatin1(tab.key));
    }
    alignment_ = new AlignmentPanel(this, c, state_);
    frameOther_ = buildFrequencyPage(c);

    using editors::WhileBusy;
    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); },
         WhileBusy::Refused, /*resetsView=*/true, /*showsImage=*/true},
        {"Command_open", texts::kOpen, [this] { Command_open_Click(); }, WhileBusy::Refused},
        {"Command_save", texts::kSave, [this] { Command_save_Click(); }, WhileBusy::Refused},
        {"Command_close", texts::kClose, [this] { Command_close_Click(); }},
    });
    exchange_.loaded = [this] { refresh(); };

    // It opens on the frequency page, under its opening caption.
    tabs_->setCurrentIndex(kFrequencyPage);
    alignment_->hide();
    connect(tabs_, &QTabBar::currentChanged, this, &AdjustWindow::TabStrip1_Click);
    refresh();

    // Requests left from an earlier window are not this window's to serve.
    dropFileRequests(state_);
    filePoll_ = context.link.timers.createTimer();
    filePoll_->setHandler([this] { Timer1_Timer(); });
    filePoll_->start(kFilePollMs);
}

// Page 4: per band its name and maximum range, and the two limit fields.
QGroupBox* AdjustWindow::buildFrequencyPage(editors::Controls& c) {
    QGroupBox* frame = c.frame(this, "Frame_Other", texts::kFrameOther);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(16);
    grid->addWidget(c.label(frame, "Label_Band", texts::kBandColumn), 1, 0);
    grid->addWidget(c.label(frame, "Label_Max_Range", texts::kMaxRangeColumn), 1, 1);
    grid->addWidget(c.label(frame, "Label_Limit_Range", texts::kLimitColumn), 1, 2, 1, 4,
                    Qt::AlignCenter);
    for (int band = 0; band < 2; ++band) {
        const auto b = static_cast<std::size_t>(band);
        const int row = 2 * band + 3;
        grid->addWidget(c.label(frame, band == 0 ? "Label_F0" : "Label_F1",
                                texts::designed(texts::kBandLabels[b])),
                        row, 0, 1, 2);
        for (const Edge edge : {Edge::Lower, Edge::Upper}) {
            const bool lower = edge == Edge::Lower;
            const Bilingual& caption = lower ? texts::kFrom : texts::kTo;
            const int column = lower ? 2 : 4;
            grid->addWidget(
                c.label(frame, ui::arrayName(lower ? "Label9" : "Label10", band), caption), row,
                column);
            limits_[b][static_cast<std::size_t>(edge)] = c.textBox(
                frame, ui::arrayName(lower ? "Text_Freq_L" : "Text_Freq_H", band), caption,
                {[=, this](int key) { return limitKey(ui::str(field(band, edge)->text()), key); },
                 [=, this] { leaveLimit(band, edge); }});
            grid->addWidget(field(band, edge), row, column + 1);
        }
    }
    // The rows spread evenly over the page.
    for (int gap = 0; gap <= 6; gap += 2)
        grid->setRowStretch(gap, 1);
    return frame;
}

void AdjustWindow::layoutContent(const QRect& area) {
    // The tab strip as wide as the window / 1.1; the pages below it, down to the buttons.
    tabs_->setGeometry(kTabInset, kTabInset, static_cast<int>(width() / 1.1),
                       tabs_->sizeHint().height());
    const QRect page(kFrameLeft, kFrameTop, std::max(100, width() - 2 * kFrameLeft),
                     std::max(60, area.bottom() - kFrameTop));
    alignment_->setGeometry(page);
    frameOther_->setGeometry(page);
}

QLineEdit* AdjustWindow::field(int band, Edge edge) const {
    return limits_[static_cast<std::size_t>(band)][static_cast<std::size_t>(edge)];
}

void AdjustWindow::refresh() {
    if (page_ != kFrequencyPage) {
        alignment_->showPage(page_);
        return;
    }
    for (int band = 0; band < 2; ++band)
        for (Edge edge : {Edge::Lower, Edge::Upper})
            field(band, edge)->setText(ui::qs(limitText(state_.workingAlignment, band, edge)));
}

void AdjustWindow::TabStrip1_Click(int index) {
    page_ = index;
    // The page captions are Chinese in both languages.
    setWindowTitle(ui::qs(texts::kTabs[static_cast<std::size_t>(index)].windowCaption));
    alignment_->setVisible(index != kFrequencyPage);
    frameOther_->setVisible(index == kFrequencyPage);
    refresh();
}

// A refused field shows the band's range edge and takes the focus back.
void AdjustWindow::leaveLimit(int band, Edge edge) {
    const Edge partner = edge == Edge::Lower ? Edge::Upper : Edge::Lower;
    const LimitLeave result =
        leaveLimitField(state_, band, edge, ui::str(field(band, edge)->text()),
                        ui::str(field(band, partner)->text()));
    if (result.stored) return;
    QLineEdit* refused = field(result.refusedBand, result.refusedEdge);
    refused->setText(ui::qs(result.text));
    refused->setFocus();
}

void AdjustWindow::Timer1_Timer() {
    if (!serveFileRequests(state_, exchange_.busy())) return;
    refresh();
    exchange_.resetView();
}

}  // namespace tarvo::adjust
