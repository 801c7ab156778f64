/*
 * Builds the list of settings that the options, 5-tone, DTMF and 2-tone windows show, each as a
 * NamedField. A NamedField holds the editor, a label as that window words it, the image bytes and
 * bits the value is read from, a function giving the text the window would show for an image, and
 * a flag for details of a definition table. The Fields builder stamps its current editor and
 * detail flag on each field added. settingFields therefore sets the editor before each add
 * function, and those functions turn details on and off around the rows they cover; fields come
 * out in the order they are added.
 */
#include "editors/compare/setting_fields.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "core/five_tone.h"
#include "core/text_number.h"
#include "editors/dtmf/dtmf_controls.h"
#include "editors/dtmf/dtmf_editing.h"
#include "editors/dtmf/dtmf_texts.h"
#include "editors/five_tone/five_tone_encode.h"
#include "editors/five_tone/five_tone_layout.h"
#include "editors/five_tone/five_tone_settings.h"
#include "editors/five_tone/five_tone_standards.h"
#include "editors/five_tone/five_tone_texts.h"
#include "editors/options/identity_codes.h"
#include "editors/options/option_defaults.h"
#include "editors/options/option_lists.h"
#include "editors/options/options_texts.h"
#include "editors/options/vfo_settings.h"
#include "editors/two_tone/two_tone_region.h"
#include "editors/two_tone/two_tone_texts.h"

namespace tarvo::compare {

namespace {

using Shown = std::function<std::string(const RadioImage&)>;

// A label in the language of the names, without the blanks around it.
std::string say(Language lang, const Bilingual& text) {
    return std::string(trimmed(text.pick(lang)));
}

// "5 TONE" and "5-tone" alike: lower case, a hyphen as a blank.
std::string folded(std::string_view text) {
    // Each character maps to exactly one character, so the folded text is as long as the input:
    // "5-tone" and "5 TONE" both give "5 tone".
    std::string out;
    for (char c : text)
        out += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A label under its window's name ("DTMF Inspection"); a label that already starts with the
// window's name has it once ("DTMF Speed (On Time)", "5 TONE Decode Call" as "5-tone Decode
// Call").
std::string named(std::string_view window, std::string_view label) {
    // Example: for window "5-tone" and label "5 TONE Decode Call", the folded label starts with "5
    // tone ". Because folding keeps the length, cutting window.size() + 1 = 7 characters removes
    // exactly that prefix, leaving "Decode Call" and the result "5-tone Decode Call". A label
    // without the prefix is kept whole: "DTMF" and "Inspection" give "DTMF Inspection".
    const std::string f = folded(label);
    if (f.starts_with(folded(window) + " ")) label.remove_prefix(window.size() + 1);
    return std::string(window) + " " + std::string(label);
}

// Entry `index` of a list, nothing for an index that selects no entry.
std::string entry(const std::vector<std::string>& entries, int index) {
    // A negative or too-large index gives an empty string, which imageDifferences shows as
    // "(blank)".
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return {};
    return entries[static_cast<std::size_t>(index)];
}

std::string onOff(Language lang, bool on) {
    return say(lang, on ? Bilingual{"开", "ON"} : Bilingual{"关", "OFF"});
}

std::string number(int n) {
    return std::to_string(n);
}

// The fields of the editor being added.
class Fields {
public:
    // Sets the editor stamped on every field added after it, until the next call.
    void editor(EditorId id) { editor_ = id; }
    // Each field takes the editor and detail flag that are current at the time of the call.
    void add(std::string name, std::vector<FieldBytes> bytes, Shown shown) {
        fields_.push_back({editor_, std::move(name), std::move(bytes), std::move(shown), detail_});
    }
    // The fields added until the next call are (or are not) details of a definition table.
    void details(bool on) { detail_ = on; }
    // Moves the fields out; settingFields calls it once, after every add.
    std::vector<NamedField> take() { return std::move(fields_); }

private:
    // Until editor() is first called, fields go to the options editor and are not details.
    EditorId editor_ = EditorId::Options;
    bool detail_ = false;
    std::vector<NamedField> fields_;
};

// --- the options editor ---------------------------------------------------------------------

void addOptions(Fields& fields, Language lang) {
    using namespace options;
    // Every label below starts with the options window's name in the chosen language.
    const std::string window = say(lang, kOptionsName);
    // The 27 lists.
    for (int k = 0; k < kListSettings; ++k) {
        // Each list is one byte, at the block and position s.offset maps to. Its shown text is the
        // list entry at the position shownListPosition reads, or empty when that position picks
        // none.
        const ListSetting& s = kListSettingTable[static_cast<std::size_t>(k)];
        fields.add(named(window, say(lang, s.caption)),
                   {{optionBlock(s.offset), optionByte(s.offset)}},
                   [k, entries = s.entries, lang](const RadioImage& image) {
                       return entry(listEntries(entries, lang), shownListPosition(image, k));
                   });
    }
    // The band A and band B frequency-mode groups.
    for (Group g : kGroups) {
        const std::string group =
            named(window, say(lang, g == Group::A ? texts::kFrameA : texts::kFrameB)) + " ";
        // f is the group's frequency block and s its settings block; view decodes the whole group
        // again for each field asked.
        const int f = frequencyBlock(g);
        const int s = settingsBlock(g);
        const auto view = [g](const RadioImage& image) { return groupView(image, g); };
        fields.add(group + say(lang, texts::kFrequency), {{f, 0, kFrequencyDigits}},
                   [view](const RadioImage& image) { return view(image).frequency; });
        fields.add(group + say(lang, texts::kBand), {{f, 0}}, [view](const RadioImage& image) {
            // Band is read from byte 0 of the frequency block: VHF picks entry 0, anything else
            // entry 1.
            return entry(bandEntries(), view(image).band == Band::Vhf ? 0 : 1);
        });
        fields.add(
            group + say(lang, texts::kOffset), {{f, kOffsetFirstByte, kOffsetDigits}},
            [view](const RadioImage& image) { return entry(offsetEntries(), view(image).offset); });
        // t = 0 is the receive tone and t = 1 the transmit tone, each two bytes from kToneByte[t]
        // in the settings block.
        for (std::size_t t = 0; t < 2; ++t) {
            fields.add(group + say(lang, t == 0 ? texts::kRxTone : texts::kTxTone),
                       {{s, kToneByte[t], 2}}, [view, t, lang](const RadioImage& image) {
                           return entry(toneEntries(lang), view(image).tones[t]);
                       });
        }
        for (int k = 0; k < kVfoLists; ++k) {
            const auto list = static_cast<VfoList>(k);
            const auto u = static_cast<std::size_t>(k);
            // VFO list k is the single byte kFirstListByte + k of the settings block.
            fields.add(group + say(lang, texts::kVfoListCaptions[u]), {{s, kFirstListByte + k}},
                       [view, list, u, lang](const RadioImage& image) {
                           return entry(vfoListEntries(list, lang), view(image).lists[u]);
                       });
        }
    }
    // The power-on message and the codes.
    for (MessageLine line : {MessageLine::Upper, MessageLine::Lower}) {
        // Each message line covers kLineLength bytes from its lineStart in kMessageBlock.
        fields.add(named(window, say(lang, texts::kPowerOnMessage)) + " " +
                       say(lang, line == MessageLine::Upper ? Bilingual{"第 1 行", "line 1"}
                                                            : Bilingual{"第 2 行", "line 2"}),
                   {{kMessageBlock, lineStart(line), kLineLength}},
                   [line](const RadioImage& image) { return showMessageLine(image, line); });
    }
    constexpr std::pair<CodeField, Bilingual> kCodes[] = {{CodeField::Ani, texts::kAni},
                                                          {CodeField::PttBegin, texts::kPttBegin},
                                                          {CodeField::PttEnd, texts::kPttEnd}};
    // Each code fills its whole block, so any byte there counts as the code's.
    for (const auto& code : kCodes) {
        const CodeField field = code.first;
        fields.add(named(window, say(lang, code.second)),
                   {{codeBlock(field), 0, RadioImage::kBlockSize}},
                   [field](const RadioImage& image) { return showCode(image, field); });
    }
}

// --- the 5-tone editor ----------------------------------------------------------------------

void addFiveTone(Fields& fields, Language lang) {
    using namespace signalling::five_tone;
    // The window name differs in case and hyphen by language ("5 TONE", "5-tone"), which is why
    // named folds both.
    const std::string window = say(lang, {"5 TONE", "5-tone"});
    // The standards tab: a row per standard (details: what a code is made of).
    fields.details(true);
    // Standard rows are details until details(false) below, so the encode fields that follow are
    // not.
    const auto stdTitles = gridTitles(texts::kStandardsGridFormat.pick(lang));
    for (int s = 0; s < kFiveToneStandards; ++s) {
        const std::string row =
            named(window, stdTitles.at(kColName)) + " " + fiveToneStandardName(s) + " ";
        // Columns run from kColPeriod on, each one byte of the standard's own block: column c is
        // byte c - 1 of block kStandardFirstBlock + s.
        for (int c = kColPeriod; c < kStandardColumns; ++c) {
            fields.add(row + stdTitles.at(static_cast<std::size_t>(c)),
                       {{kStandardFirstBlock + s, c - 1}}, [s, c](const RadioImage& image) {
                           return standardRow(image, s)[static_cast<std::size_t>(c)];
                       });
        }
    }
    fields.details(false);
    // The encode tab: a row per code, the delays, the decoder settings.
    const auto codeTitles = gridTitles(texts::kEncodeGridFormat.pick(lang));
    for (int n = 1; n <= kCodes; ++n) {
        const std::string row =
            named(window, say(lang, texts::kFrameEncode)) + " " + number(n) + " ";
        for (int c = kColFrame1; c < kEncodeColumns; ++c) {
            // The standard column is the single byte kStandardByte; a frame column is kFrameDigits
            // bytes from frameByte(c).
            const FieldBytes bytes = c == kColStandard
                                         ? FieldBytes{codeBlock(n), kStandardByte}
                                         : FieldBytes{codeBlock(n), frameByte(c), kFrameDigits};
            fields.add(row + codeTitles.at(static_cast<std::size_t>(c)), {bytes},
                       [n, c](const RadioImage& image) {
                           return encodeRow(image, n)[static_cast<std::size_t>(c)];
                       });
        }
    }
    // A decoder or delay list is one byte of kSettingsBlock, shown as the entry its position
    // picks, or empty.
    const auto list = [&](SettingList which, const Bilingual& caption) {
        const auto i = static_cast<std::size_t>(which);
        fields.add(named(window, say(lang, caption)), {{kSettingsBlock, settingByte(which)}},
                   [which, i](const RadioImage& image) {
                       return entry(settingEntries(which), showSettings(image).lists[i]);
                   });
    };
    // kDelayLabels[i] names kSettingLists[i]; the two tables are paired by index.
    for (std::size_t i = 0; i < texts::kDelayLabels.size(); ++i)
        list(kSettingLists[i], texts::kDelayLabels[i]);
    for (const FrameBoxes boxes : {FrameBoxes::Call, FrameBoxes::Display}) {
        const bool call = boxes == FrameBoxes::Call;
        const Bilingual& caption = call ? texts::kDecodeCall : texts::kDecodeDisp;
        const int byte = call ? settings_byte::kCallFrames : settings_byte::kDisplayFrames;
        // Each frame box is one bit, k, of the call or display byte: k = 2 gives the mask 0x04.
        // Only that bit is marked explained, so a change in another bit of the byte still shows in
        // the raw pass.
        for (int k = 0; k < kFrames; ++k) {
            fields.add(named(window, say(lang, caption)) + " " +
                           say(lang, texts::kFrameBoxes[static_cast<std::size_t>(k)]),
                       {{kSettingsBlock, byte, 1, static_cast<std::uint8_t>(1u << k)}},
                       [call, k, lang](const RadioImage& image) {
                           const EncodeSettings shown = showSettings(image);
                           const auto& ticked = call ? shown.callFrames : shown.displayFrames;
                           return onOff(lang, ticked[static_cast<std::size_t>(k)]);
                       });
        }
    }
    // The decode standard and reset time come after the frame boxes.
    list(SettingList::DecodeStandard, texts::kDecodeStd);
    list(SettingList::ResetTime, texts::kResetTime);
}

// --- the DTMF editor ------------------------------------------------------------------------

void addDtmf(Fields& fields, Language lang) {
    using namespace signalling;
    using namespace signalling::dtmf;
    // DTMF is the same word in both languages, so no pick is needed.
    const std::string window = "DTMF";
    // controlIndex finds a box in kCodeBoxTable, using index for a box of an array; the code is
    // read as the whole block that row names.
    const auto code = [&](const std::string& name, std::string_view box, int index = -1) {
        const auto k = static_cast<std::size_t>(controlIndex(kCodeBoxTable, box, index));
        fields.add(name, {{kCodeBoxTable[k].block, 0, RadioImage::kBlockSize}},
                   [k](const RadioImage& image) { return showDtmf(image).codes[k]; });
    };
    // A list is one byte, at the block and byte its kListBoxTable row gives.
    const auto list = [&](const Bilingual& caption, std::string_view box) {
        const auto k = static_cast<std::size_t>(controlIndex(kListBoxTable, box));
        fields.add(named(window, say(lang, caption)),
                   {{kListBoxTable[k].block, kListBoxTable[k].byte}},
                   [k](const RadioImage& image) { return showDtmf(image).lists[k].text; });
    };
    // A check box is one bit of kDtmfControlBlock: byte b.byte, mask 1 << b.bit.
    const auto check = [&](const std::string& name, std::string_view box, int index = -1) {
        const auto k = static_cast<std::size_t>(controlIndex(kBitBoxTable, box, index));
        const BitBox& b = kBitBoxTable[k];
        fields.add(
            name, {{kDtmfControlBlock, b.byte, 1, static_cast<std::uint8_t>(1u << b.bit)}},
            [k, lang](const RadioImage& image) { return onOff(lang, showDtmf(image).checks[k]); });
    };

    // Encode: the groups, then the send timing.
    for (int i = 0; i < kEncodeGroups; ++i) {
        // Groups are numbered from 1 in the name and from 0 as box indexes.
        code(named(window, say(lang, texts::kFrameEncode)) + " " + number(i + 1) + " " +
                 say(lang, texts::kEncodeCode),
             "Text_tx_Encode", i);
    }
    list(texts::kOnTime, "Combo_Enc_ys1");
    list(texts::kOffTime, "Combo_Enc_ys2");
    // Decode: the command codes, then the decoder settings.
    constexpr std::pair<Bilingual, std::string_view> kCommands[] = {
        {texts::kInspection, "Text_XC"}, {texts::kMonitor, "Text_JT"}, {texts::kAlarm, "Text_BJ"},
        {texts::kStun, "Text_YY"},       {texts::kKill, "Text_YB"},    {texts::kRevive, "Text_KJ"}};
    // Each command code is a single box, so no index is passed.
    for (const auto& [caption, box] : kCommands)
        code(named(window, say(lang, caption)), box);
    list(texts::kGroupCode, "Combo_Dec_qh");
    list(texts::kSpaceCode, "Combo_Dec_Space_Code");
    list(texts::kProcessDelay, "Combo_Dec_Proc_Ys");
    list(texts::kResetTime, "Combo_Dec_Res_Time");
    // Control: the switch, then each control ID with its rights (inspection, monitor, stun,
    // kill, revive).
    fields.add(
        named(window, say(lang, texts::kControlEnable)), {{kDtmfControlBlock, kControlEnableByte}},
        [lang](const RadioImage& image) { return onOff(lang, showDtmf(image).controlEnabled); });
    // The n-th box of each ID's rights array takes the n-th name here.
    constexpr Bilingual kRightNames[kRights] = {texts::kInspection, texts::kMonitor, texts::kStun,
                                                texts::kKill, texts::kRevive};
    constexpr struct {
        Bilingual caption;
        std::string_view code;
        std::string_view rights;
    } kIds[] = {{texts::kMasterId, "Text_MID", "Check_M"}, {texts::kViceId, "Text_SID", "Check_S"}};
    // Each ID gives its code field, then one check per right, named after the ID.
    for (const auto& id : kIds) {
        const std::string name = named(window, say(lang, id.caption));
        code(name, id.code);
        for (int n = 0; n < kRights; ++n)
            check(name + " " + say(lang, kRightNames[n]), id.rights, n);
    }
    // Local state.
    check(named(window, say(lang, texts::kRxDisable)), "Check_RX");
    check(named(window, say(lang, texts::kTxDisable)), "Check_TX");
}

// --- the 2-tone editor ----------------------------------------------------------------------

void addTwoTone(Fields& fields, Language lang) {
    using namespace signalling;
    using namespace signalling::twotone;
    // As with 5-tone, the window name differs in case and hyphen between languages.
    const std::string window = say(lang, {"2 TONE", "2-tone"});
    // The encode tab: a row per code, then the durations.
    const auto encodeTitles = gridTitles(texts::kEncodeFormat.pick(lang));
    for (int n = 1; n <= kCodes; ++n) {
        // Each encode tone is a 16-bit little-endian word at kEncodeToneByte[t]; its title is
        // column t + 1, skipping the grid's first column.
        for (std::size_t t = 0; t < kEncodeToneByte.size(); ++t) {
            fields.add(
                named(window, say(lang, texts::kFrameEncode)) + " " + number(n) + " " +
                    encodeTitles.at(t + 1),
                {{encodeBlock(n), kEncodeToneByte[t], 2}}, [n, t](const RadioImage& image) {
                    return encodeCellText(image.getWordLE(encodeBlock(n), kEncodeToneByte[t]));
                });
        }
    }
    const Bilingual* durationLabels[kDurations] = {&texts::kLabel1st, &texts::kLabel2nd,
                                                   &texts::kLabelGap};
    // Duration d is byte d of kDurationBlock, shown as the item durationIndex picks.
    for (int d = 0; d < kDurations; ++d) {
        fields.add(named(window, say(lang, *durationLabels[d])), {{kDurationBlock, d}},
                   [d](const RadioImage& image) {
                       return durationItems()[static_cast<std::size_t>(durationIndex(image, d))];
                   });
    }
    // The decode tab: a row per code (pair, response and alert of each entry), the tones of
    // each code, then the reset time.
    const auto decodeTitles = gridTitles(texts::kDecodeFormat.pick(lang));
    const std::string decode = named(window, say(lang, texts::kFrameDecode)) + " ";
    for (int n = 1; n <= kCodes; ++n) {
        for (int k = 0; k < kEntries; ++k) {
            // Entry k starts at byte kEntryBytes * k of the code's block, and its titles start at
            // column 1 + kEntryBytes * k; byte b adds b to both. The pair field uses the pair's
            // title alone, and the other bytes add their own title to it.
            const std::string pair = decodeTitles.at(static_cast<std::size_t>(1 + kEntryBytes * k));
            for (int b = 0; b < kEntryBytes; ++b) {
                // The pair is the code; its response and alert are details.
                fields.details(b != 0);
                const std::string title =
                    decodeTitles.at(static_cast<std::size_t>(1 + kEntryBytes * k + b));
                fields.add(decode + number(n) + " " + (b == 0 ? pair : pair + " " + title),
                           {{decodeBlock(n), kEntryBytes * k + b}},
                           [n, k, b, lang](const RadioImage& image) {
                               return entryCells(image, n, k, lang)[static_cast<std::size_t>(b)];
                           });
            }
        }
    }
    // Without this reset the flag would stay as the last entry byte left it, which is true
    // whenever kEntryBytes is above 1, and the tone fields would be marked as details.
    fields.details(false);
    for (int n = 1; n <= kCodes; ++n) {
        // Each tone slot is a 16-bit little-endian word at toneHzByte(s) of the code's tones
        // block.
        for (int s = 0; s < kToneSlots; ++s) {
            fields.add(decode + number(n) + " " + say(lang, texts::kToneLabels[s]),
                       {{tonesBlock(n), toneHzByte(s), 2}}, [n, s](const RadioImage& image) {
                           return toneText(image.getWordLE(tonesBlock(n), toneHzByte(s)));
                       });
        }
    }
    // The reset time is byte 0 of kResetBlock.
    fields.add(named(window, say(lang, texts::kLabelReset)), {{kResetBlock, 0}},
               [](const RadioImage& image) {
                   return resetTimeItems()[static_cast<std::size_t>(resetTimeIndex(image))];
               });
}

}  // namespace

// The editor is set before each group. The groups' order, options, 5-tone, DTMF and then 2-tone,
// is the order of the lines imageDifferences writes for them.
std::vector<NamedField> settingFields(Language language) {
    Fields fields;
    fields.editor(EditorId::Options);
    addOptions(fields, language);
    fields.editor(EditorId::FiveTone);
    addFiveTone(fields, language);
    fields.editor(EditorId::Dtmf);
    addDtmf(fields, language);
    fields.editor(EditorId::TwoTone);
    addTwoTone(fields, language);
    return fields.take();
}

}  // namespace tarvo::compare
