#pragma once

#include <array>
#include <memory>

#include "editors/adjust/adjust_exchange.h"
#include "editors/adjust/alignment_defaults.h"
#include "editors/adjust/alignment_panel.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "link/timer.h"

class QGroupBox;
class QLineEdit;
class QTabBar;

namespace tarvo::adjust {

// The adjustment editor `frm_Adj_Txp`, an MDI child of the main window: the tab strip
// `TabStrip1` over five pages (the alignment panel for pages 0 to 3, `Frame_Other` for the
// frequency range), the buttons, `ProgressBar1` and `Label_tr_count`. It shows and edits the
// working alignment table of the application state (not the image); its exchange sends and
// takes row 9 only. Every 500 ms it serves the requests of the adjustment file dialogs.
class AdjustWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit AdjustWindow(const EditorContext& context);
    ~AdjustWindow() override { filePoll_->stop(); }
    AdjustExchange& exchange() { return exchange_; }

public slots:
    void TabStrip1_Click(int index);
    void Timer1_Timer();
    void Command_read_Click() { exchange_.read(); }
    void Command_write_Click() { exchange_.write(); }
    void Command_def_Click() { restoreFactoryAlignment(state_); }
    void Command_open_Click() { showFileDialog(files::FileDialogKind::OpenAdjust, true); }
    void Command_save_Click() { showFileDialog(files::FileDialogKind::SaveAdjust, true); }
    void Command_close_Click() { closeWindow(); }

protected:
    // Shows the current page's values from the working table.
    void refresh() override;
    void layoutContent(const QRect& area) override;

private:
    QGroupBox* buildFrequencyPage(editors::Controls& c);
    // Leaving a frequency field checks the band's two fields together.
    void leaveLimit(int band, Edge edge);
    QLineEdit* field(int band, Edge edge) const;

    AdjustExchange& exchange_;
    int page_ = kFrequencyPage;
    QTabBar* tabs_ = nullptr;
    AlignmentPanel* alignment_ = nullptr;
    QGroupBox* frameOther_ = nullptr;
    std::array<std::array<QLineEdit*, 2>, 2> limits_{};
    std::unique_ptr<link::Timer> filePoll_;
};

}  // namespace tarvo::adjust
