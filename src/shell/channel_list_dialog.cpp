/*
 * Imports a channel list from a CSV file through a preview dialog and exports the channels to one.
 * ChannelListTools reads the file and opens Form_import_channels with its text. The dialog
 * computes a fresh preview from the current image on every change of format, placement or skip
 * option. The preview decides whether Import is enabled, and Import copies the preview's image
 * into the shared state as one undo step and notifies the editors. Export writes the whole image
 * as CSV, replacing the chosen file.
 */
#include "shell/channel_list_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/address_map.h"
#include "editors/channels/channel_csv_export.h"
#include "editors/channels/channel_record.h"
#include "files/csv_text.h"
#include "files/safe_file.h"
#include "ui/qt_text.h"

namespace tarvo::shell {

using ui::qs;

namespace {

constexpr Bilingual kTitle{"导入信道", "Import channels"};
constexpr Bilingual kFile{"文件：", "File: "};
constexpr Bilingual kFormat{"格式：", "Layout: "};
constexpr Bilingual kGrid{"信道表格式（grid）", "Channel grid (grid)"};
constexpr Bilingual kCommon{"通用交换格式（common）", "Common interchange (common)"};
constexpr Bilingual kReplace{"替换全部信道", "Replace all channels"};
constexpr Bilingual kAt{"从信道起依次放入：", "From channel on:"};
constexpr Bilingual kMerge{"放入空信道", "Into the empty channels"};
constexpr Bilingual kSkip{"跳过对讲机无法保存的行", "Skip the rows the radio cannot hold"};
constexpr Bilingual kLine{"行", "Line"};
constexpr Bilingual kChannel{"信道", "Channel"};
constexpr Bilingual kResult{"结果", "Result"};
constexpr Bilingual kImport{"导入", "Import"};
constexpr Bilingual kCancel{"取消", "Cancel"};
constexpr Bilingual kStep{"导入信道", "import channels"};
constexpr Bilingual kChooseImport{"选择要导入的信道文件", "Choose the channel list to import"};
constexpr Bilingual kChooseExport{"导出信道到", "Export the channels to"};
constexpr Bilingual kCsvFilter{"信道文件 (*.csv)", "Channel lists (*.csv)"};
// The file layer's failure text is shown after these messages.
constexpr BilingualMessage kNotRead{PromptIcon::Warning,
                                    titles::kPromptLower,
                                    {"无法读取信道文件：", "The channel list cannot be read: "}};
constexpr BilingualMessage kNotSaved{PromptIcon::Warning,
                                     titles::kPromptLower,
                                     {"无法保存信道文件：", "The channel list cannot be saved: "}};

}  // namespace

// The dialog deletes itself when closed, so ChannelListTools keeps no pointer to it after
// returning it.
Form_import_channels::Form_import_channels(AppState& state, const QString& file, std::string text,
                                           QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), text_(std::move(text)) {
    const Language l = state.language;
    setObjectName(QStringLiteral("Form_import_channels"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qs(kTitle, l));

    auto* fileLabel = new QLabel(qs(kFile, l) + QDir::toNativeSeparators(file), this);
    fileLabel->setObjectName(QStringLiteral("Label_file"));
    fileLabel->setWordWrap(true);

    Combo_format_ = new QComboBox(this);
    Combo_format_->setObjectName(QStringLiteral("Combo_format"));
    Combo_format_->addItem(qs(kGrid, l));
    Combo_format_->addItem(qs(kCommon, l));
    Combo_format_->setAccessibleName(qs(kFormat, l));
    // Preselects the guessed layout; index 1 means common and 0 means grid, the same mapping
    // update uses, so the order of addItem must stay.
    Combo_format_->setCurrentIndex(channels::guessCsvFormat(text_) == files::CsvFormat::Common ? 1
                                                                                               : 0);

    const auto option = [this, l](const char* name, const Bilingual& caption) {
        auto* b = new QRadioButton(qs(caption, l), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Option_replace_ = option("Option_replace", kReplace);
    Option_at_ = option("Option_at", kAt);
    Option_merge_ = option("Option_merge", kMerge);
    // Replace is the default; the button group makes the three choices exclusive.
    Option_replace_->setChecked(true);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {Option_replace_, Option_at_, Option_merge_})
        group->addButton(b);
    Spin_at_ = new QSpinBox(this);
    Spin_at_->setObjectName(QStringLiteral("Spin_at"));
    // The start is a 0-based channel index across all channels.
    Spin_at_->setRange(0, map::kChannelCount - 1);
    Spin_at_->setAccessibleName(qs(kAt, l));
    Check_skip_ = new QCheckBox(qs(kSkip, l), this);
    Check_skip_->setObjectName(QStringLiteral("Check_skip"));

    Grid_preview_ = new QTableWidget(0, 3, this);
    Grid_preview_->setObjectName(QStringLiteral("Grid_preview"));
    Grid_preview_->setHorizontalHeaderLabels({qs(kLine, l), qs(kChannel, l), qs(kResult, l)});
    Grid_preview_->verticalHeader()->hide();
    Grid_preview_->horizontalHeader()->setStretchLastSection(true);
    Grid_preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_preview_->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid_preview_->setAccessibleName(qs(kTitle, l));
    Label_counts_ = new QLabel(this);
    Label_counts_->setObjectName(QStringLiteral("Label_counts"));
    Label_counts_->setWordWrap(true);

    Command_import_ = new QPushButton(qs(kImport, l), this);
    Command_import_->setObjectName(QStringLiteral("Command_import"));
    Command_import_->setDefault(true);
    auto* cancel = new QPushButton(qs(kCancel, l), this);
    cancel->setObjectName(QStringLiteral("Command_cancel"));

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(qs(kFormat, l), this), 0, 0);
    choices->addWidget(Combo_format_, 0, 1, 1, 2);
    choices->addWidget(Option_replace_, 1, 0, 1, 3);
    choices->addWidget(Option_at_, 2, 0);
    choices->addWidget(Spin_at_, 2, 1);
    choices->addWidget(Option_merge_, 3, 0, 1, 3);
    choices->addWidget(Check_skip_, 4, 0, 1, 3);
    choices->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label_counts_, 1);
    buttons->addWidget(Command_import_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel);
    layout->addLayout(choices);
    layout->addWidget(Grid_preview_, 1);
    layout->addLayout(buttons);
    resize(720, 480);

    connect(Combo_format_, &QComboBox::activated, this, [this] { update(); });
    connect(group, &QButtonGroup::buttonClicked, this, [this] { update(); });
    // Changing the start channel also selects the "from channel" option, so the value typed takes
    // effect at once.
    connect(Spin_at_, &QSpinBox::valueChanged, this, [this] {
        Option_at_->setChecked(true);
        update();
    });
    connect(Check_skip_, &QCheckBox::toggled, this, [this] { update(); });
    connect(Command_import_, &QPushButton::clicked, this,
            &Form_import_channels::Command_import_Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the preview and the Import button's state before the dialog is shown.
    update();
}

channels::CsvImportOptions Form_import_channels::options() const {
    channels::CsvImportOptions o;
    // At wins over Merge, and Replace is the fallback; `at` is passed whatever the placement.
    o.placement = Option_at_->isChecked()      ? channels::CsvPlacement::At
                  : Option_merge_->isChecked() ? channels::CsvPlacement::Merge
                                               : channels::CsvPlacement::Replace;
    o.at = Spin_at_->value();
    o.skipRefused = Check_skip_->isChecked();
    return o;
}

void Form_import_channels::update() {
    const auto format =
        Combo_format_->currentIndex() == 1 ? files::CsvFormat::Common : files::CsvFormat::Grid;
    // The preview uses the state's image as it is now, so edits made in other windows while the
    // dialog is open are taken into account.
    preview_ = channels::previewImport(text_, format, state_.image, state_.bandLimits,
                                       state_.language, options());
    Grid_preview_->setRowCount(static_cast<int>(preview_.rows.size()));
    for (int i = 0; i < Grid_preview_->rowCount(); ++i) {
        const channels::PreviewRow& r = preview_.rows[static_cast<std::size_t>(i)];
        const QString cells[] = {QString::number(r.line), qs(r.channel), qs(r.status)};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Rows the import will not take are shown in dark red in all three cells.
            if (!r.taken) item->setForeground(Qt::darkRed);
            Grid_preview_->setItem(i, c, item);
        }
    }
    Grid_preview_->resizeColumnsToContents();
    // Resizing the columns to their contents would leave the last column at its own width, so it
    // is set to stretch again.
    Grid_preview_->horizontalHeader()->setStretchLastSection(true);
    // A fault with the file as a whole is shown instead of the counts.
    Label_counts_->setText(qs(preview_.fileFault.empty() ? preview_.counts : preview_.fileFault));
    Command_import_->setEnabled(preview_.confirmable);
}

void Form_import_channels::Command_import_Click() {
    // Edits not yet ended are a step of their own, before the import's.
    state_.noteEdit(stepName(steps::kEdit));
    update();  // the image as it stands now
    // If the image changed so that the import is no longer possible, the dialog stays open and
    // shows the new preview.
    if (!preview_.confirmable) return;
    // The image is replaced before the step is noted and the observers are told, so both see the
    // imported channels.
    state_.image = preview_.image;
    state_.noteEdit(stepName(kStep));
    state_.imageChanged.notify();
    accept();
}

// --- the entries ----------------------------------------------------------------------------

ChannelListTools::ChannelListTools(AppState& state, QWidget* mainWindow)
    : QObject(mainWindow), state_(state), mainWindow_(mainWindow) {}

// Returns null after showing the read error; otherwise returns the opened dialog, which is
// window-modal and returns without waiting.
Form_import_channels* ChannelListTools::importFrom(const QString& file) {
    std::string text;
    if (const files::FileResult failed = files::readTextFile(file.toStdString(), text)) {
        state_.show(kNotRead, failed->message(state_.language));
        return nullptr;
    }
    auto* dialog = new Form_import_channels(state_, file, std::move(text), mainWindow_);
    dialog->open();
    return dialog;
}

// Returns false after showing the save error, and true when the file was written.
bool ChannelListTools::exportTo(const QString& file, files::CsvFormat format) {
    const std::string text = channels::exportChannelCsv(state_.image, format);
    if (const files::FileResult failed = files::writeFileReplacing(file.toStdString(), text)) {
        state_.show(kNotSaved, failed->message(state_.language));
        return false;
    }
    return true;
}

void ChannelListTools::Tools_import_channels_Click() {
    const Language l = state_.language;
    const QString file = QFileDialog::getOpenFileName(
        mainWindow_, qs(kChooseImport, l), QString::fromStdString(state_.settings.lastFolder),
        qs(kCsvFilter, l));
    // An empty name means the user cancelled, so nothing happens.
    if (!file.isEmpty()) importFrom(file);
}

void ChannelListTools::Tools_export_channels_Click() {
    const Language l = state_.language;
    const QString grid = qs(kGrid, l) + QStringLiteral(" (*.csv)");
    const QString common = qs(kCommon, l) + QStringLiteral(" (*.csv)");
    QString chosen;
    QString file = QFileDialog::getSaveFileName(mainWindow_, qs(kChooseExport, l),
                                                QString::fromStdString(state_.settings.lastFolder),
                                                grid + QStringLiteral(";;") + common, &chosen);
    if (file.isEmpty()) return;
    // Adds ".csv" unless the name already ends with it in any case.
    if (!file.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) file += QStringLiteral(".csv");
    // Only the common filter gives the common layout; any other filter text gives grid.
    exportTo(file, chosen == common ? files::CsvFormat::Common : files::CsvFormat::Grid);
}

}  // namespace tarvo::shell
