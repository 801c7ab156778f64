#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "core/app_state.h"
#include "editors/channels/channel_csv_preview.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace tarvo::shell {

// The channel import dialog `Form_import_channels`: the file's rows in a preview table
// (`Grid_preview`: line, channel, what becomes of the row), the layout (`Combo_format`), where
// the rows go (`Option_replace`, `Option_at` with `Spin_at`, `Option_merge`), whether rows the
// radio cannot hold are skipped (`Check_skip`), the counts (`Label_counts`) and
// `Command_import` / `Command_cancel`. Nothing changes until Import is pressed; then the open
// image takes the import as one undo step and every shown editor shows it.
class Form_import_channels : public QDialog {
    Q_OBJECT
public:
    Form_import_channels(AppState& state, const QString& file, std::string text,
                         QWidget* mainWindow);
    const channels::ImportPreview& preview() const { return preview_; }

public slots:
    void Command_import_Click();

private:
    void update();
    channels::CsvImportOptions options() const;

    AppState& state_;
    std::string text_;
    channels::ImportPreview preview_;
    QComboBox* Combo_format_ = nullptr;
    QRadioButton* Option_replace_ = nullptr;
    QRadioButton* Option_at_ = nullptr;
    QRadioButton* Option_merge_ = nullptr;
    QSpinBox* Spin_at_ = nullptr;
    QCheckBox* Check_skip_ = nullptr;
    QTableWidget* Grid_preview_ = nullptr;
    QLabel* Label_counts_ = nullptr;
    QPushButton* Command_import_ = nullptr;
};

// The "导入信道…" / "Import channels…" and "导出信道…" / "Export channels…" entries: a file
// chosen, then the import dialog, or the export in the layout the chosen filter names.
class ChannelListTools : public QObject {
    Q_OBJECT
public:
    ChannelListTools(AppState& state, QWidget* mainWindow);
    // What the entries do once a file is chosen (tests skip the file chooser).
    Form_import_channels* importFrom(const QString& file);
    bool exportTo(const QString& file, files::CsvFormat format);

public slots:
    void Tools_import_channels_Click();
    void Tools_export_channels_Click();

private:
    AppState& state_;
    QWidget* mainWindow_;
};

}  // namespace tarvo::shell
