/*
 * Implements copy, paste and the row rules of the FM grid over the image. A paste replays each
 * line's frequency and name commits on a scratch copy whose prompt only records. The first
 * recorded message refuses the paste, and the real image is replaced only after every line was
 * taken.
 */
#include "editors/fm/fm_rows.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "core/address_map.h"
#include "core/text_number.h"
#include "editors/fm/fm_editing.h"
#include "editors/fm/fm_texts.h"
#include "editors/row_messages.h"
#include "files/csv_text.h"

namespace tarvo::fm {

namespace {

namespace messages = editors::row_messages;

// The presets form one table that starts at the first FM block.
constexpr int kTables[] = {map::kFmFirstBlock};

int presetOfRow(int row) {
    return row + 1;
}

// The scratch state a paste runs on: the image takes its copy only when every cell was taken.
struct Scratch {
    explicit Scratch(const AppState& real) {
        state.image = real.image;
        // The language is copied so the recorded messages read in the user's language.
        state.language = real.language;
    }
    RecordingPrompt prompt;
    AppState state{prompt};
};

std::string field(const files::CsvRecord& record, int column) {
    const auto c = static_cast<std::size_t>(column);
    return c < record.fields.size() ? record.fields[c] : std::string();
}

}  // namespace

std::string copyRows(const RadioImage& image, int first, int last) {
    std::string text;
    for (int r = first; r <= last; ++r) {
        const FmRow row = Fm_DecodeRow(image, presetOfRow(r));
        text +=
            files::formatCsvLine({std::to_string(presetOfRow(r)), row.frequency, row.name}, '\t');
    }
    return text;
}

int pasteRows(AppState& state, int row, std::string_view text) {
    const Language language = state.language;
    const files::CsvReadResult csv = files::parseCsv(text);
    if (csv.error) {
        state.prompt().show({PromptIcon::Warning, titles::kPromptLower.str(language),
                             csv.error->message(language)});
        return 0;
    }
    const std::vector<std::string> titles = gridTitles(texts::kGridFormat.pick(language));
    Scratch scratch(state);
    // Each record is one line; pasted counts them from 1 for the messages.
    for (std::size_t i = 0; i < csv.records.size(); ++i) {
        const int pasted = static_cast<int>(i) + 1;
        // Example: pasting from row 14, the third line lands on preset 17 and refuses the paste.
        const int preset = presetOfRow(row) + pasted - 1;
        if (preset > kPresets) {
            state.prompt().show(messages::pastLastRow(language, texts::kRowUnit, pasted, kPresets));
            return 0;
        }
        // The frequency first (it creates or deletes the preset), then the name.
        for (int column : {kColFrequency, kColName}) {
            const std::string value = field(csv.records[i], column);
            commitCell(scratch.state, preset, column, value);
            // The scratch prompt only records, so any entry means this cell was refused; earlier
            // cells raised none.
            if (scratch.prompt.messages.empty()) continue;
            state.prompt().show(messages::cellRefused(
                language, texts::kRowUnit,
                {pasted, preset, column, titles[static_cast<std::size_t>(column)], value,
                 scratch.prompt.messages.front().text}));
            return 0;
        }
    }
    // Text with no lines pastes nothing and leaves the image as it was.
    if (csv.records.empty()) return 0;
    state.image = scratch.state.image;
    return static_cast<int>(csv.records.size());
}

// Built once on the first call and kept after; the emptiness test and the emptier work on grid
// rows.
const editors::RowRules& rowRules() {
    // An emptied preset is as emptying its frequency cell leaves it.
    static const editors::RowRules rules = editors::rowRules(
        {kTables, kPresets, 1, texts::kRowUnit,
         [](const RadioImage& image, int row) { return isEmptyPreset(image, presetOfRow(row)); },
         [](RadioImage& image, int row) {
             Fm_EncodeRow(image, presetOfRow(row), std::nullopt, {});
         }},
        copyRows, pasteRows);
    return rules;
}

}  // namespace tarvo::fm
