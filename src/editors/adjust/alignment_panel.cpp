/*
 * Builds the stacked frames of the alignment pages and moves values between their boxes and lists
 * and the working alignment table. The constructor creates every box and list once. showPage then
 * brings one frame to the front and fills its controls from state_.workingAlignment. Each box's
 * textChanged signal runs Text_Change, which passes the text to changeBox with the page held in
 * page_, so page_ must be current before any box text is set. Pages 0 and 1 share one frame and
 * the same Text1/Text2 boxes; only the rows those boxes edit differ.
 */
#include "editors/adjust/alignment_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/app_state.h"
#include "editors/adjust/adjust_texts.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"

namespace tarvo::adjust {

using texts::designed;

AlignmentPanel::AlignmentPanel(QWidget* parent, editors::Controls& c, AppState& state)
    : QWidget(parent), state_(state) {
    auto* pages = new QStackedLayout(this);
    // Pages 0 and 1 point at one frame, so the stack holds only three widgets, and switching
    // between the power pages changes only the rows the boxes show.
    frames_[0] = frames_[1] = c.frame(this, "Frame_Frame", designed(texts::kTabs[0].windowCaption));
    frames_[2] = c.frame(this, "Frame_Sql", designed(texts::kFrameSql));
    frames_[3] = c.frame(this, "Frame_Dev", designed(texts::kFrameDev));
    // A band's group on a page, a centred caption in its grid, and a box of a control array.
    const auto group = [&](QVBoxLayout* page, const char* name, std::string_view caption) {
        QGroupBox* frame = c.frame(page->parentWidget(), name, designed(caption));
        page->addWidget(frame);
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(6, 2, 6, 4);
        grid->setSpacing(2);
        return grid;
    };
    const auto cell = [&](QGridLayout* grid, int row, int column, const QString& name,
                          std::string_view text) {
        grid->addWidget(c.label(grid->parentWidget(), name, designed(text)), row, column,
                        Qt::AlignCenter);
    };
    const auto addBox = [&](QGridLayout* grid, int row, int column, Box box,
                            const std::string& caption) {
        // k is the box's position in its control array. It serves both as its name suffix and as
        // the index Text_Change receives, and it is captured by value so each connection keeps its
        // own index. VHF and UHF use separate arrays, so each array numbers its boxes from 0 in
        // creation order.
        auto& edits = boxes_[static_cast<std::size_t>(box)];
        const int k = static_cast<int>(edits.size());
        edits.push_back(c.textBox(grid->parentWidget(), ui::arrayName(boxInfo(box).name, k),
                                  designed(caption)));
        connect(edits.back(), &QLineEdit::textChanged, this,
                [this, box, k] { Text_Change(static_cast<int>(box), k); });
        grid->addWidget(edits.back(), row, column);
    };
    auto* power = new QVBoxLayout(frames_[0]);
    auto* squelch = new QVBoxLayout(frames_[2]);
    squelch->setContentsMargins(6, 2, 6, 4);
    for (int band = 0; band < 2; ++band) {
        const auto b = static_cast<std::size_t>(band);
        // Pages 0 and 1: the sixteen points in two rows of eight, each label over its box.
        QGridLayout* grid = group(power, kBandControls[b].powerFrame, texts::kPowerBandFrames[b]);
        // Point k goes to column k % 8 and to the row pair starting at 2 * (k / 8): k = 10 puts
        // its label in row 2 and its box in row 3, column 2.
        for (int k = 0; k < 16; ++k) {
            const std::string point = pointLabel(band, k, true);
            cell(grid, 2 * (k / 8), k % 8, ui::arrayName(kBandControls[b].powerPoints, k), point);
            addBox(grid, 2 * (k / 8) + 1, k % 8, band == 0 ? Box::Text1 : Box::Text2, point);
        }
        // Page 2: the ten levels over their opening values, then the sixteen points over their
        // compensations in two rows of eight, each row captioned before it.
        grid = group(squelch, kBandControls[b].squelchFrame, texts::kSqlBandFrames[b]);
        // Column 0 holds the row captions, so the level and point cells start at column 1.
        cell(grid, 0, 0, {}, texts::kLevelColumn);
        cell(grid, 1, 0, {}, texts::kOpeningColumn);
        for (int k = 0; k < 10; ++k) {
            const std::string level = std::to_string(k);
            cell(grid, 0, k + 1, ui::arrayName(kBandControls[b].levels, k), level);
            addBox(grid, 1, k + 1, band == 0 ? Box::SqVhf : Box::SqUhf,
                   std::string(texts::kOpeningColumn) + " " + level);
        }
        for (int k = 0; k < 16; ++k) {
            // The points take rows 2..5: k = 9 gives label row 4, box row 5 and column 2. The two
            // captions are added once per row pair, when k % 8 == 0.
            const int row = 2 + 2 * (k / 8);
            const std::string point = pointLabel(band, k, false);
            if (k % 8 == 0) cell(grid, row, 0, {}, texts::kPointColumn);
            if (k % 8 == 0) cell(grid, row + 1, 0, {}, texts::kCompensationColumn);
            cell(grid, row, k % 8 + 1, ui::arrayName(kBandControls[b].squelchPoints, k), point);
            addBox(grid, row + 1, k % 8 + 1, band == 0 ? Box::SqOffsetVhf : Box::SqOffsetUhf,
                   std::string(texts::kCompensationColumn) + " " + point);
        }
    }
    // Page 3: the thirteen lists of row 8 in two columns, each after its label.
    auto* lists = new QGridLayout(frames_[3]);
    lists->setHorizontalSpacing(8);
    // List col sits in row col % 7, with its label in column 2 * (col / 7): lists 0..6 fill
    // columns 0 and 1, and lists 7..12 fill rows 0..5 of columns 2 and 3. col is also the list's
    // column in row 8 for chooseListEntry and listShown.
    for (int col = 0; col < static_cast<int>(kLists.size()); ++col) {
        const ListInfo& info = kLists[static_cast<std::size_t>(col)];
        lists->addWidget(c.label(frames_[3], {}, designed(info.label)), col % 7, 2 * (col / 7),
                         Qt::AlignRight);
        QComboBox* list = c.list(frames_[3], info.control, designed(info.label),
                                 [this, col](int index) { chooseListEntry(state_, col, index); });
        for (const std::string& entry : listEntries(info.entries))
            list->addItem(ui::qs(entry));
        lists->addWidget(list, col % 7, 2 * (col / 7) + 1);
        lists_.push_back(list);
    }
    // frames_[1] is left out because it is the same frame as frames_[0].
    for (QGroupBox* frame : {frames_[0], frames_[2], frames_[3]})
        pages->addWidget(frame);
}

void AlignmentPanel::showPage(int page) {
    // page_ is set before any box text changes, because those changes reach Text_Change, which
    // hands page_ to changeBox to pick the rows.
    page_ = page;
    QGroupBox* shown = frames_[static_cast<std::size_t>(page)];
    static_cast<QStackedLayout*>(layout())->setCurrentWidget(shown);
    // The shared power frame is recaptioned with the chosen page's tab caption on each switch.
    if (page < 2) {
        // The power frame is captioned like the window.
        const QString caption = ui::qs(texts::kTabs[static_cast<std::size_t>(page)].windowCaption);
        shown->setTitle(caption);
        shown->setAccessibleName(caption);
    }
    // The list page has no boxes; each list is set to the entry listShown derives from its column
    // of row 8.
    if (page == 3) {
        for (int col = 0; col < static_cast<int>(lists_.size()); ++col)
            lists_[static_cast<std::size_t>(col)]->setCurrentIndex(
                listShown(state_.workingAlignment, col));
        return;
    }
    // Setting a box's text runs its check, which may put a factory value back (into the box
    // and the table): the table is read anew for every box.
    for (Box box : kBoxes) {
        // A box is filled only when it has a row on this page and is a power box exactly on the
        // power pages. The squelch boxes have rows on every page but are filled on page 2 only,
        // while Text1 and Text2 have no row outside pages 0 and 1.
        if (!boxRow(box, page) || (page < 2) != (box == Box::Text1 || box == Box::Text2)) continue;
        const auto& edits = boxes_[static_cast<std::size_t>(box)];
        for (int k = 0; k < static_cast<int>(edits.size()); ++k) {
            edits[static_cast<std::size_t>(k)]->setText(
                ui::qs(boxText(state_.workingAlignment, box, page, k)));
        }
    }
}

void AlignmentPanel::Text_Change(int box, int index) {
    QLineEdit* edit = boxes_[static_cast<std::size_t>(box)][static_cast<std::size_t>(index)];
    // changeBox stores the accepted value, or on a refused text stores the factory value and
    // returns the text to show.
    const std::optional<std::string> factory = changeBox(
        state_, kBoxes[static_cast<std::size_t>(box)], page_, index, ui::str(edit->text()));
    if (!factory) return;
    edit->setFocus();
    // Setting the returned text fires textChanged again, so the factory text runs through
    // Text_Change and changeBox once more.
    edit->setText(ui::qs(*factory));
}

}  // namespace tarvo::adjust
