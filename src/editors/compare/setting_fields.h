#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/radio_image.h"
#include "editors/editor_id.h"

// The settings the options, 5-tone, DTMF and 2-tone editors show, one named field per control
// (or grid cell), named as the differences between two images name them.
namespace tarvo::compare {

// Bits `mask` of bytes first .. first + count - 1 of a block: the bytes a field shows.
struct FieldBytes {
    int block = 0;
    int first = 0;
    int count = 1;
    std::uint8_t mask = 0xFF;
};

// One field: its name (the window's English labels, "Optional features Squelch Level"), the
// bytes it shows, and the text its control shows for an image, decoded by the editor's own
// rules (nothing is written).
struct NamedField {
    EditorId editor;
    std::string name;
    std::vector<FieldBytes> bytes;
    std::function<std::string(const RadioImage&)> shown;
    // A cell of a definition table (a 5-tone standard's timing, the response and alert of a
    // 2-tone decode entry) rather than a setting or a code: a summary leaves it out.
    bool detail = false;
};

// The name the options window's fields start with ("Optional features Squelch Level").
inline constexpr Bilingual kOptionsName{"可选参数", "Optional features"};

// Every field, window by window (options, 5-tone, DTMF, 2-tone), each window's fields in the
// order the window shows them; names and shown texts in `language` (the comparison names them
// in English, a printed sheet in the interface language).
std::vector<NamedField> settingFields(Language language = Language::English);

}  // namespace tarvo::compare
