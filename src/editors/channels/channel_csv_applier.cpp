#include "editors/channels/channel_csv_applier.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/text_number.h"
#include "core/tone.h"
#include "editors/channels/channel_csv_applier_texts.h"
#include "editors/channels/channel_texts.h"

namespace tarvo::channels {

namespace {

namespace t = csv_texts;
using files::CsvCell;
using files::CsvRefusal;

class RowApplier {
public:
    RowApplier(const files::ChannelCsvRow& row, ChannelEditing& grid, RecordingPrompt& prompt,
               Language language)
        : row_(row), grid_(grid), prompt_(prompt), language_(language) {}

    std::vector<CsvRefusal> apply() {
        applyCells();
        return std::move(refusals_);
    }

private:
    // Every cell is tried; a refused cell does not stop the others, except that the cells
    // that hang on it (the transmit tone on the transmit frequency, everything on the receive
    // frequency) are not tried after it.
    void applyCells() {
        const auto& rx = input(kColRxFreq);
        if (!rx) return;  // the file's receive frequency did not translate (refused already)
        if (trimmed(rx->text).empty()) {
            // No receive frequency: the row is an empty channel (a programmed one is emptied
            // as deleting its receive frequency empties it); anything else in it is refused
            // as the grid refuses a transmit frequency typed first.
            for (int c = kColBand; c < kColumns; ++c) {
                const auto& cell = input(c);
                if (cell && !trimmed(cell->text).empty()) {
                    refuse(*cell, std::string(trimmed(texts::kRxFirst.text.pick(language_))));
                    return;
                }
            }
            type(kColRxFreq);
            return;
        }
        if (const auto& band = input(kColBand);
            band && !trimmed(band->text).empty() && !sameWord(band->text, kBandText)) {
            refuse(*band, str(t::kNotInList) + std::string(trimmed(kBandText)));
        }
        // The receive tone before the transmit frequency: picking it sets the transmit tone
        // too, which a channel without transmit frequency then clears again.
        if (!type(kColRxFreq)) return;
        tone(kColRxTone);
        if (type(kColTxFreq)) tone(kColTxTone);
        for (int c = kColPower; c <= kColScrambler; ++c)
            pick(c);
        name();
    }

    std::string str(const Bilingual& text) const { return text.str(language_); }

    const std::optional<CsvCell>& input(int c) const {
        return row_.cells[static_cast<std::size_t>(c)];
    }

    // Whether the grid cell already shows the text (the same word, or the same number): then
    // nothing is stored, so a file exported and imported back changes no byte.
    bool shows(int c, std::string_view text) const {
        const std::string& shown = grid_.cell(row_.channel, c);
        if (sameWord(shown, text)) return true;
        return isDecimal(shown) && isDecimal(text) &&
               std::abs(leadingNumber(shown) - leadingNumber(text)) < 5e-7;
    }

    // A cell of the file that feeds two grid cells (one DCS code both ways) is refused once.
    bool refuse(const CsvCell& cell, std::string reason) {
        CsvRefusal r = files::refusalOf(row_.line, cell, std::move(reason));
        const bool known = std::any_of(refusals_.begin(), refusals_.end(), [&](const auto& o) {
            return o.column == r.column && o.field == r.field && o.reason == r.reason;
        });
        if (!known) refusals_.push_back(std::move(r));
        return false;
    }

    // Whether the grid took the cell without a message.
    bool taken(const CsvCell& cell, std::size_t messagesBefore) {
        if (prompt_.messages.size() == messagesBefore) return true;
        return refuse(cell, std::string(trimmed(prompt_.messages.back().text)));
    }

    // A frequency or the name typed into the text box, then the cell left.
    bool type(int c) {
        const auto& cell = input(c);
        if (!cell || shows(c, cell->text)) return true;
        const std::size_t before = prompt_.messages.size();
        grid_.openEditor(row_.channel, c);
        grid_.setTextBoxText(cell->text);
        grid_.leaveCell(row_.channel, c);
        return taken(*cell, before);
    }

    // The name typed into its cell, then the cell left. The cell shows the name in capitals,
    // but the record keeps only its digits and capital letters, each in its own position, and
    // a record that starts without one holds no name: a name that the row, decoded again,
    // would not show as typed is refused, naming the characters the radio cannot hold.
    bool name() {
        const auto& cell = input(kColName);
        if (!cell || shows(kColName, cell->text)) return true;
        if (!type(kColName)) return false;
        const int r = row_.channel;
        const std::string typed = grid_.cell(r, kColName);
        grid_.decodeRow(r);
        const std::string& stored = grid_.cell(r, kColName);
        if (stored == typed) return true;
        const bool zh = language_ == Language::Chinese;
        const auto quoted = [zh](const std::string& text) {
            return zh ? "“" + text + "”" : "\"" + text + "\"";
        };
        std::string characters;
        for (const std::string& c : unstorableNameCharacters(typed))
            characters += (characters.empty() ? "" : zh ? "、" : ", ") + quoted(c);
        return refuse(*cell, str(t::kNameCharacters) + characters + str(t::kNameStoredAs) +
                                 quoted(stored) + str(t::kNameStoredAsEnd));
    }

    // A list item picked, then the cell left.
    bool pickItem(int c, int index) {
        grid_.openEditor(row_.channel, c);
        grid_.pickListItem(index);
        grid_.leaveCell(row_.channel, c);
        return true;
    }

    // A setting: the list item of the same text (compared trimmed, in any case) is picked.
    bool pick(int c) {
        const auto& cell = input(c);
        if (!cell || trimmed(cell->text).empty() || shows(c, cell->text)) return true;
        const auto items = settingItems(c);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (sameWord(items[i], cell->text)) return pickItem(c, static_cast<int>(i));
        }
        std::string list;
        for (std::string_view item : items)
            list += (list.empty() ? "" : ", ") + std::string(item);
        return refuse(*cell, str(t::kNotInList) + list);
    }

    // A tone: an item of the tone list is picked; a CTCSS frequency that the list lacks is
    // typed, as the grid takes any from 60.0 to 259.9 Hz.
    bool tone(int c) {
        const auto& cell = input(c);
        if (!cell || trimmed(cell->text).empty() || shows(c, cell->text)) return true;
        const int r = row_.channel;
        if (c == kColTxTone && grid_.cell(r, kColTxFreq).empty())
            return refuse(*cell, str(t::kTxToneWithoutTx));
        const std::string text = asciiUpper(trimmed(cell->text));
        if (const auto index = toneListIndexOf(text)) return pickItem(c, *index);
        if (!isDecimal(text) || !ctcssValueToWord(leadingNumber(text)))
            return refuse(*cell, str(t::kUnknownTone));
        const std::size_t before = prompt_.messages.size();
        grid_.openEditor(r, c);
        grid_.listTextChanged(text);
        grid_.leaveCell(r, c);
        return taken(*cell, before);
    }

    const files::ChannelCsvRow& row_;
    ChannelEditing& grid_;
    RecordingPrompt& prompt_;
    Language language_;
    std::vector<CsvRefusal> refusals_;
};

}  // namespace

ScratchGrid::ScratchGrid(const RadioImage& image, const BandLimits& limits, Language language) {
    state.image = image;
    state.bandLimits = limits;
    state.language = language;
    grid.refresh();
}

std::vector<files::CsvRefusal> applyCsvRow(const files::ChannelCsvRow& row, ChannelEditing& grid,
                                           RecordingPrompt& prompt, Language language) {
    return RowApplier(row, grid, prompt, language).apply();
}

}  // namespace tarvo::channels
