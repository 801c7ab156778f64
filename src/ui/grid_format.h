#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

class QTableWidget;

namespace tarvo::ui {

// A grid's column headers given as one format text: "|" separates the columns and a leading
// "^" centres a column ("^信道号|^ 工作频段 |...").
struct GridColumn {
    QString header;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
std::vector<GridColumn> parseGridFormat(const QString& format);

// Sets the column count, the header texts and each column's alignment (kept as the
// "alignment" property of the header item, and applied to every cell written with setCell).
void applyGridFormat(QTableWidget* grid, const QString& format);

// Writes a cell's text, creating the item when needed, with its column's alignment.
void setCell(QTableWidget* grid, int row, int column, const QString& text);
QString cellText(const QTableWidget* grid, int row, int column);

}  // namespace tarvo::ui
