#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/key_codes.h"
#include "editors/five_tone/five_tone_layout.h"

// The encode codes of the 5-tone editor (grid `MSF_Encode`, floating `Text_Encode` and
// `Combo_Encode`): what a row shows and what each user action stores. Rows are codes 1..15,
// columns 1..3 frames 1..3, column 4 the standard that sends the code.
namespace tarvo::signalling::five_tone {

enum EncodeColumn {
    kColCode = 0,
    kColFrame1 = 1,
    kColFrame3 = 3,
    kColStandard = 4,
    kEncodeColumns = 5,
};
using EncodeRow = std::array<std::string, kEncodeColumns>;

// A digit code as a grid cell shows it: "0".."9", "A".."F"; any value above 15 is one space.
std::string digitText(std::uint8_t code);

// Frame f (1..3) of code n (1..15) as five characters, digit 1 first: "12A  " for the bytes
// 1, 2, 10, 0xFF, 0xFF.
std::string frameText(const RadioImage& image, int code, int frame);
// The row of code n: its number, its three frames and the name of its standard (empty for a
// byte that is no standard index).
EncodeRow encodeRow(const RadioImage& image, int code);

// Whether a click on a column opens its editor, given the text the row's frame-1 cell shows:
// frames 2, 3 and the standard open only when that cell is not empty (five spaces are not
// empty); the code column opens nothing.
bool opensEncodeCell(int column, std::string_view frame1Cell);

// The key `Text_Encode` takes (0 when it is discarded), given its text before the key:
// hexadecimal digits and Enter while the trimmed text is shorter than five characters,
// backspace always.
int frameBoxKey(std::string_view text, int key);

// The text of `Text_Encode` changed: frame f of code n becomes five 0xFF bytes, then the
// characters of the trimmed text, digit 1 first, through the hexadecimal codec (a character
// that is no digit stores 255). A text longer than five (a paste) stores its first five.
// Only codes 1..15 and frames 1..3 exist; any other cell stores nothing.
void frameTextChanged(AppState& state, int code, int frame, std::string_view text);

// The entry of `Combo_Encode` preselected when the standard cell of code n opens: its stored
// standard, or none for a byte that is no standard index. Opening stores nothing.
std::optional<int> storedStandard(const RadioImage& image, int code);
// An entry chosen in `Combo_Encode`: byte 15 of the code's block becomes the standard index.
// Returns the text the cell shows; an index that is no standard stores nothing.
std::string standardChosen(AppState& state, int code, int index);

// Leaving a cell of `MSF_Encode` (`MSF_Encode_LeaveCell`) with `editorText` the text of the
// editor open on it (none when no editor is open). Unless refused, the cell shows the image
// again: the stored digits, in upper case, with spaces for missing digits.
struct EncodeLeave {
    // One to four characters in a frame box: the warning was shown; the box keeps the focus
    // and the cursor stays on the cell.
    bool refused = false;
    // Frame 1 of the code is empty: its four cells show nothing and the editors' texts are
    // emptied. A frame being edited in that row was cleared (0xFF) in the image; the row's
    // other frames and its standard stay stored.
    bool blankRow = false;
};
EncodeLeave leaveEncodeCell(AppState& state, int code, int column,
                            std::optional<std::string_view> editorText);

// A double-click on a code's number: the code (its frames and its standard) is cleared in
// the image, so what a write sends is what the reloaded grid shows.
void clearCode(AppState& state, int code);

}  // namespace tarvo::signalling::five_tone
