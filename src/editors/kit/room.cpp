#include "editors/kit/room.h"

#include <QGridLayout>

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

}  // namespace tarvo::editors
