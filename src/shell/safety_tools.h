#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/app_state.h"
#include "editors/compare/differences.h"
#include "editors/regions/safety_net.h"
#include "link/exchange_engine.h"

class QProgressDialog;
class QWidget;

namespace tarvo::files::ui {
class FileDialogs;
}

namespace tarvo::shell {

class Form_compare;
class SettingsStore;

// The main window's safety net and its "工具" / "Tools" menu: the backups and the read back
// around every exchange of its windows, the backups folder in the open dialog, the comparison
// of the open data with a file or with the radio, and the settings (kept in the store, when
// there is one).
class SafetyTools : public QObject {
    Q_OBJECT
public:
    // `openAt` opens the editor that shows a difference, at its row.
    SafetyTools(AppState& state, link::LinkServices& link, files::ui::FileDialogs& fileDialogs,
                QWidget* mainWindow, std::function<void(compare::Place)> openAt);
    ~SafetyTools() override;

    // Keeps the settings in `store` from now on (none: they live as long as the run).
    void setStore(const SettingsStore* store) { store_ = store; }
    void saveSettings();

    regions::SafetyNet& net() { return net_; }
    // What the write dialog says runs around its write.
    QString writeNote() const;
    // Start-up: old backups go.
    void startUp();

    // What the entries' handlers do, given the file (tests skip the file chooser).
    void compareWithFile(const std::filesystem::path& file);
    // The comparison window shown last (or nullptr).
    Form_compare* comparison() const;

public slots:
    void Tools_backups_Click();
    void Tools_compare_file_Click();
    void Tools_compare_radio_Click();
    void Tools_settings_Click();

private:
    void showDifferences(const Bilingual& heading, const QString& subject,
                         const compare::Differences& differences);

    AppState& state_;
    files::ui::FileDialogs& fileDialogs_;
    QWidget* mainWindow_;
    std::function<void(compare::Place)> openAt_;
    const SettingsStore* store_ = nullptr;
    regions::SafetyNet net_;
    QPointer<Form_compare> comparison_;
    QPointer<QProgressDialog> reading_;
};

}  // namespace tarvo::shell
