#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/alignment_table.h"
#include "core/language.h"
#include "core/radio_image.h"

namespace tarvo {

// What an undo step gives back: the image and the working alignment table (16 KiB and a few
// hundred bytes, so a step is a copy of both).
struct EditSnapshot {
    RadioImage image;
    AlignmentTable alignment{};
    friend bool operator==(const EditSnapshot&, const EditSnapshot&) = default;
};

// The name of a step as the Edit menu shows it after "撤销" / "Undo" and "重做" / "Redo":
// "粘贴 3 行" / "paste 3 rows".
struct StepName {
    std::string zh;
    std::string en;
    const std::string& pick(Language language) const {
        return language == Language::Chinese ? zh : en;
    }
    friend bool operator==(const StepName&, const StepName&) = default;
};

inline StepName stepName(const Bilingual& name) {
    return {std::string(name.zh), std::string(name.en)};
}

// The names of the steps that every window shares.
namespace steps {
// Changes made before an action that ends a step of its own (typing into a box not yet left).
inline constexpr Bilingual kEdit{"编辑", "edit"};
inline constexpr Bilingual kOpenFile{"打开文件", "open file"};
inline constexpr Bilingual kReadRadio{"从对讲机读取", "read from radio"};
// What a write to the radio changed in the image (the 5-tone tables it sends): the state after
// a write is kept; the write itself is never taken back.
inline constexpr Bilingual kWriteRadio{"向对讲机写入", "write to radio"};
}  // namespace steps

// The undo and redo history of one run: a user action ends with commit(), which keeps the
// state as it was before the action as one undo step when the action changed it (however many
// bytes, one step per action). Changes made between two commits (typing into a box before it
// is left) belong to the next commit. Undo gives back the state before the last step and keeps
// the state it replaces as a redo step; a new step drops the redo steps. At most `limit` undo
// steps are kept (the oldest go first).
class UndoHistory {
public:
    explicit UndoHistory(std::size_t limit = 200) : limit_(limit) {}

    // Starts again from `now` with no steps.
    void reset(const EditSnapshot& now);
    // Ends a user action: true (one new step named `name`) when `now` differs from the state
    // of the last commit.
    bool commit(const EditSnapshot& now, StepName name);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // The name of the step an undo or a redo would take back or do again.
    const StepName* undoName() const;
    const StepName* redoName() const;
    std::size_t undoSteps() const { return undo_.size(); }

    // Takes back the last step: `now` is committed first (as `pending`, when it differs), then
    // the state before the last step is given back; nothing when there is none.
    std::optional<EditSnapshot> undo(const EditSnapshot& now, const StepName& pending);
    // Does again the step undone last; nothing when there is none (or `now` was changed since,
    // which drops the redo steps).
    std::optional<EditSnapshot> redo(const EditSnapshot& now, const StepName& pending);

private:
    struct Step {
        EditSnapshot state;  // the state the step replaced (undo) or gave (redo)
        StepName name;
    };
    std::size_t limit_;
    EditSnapshot last_;  // the state as the last commit, undo or redo left it
    bool started_ = false;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace tarvo
