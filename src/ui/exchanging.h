#pragma once

namespace tarvo::ui {

// A window that exchanges with the radio: while it does, it refuses to close, and so does the
// main window.
class Exchanging {
public:
    virtual ~Exchanging() = default;
    virtual bool exchanging() const = 0;
};

}  // namespace tarvo::ui
