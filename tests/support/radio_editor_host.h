#pragma once

#include <QPushButton>
#include <string>
#include <vector>

#include "editor_host.h"
#include "link/virtual_radio.h"
#include "widget_test.h"

namespace tarvo::test {

// An editor window with a virtual radio (with `faults`) on COM1, and what window tests do with
// its controls.
template <class Window>
struct RadioEditorHost : EditorHost<Window> {
    link::VirtualRadio radio;
    // Every status text the window's exchange has shown, in order, once recordLabels() ran.
    std::vector<std::string> labels;

    explicit RadioEditorHost(link::RadioFaults faults = {}) : radio({}, faults) {
        this->state.portNumber = 1;
        link::connectToLine(radio, this->line, 1);
    }

    // The window's control of that type and name; a failure when there is none.
    template <class T>
    T* child(const char* name) const {
        return tarvo::test::child<T>(this->window, name);
    }
    // The user clicks a button.
    void press(const char* button) const { child<QPushButton>(button)->click(); }

    // Records the status texts of the window's exchange (after open()).
    void recordLabels() {
        auto& exchange = this->window->exchange();
        auto render = exchange.changed;
        exchange.changed = [this, &exchange, render] {
            render();
            const std::string& label = exchange.view().label;
            if (labels.empty() || labels.back() != label) labels.push_back(label);
        };
    }
};

}  // namespace tarvo::test
