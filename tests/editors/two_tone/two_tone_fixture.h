#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "editors/kit/grid_edit.h"
#include "editors/two_tone/two_tone_defaults.h"
#include "editors/two_tone/two_tone_editing.h"

namespace tarvo::signalling::twotone::test {

// A state holding the 2-tone factory defaults, with a recording prompt, and the editor over it
// as it opens.
struct TwoToneFixture {
    RecordingPrompt prompt;
    AppState state{prompt};
    TwoToneEditing editing{state};
    FormView opened;

    explicit TwoToneFixture(Language language = Language::Chinese) {
        state.language = language;
        twoToneDefaults(state.image);
        opened = editing.load();
    }

    // Title and text of every message shown so far.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const PromptMessage& m : prompt.messages)
            texts.push_back(m.title + " | " + m.text);
        return texts;
    }
};

// The cells of a grid row after the code column.
inline std::vector<std::string> rowCells(const GridEdit& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 1; c < grid.columns(); ++c)
        cells.push_back(grid.cell(row, c));
    return cells;
}

inline const std::string kRangeZh = "操作提示 | 频率范围在 300.0 HZ - 3000.0 HZ 之间  ！";
inline const std::string kRangeEn = "Operate Prompt\" | Frequency range 300Hz to 3000Hz";

}  // namespace tarvo::signalling::twotone::test
