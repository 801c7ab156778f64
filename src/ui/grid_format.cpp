/*
 * Turns a header format text into a grid's columns, and writes cells that take their column's
 * alignment from the header item.
 */
#include "ui/grid_format.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tarvo::ui {

std::vector<GridColumn> parseGridFormat(const QString& format) {
    std::vector<GridColumn> columns;
    // Empty parts are kept: "a||b" gives three columns, and an empty format gives one column with
    // no header.
    for (const QString& part : format.split(QLatin1Char('|'))) {
        GridColumn c;
        // Only one leading caret is stripped; other columns keep the default left alignment.
        if (part.startsWith(QLatin1Char('^'))) {
            c.header = part.mid(1);
            c.alignment = Qt::AlignCenter;
        } else {
            c.header = part;
        }
        columns.push_back(c);
    }
    return columns;
}

void applyGridFormat(QTableWidget* grid, const QString& format) {
    const auto columns = parseGridFormat(format);
    grid->setColumnCount(static_cast<int>(columns.size()));
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        auto* item = new QTableWidgetItem(columns[static_cast<std::size_t>(i)].header);
        // setCell reads this UserRole value back for each new cell.
        item->setData(Qt::UserRole,
                      static_cast<int>(columns[static_cast<std::size_t>(i)].alignment));
        grid->setHorizontalHeaderItem(i, item);
    }
}

void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    QTableWidgetItem* item = grid->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (const QTableWidgetItem* header = grid->horizontalHeaderItem(column)) {
            const QVariant a = header->data(Qt::UserRole);
            // Only new items take the alignment; existing items keep theirs.
            if (a.isValid()) item->setTextAlignment(Qt::Alignment(a.toInt()));
        }
        grid->setItem(row, column, item);
    }
    // An unchanged text is not set again, so the grid signals no change.
    if (item->text() != text) item->setText(text);
}

QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace tarvo::ui
