// The undo history of a run, without windows: one step per action, however many bytes it
// touched; undo and redo give back exactly the states they replaced.
#include <gtest/gtest.h>

#include "core/app_state.h"

namespace tarvo {
namespace {

struct History : ::testing::Test {
    RecordingPrompt prompt;
    AppState state{prompt};
    int refreshes = 0;
    Signal<>::Connection refresh = state.imageChanged.connect([this] { ++refreshes; });

    History() { state.noteEdit({}); }  // start-up: the state the run begins with
    void edit(int block, std::uint8_t value, const char* name) {
        state.image.set(block, 0, value);
        state.image.set(block, 1, value);  // two bytes, still one step
        state.noteEdit({name, name});
    }
    static StepName pending() { return {"编辑", "edit"}; }
};

TEST_F(History, FiveEditsUndoneGiveTheStartByteForByteAndRedoGivesThemBack) {
    const RadioImage start = state.image;
    for (int i = 0; i < 5; ++i)
        edit(10 * i, static_cast<std::uint8_t>(i + 1), "e");
    const RadioImage end = state.image;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(state.undo(pending()));
    EXPECT_EQ(state.image, start);
    EXPECT_FALSE(state.undo(pending()));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(state.redo(pending()));
    EXPECT_EQ(state.image, end);
    EXPECT_FALSE(state.redo(pending()));
    EXPECT_EQ(refreshes, 10);  // every undo and redo shows the image again
}

TEST_F(History, AnActionThatChangedNothingIsNoStep) {
    state.noteEdit({"无", "nothing"});
    EXPECT_FALSE(state.history.canUndo());
    edit(3, 7, "one");
    edit(3, 7, "same again");
    EXPECT_EQ(state.history.undoSteps(), 1u);
    EXPECT_EQ(state.history.undoName()->en, "one");
}

TEST_F(History, ChangesNotYetCommittedAreTheFirstStepAnUndoTakesBack) {
    edit(1, 1, "first");
    state.image.set(2, 0, 9);  // typed into a box not yet left
    ASSERT_TRUE(state.undo(pending()));
    EXPECT_EQ(state.image.get(2, 0), RadioImage().get(2, 0));
    EXPECT_EQ(state.image.get(1, 0), 1);
    EXPECT_EQ(state.history.redoName()->en, "edit");
}

TEST_F(History, ANewStepDropsWhatCouldBeDoneAgain) {
    edit(1, 1, "a");
    edit(2, 2, "b");
    state.undo(pending());
    EXPECT_TRUE(state.history.canRedo());
    edit(3, 3, "c");
    EXPECT_FALSE(state.history.canRedo());
    EXPECT_EQ(state.history.undoName()->en, "c");
    // A change after an undo, not yet committed, also drops it on redo.
    state.undo(pending());
    state.image.set(4, 0, 4);
    EXPECT_FALSE(state.redo(pending()));
    EXPECT_EQ(state.image.get(4, 0), 4);
}

TEST_F(History, KeepsTheNewestStepsUpToItsLimit) {
    UndoHistory h(100);
    EditSnapshot s;
    h.commit(s, {});
    for (int i = 0; i < 150; ++i) {
        s.image.set(i, 0, 1);
        h.commit(s, {"", std::to_string(i)});
    }
    EXPECT_EQ(h.undoSteps(), 100u);
    int undone = 0;
    while (const auto back = h.undo(s, {})) {
        s = *back;
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    // The oldest 50 steps are gone: blocks 0..49 stay set.
    EXPECT_EQ(s.image.get(49, 0), 1);
    EXPECT_EQ(s.image.get(50, 0), RadioImage().get(50, 0));
}

TEST_F(History, TheAlignmentTableIsPartOfAStep) {
    state.workingAlignment[3][4] = 77;
    state.noteEdit({"调整", "adjust"});
    ASSERT_TRUE(state.undo(pending()));
    EXPECT_EQ(state.workingAlignment[3][4], 0);
}

}  // namespace
}  // namespace tarvo
