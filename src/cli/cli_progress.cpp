/*
 * Shows transfer progress as text. ProgressLine serves one transfer: on a terminal it redraws a
 * single line in place, and elsewhere it writes a new line at each tenth of the way. ProgressBoard
 * keeps one row per named radio; whenever a row changes it redraws the whole block, and each Row
 * forwards its transfer's progress to its own row.
 */
#include "cli/cli_progress.h"

#include <ostream>

#include "cli/cli_common.h"

namespace tarvo::cli {

namespace {
std::string progressText(int percent, const std::string& label) {
    return std::to_string(percent) + "% " + printable(label);
}
constexpr const char* kClearToEnd = "\x1b[K";
}  // namespace

ProgressLine::ProgressLine(std::ostream& out, bool terminal, std::string prefix)
    : out_(out), terminal_(terminal), prefix_(std::move(prefix)) {}

void ProgressLine::update(int percent, const std::string& label) {
    if (terminal_) {
        out_ << "\r" << prefix_ << progressText(percent, label) << kClearToEnd << std::flush;
        drawn_ = true;
        return;
    }
    // From 37% the tenth is 3, and a line is written only when the tenth rises above the last one
    // written, so 30% to 39% give a single line.
    const int tenth = percent / 10;
    if (tenth <= lastTenth_) return;
    lastTenth_ = tenth;
    lastLine_ = progressText(percent, label);
    out_ << prefix_ << lastLine_ << "\n" << std::flush;
}

void ProgressLine::finish(bool succeeded, const std::string& label) {
    if (succeeded && terminal_) {
        update(100, label);
    } else if (succeeded && lastLine_ != progressText(100, label)) {
        // The last line says that it completed, with the transfer's closing text.
        lastTenth_ = 9;
        update(100, label);
    }
    lastLine_.clear();
    if (terminal_ && drawn_) out_ << "\n" << std::flush;
    drawn_ = false;
    // Reset so the next transfer prints its first line, since tenth 0 is above -1.
    lastTenth_ = -1;
}

void ProgressLine::interrupt() {
    // Ends a line drawn in place, so a message written next starts on a fresh line.
    if (terminal_ && drawn_) out_ << "\n";
    drawn_ = false;
}

ProgressBoard::ProgressBoard(std::ostream& out, std::vector<std::string> names)
    : out_(out), names_(std::move(names)), rows_(names_.size()) {}

void ProgressBoard::set(std::size_t row, const std::string& text) {
    // Out-of-range rows and unchanged text cause no redraw.
    if (row >= rows_.size() || rows_[row] == text) return;
    rows_[row] = text;
    draw();
}

void ProgressBoard::draw() {
    // Back to the board's first line, then every line again.
    if (drawn_) out_ << "\x1b[" << rows_.size() << "A";
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        out_ << "\r" << names_[i] << ": " << rows_[i] << kClearToEnd << "\n";
    }
    out_ << std::flush;
    drawn_ = true;
}

void ProgressBoard::Row::update(int percent, const std::string& label) {
    board_.set(row_, progressText(percent, label));
}

void ProgressBoard::Row::finish(bool succeeded, const std::string& label) {
    // A failed transfer shows "failed" in place of its percentage.
    board_.set(row_, succeeded ? progressText(100, label) : "failed");
}

}  // namespace tarvo::cli
