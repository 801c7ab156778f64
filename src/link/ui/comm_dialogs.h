#pragma once

#include <QDialog>
#include <memory>

#include "core/app_state.h"
#include "link/whole_radio.h"
#include "ui/exchanging.h"

class QLabel;
class QPushButton;

namespace tarvo::ui {
class TransferProgress;
}

namespace tarvo::link::ui {

// What tells the read and the write dialog apart on screen.
struct TransferCaptions {
    const char* objectName;
    Bilingual title;
    const char* actionName;  // the button that starts the exchange
    Bilingual action;
};

// A whole-radio transfer dialog (non-modal): the button that starts the exchange,
// `Command_Cancel`, `Command_Help`, `ProgressBar1` and `Label_tr_count` over a transfer.
// Cancel, the close box and Escape are refused while the exchange runs. It deletes itself
// when closed.
class TransferDialog : public QDialog, public tarvo::ui::Exchanging {
    Q_OBJECT
public:
    bool exchanging() const override { return transfer_->busy(); }

    // A line above the progress that says what runs around the exchange (the backups and the
    // read back of a write); empty hides it.
    void setNote(const QString& note);

public slots:
    void Command_Cancel_Click();
    void Command_Help_Click();

protected:
    TransferDialog(std::unique_ptr<Transfer> transfer, const TransferCaptions& captions,
                   Language language, QWidget* mainWindow);
    ~TransferDialog() override;

    void closeEvent(QCloseEvent* event) override;
    // Escape closes a dialog through reject() without a close event; it must be refused too.
    void reject() override;

    std::unique_ptr<Transfer> transfer_;
    QPushButton* action_ = nullptr;

private:
    void render();
    QPushButton* Command_Cancel_ = nullptr;
    QPushButton* Command_Help_ = nullptr;
    QLabel* Label_note_ = nullptr;
    tarvo::ui::TransferProgress* progress_ = nullptr;
};

// The whole-radio read dialog `Form_Comm_Read`, with `Command_read`.
class Form_Comm_Read : public TransferDialog {
    Q_OBJECT
public:
    Form_Comm_Read(AppState& state, LinkServices& services, QWidget* mainWindow);
    WholeRadioRead& transfer() { return static_cast<WholeRadioRead&>(*transfer_); }

public slots:
    void Command_read_Click();
};

// The whole-radio write dialog `Form_Comm_Write`, with `Command_write`.
class Form_Comm_Write : public TransferDialog {
    Q_OBJECT
public:
    Form_Comm_Write(AppState& state, LinkServices& services, QWidget* mainWindow);
    WholeRadioWrite& transfer() { return static_cast<WholeRadioWrite&>(*transfer_); }

public slots:
    void Command_write_Click();
};

}  // namespace tarvo::link::ui
