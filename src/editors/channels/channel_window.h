#pragma once

#include <QWidget>
#include <array>

#include "editors/channels/channel_editing.h"
#include "editors/channels/channel_exchange.h"
#include "editors/editor_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace tarvo::channels {

// The channel editor `frm_chann`, an MDI child of the main window: the grid `MSF_Chann` (a
// fixed header row and the 200 channel rows), the floating editors `Text_Edit` and
// `Combo_edit` laid over the current cell, the buttons `Command_read`, `Command_write`,
// `Command_Clear`, `Command_def`, `Command_save`, `Command_open` and `Command_close`, the
// progress bar `ProgressBar1` and the status text `Label_tr_count`. The grid is a view of the
// image; the editing rules and the radio exchange live in ChannelEditing and ChannelExchange.
class ChannelEditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChannelEditorWindow(const EditorContext& context);
    ~ChannelEditorWindow() override;

    // Decodes all 200 rows from the image and shows them.
    void refreshGrid();

    const ChannelEditing& editing() const { return editing_; }
    ChannelExchange& exchange() { return exchange_; }

public slots:
    void MSF_Chann_Click(int row, int column);
    void MSF_Chann_LeaveCell(int row, int column);
    void MSF_Chann_Scroll();
    void Text_Edit_KeyPress(int keyAscii);
    void Combo_edit_Click(int index);
    // Returns the key the list takes (0: discarded).
    int Combo_edit_KeyPress(int keyAscii);
    void Combo_edit_Change(const QString& text);
    void Combo_edit_GotFocus();

    void Command_read_Click();
    void Command_write_Click();
    void Command_Clear_Click();
    void Command_def_Click();
    void Command_save_Click();
    void Command_open_Click();
    void Command_close_Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Region = std::array<RadioImage::Block, 2 * kRows>;

    void buildControls();
    void placeWindow();
    // Brings the widgets in line with the editing state: the rows that changed, the cursor,
    // the two editors and the focus.
    void syncView();
    void syncTextBox(bool focus);
    void syncList(bool focus);
    QRect cellRect(int row, int column) const;
    void renderTransfer();
    // Activation and focus: the grid is decoded again when the image changed meanwhile.
    void refreshIfImageChanged();
    Region channelRegion() const;
    bool listKeyFilter(QKeyEvent* key);

    AppState& state_;
    files::ui::FileDialogs& fileDialogs_;
    QWidget* mainWindow_;
    ChannelEditing editing_;
    ChannelExchange exchange_;

    QTableWidget* MSF_Chann_ = nullptr;
    QLineEdit* Text_Edit_ = nullptr;
    QComboBox* Combo_edit_ = nullptr;
    QPushButton* Command_read_ = nullptr;
    QPushButton* Command_write_ = nullptr;
    QPushButton* Command_Clear_ = nullptr;
    QPushButton* Command_def_ = nullptr;
    QPushButton* Command_save_ = nullptr;
    QPushButton* Command_open_ = nullptr;
    QPushButton* Command_close_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QLabel* Label_tr_count_ = nullptr;

    // The column whose items the list holds.
    int comboColumn_ = -1;
    // Set while the widgets are written from the editing state (their signals are not input).
    bool syncing_ = false;
    bool placed_ = false;
    // The channel and name blocks as the grid last showed them; a refresh is due when they
    // differ, or when the grid shows what a decode would not (names right after a read).
    Region shown_{};
    bool refreshDue_ = false;
};

}  // namespace tarvo::channels
