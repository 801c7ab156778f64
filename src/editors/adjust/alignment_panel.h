#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "editors/adjust/alignment_pages.h"
#include "editors/kit/controls.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tarvo::adjust {

// The alignment pages of the adjustment editor, the views of rows 0..8 of the working table:
// `Frame_Frame` (transmit power, high on page 0 and low on page 1), `Frame_Sql` (page 2) and
// `Frame_Dev` (page 3), one at a time.
class AlignmentPanel : public QWidget {
public:
    AlignmentPanel(QWidget* parent, editors::Controls& c, AppState& state);
    // Shows the frame of `page` (0..3) with the page's values from the working table.
    void showPage(int page);
    // Every change of a box's text, also one the panel makes when it shows a page.
    void Text_Change(int box, int index);

private:
    AppState& state_;
    int page_ = 0;
    // The frame of each page (pages 0 and 1 share theirs).
    std::array<QGroupBox*, kFrequencyPage> frames_{};
    std::array<std::vector<QLineEdit*>, kBoxes.size()> boxes_;
    std::vector<QComboBox*> lists_;
};

}  // namespace tarvo::adjust
