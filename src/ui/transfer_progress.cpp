/*
 * A status widget for a transfer with the radio: a 0..100 progress bar and a text label, arranged
 * once here and updated only through render. Beside gives both an equal stretch of 1, so they
 * split the width evenly; Stacked puts the text above the bar. The layout has no margins.
 */
#include "ui/transfer_progress.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "ui/qt_text.h"

namespace tarvo::ui {

TransferProgress::TransferProgress(QWidget* parent, Arrangement arrangement)
    : QWidget(parent), bar_(new QProgressBar(this)), label_(new QLabel(this)) {
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    // A hidden bar keeps its place, so the status text does not jump.
    QSizePolicy policy = bar_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar_->setSizePolicy(policy);
    label_->setObjectName(QStringLiteral("Label_tr_count"));

    QBoxLayout* layout = nullptr;
    if (arrangement == Arrangement::Beside) {
        layout = new QHBoxLayout(this);
        layout->addWidget(bar_, 1);
        layout->addWidget(label_, 1);
    } else {
        layout = new QVBoxLayout(this);
        layout->addWidget(label_);
        layout->addWidget(bar_);
    }
    layout->setContentsMargins(0, 0, 0, 0);
}

void TransferProgress::render(bool barVisible, int percent, const std::string& label) {
    // The value is set even while the bar is hidden, so it is current when the bar is next shown.
    bar_->setValue(percent);
    bar_->setVisible(barVisible);
    label_->setText(qs(label));
}

}  // namespace tarvo::ui
