#include "editors/kit/room.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace tarvo::editors {

void spreadRows(QGridLayout* grid, int first, int last) {
    // A control aligned in its row lets the row grow past the control's height.
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        if (!(item->alignment() & Qt::AlignVertical_Mask))
            item->setAlignment(item->alignment() | Qt::AlignVCenter);
    }
    for (int row = first; row <= last; ++row)
        grid->setRowStretch(row, 1);
}

void fillWidth(QTableWidget* table) {
    const QAbstractItemView* view = table;  // where the width a column's cells need is public
    QHeaderView* header = table->horizontalHeader();
    const int columns = table->columnCount();
    std::vector<int> needed;
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        needed.push_back(std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)));
        total += needed.back();
    }
    const int room = table->contentsRect().width();
    if (total <= 0 || room <= total) return;
    int used = 0;
    for (int c = 0; c < columns; ++c) {
        const int width = c + 1 < columns ? needed[c] * room / total : room - used;
        header->resizeSection(c, width);
        used += width;
    }
}

}  // namespace tarvo::editors
