#pragma once

#include <QDialog>

#include "core/app_state.h"
#include "link/whole_radio.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarvo::link::ui {

// The whole-radio read dialog `Form_Comm_Read` (non-modal): `Command_read`, `Command_Cancel`,
// `Command_Help`, `ProgressBar1` and `Label_tr_count` over a WholeRadioRead. It deletes itself
// when closed.
class Form_Comm_Read : public QDialog {
    Q_OBJECT
public:
    Form_Comm_Read(AppState& state, LinkServices& services, QWidget* mainWindow);
    WholeRadioRead& transfer() { return read_; }

public slots:
    void Command_read_Click();
    void Command_Cancel_Click();
    void Command_Help_Click();

protected:
    // The close box and Escape obey the same rule as Command_Cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void render();
    AppState& state_;
    WholeRadioRead read_;
    QPushButton* Command_read_ = nullptr;
    QPushButton* Command_Cancel_ = nullptr;
    QPushButton* Command_Help_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QLabel* Label_tr_count_ = nullptr;
};

// The whole-radio write dialog `Form_Comm_Write` (non-modal): `Command_write`,
// `Command_Cancel`, `Command_Help`, `ProgressBar1` and `Label_tr_count` over a WholeRadioWrite.
class Form_Comm_Write : public QDialog {
    Q_OBJECT
public:
    Form_Comm_Write(AppState& state, LinkServices& services, QWidget* mainWindow);
    WholeRadioWrite& transfer() { return write_; }

public slots:
    void Command_write_Click();
    void Command_Cancel_Click();
    void Command_Help_Click();

protected:
    // The close box and Escape obey the same rule as Command_Cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void render();
    AppState& state_;
    WholeRadioWrite write_;
    QPushButton* Command_write_ = nullptr;
    QPushButton* Command_Cancel_ = nullptr;
    QPushButton* Command_Help_ = nullptr;
    QProgressBar* ProgressBar1_ = nullptr;
    QLabel* Label_tr_count_ = nullptr;
};

}  // namespace tarvo::link::ui
