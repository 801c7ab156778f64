#pragma once

#include <initializer_list>
#include <memory>
#include "virtual_link.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/app_state.h"
#include "link/exchange_engine.h"
#include "link/port_slots.h"
#include "link/virtual_clock.h"
#include "link/virtual_line.h"
#include "link/virtual_radio.h"
#include "shell/main_window.h"
#include "ui/exchanging.h"

namespace tarvo::shell::test {

// A main window on a virtual line in virtual time, with a recording prompt, a 1280 x 1024
// screen, and port slots that lead nowhere on this computer (an empty link folder, no system
// ports). Nothing is attached to the line until a test says so.
struct ShellFixture : tarvo::test::VirtualLink {
    link::VirtualRadio radio;
    QTemporaryDir linkFolder;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(
        state, services,
        link::PortSlots(linkFolder.path(), [] { return std::vector<link::SystemPort>{}; }));
    QSize screen{1280, 1024};

    ShellFixture() {
        window->setScreenSizeSource([this] { return screen; });
    }
    ~ShellFixture() {
        window.reset();
        // Windows closed with deleteLater go now, while the line still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The virtual radio answers on `slot`.
    void radioOn(int slot) { link::connectToLine(radio, line, slot); }
    // Ports that open but where nothing answers.
    void silentPorts(std::initializer_list<int> ports) {
        for (int p : ports)
            line.setPresent(p, true);
    }

    void load() { window->MDIForm_Load(); }
    // Runs virtual time until the radio has been identified (or 30 s passed).
    bool identified() {
        return clock.runUntil([this] { return !panel(2).isEmpty() && !window->MSC().busy(); },
                              30'000);
    }

    QString panel(int n) const { return window->panel(n)->text(); }
    // Panels 2, 4, 6, 8 and 10.
    std::vector<QString> valuePanels() const {
        return {panel(2), panel(4), panel(6), panel(8), panel(10)};
    }
    // What they show of the virtual radio: model, serial number, version, band A, band B.
    static std::vector<QString> radioValues() {
        return {"TV-8R2", "T08R20--240115--0001", "01.02.0.3", " 136-- 174 MHZ", " 400-- 480 MHZ"};
    }
    QAction* action(const char* name) const {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        if (a == nullptr) ADD_FAILURE() << "no action " << name;
        return a;
    }
    void trigger(const char* name) const { action(name)->trigger(); }
    // Clicks a window's button and runs virtual time until its exchange is over.
    bool press(QWidget* w, const char* button) {
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        if (b == nullptr) return false;
        b->click();
        const auto* x = dynamic_cast<const ui::Exchanging*>(w);
        return clock.runUntil([x] { return !x->exchanging(); }, 600'000);
    }
};

}  // namespace tarvo::shell::test
