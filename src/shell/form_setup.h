#pragma once

#include <array>

#include <QDialog>

#include "core/app_state.h"
#include "link/port_slots.h"
#include "link/serial_port.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tarvo::shell {

class MainWindow;

// The port setup dialog `Form_setup` (not modal): the option buttons `Option1` .. `Option12`
// (COM1 .. COM12) in the frame `Frame1`, each with the device its slot leads to on this
// computer, and the buttons `Command_ok` and `Command1`.
class Form_setup : public QDialog {
    Q_OBJECT
public:
    Form_setup(AppState& state, MainWindow& main, const link::PortSlots& portSlots);

    // Captions in the current language, size and place over the main window, show, and select
    // the current port.
    void Form_Load();

public slots:
    // Takes the chosen port, empties the status values and polls the radio on it, and
    // remembers the port in the settings; when the port cannot be opened, the message, and the
    // dialog stays.
    void Command_ok_Click();
    void Command1_Click();

private:
    void showAttempt();

    AppState& state_;
    MainWindow& main_;
    const link::PortSlots& slots_;
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, link::kPortSlots> Option_{};
    std::array<QLabel*, link::kPortSlots> Label_slot_{};
    // The slot the main window tried last and what came of it.
    QLabel* Label_attempt_ = nullptr;
    QPushButton* Command_ok_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

}  // namespace tarvo::shell
