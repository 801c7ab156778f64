#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/key_codes.h"
#include "editors/two_tone/two_tone_region.h"

// What the user's actions in the 2-tone editor store into the image, and what the touched
// cells show afterwards. Codes count 1..15; grid columns as the grids show them, column 0
// being the code column.
namespace tarvo::signalling::twotone {

inline constexpr int kToneBoxMaxLength = 7;

// The keys the encode box takes: "0".."9", "." and Enter; everything else (backspace
// included) is discarded.
bool encodeBoxTakesKey(int key);
// The keys a tone box takes: the encode box's keys, and none at all once the trimmed text has
// 7 characters.
bool toneBoxTakesKey(std::string_view text, int key);

// --- the encode grid
// Whether column `column` of encode code `code` is a frequency cell that the encode box opens on.
bool isEncodeCell(int code, int column);
// Commits the encode box left on a frequency cell: a value of 300..3000 (tested unrounded) is
// stored as Int(v + 0.5); any other non-blank text shows the range message; an empty box or a
// refused value stores 0. Returns what the cell shows.
std::string commitEncodeCell(AppState& state, int code, int column, std::string_view text);

// --- the duration and reset-time lists: the index picked is stored at once.
void pickDuration(AppState& state, int which, int index);
void pickResetTime(AppState& state, int index);

// --- the decode grid
// The entries of the floating list of decode column 1..12 (the pair names, the response names
// in `language`, or "1".."16"); no entries for other columns.
const std::vector<std::string>& decodeListItems(int column, Language language);
// Opens the list on a decode cell (codes 1..15, columns 1..12) and stores its preselection at
// once ("A-B", "2.Transpond" or "1"), as a plain click has always done. Returns the entry
// selected; nothing (and nothing stored) elsewhere.
std::optional<int> openDecodeCell(AppState& state, int code, int column);
// Stores entry `index` of the list of (code, column); returns the cells of that decode entry
// (a response or alert of an entry without a pair shows empty).
EntryCells pickDecodeItem(AppState& state, int code, int column, int index);
// Empties the four decode entries of a decode code (0xFF in bytes 0..11).
void clearDecodeEntries(AppState& state, int code);

// --- the tone boxes
enum class ToneCommit { Stored, Refused };
// Commits a tone box's text to tone `slot` (0..3 for A..D) of decode code `code`: the value
// rounded to a whole number, halves to the even neighbour; outside 300..3000 a non-blank text
// shows the range message and counts as 0; below 1 the frequency and its period count become
// 0xFFFF, otherwise the frequency and its period count are stored.
ToneCommit commitTone(AppState& state, int code, int slot, std::string_view text);

}  // namespace tarvo::signalling::twotone
