#include "editors/kit/floating_grid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "editors/kit/controls.h"
#include "editors/kit/editor_frame.h"
#include "editors/kit/field_hooks.h"
#include "editors/kit/list_policy.h"
#include "ui/grid_format.h"
#include "ui/keys.h"
#include "ui/qt_text.h"

namespace tarvo::editors {

using ui::qs;

namespace {

// Room around a cell's text: the painter's inset on both sides and the grid line.
constexpr int kCellPadding = 10;
// Room above and below a row's text: what a row has, and the least a row fitted into a given
// height keeps.
constexpr int kRowPadding = 8;
constexpr int kLeastRowPadding = 4;

bool isTab(const QKeyEvent* key) {
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

// The keys with which a closed list would change its choice.
bool changesChoice(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

// Paints a cell's text straight onto the grid. The cells hold short single-line texts, and the
// standard item painting (a text layout per cell) is most of the cost of showing a grid whose
// every visible cell changed.
class PlainCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        const int flags = alignment.isValid() ? alignment.toInt()
                                              : static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), flags,
                          index.data(Qt::DisplayRole).toString());
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->setPen(QPen(option.palette.text().color(), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }
};

}  // namespace

FloatingGrid::FloatingGrid(QWidget* window, GridEdit& edit, const GridNames& names,
                           const Bilingual& format, Language language, GridHandlers handlers)
    : QObject(window),
      window_(window),
      edit_(edit),
      handlers_(std::move(handlers)),
      table_(new QTableWidget(edit.rows(), edit.columns(), window)),
      fields_(new FieldHooks(this)),
      lists_(new ListPolicy(this)) {
    table_->setObjectName(QString::fromLatin1(names.grid));
    ui::applyGridFormat(table_, qs(format, language));
    const auto zh = ui::parseGridFormat(qs(format.zh));
    const auto en = ui::parseGridFormat(qs(format.en));
    for (std::size_t c = 0; c < zh.size() && c < en.size(); ++c) {
        const std::string titleZh = ui::str(zh[c].header);
        const std::string titleEn = ui::str(en[c].header);
        columnSteps_.push_back(Controls::stepName({titleZh, titleEn}));
    }
    table_->verticalHeader()->setVisible(false);
    const int textHeight = table_->fontMetrics().height();
    table_->verticalHeader()->setMinimumSectionSize(textHeight + kLeastRowPadding);
    table_->verticalHeader()->setDefaultSectionSize(textHeight + kRowPadding);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setWordWrap(false);
    table_->setItemDelegate(new PlainCellDelegate(table_));
    // Tab and Shift+Tab move on to the window's other controls (a table would wrap round its
    // cells for ever); the arrows move between the cells.
    table_->setTabKeyNavigation(false);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                if (syncing_) return;
                if (row >= 0 && column >= 0) edit_.setCurrent(row, column);
                if (previousRow >= 0 && previousColumn >= 0 && handlers_.leaveCell) {
                    handle([&] { handlers_.leaveCell(previousRow, previousColumn); });
                }
            });
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (handlers_.click) handle([&] { handlers_.click(row, column); });
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (handlers_.doubleClick) handle([&] { handlers_.doubleClick(row, column); });
    });
    for (QScrollBar* bar : {table_->verticalScrollBar(), table_->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!syncing_ && handlers_.scroll) handle([&] { handlers_.scroll(); });
        });
    }

    if (names.textBox != nullptr) {
        textBox_ = new QLineEdit(window);
        textBox_->setObjectName(QString::fromLatin1(names.textBox));
        textBox_->hide();
        fields_->watch(textBox_, {[this](int key) { return textBoxRule(key); }, {}});
        // After the field hooks, so that this filter sees the keys first.
        textBox_->installEventFilter(this);
        connect(textBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!syncing_ && handlers_.textChange) handlers_.textChange(ui::str(text));
        });
    }
    if (names.list != nullptr) {
        list_ = new QComboBox(window);
        list_->setObjectName(QString::fromLatin1(names.list));
        list_->setMaxVisibleItems(12);
        list_->hide();
        lists_->watch(list_);
        // After the list policy, so that this filter sees the keys first.
        list_->installEventFilter(this);
        connect(list_, &QComboBox::activated, this, [this](int index) {
            if (!syncing_ && handlers_.listClick) handle([&] { handlers_.listClick(index); });
        });
        connect(list_, &QComboBox::editTextChanged, this, [this](const QString& text) {
            if (!syncing_ && handlers_.listChange) {
                handle([&] { handlers_.listChange(ui::str(text)); });
            }
        });
    }
}

int FloatingGrid::actionColumn() const {
    return edit_.isOpen() ? edit_.editColumn() : table_->currentColumn();
}

void FloatingGrid::endStep(int column) {
    if (column >= 0 && column < static_cast<int>(columnSteps_.size()))
        noteEdit(window_, columnSteps_[static_cast<std::size_t>(column)]);
}

// --- following the edit state ---------------------------------------------------------------

QRect FloatingGrid::cellRect(int row, int column) const {
    const QRect r = table_->visualRect(table_->model()->index(row, column));
    return {table_->viewport()->mapTo(window_, r.topLeft()), r.size()};
}

void FloatingGrid::fitColumn(int column, const QString& text) {
    if (text.isEmpty()) return;
    auto width = textWidths_.constFind(text);
    if (width == textWidths_.cend()) {
        if (textWidths_.size() > 8192) textWidths_.clear();
        width = textWidths_.insert(text, table_->fontMetrics().horizontalAdvance(text));
    }
    const int needed = *width + kCellPadding;
    if (needed > table_->columnWidth(column)) table_->setColumnWidth(column, needed);
}

void FloatingGrid::sync() {
    syncing_ = true;
    const std::vector<int> rows = edit_.takeChangedRows();
    for (int r : rows) {
        for (int c = 0; c < edit_.columns(); ++c) {
            const QString text = qs(edit_.cell(r, c));
            ui::setCell(table_, r, c, text);
            if (fitted_) fitColumn(c, text);
        }
    }
    if (!fitted_ && !rows.empty()) {
        // The headers and the first texts set the widths; later texts only widen a column.
        table_->resizeColumnsToContents();
        fitted_ = true;
    }
    if (edit_.takeCursorMove()) {
        const QSignalBlocker block(table_);
        table_->setCurrentCell(edit_.currentRow(), edit_.currentColumn());
        table_->scrollTo(table_->model()->index(edit_.currentRow(), edit_.currentColumn()));
    }
    const GridEdit::Focus focus = edit_.takeFocusRequest();
    syncTextBox(focus == GridEdit::Focus::TextBox);
    syncList(focus == GridEdit::Focus::List);
    syncing_ = false;
    if (synced) synced();
}

int FloatingGrid::allRowsHeight() const {
    int rows = 0;
    for (int r = 0; r < edit_.rows(); ++r)
        rows += table_->rowHeight(r);
    return 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() + rows;
}

QSize FloatingGrid::fitRows(int maxHeight) {
    const int textHeight = table_->fontMetrics().height();
    const int room =
        maxHeight - 2 * table_->frameWidth() - table_->horizontalHeader()->sizeHint().height();
    table_->verticalHeader()->setDefaultSectionSize(std::clamp(
        room / edit_.rows(), textHeight + kLeastRowPadding, textHeight + 2 * kRowPadding));
    int width = 2 * table_->frameWidth();
    for (int c = 0; c < edit_.columns(); ++c)
        width += table_->columnWidth(c);
    return {width, allRowsHeight()};
}

void FloatingGrid::fillWidth() {
    int spare = table_->width() - 2 * table_->frameWidth();
    if (allRowsHeight() > table_->height())
        spare -= table_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < edit_.columns(); ++c)
        spare -= table_->columnWidth(c);
    if (spare <= 0) return;
    for (int c = 0; c < edit_.columns(); ++c) {
        const int share = spare / (edit_.columns() - c);
        table_->setColumnWidth(c, table_->columnWidth(c) + share);
        spare -= share;
    }
}

// An editor that goes away with the focus gives it back to the grid (not to whatever control
// follows the editor), also when a message box over the window holds the focus for now: the
// window's focus returns to the grid when the box closes.
void FloatingGrid::hideEditor(QWidget* editor) {
    if (editor->window()->focusWidget() == editor) table_->setFocus();
    editor->hide();
}

void FloatingGrid::syncTextBox(bool focus) {
    if (textBox_ == nullptr) return;
    if (!edit_.textBoxVisible()) {
        hideEditor(textBox_);
        return;
    }
    const QString text = qs(edit_.text());
    if (textBox_->text() != text) textBox_->setText(text);
    textBox_->setGeometry(cellRect(edit_.editRow(), edit_.editColumn()));
    textBox_->setAccessibleName(columnTitle(edit_.editColumn()));
    const bool opening = textBox_->isHidden();
    textBox_->show();
    textBox_->raise();
    if (focus) {
        textBox_->setFocus();
        // An opening box has its text selected, so typing replaces it; a box that gets the
        // focus back (a refused leave) keeps its caret at the end, so typing goes on.
        if (opening) {
            textBox_->selectAll();
        } else {
            textBox_->end(false);
        }
    }
}

void FloatingGrid::syncList(bool focus) {
    if (list_ == nullptr) return;
    if (!edit_.listVisible()) {
        hideEditor(list_);
        return;
    }
    if (listItems_ != &edit_.listItems() || list_->isEditable() != edit_.listTakesTyping()) {
        listItems_ = &edit_.listItems();
        list_->clear();
        list_->setEditable(edit_.listTakesTyping());
        if (list_->isEditable()) {
            list_->setInsertPolicy(QComboBox::NoInsert);
            list_->setCompleter(nullptr);
        }
        QStringList items;
        for (const std::string& item : *listItems_)
            items << qs(item);
        list_->addItems(items);
        // The drop-down is as wide as its longest entry.
        QAbstractItemView* view = list_->view();
        view->setMinimumWidth(view->sizeHintForColumn(0) +
                              view->verticalScrollBar()->sizeHint().width() + kCellPadding);
    }
    const QString text = qs(edit_.text());
    if (list_->isEditable()) {
        if (list_->currentText() != text) list_->setEditText(text);
    } else {
        list_->setCurrentIndex(list_->findText(text.trimmed()));
    }
    // Over the cell; a column too narrow for the list's texts grows to fit them.
    const int column = edit_.editColumn();
    const int missing =
        list_->minimumSizeHint().width() - cellRect(edit_.editRow(), column).width();
    if (missing > 0) table_->setColumnWidth(column, table_->columnWidth(column) + missing);
    const QRect cell = cellRect(edit_.editRow(), column);
    list_->setGeometry(cell.x(), cell.y(), cell.width(), list_->sizeHint().height());
    list_->setAccessibleName(columnTitle(column));
    list_->show();
    list_->raise();
    if (focus) {
        list_->setFocus();
        // As a combo box that takes the focus: the text selected, so typing replaces it.
        if (list_->isEditable()) list_->lineEdit()->selectAll();
    }
}

// A floating editor is named for a screen reader by the title of the column it edits.
QString FloatingGrid::columnTitle(int column) const {
    const QTableWidgetItem* header = table_->horizontalHeaderItem(column);
    return header != nullptr ? header->text().simplified() : QString();
}

// --- keys -----------------------------------------------------------------------------------

void FloatingGrid::focusEditor() {
    if (edit_.textBoxVisible()) {
        textBox_->setFocus();
    } else if (edit_.listVisible()) {
        list_->setFocus();
    }
}

void FloatingGrid::escape() {
    edit_.cancel();
    sync();
}

void FloatingGrid::commitCell() {
    const int row = table_->currentRow();
    const int column = table_->currentColumn();
    if (row < 0 || column < 0 || !handlers_.leaveCell) return;
    handle([&] { handlers_.leaveCell(row, column); });
}

bool FloatingGrid::tabOut() {
    if (!edit_.isOpen()) return false;
    commitCell();
    // The focus is on the grid now (or on the editor the rules kept open); the key moves it on
    // from there.
    return edit_.textBoxVisible() || edit_.listVisible();
}

bool FloatingGrid::gridKey(QKeyEvent* key) {
    // Tab commits an editor that a click showed beside the focus, and the grid moves the focus
    // on.
    if (isTab(key)) return tabOut();
    const int row = table_->currentRow();
    const int column = table_->currentColumn();
    if (row < 0 || column < 0 || !handlers_.click) return false;
    const bool opens = key->key() == Qt::Key_F2 || ui::keyAscii(key) == kEnter;
    if (edit_.textBoxVisible() || edit_.listVisible()) {
        // An editor that a click showed without the focus: the opening keys go into it.
        if (opens) focusEditor();
        return opens;
    }
    if (!opens && !ui::typesCharacter(key)) return false;
    handle([&] { handlers_.click(row, column); });
    focusEditor();
    if (opens) return true;
    // The character starts the editor that opened (its text is selected, so it replaces it).
    QWidget* target = edit_.textBoxVisible() ? static_cast<QWidget*>(textBox_)
                      : edit_.listVisible()  ? static_cast<QWidget*>(list_)
                                             : nullptr;
    if (target != nullptr) {
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(target, &typed);
    }
    return true;
}

// Escape and Tab are the grid's; every other key goes on to the field hooks and the rule.
bool FloatingGrid::textBoxKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (isTab(key)) return tabOut();
    return false;
}

// The window's key rule for the text box, through the field hooks; Enter never reaches the box.
int FloatingGrid::textBoxRule(int key) {
    int taken = key;
    if (handlers_.textKeyPress) handle([&] { taken = handlers_.textKeyPress(key); });
    if (key != kEnter) return taken;
    if (taken == kEnter) commitCell();
    return 0;
}

bool FloatingGrid::listKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        escape();
        return true;
    }
    if (isTab(key)) return tabOut();
    // The list policy opens the drop-down.
    if (ListPolicy::opensList(key->key(), key->modifiers())) return false;
    const int ascii = ui::handledKey(key);
    if (ascii == 0) {
        // A list that takes typing edits its text with these keys; the list policy discards
        // the rest (no key changes the choice of a closed list).
        if (!list_->isEditable() || changesChoice(key)) return false;
        list_->lineEdit()->event(key);
        return true;
    }
    int taken = ascii;
    if (handlers_.listKeyPress) handle([&] { taken = handlers_.listKeyPress(ascii); });
    if (ascii == kEnter) {
        if (taken == kEnter) commitCell();
    } else if (taken != 0 && list_->isEditable() && list_->isVisible()) {
        if (taken == kBackspace) {
            list_->lineEdit()->backspace();
        } else {
            list_->lineEdit()->insert(QString(QChar(taken)));
        }
    }
    return true;
}

bool FloatingGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == table_) return gridKey(key);
        if (watched == textBox_) return textBoxKey(key);
        if (watched == list_) return listKey(key);
    } else if (watched == list_ && event->type() == QEvent::FocusIn) {
        if (handlers_.listGotFocus) handlers_.listGotFocus();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvo::editors
