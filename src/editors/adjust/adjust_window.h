#pragma once

#include <array>
#include <memory>
#include <vector>

#include "editors/adjust/adjust_exchange.h"
#include "editors/adjust/alignment_pages.h"
#include "editors/adjust/frequency_limits.h"
#include "editors/editor_context.h"
#include "editors/kit/editor_frame.h"
#include "link/timer.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabBar;

namespace tarvo::adjust {

// The adjustment editor `frm_Adj_Txp`, an MDI child of the main window: the tab strip
// `TabStrip1` over five pages (the frames `Frame_Frame` for transmit power high and low,
// `Frame_Sql`, `Frame_Dev`, and `Frame_Other` for the frequency range), the buttons
// `Command_read`, `Command_write`, `Command_def`, `Command_open`, `Command_save` and
// `Command_close`, the progress `ProgressBar1` and `Label_tr_count`. It shows and edits the
// working alignment table of the application state (not the image); its exchange sends and
// takes row 9 only. Every 500 ms it serves the requests of the adjustment file dialogs.
class AdjustWindow : public editors::EditorFrame {
    Q_OBJECT
public:
    explicit AdjustWindow(const EditorContext& context);
    ~AdjustWindow() override;

    int page() const { return page_; }
    AdjustExchange& exchange() { return exchange_; }

    // Shows the current page's values from the working table.
    void showPage();

public slots:
    void TabStrip1_Click(int index);
    void Text_Freq_L_LostFocus(int index);
    void Text_Freq_H_LostFocus(int index);
    void Text_Change(int box, int index);
    void Combo_Click(int column, int index);
    void Timer1_Timer();

    void Command_read_Click();
    void Command_write_Click();
    void Command_def_Click();
    void Command_open_Click();
    void Command_save_Click();
    void Command_close_Click();

protected:
    void refresh() override { showPage(); }
    void layoutContent(const QRect& area) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPowerPage();
    void buildSquelchPage();
    void buildDevPage();
    void buildFrequencyPage();
    void leaveLimit(int band, Edge edge);
    QLineEdit* limitField(int band, Edge edge) const;

    AdjustExchange& exchange_;
    int page_ = kFrequencyPage;
    QTabBar* tabs_ = nullptr;
    std::array<QGroupBox*, kPages> frames_{};
    std::array<std::vector<QLineEdit*>, kBoxes.size()> boxes_;
    std::vector<QComboBox*> lists_;
    std::array<QLineEdit*, 2> lower_{};
    std::array<QLineEdit*, 2> upper_{};
    std::unique_ptr<link::Timer> filePoll_;
    bool leaving_ = false;
};

}  // namespace tarvo::adjust
