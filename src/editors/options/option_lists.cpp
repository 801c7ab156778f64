/*
 * Builds the entry texts of each list kind in a chosen language and ties the 27 table settings to
 * their bytes in the option area. listEntries is the single source of entries: entryCount measures
 * its English result, Opt_FillLists builds every list in table order, and the read and store
 * functions use that count to clamp or reject positions. shownListPosition reads a byte without
 * writing, decodeListSettings reads all 27 and writes clamped bytes back, and chooseListSetting
 * stores a chosen position.
 */
#include "editors/options/option_lists.h"

#include <algorithm>
#include <cstdio>

#include "editors/options/option_defaults.h"

namespace tarvo::options {

namespace {

using Texts = std::initializer_list<Bilingual>;

// Keeps the order of `texts`, so the first pair becomes position 0 of the list.
std::vector<std::string> pick(Texts texts, Language language) {
    std::vector<std::string> out;
    for (const Bilingual& t : texts)
        out.push_back(t.str(language));
    return out;
}

// Appends the numbers from `from` to `to` inclusive. For example, TimeOutTimer's 15..600 in steps
// of 15 gives 40 entries, so its factory position 5 is "90".
void count(std::vector<std::string>& out, int from, int to, int step = 1) {
    for (int i = from; i <= to; i += step)
        out.push_back(std::to_string(i));
}

// kOff and kShortOff differ only in their Chinese text, and both read "OFF" in English.
constexpr Bilingual kOff{"关闭", "OFF"};
constexpr Bilingual kOn{"开启", "ON"};
constexpr Bilingual kShortOff{"关", "OFF"};

}  // namespace

// In the OFF-first kinds, OFF takes position 0, so the numbers start at position 1: position 5 of
// ShortOffThen1To10 is "5". RelaySignal has the same texts in both languages, and RelayCondition
// translates only its first entry. A value outside the switch gets an empty list.
std::vector<std::string> listEntries(Entries entries, Language language) {
    std::vector<std::string> out;
    switch (entries) {
    case Entries::OffOn:
        return pick({kOff, kOn}, language);
    case Entries::OffThen1To10:
        out.push_back(kOff.str(language));
        count(out, 1, 10);
        return out;
    case Entries::ShortOffThen1To10:
        out.push_back(kShortOff.str(language));
        count(out, 1, 10);
        return out;
    case Entries::ShortOffThen1To50:
        out.push_back(kShortOff.str(language));
        count(out, 1, 50);
        return out;
    case Entries::Digits0To9:
        count(out, 0, 9);
        return out;
    case Entries::Numbers0To30:
        count(out, 0, 30);
        return out;
    case Entries::TimeOutTimer:
        count(out, 15, 600, 15);
        return out;
    case Entries::Channels:
        // Gives 200 entries, "CH-000" to "CH-199". Six characters plus the terminator fit in
        // text[8], and position 199 is the alarm channel's factory value.
        for (int i = 0; i < 200; ++i) {
            char text[8];
            std::snprintf(text, sizeof text, "CH-%03d", i);
            out.emplace_back(text);
        }
        return out;
    case Entries::SideTone:
        return pick({{"关闭", "OFF All "},
                     {"按键侧音", "KB DTMF Side Tone"},
                     {"发身份码侧音", "Send ANI DTMF Side Tone"},
                     {"按键侧音+发身份码侧音", "KB DTMFST + Send ANI DTMFST"}},
                    language);
    case Entries::ScanResume:
        return pick({{"时间", "TO"}, {"载波", "CO"}, {"搜索", "SE"}}, language);
    case Entries::PttId:
        return pick({kShortOff, {"按下发码", "BOT"}, {"松开发码", "EOT"}, {"两者均发", "BOTH"}},
                    language);
    case Entries::Alarm:
        return pick({{"现场", "Alarm"}, {"远程", "Transpond"}, {"现场+远程", "Both"}}, language);
    case Entries::Display:
        return pick({{"频率+信道号", "Channel+Frequency"},
                     {"信道号", "Channel"},
                     {"信道名称+信道号", "Channel+Name"}},
                    language);
    case Entries::PowerOnDisplay:
        return pick({{"满屏", "Full"}, {"显示字符", "MSG"}, {"电池电压", "BATT"}}, language);
    case Entries::Backlight:
        return pick({kShortOff, {"蓝色", "Blue"}, {"橙色", "Orange"}, {"紫色", "Purple"}},
                    language);
    case Entries::AniLength:
        count(out, 3, 5);
        return out;
    case Entries::RelaySignal:
        return {"1000Hz", "1450Hz", "1750Hz", "2100Hz"};
    case Entries::RelayCondition:
        return {kShortOff.str(language), "CARRI", "CTDCS", "TONE", "DTMF"};
    }
    return out;
}

// Builds the whole list only to count it. Using English is safe because every case yields the same
// number of entries in both languages.
int entryCount(Entries entries) {
    return static_cast<int>(listEntries(entries, Language::English).size());
}

std::vector<std::vector<std::string>> Opt_FillLists(Language language) {
    std::vector<std::vector<std::string>> lists;
    lists.reserve(kListSettingTable.size());
    for (const ListSetting& s : kListSettingTable)
        lists.push_back(listEntries(s.entries, language));
    return lists;
}

// Clamps the stored byte to the last entry without writing it. For example, ShortOffThen1To10 has
// 11 entries, so a byte of 200 shows position 10. `at` throws std::out_of_range for a setting
// outside the table.
int shownListPosition(const RadioImage& image, int setting) {
    const ListSetting& s = kListSettingTable.at(static_cast<std::size_t>(setting));
    return std::min<int>(image.get(optionBlock(s.offset), optionByte(s.offset)),
                         entryCount(s.entries) - 1);
}

// Writes a byte only when clamping changed it, so an image whose bytes are all in range comes back
// untouched.
std::array<int, kListSettings> decodeListSettings(RadioImage& image) {
    std::array<int, kListSettings> shown{};
    for (std::size_t k = 0; k < kListSettingTable.size(); ++k) {
        const ListSetting& s = kListSettingTable[k];
        shown[k] = shownListPosition(image, static_cast<int>(k));
        if (image.get(optionBlock(s.offset), optionByte(s.offset)) != shown[k]) {
            image.set(optionBlock(s.offset), optionByte(s.offset),
                      static_cast<std::uint8_t>(shown[k]));
        }
    }
    return shown;
}

// Out-of-range input is ignored without a message. A setting outside 0..26, or a position of -1 or
// 11 for an 11-entry list, leaves the image as it was.
void chooseListSetting(RadioImage& image, int setting, int position) {
    if (setting < 0 || setting >= kListSettings) return;
    const ListSetting& s = kListSettingTable[static_cast<std::size_t>(setting)];
    if (position < 0 || position >= entryCount(s.entries)) return;
    image.set(optionBlock(s.offset), optionByte(s.offset), static_cast<std::uint8_t>(position));
}

}  // namespace tarvo::options
