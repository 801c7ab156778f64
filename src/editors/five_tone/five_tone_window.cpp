#include "editors/five_tone/five_tone_window.h"

#include <QTabBar>
#include <QTabWidget>

#include "core/address_map.h"
#include "core/five_tone.h"
#include "editors/five_tone/five_tone_plan.h"
#include "editors/five_tone/five_tone_texts.h"
#include "ui/qt_text.h"

namespace tarvo::signalling {

namespace {

// Width and height from the main window's (/ 1.3, / 1.25), centred in it.
constexpr editors::FrameSetup kFrame{"frm_5tone", five_tone::texts::kCaption, 1.3, 1.25};

}  // namespace

FiveToneWindow::FiveToneWindow(const EditorContext& context)
    : EditorFrame(
          context, kFrame,
          std::make_unique<link::RegionExchange>(context.state, context.link, kFiveTonePlan)),
      exchange_(static_cast<link::RegionExchange&>(transfer())) {
    editors::Controls& c = controls();
    tabs_ = new QTabWidget(this);
    tabs_->tabBar()->setObjectName(QStringLiteral("TabStrip1"));
    standards_ = new five_tone::StandardsPanel(tabs_, c, state_);
    encode_ = new five_tone::EncodePanel(tabs_, c, state_);
    tabs_->addTab(standards_, ui::qs(five_tone::texts::kTabStandard, c.language()));
    tabs_->addTab(encode_, ui::qs(five_tone::texts::kTabEncode, c.language()));
    // A store of the user's is what the window shows.
    standards_->stored = encode_->stored = [this] { noteShown(); };

    addButtons(editors::standardButtons(this, /*defaultResetsView=*/true));
    watchBlocks(map::kFiveToneFirstBlock, map::kFiveToneLastBlock);

    // The radio always gets tone tables computed afresh, as from the whole-radio write.
    exchange_.beforeWrite = [this] {
        buildToneTables(state_.image);
        return true;
    };
    exchange_.loaded = [this] {
        refresh();
        noteShown();
    };

    // Tab 1 shows at opening; the mouse or the keyboard on the strip chooses a tab.
    TabStrip1_Click(0);
    connect(tabs_, &QTabWidget::currentChanged, this, &FiveToneWindow::TabStrip1_Click);
}

void FiveToneWindow::layoutContent(const QRect& area) {
    tabs_->setGeometry(area.adjusted(6, 6, -6, -6));
    // An open floating editor follows its cell.
    standards_->grid().sync();
    encode_->grid().sync();
}

void FiveToneWindow::refresh() {
    standards_->refresh();
    encode_->refresh();
}

// The editors of both grids close and every control shows the image.
void FiveToneWindow::TabStrip1_Click(int index) {
    tabs_->setCurrentIndex(index);
    refresh();
    noteShown();
}

}  // namespace tarvo::signalling
