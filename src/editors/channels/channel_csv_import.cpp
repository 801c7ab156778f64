#include "editors/channels/channel_csv_import.h"

#include <array>
#include <utility>

#include "core/app_state.h"
#include "core/prompt.h"
#include "core/text_number.h"
#include "editors/channels/channel_csv_applier.h"
#include "editors/channels/channel_csv_applier_texts.h"
#include "editors/channels/channel_editing.h"

namespace tarvo::channels {

namespace {

namespace t = csv_texts;
using Status = CsvRowOutcome::Status;

// Empties channel r as deleting its receive frequency empties it (the Clear button's way).
void emptyChannel(ChannelEditing& grid, int r) {
    if (grid.cell(r, kColRxFreq).empty()) return;
    grid.openEditor(r, kColRxFreq);
    grid.setTextBoxText("");
    grid.leaveCell(r, kColRxFreq);
}

// A name longer than the radio keeps is cut as the window cuts it, with a notice.
void cutName(files::ChannelCsvRow& row, CsvRowOutcome& outcome, Language language) {
    auto& cell = row.cells[kColName];
    if (!cell) return;
    const std::string name(trimmed(cell->text));
    if (utf8Length(name) <= field::kNameChars) return;
    const std::string cut = utf8Left(name, field::kNameChars);
    outcome.notices.push_back(files::refusalOf(
        row.line, *cell, t::kNameCut.str(language) + cut + t::kNameCutEnd.str(language)));
    cell->text = cut;
}

// Picks the channel of each row as the placement says: the row's own (Replace), the next one
// from `at` on (At), the next empty one (Merge); -1 when there is none left.
class Places {
public:
    Places(const CsvImportOptions& options, const ChannelEditing& grid)
        : placement_(options.placement), next_(options.at) {
        for (int r = 0; r < kRows; ++r)
            empty_[static_cast<std::size_t>(r)] = grid.cell(r, kColRxFreq).empty();
    }
    int channelFor(const files::ChannelCsvRow& row) {
        if (placement_ == CsvPlacement::Replace) return row.channel;
        if (placement_ == CsvPlacement::Merge) {
            while (next_ < kRows && !empty_[static_cast<std::size_t>(next_)])
                ++next_;
        }
        return next_ < kRows ? next_ : -1;
    }
    // The channel handed out was used (a skipped row leaves it for the next).
    void used() { ++next_; }

private:
    CsvPlacement placement_;
    int next_;
    std::array<bool, kRows> empty_{};
};

// The refused cells of a row that found no channel: it is tried on channel 0 of a grid of its
// own, so that a row the radio cannot hold is named for that, not for the room.
std::vector<files::CsvRefusal> refusalsElsewhere(files::ChannelCsvRow row, const AppState& from) {
    RecordingPrompt prompt;
    AppState scratch(prompt);
    scratch.image = from.image;
    scratch.bandLimits = from.bandLimits;
    scratch.language = from.language;
    ChannelEditing grid(scratch);
    grid.refresh();
    emptyChannel(grid, 0);
    row.channel = 0;
    return applyCsvRow(row, grid, prompt, from.language);
}

}  // namespace

std::vector<files::CsvRefusal> CsvImportResult::notices() const {
    std::vector<files::CsvRefusal> all;
    for (const CsvRowOutcome& row : rows) {
        all.insert(all.end(), row.notices.begin(), row.notices.end());
        if (row.status == Status::Skipped)
            all.insert(all.end(), row.refusals.begin(), row.refusals.end());
    }
    return all;
}

CsvImportResult importChannelCsv(std::string_view text, files::CsvFormat format, RadioImage& image,
                                 const BandLimits& limits, Language language,
                                 const CsvImportOptions& options) {
    CsvImportResult result;
    const bool numbered = options.placement == CsvPlacement::Replace;
    files::ChannelCsvRows file = files::readChannelCsv(text, format, language, numbered);
    if (!file.refusals.empty()) {
        result.refusals = std::move(file.refusals);
        return result;
    }

    // The grid of a scratch state. Replacing, the channels the file has no row for are
    // emptied; a channel with a row keeps every byte that its cells, as the grid already
    // shows them, leave alone.
    RecordingPrompt prompt;
    AppState scratch(prompt);
    scratch.image = image;
    scratch.bandLimits = limits;
    scratch.language = language;
    ChannelEditing grid(scratch);
    grid.refresh();
    if (numbered) {
        std::array<bool, kRows> inFile{};
        for (const files::ChannelCsvRow& row : file.rows) {
            if (row.placed) inFile[static_cast<std::size_t>(row.channel)] = true;
        }
        for (int r = 0; r < kRows; ++r) {
            if (!inFile[static_cast<std::size_t>(r)]) emptyChannel(grid, r);
        }
    }

    Places places(options, grid);
    for (files::ChannelCsvRow& row : file.rows) {
        CsvRowOutcome outcome;
        outcome.line = row.line;
        outcome.refusals = std::move(row.refusals);
        cutName(row, outcome, language);
        if (row.placed) {
            row.channel = places.channelFor(row);
            outcome.channel = row.channel;
        }
        if (row.placed && row.channel < 0) {
            for (files::CsvRefusal& r : refusalsElsewhere(row, scratch))
                outcome.refusals.push_back(std::move(r));
        }
        if (row.placed && row.channel < 0 && outcome.refusals.empty()) {
            outcome.status = Status::NoRoom;
            outcome.refusals.push_back(
                {row.line,
                 0,
                 {},
                 {},
                 (options.placement == CsvPlacement::Merge ? t::kNoEmptyChannel : t::kPastLast)
                     .str(language)});
        } else if (row.placed && row.channel >= 0) {
            // The cells that translated go to the grid even when others did not, so that one
            // import names every refused cell of every row; a row left out goes back.
            const RadioImage before = scratch.image;
            for (files::CsvRefusal& r : applyCsvRow(row, grid, prompt, language))
                outcome.refusals.push_back(std::move(r));
            if (!outcome.refusals.empty() && options.skipRefused) {
                scratch.image = before;
                grid.decodeRow(row.channel);
            }
        }
        if (outcome.status == Status::Taken && !outcome.refusals.empty())
            outcome.status = options.skipRefused ? Status::Skipped : Status::Refused;
        if (outcome.status == Status::Taken) {
            if (row.placed) places.used();
            if (row.placed && !isEmptyChannel(scratch.image, row.channel)) ++result.channels;
        } else if (outcome.status == Status::Skipped) {
            ++result.skipped;
        } else {
            result.refusals.insert(result.refusals.end(), outcome.refusals.begin(),
                                   outcome.refusals.end());
        }
        result.rows.push_back(std::move(outcome));
    }
    if (result.refusals.empty()) {
        image = scratch.image;
    } else {
        result.channels = 0;
    }
    return result;
}

}  // namespace tarvo::channels
