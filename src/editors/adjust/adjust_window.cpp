#include "editors/adjust/adjust_window.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/adjust/adjust_files.h"
#include "editors/adjust/adjust_texts.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/kit/editor_buttons.h"
#include "files/ui/file_dialog.h"
#include "ui/control_names.h"
#include "ui/keys.h"
#include "ui/qt_text.h"

namespace tarvo::adjust {

namespace {

// Width and height from the main window's (/ 2.1, / 2), centred in its client area; its Close
// button closes the adjustment file dialogs.
constexpr editors::FrameSetup kFrame{"frm_Adj_Txp",
                                    texts::kCaption,
                                    2.1,
                                    2.0,
                                    {files::FileDialogKind::OpenAdjust,
                                     files::FileDialogKind::SaveAdjust}};

constexpr int kFilePollMs = 500;
// 15 twips to a pixel: the tab strip 100 twips from the top and left, the frames 600 twips
// from the top and 300 from the left.
constexpr int kTabInset = 100 / 15;
constexpr int kFrameTop = 600 / 15;
constexpr int kFrameLeft = 300 / 15;

QGridLayout* gridOf(QWidget* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(3);
    return grid;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name = {}) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* label(QWidget* parent, const char* text, const QString& name = {}) {
    return label(parent, ui::qs(text), name);
}

}  // namespace

AdjustWindow::AdjustWindow(const EditorContext& context)
    : EditorFrame(context, kFrame, std::make_unique<AdjustExchange>(context.state, context.link)),
      exchange_(static_cast<AdjustExchange&>(transfer())) {
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("TabStrip1");
    tabs_->setExpanding(false);
    // Choosing a tab takes the focus, so a limit field being edited is left (and checked) first.
    tabs_->setFocusPolicy(Qt::StrongFocus);
    for (const texts::Tab& tab : texts::kTabs) {
        const int i = tabs_->addTab(ui::qs(tab.caption));
        tabs_->setTabData(i, QString::fromLatin1(tab.key));
    }
    buildPowerPage();
    buildSquelchPage();
    buildDevPage();
    buildFrequencyPage();
    addButtons({
        {"Command_read", editors::buttons::kRead, [this] { Command_read_Click(); }},
        {"Command_write", editors::buttons::kWrite, [this] { Command_write_Click(); }},
        {"Command_def", editors::buttons::kDefault, [this] { Command_def_Click(); }, editors::WhileBusy::Refused, true,
         true},
        {"Command_open", texts::kOpen, [this] { Command_open_Click(); }, editors::WhileBusy::Refused},
        {"Command_save", texts::kSave, [this] { Command_save_Click(); }, editors::WhileBusy::Refused},
        {"Command_close", texts::kClose, [this] { Command_close_Click(); }},
    });
    exchange_.loaded = [this] { showPage(); };

    // It opens on the frequency page, under its opening caption.
    tabs_->setCurrentIndex(kFrequencyPage);
    for (int p = 0; p < kPages; ++p)
        frames_[static_cast<std::size_t>(p)]->setVisible(p == kFrequencyPage);
    connect(tabs_, &QTabBar::currentChanged, this, &AdjustWindow::TabStrip1_Click);
    showPage();

    // Requests left from an earlier window are not this window's to serve.
    dropFileRequests(state_);
    filePoll_ = context.link.timers.createTimer();
    filePoll_->setHandler([this] { Timer1_Timer(); });
    filePoll_->start(kFilePollMs);
}

AdjustWindow::~AdjustWindow() {
    filePoll_->stop();
    // The controls go after the window: none of their events may reach it any more.
    for (QObject* child : findChildren<QObject*>())
        child->removeEventFilter(this);
}

// --- building -------------------------------------------------------------------------------

void AdjustWindow::buildPowerPage() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame_Frame");
    frames_[0] = frames_[1] = frame;
    auto* column = new QVBoxLayout(frame);
    for (int band = 0; band < 2; ++band) {
        auto* group = new QGroupBox(ui::qs(texts::kPowerBandFrames[static_cast<std::size_t>(band)]),
                                    frame);
        group->setObjectName(ui::arrayName("Frame_B0", band));
        column->addWidget(group);
        QGridLayout* grid = gridOf(group);
        const Box box = band == 0 ? Box::Text1 : Box::Text2;
        const char* labelName = band == 0 ? "Label1" : "Label_UHF";
        for (int k = 0; k < 16; ++k) {
            grid->addWidget(label(group, ui::qs(pointLabel(band, k, true)),
                                  ui::arrayName(labelName, k)),
                            2 * (k / 8), k % 8);
        }
        for (int k = 0; k < 16; ++k) {
            auto* edit = new QLineEdit(group);
            edit->setObjectName(ui::arrayName(boxInfo(box).name, k));
            grid->addWidget(edit, 2 * (k / 8) + 1, k % 8);
            boxes_[static_cast<std::size_t>(box)].push_back(edit);
        }
    }
}

void AdjustWindow::buildSquelchPage() {
    auto* frame = new QGroupBox(ui::qs(texts::kFrameSql), this);
    frame->setObjectName("Frame_Sql");
    frames_[2] = frame;
    auto* column = new QVBoxLayout(frame);
    for (int band = 0; band < 2; ++band) {
        auto* group =
            new QGroupBox(ui::qs(texts::kSqlBandFrames[static_cast<std::size_t>(band)]), frame);
        group->setObjectName(band == 0 ? "Frame_Sql_VHF" : "Frame_Sql_UHF");
        column->addWidget(group);
        QGridLayout* grid = gridOf(group);
        grid->addWidget(label(group, texts::kLevelColumn), 0, 0);
        grid->addWidget(label(group, texts::kOpeningColumn), 1, 0);
        grid->addWidget(label(group, texts::kPointColumn), 2, 0);
        grid->addWidget(label(group, texts::kCompensationColumn), 3, 0);
        const Box open = band == 0 ? Box::SqVhf : Box::SqUhf;
        const Box offset = band == 0 ? Box::SqOffsetVhf : Box::SqOffsetUhf;
        const char* levelName = band == 0 ? "Label_Sql_VHF" : "Label_Sql_UHF";
        const char* pointName = band == 0 ? "Label_Sq_Offset_Vhf" : "Label_Sq_Offset_UHF";
        for (int k = 0; k < 16; ++k) {
            if (k < 10) {
                grid->addWidget(label(group, QString::number(k), ui::arrayName(levelName, k)), 0,
                                k + 1);
                auto* edit = new QLineEdit(group);
                edit->setObjectName(ui::arrayName(boxInfo(open).name, k));
                grid->addWidget(edit, 1, k + 1);
                boxes_[static_cast<std::size_t>(open)].push_back(edit);
            }
            grid->addWidget(
                label(group, ui::qs(pointLabel(band, k, false)), ui::arrayName(pointName, k)), 2,
                k + 1);
            auto* edit = new QLineEdit(group);
            edit->setObjectName(ui::arrayName(boxInfo(offset).name, k));
            grid->addWidget(edit, 3, k + 1);
            boxes_[static_cast<std::size_t>(offset)].push_back(edit);
        }
    }
    // Every change of a box's text is checked, also one the window makes when it shows a page.
    for (Box box : kBoxes) {
        const auto& edits = boxes_[static_cast<std::size_t>(box)];
        for (int k = 0; k < static_cast<int>(edits.size()); ++k) {
            connect(edits[static_cast<std::size_t>(k)], &QLineEdit::textChanged, this,
                    [this, box, k] { Text_Change(static_cast<int>(box), k); });
        }
    }
}

void AdjustWindow::buildDevPage() {
    auto* frame = new QGroupBox(ui::qs(texts::kFrameDev), this);
    frame->setObjectName("Frame_Dev");
    frames_[3] = frame;
    QGridLayout* grid = gridOf(frame);
    for (int c = 0; c < static_cast<int>(kLists.size()); ++c) {
        const ListInfo& info = kLists[static_cast<std::size_t>(c)];
        auto* list = new QComboBox(frame);
        list->setObjectName(QString::fromLatin1(info.control));
        for (const std::string& entry : listEntries(info.entries))
            list->addItem(ui::qs(entry));
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this, c](int index) { Combo_Click(c, index); });
        const int row = c % 7;
        const int col = 2 * (c / 7);
        auto* caption = label(frame, info.label);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, col);
        grid->addWidget(list, row, col + 1);
        lists_.push_back(list);
    }
}

void AdjustWindow::buildFrequencyPage() {
    const Language language = state_.language;
    auto* frame = new QGroupBox(ui::qs(texts::kFrameOther, language), this);
    frame->setObjectName("Frame_Other");
    frames_[4] = frame;
    QGridLayout* grid = gridOf(frame);
    grid->addWidget(label(frame, ui::qs(texts::kBandColumn, language), "Label_Band"), 0, 0);
    grid->addWidget(label(frame, ui::qs(texts::kMaxRangeColumn, language), "Label_Max_Range"), 0,
                    1);
    grid->addWidget(label(frame, ui::qs(texts::kLimitColumn, language), "Label_Limit_Range"), 0,
                    2, 1, 4);
    for (int band = 0; band < 2; ++band) {
        auto* bandLabel = label(frame, texts::kBandLabels[static_cast<std::size_t>(band)],
                                band == 0 ? "Label_F0" : "Label_F1");
        bandLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(bandLabel, band + 1, 0, 1, 2);
        grid->addWidget(label(frame, ui::qs(texts::kFrom, language), ui::arrayName("Label9", band)),
                        band + 1, 2);
        auto* lower = new QLineEdit(frame);
        lower->setObjectName(ui::arrayName("Text_Freq_L", band));
        grid->addWidget(lower, band + 1, 3);
        grid->addWidget(label(frame, ui::qs(texts::kTo, language), ui::arrayName("Label10", band)),
                        band + 1, 4);
        auto* upper = new QLineEdit(frame);
        upper->setObjectName(ui::arrayName("Text_Freq_H", band));
        grid->addWidget(upper, band + 1, 5);
        lower->installEventFilter(this);
        upper->installEventFilter(this);
        lower_[static_cast<std::size_t>(band)] = lower;
        upper_[static_cast<std::size_t>(band)] = upper;
    }
    grid->setRowStretch(3, 1);
}

void AdjustWindow::layoutContent(const QRect& area) {
    // The tab strip as wide as the window / 1.1; the page frames inside it, down to the
    // buttons.
    const int tabWidth = static_cast<int>(width() / 1.1);
    tabs_->setGeometry(kTabInset, kTabInset, tabWidth, tabs_->sizeHint().height());
    const int frameWidth = tabWidth - 2 * (kFrameLeft - kTabInset);
    const QRect frameArea(kFrameLeft, kFrameTop, std::max(100, frameWidth),
                          std::max(60, area.bottom() - kFrameTop));
    for (QGroupBox* frame : frames_)
        frame->setGeometry(frameArea);
}

// --- showing --------------------------------------------------------------------------------

QLineEdit* AdjustWindow::limitField(int band, Edge edge) const {
    return (edge == Edge::Lower ? lower_ : upper_)[static_cast<std::size_t>(band)];
}

void AdjustWindow::showPage() {
    const AlignmentTable& table = state_.workingAlignment;
    if (page_ == kFrequencyPage) {
        for (int band = 0; band < 2; ++band) {
            for (Edge edge : {Edge::Lower, Edge::Upper})
                limitField(band, edge)->setText(ui::qs(limitText(table, band, edge)));
        }
        return;
    }
    if (page_ == 3) {
        for (int c = 0; c < static_cast<int>(lists_.size()); ++c)
            lists_[static_cast<std::size_t>(c)]->setCurrentIndex(listShown(table, c));
        return;
    }
    // Setting a box's text runs its check, which may put a factory value back (into the box
    // and the table): the table is read anew for every box.
    for (Box box : kBoxes) {
        if (!boxRow(box, page_) || (page_ < 2) != (box == Box::Text1 || box == Box::Text2))
            continue;
        const auto& edits = boxes_[static_cast<std::size_t>(box)];
        for (int k = 0; k < static_cast<int>(edits.size()); ++k) {
            edits[static_cast<std::size_t>(k)]->setText(
                ui::qs(boxText(state_.workingAlignment, box, page_, k)));
        }
    }
}

// --- control events -------------------------------------------------------------------------

void AdjustWindow::TabStrip1_Click(int index) {
    if (index < 0 || index >= kPages) return;
    page_ = index;
    const texts::Tab& tab = texts::kTabs[static_cast<std::size_t>(index)];
    // The page captions are Chinese in both languages.
    setWindowTitle(ui::qs(tab.windowCaption));
    if (index < 2) frames_[0]->setTitle(ui::qs(tab.windowCaption));
    QGroupBox* shown = frames_[static_cast<std::size_t>(index)];
    for (QGroupBox* frame : frames_)
        frame->setVisible(frame == shown);
    showPage();
}

void AdjustWindow::Text_Change(int box, int index) {
    const Box b = kBoxes[static_cast<std::size_t>(box)];
    QLineEdit* edit = boxes_[static_cast<std::size_t>(box)][static_cast<std::size_t>(index)];
    const std::optional<std::string> factory =
        changeBox(state_, b, page_, index, ui::str(edit->text()));
    if (!factory) return;
    edit->setFocus();
    edit->setText(ui::qs(*factory));
}

void AdjustWindow::Combo_Click(int column, int index) {
    chooseListEntry(state_, column, index);
}

void AdjustWindow::leaveLimit(int band, Edge edge) {
    if (leaving_) return;
    leaving_ = true;
    const Edge partner = edge == Edge::Lower ? Edge::Upper : Edge::Lower;
    const LimitLeave result =
        leaveLimitField(state_, band, edge, ui::str(limitField(band, edge)->text()),
                        ui::str(limitField(band, partner)->text()));
    if (!result.stored) {
        QLineEdit* refused = limitField(result.refusedBand, result.refusedEdge);
        refused->setText(ui::qs(result.text));
        refused->setFocus();
    }
    leaving_ = false;
}

void AdjustWindow::Text_Freq_L_LostFocus(int index) {
    leaveLimit(index, Edge::Lower);
}

void AdjustWindow::Text_Freq_H_LostFocus(int index) {
    leaveLimit(index, Edge::Upper);
}

bool AdjustWindow::eventFilter(QObject* watched, QEvent* event) {
    for (int band = 0; band < 2; ++band) {
        for (Edge edge : {Edge::Lower, Edge::Upper}) {
            QLineEdit* field = limitField(band, edge);
            if (watched != field) continue;
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (ui::typesCharacter(key) && !limitKeyAccepted(ui::str(field->text())))
                    return true;
            } else if (event->type() == QEvent::FocusOut) {
                // Another window (a message box) taking the focus is no leaving of the field,
                // and neither is the window going away.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                    field->isVisible()) {
                    if (edge == Edge::Lower) {
                        Text_Freq_L_LostFocus(band);
                    } else {
                        Text_Freq_H_LostFocus(band);
                    }
                }
            }
            return EditorFrame::eventFilter(watched, event);
        }
    }
    // The lists take no keys: only a choice from the drop-down changes them.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) &&
        qobject_cast<QComboBox*>(watched) != nullptr) {
        return true;
    }
    return EditorFrame::eventFilter(watched, event);
}

void AdjustWindow::Timer1_Timer() {
    if (serveFileRequests(state_, exchange_.busy())) {
        showPage();
        exchange_.resetView();
    }
}

// --- buttons --------------------------------------------------------------------------------

void AdjustWindow::Command_read_Click() {
    exchange_.read();
}

void AdjustWindow::Command_write_Click() {
    exchange_.write();
}

void AdjustWindow::Command_def_Click() {
    state_.factoryAlignment = factoryAlignmentTable();
    copyFactoryToWorking(state_.factoryAlignment, state_.workingAlignment);
}

void AdjustWindow::Command_open_Click() {
    showFileDialog(files::FileDialogKind::OpenAdjust, true);
}

void AdjustWindow::Command_save_Click() {
    showFileDialog(files::FileDialogKind::SaveAdjust, true);
}

void AdjustWindow::Command_close_Click() {
    closeWindow();
}

}  // namespace tarvo::adjust
