/*
 * Keeps the image's DTMF region and the editor's controls in step. Loading normalises the region,
 * then reads every code text, check state and list selection from it. Each change handler writes
 * one control's value straight back through the control tables. A control's position in its table
 * is also its slot in DtmfView's arrays.
 */
#include "editors/dtmf/dtmf_editing.h"

#include <algorithm>

#include "core/char_codecs.h"
#include "core/text_number.h"

namespace tarvo::signalling::dtmf {

namespace {

int lastIndex(const ListBox& list) {
    return list.count - 1;
}

}  // namespace

void normaliseDtmf(RadioImage& image) {
    // Storing each code's own decoded text back rewrites it in compacted form.
    for (const CodeBox& box : kCodeBoxTable)
        storeCode(image, box.block, codeText(image, box.block));
    for (const ListBox& list : kListBoxTable) {
        // Only time lists are clamped; a code-list byte stays as stored, so a digit there can
        // still be shown.
        if (!list.codes && image.get(list.block, list.byte) > lastIndex(list))
            image.set(list.block, list.byte, static_cast<std::uint8_t>(lastIndex(list)));
    }
    // Any nonzero enable byte becomes exactly 1.
    const bool on = image.get(kDtmfControlBlock, kControlEnableByte) != 0;
    image.set(kDtmfControlBlock, kControlEnableByte, on ? 1 : 0);
}

DtmfView showDtmf(const RadioImage& image) {
    DtmfView view;
    for (std::size_t k = 0; k < kCodeBoxTable.size(); ++k)
        view.codes[k] = codeText(image, kCodeBoxTable[k].block);
    view.controlEnabled = image.get(kDtmfControlBlock, kControlEnableByte) != 0;
    for (std::size_t k = 0; k < kBitBoxTable.size(); ++k) {
        const BitBox& box = kBitBoxTable[k];
        view.checks[k] = image.getBits(kDtmfControlBlock, box.byte, box.bit, box.bit) != 0;
    }
    for (std::size_t k = 0; k < kListBoxTable.size(); ++k) {
        const ListBox& list = kListBoxTable[k];
        const std::uint8_t byte = image.get(list.block, list.byte);
        const std::vector<std::string> items = listItems(list);
        ListShown& shown = view.lists[k];
        if (list.codes) {
            // The text comes from the byte's code; the selection is its position among the code
            // entries, or -1 when it is none of them.
            shown.text = Dtmf_CodeToChar(byte);
            const auto it = std::find(items.begin(), items.end(), shown.text);
            shown.index = it == items.end() ? -1 : static_cast<int>(it - items.begin());
        } else {
            // A byte past the last entry selects the last one: a processing-delay byte of 50 shows
            // entry 39, "4000".
            shown.index = std::min<int>(byte, lastIndex(list));
            shown.text = items[static_cast<std::size_t>(shown.index)];
        }
    }
    return view;
}

DtmfView loadDtmf(AppState& state) {
    normaliseDtmf(state.image);
    return showDtmf(state.image);
}

std::string onCodeChange(AppState& state, const CodeBox& box, std::string_view text) {
    std::string code = acceptedCode(text);
    storeCode(state.image, box.block, code);
    return code;
}

void onControlEnable(AppState& state, bool on) {
    state.image.set(kDtmfControlBlock, kControlEnableByte, on ? 1 : 0);
}

void onCheck(AppState& state, const BitBox& box, bool on) {
    state.image.setBits(kDtmfControlBlock, box.byte, box.bit, box.bit, on ? 1 : 0);
}

void onPick(AppState& state, const ListBox& list, int index) {
    if (index < 0 || index > lastIndex(list)) return;
    // A code list stores the digit code of its entry's single character; a time list stores the
    // index itself.
    const std::uint8_t value = list.codes
                                   ? Dtmf_CharToCode(static_cast<unsigned char>(
                                         kCodeListItems[static_cast<std::size_t>(index)].front()))
                                   : static_cast<std::uint8_t>(index);
    state.image.set(list.block, list.byte, value);
}

bool codeKeyAccepted(std::string_view text, char32_t key) {
    const bool digitOrEnter = key == kEnter || Dtmf_CharToCode(key) != kNoCode;
    // The length is checked on the trimmed text before the key is added, counting UTF-8
    // characters.
    return digitOrEnter && utf8Length(trimmed(text)) < kMaxCodeDigits;
}

}  // namespace tarvo::signalling::dtmf
