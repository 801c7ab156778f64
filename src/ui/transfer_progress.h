#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QProgressBar;

namespace tarvo::ui {

// The progress of a window's exchange with the radio: the bar `ProgressBar1` (0..100) and the
// status text `Label_tr_count`, side by side (editors) or the text above the bar (the
// whole-radio dialogs).
class TransferProgress : public QWidget {
public:
    enum class Arrangement { Beside, Stacked };

    TransferProgress(QWidget* parent, Arrangement arrangement);

    // Shows the bar (or hides it, keeping its place) at `percent`, and the status text.
    void render(bool barVisible, int percent, const std::string& label);

    QProgressBar* bar() const { return bar_; }
    QLabel* label() const { return label_; }

private:
    QProgressBar* bar_;
    QLabel* label_;
};

}  // namespace tarvo::ui
