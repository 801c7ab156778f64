#include "core/undo_history.h"

#include <utility>

namespace tarvo {

void UndoHistory::reset(const EditSnapshot& now) {
    last_ = now;
    started_ = true;
    undo_.clear();
    redo_.clear();
}

bool UndoHistory::commit(const EditSnapshot& now, StepName name) {
    if (!started_) {
        // The first commit of a run finds the state it starts from.
        reset(now);
        return false;
    }
    if (now == last_) return false;
    undo_.push_back({std::move(last_), std::move(name)});
    if (undo_.size() > limit_) undo_.pop_front();
    redo_.clear();
    last_ = now;
    return true;
}

const StepName* UndoHistory::undoName() const {
    return undo_.empty() ? nullptr : &undo_.back().name;
}

const StepName* UndoHistory::redoName() const {
    return redo_.empty() ? nullptr : &redo_.back().name;
}

std::optional<EditSnapshot> UndoHistory::undo(const EditSnapshot& now, const StepName& pending) {
    commit(now, pending);
    if (undo_.empty()) return std::nullopt;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back({last_, step.name});
    last_ = std::move(step.state);
    return last_;
}

std::optional<EditSnapshot> UndoHistory::redo(const EditSnapshot& now, const StepName& pending) {
    // A change since the last undo is a new step, which drops what could be done again.
    commit(now, pending);
    if (redo_.empty()) return std::nullopt;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back({last_, step.name});
    last_ = std::move(step.state);
    return last_;
}

}  // namespace tarvo
