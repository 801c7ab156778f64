#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarvo::cli {

// Where a transfer's progress goes.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void update(int percent, const std::string& label) = 0;
    // The transfer ended: a success shows 100 % with its last label.
    virtual void finish(bool succeeded, const std::string& label) = 0;
    // A message is about to be written to the same stream: a line rewritten in place ends
    // first, so that the message starts a line of its own.
    virtual void interrupt() {}
};

// Progress of one transfer on a stream: on a terminal one line rewritten in place; otherwise
// (a log, a pipe) a line whenever another tenth is reached, so a log of a whole read holds
// about ten lines. `prefix` comes before every line ("COM2: ").
class ProgressLine : public ProgressSink {
public:
    ProgressLine(std::ostream& out, bool terminal, std::string prefix = {});
    void update(int percent, const std::string& label) override;
    void finish(bool succeeded, const std::string& label) override;
    void interrupt() override;

private:
    std::ostream& out_;
    bool terminal_;
    std::string prefix_;
    int lastTenth_ = -1;
    std::string lastLine_;  // not a terminal: the last line written
    bool drawn_ = false;    // terminal: a line stands without its line end
};

// The progress of several transfers on a terminal: one line each, redrawn in place together.
class ProgressBoard {
public:
    ProgressBoard(std::ostream& out, std::vector<std::string> names);
    void set(std::size_t row, const std::string& text);

    // One row of the board as a progress sink.
    class Row : public ProgressSink {
    public:
        Row(ProgressBoard& board, std::size_t row) : board_(board), row_(row) {}
        void update(int percent, const std::string& label) override;
        void finish(bool succeeded, const std::string& label) override;

    private:
        ProgressBoard& board_;
        std::size_t row_;
    };

private:
    void draw();
    std::ostream& out_;
    std::vector<std::string> names_;
    std::vector<std::string> rows_;
    bool drawn_ = false;
};

}  // namespace tarvo::cli
