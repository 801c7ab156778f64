/*
 * Reads and writes the two frequency-mode groups in the radio image. It builds the entry lists the
 * panel shows, decodes a group's bytes into texts and list positions, and checks typed frequencies
 * against the group's band pair before storing their digits. VfoEditing keeps the band each group
 * shows in shown_ and, through show, keeps AppState::vfoLimits in step with it, so each check
 * reads the pair of the band on screen. Storing a frequency can switch the band, which reruns the
 * check once under the new band's pair; offsets, tones and list settings go straight into their
 * bytes after a bounds test.
 */
#include "editors/options/vfo_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/address_map.h"
#include "core/text_number.h"
#include "core/tone.h"
#include "editors/options/options_texts.h"

namespace tarvo::options {

namespace {

// The last offset entry: a decoded offset past 99950 kHz is clamped to it rather than selecting
// nothing.
constexpr int kMaxOffsetPosition = kOffsetEntries - 1;

std::size_t index(Group group) {
    // Group A uses the first slot of shown_ and the first block pair, group B the second.
    return group == Group::A ? 0 : 1;
}

// Keeps the order given, so a list position is the same index in either language, and the byte
// stores that index.
std::vector<std::string> pick(std::initializer_list<Bilingual> texts, Language language) {
    std::vector<std::string> out;
    for (const Bilingual& t : texts)
        out.push_back(t.str(language));
    return out;
}

// The whole MHz of a limit, as the replacement and range texts write it.
std::string whole(double mhz) {
    // Floors before cutting to an integer: 174.9 gives "174", and a negative value rounds down,
    // -0.5 giving "-1".
    return std::to_string(static_cast<long long>(std::floor(mhz)));
}

}  // namespace

int frequencyBlock(Group group) {
    // Group A's frequency block is map::kVfoFirstBlock and B's is two blocks later, so the pairs
    // never overlap; settingsBlock adds one to reach each group's second block.
    return map::kVfoFirstBlock + 2 * static_cast<int>(index(group));
}
int settingsBlock(Group group) {
    return frequencyBlock(group) + 1;
}

std::vector<std::string> vfoListEntries(VfoList list, Language language) {
    switch (list) {
    case VfoList::SignalCode: {
        std::vector<std::string> out;
        // Entries "1" to "15", so position 0 shows signal code 1.
        for (int i = 1; i <= 15; ++i)
            out.push_back(std::to_string(i));
        return out;
    }
    case VfoList::SpeakMute:
        return pick({{"哑音", "QT/DQT"},
                     {"哑音与可选信令", "QT/DQT AND OPTSIG"},
                     {"哑音或可选信令", "QT/DQT OR OPTSIG"}},
                    language);
    case VfoList::OptionalSignal:
        return pick({{"关", "OFF"}, {"DTMF", "DTMF"}, {"2TONE", "2TONE"}, {"5TONE", "5TONE"}},
                    language);
    case VfoList::Scrambler:
        return pick({{"关闭", "OFF"}, {"开启", "ON"}}, language);
    case VfoList::Bandwidth:
        return pick({{"宽带", "WIDE"}, {"窄带", "NARROR"}}, language);
    case VfoList::TxPower:
        return pick({{"高功率", "HIGH"}, {"低功率", "LOW"}}, language);
    case VfoList::ShiftDirection:
        return pick({{"关", "OFF"}, {"加频", "+"}, {"减频", "-"}}, language);
    case VfoList::Step:
        // The step texts are the same in both languages.
        return {"5.00 KHZ", "6.25 KHZ", "10.00 KHZ", "12.50 KHZ", "25.00 KHZ"};
    }
    // An enum value outside the eight lists gets no entries, so chooseSetting then rejects every
    // entry for it.
    return {};
}

std::vector<std::string> toneEntries(Language language) {
    std::vector<std::string> out;
    out.reserve(kToneListSize);
    // Position 0 is OFF, matching tonePosition's 0; the rest come trimmed from the shared tone
    // list.
    out.emplace_back(language == Language::Chinese ? "关" : "OFF");
    for (int i = 1; i < kToneListSize; ++i)
        out.emplace_back(trimmed(toneList()[static_cast<std::size_t>(i)]));
    return out;
}

std::vector<std::string> offsetEntries() {
    std::vector<std::string> out;
    out.reserve(kOffsetEntries);
    for (int i = 0; i < kOffsetEntries; ++i) {
        const int khz = 50 * i;
        char text[16];
        // Entry i is 50 x i kHz split into MHz and kHz: i = 21 gives 1050 kHz, "01.050MHZ"; the
        // last, i = 1999, gives "99.950MHZ".
        std::snprintf(text, sizeof text, "%02d.%03dMHZ", khz / 1000, khz % 1000);
        out.emplace_back(text);
    }
    return out;
}

std::vector<std::string> bandEntries() {
    return {"VHF", "UHF"};
}

// --- decoding -------------------------------------------------------------------------------

std::string frequencyText(const RadioImage& image, Group group) {
    std::string text;
    // Bytes 0..2 come before the dot and bytes 3..7 after it, so digits 1,4,5,5,0,0,0,0 read
    // "145.50000"; a byte of 10 or more is skipped and the text gets shorter.
    for (int byte = 0; byte < kFrequencyDigits; ++byte) {
        if (byte == 3) text += '.';
        const int d = image.get(frequencyBlock(group), byte);
        if (d < 10) text += static_cast<char>('0' + d);
    }
    return text;
}

Band bandOf(const RadioImage& image, Group group) {
    return image.get(frequencyBlock(group), 0) == 1 ? Band::Vhf : Band::Uhf;
}

int offsetPosition(const RadioImage& image, Group group) {
    // The bytes' decimal texts joined: up to 18 digits, so the number is taken wide.
    std::string digits;
    for (int byte = kOffsetFirstByte; byte < kOffsetFirstByte + kOffsetDigits; ++byte)
        digits += std::to_string(image.get(frequencyBlock(group), byte));
    const unsigned long long khz = std::stoull(digits);
    // Rounds to the nearest 50 kHz entry, ties to the even entry: 75 kHz gives q 1 and r 25, and
    // because q is odd it becomes entry 2; 125 kHz gives q 2 and r 25, and stays at entry 2.
    unsigned long long q = khz / 50;
    const unsigned long long r = khz % 50;
    if (r > 25 || (r == 25 && q % 2 == 1)) ++q;
    // The clamp to 1999 also keeps the 18-digit value of six 0xFF bytes inside int.
    return static_cast<int>(std::min<unsigned long long>(q, kMaxOffsetPosition));
}

int tonePosition(std::uint8_t low, std::uint8_t high) {
    if ((low == 0 && high == 0) || low == 0xFF || high == 0xFF) return 0;
    // A zero high byte is a DCS number placed after the CTCSS entries; one that would land past
    // the list's last index gives -1.
    if (high == 0) return low + kCtcssCount <= kToneListSize - 1 ? low + kCtcssCount : -1;
    // Any other word is matched against ctcssTenths of each CTCSS entry in order, and the first
    // equal entry is returned.
    const int word = low + 256 * high;
    for (int i = 1; i <= kCtcssCount; ++i) {
        if (ctcssTenths(i) == word) return i;
    }
    return -1;
}

std::string rangeText(const LimitPair& pair) {
    // The upper text always ends ".9950", whatever the fraction of the upper limit.
    return whole(pair.lower) + " - " + whole(pair.upper) + ".9950";
}

LimitPair bandPair(const BandLimits& limits, Band band) {
    return band == Band::Vhf ? LimitPair{limits.vhfLower, limits.vhfUpper}
                             : LimitPair{limits.uhfLower, limits.uhfUpper};
}

// --- typing -------------------------------------------------------------------------------

bool frequencyKeyAccepted(std::string_view text, int key) {
    // Digits are taken while the text has at most eight characters, so typing can reach nine, the
    // most lengthCheck lets through. utf8Length counts characters, not bytes. A dot is taken into
    // any non-empty text, even one that already has a dot.
    if (key == kBackspace) return true;
    if (key == '.') return !text.empty();
    if (key >= '0' && key <= '9') return utf8Length(text) <= 8;
    return false;
}

std::optional<std::string> frequencyForm(double mhz) {
    // The negated test also turns NaN away.
    if (!(mhz >= 0) || mhz >= 1000) return std::nullopt;
    // In 10 Hz units, then to the nearest 250 Hz step.
    const long long units = std::llround(mhz * 100000.0);
    // Adding 12 before dividing rounds to the nearest multiple of 25 units. For example, 145.12345
    // MHz is 14512345 units, which has remainder 20, so it snaps to 14512350 and is written
    // "145.12350".
    const long long snapped = (units + 12) / 25 * 25;
    // Rounding can reach 1000 MHz, as 999.99999 does; that value has no three-digit MHz part and
    // is refused.
    if (snapped >= 100000000) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%05lld", snapped / 100000, snapped % 100000);
    return std::string(text);
}

// --- editing ------------------------------------------------------------------------------

LimitPair& VfoEditing::pair(Group group) {
    // Returns a reference into AppState, so a write through it changes the pair that every later
    // check reads.
    return group == Group::A ? state_.vfoLimits.bandA : state_.vfoLimits.bandB;
}

std::optional<Band> VfoEditing::shownBand(Group group) const {
    // Empty until the group's first decode or band change.
    return shown_[index(group)];
}

void VfoEditing::show(Group group, Band band) {
    // Showing a band always resets the group's pair to that band's limits.
    shown_[index(group)] = band;
    pair(group) = bandPair(state_.bandLimits, band);
}

VfoView groupView(const RadioImage& image, Group group) {
    VfoView view;
    view.frequency = frequencyText(image, group);
    view.band = bandOf(image, group);
    view.offset = offsetPosition(image, group);
    const int block = settingsBlock(group);
    for (std::size_t t = 0; t < 2; ++t) {
        view.tones[t] =
            tonePosition(image.get(block, kToneByte[t]), image.get(block, kToneByte[t] + 1));
    }
    for (int k = 0; k < kVfoLists; ++k) {
        // List sizes are taken in English, and both languages give the same count. A byte past the
        // list shows the last entry: for example, 0xFF in the two-entry Bandwidth list shows
        // position 1.
        const int last =
            static_cast<int>(vfoListEntries(static_cast<VfoList>(k), Language::English).size()) - 1;
        view.lists[static_cast<std::size_t>(k)] =
            std::min<int>(image.get(block, kFirstListByte + k), last);
    }
    return view;
}

VfoView VfoEditing::decode(Group group) {
    // A band change stores only the frequency digits; the rest of the view stands.
    VfoView view = groupView(state_.image, group);
    // An unset shown band never equals the decoded band, so the first decode always runs the band
    // change, and that sets shownBand before it is dereferenced below.
    if (shownBand(group) != view.band) {
        view.frequency = bandChange(group, view.band, view.frequency).text;
    }
    // The shown band is used because the band change may have stored digits of the other band and
    // switched to it.
    view.band = *shownBand(group);
    view.range = rangeText(pair(group));
    return view;
}

std::optional<FieldResult> VfoEditing::lengthCheck(std::string_view text) {
    // Nine characters is the length of MMM.kkkdd.
    if (utf8Length(text) <= 9) return std::nullopt;
    state_.show(texts::kFrequencyTooLong);
    return FieldResult{"", true};
}

FieldResult VfoEditing::leaveFrequency(Group group, std::string_view text) {
    // Passing false lets a band switch caused by the stored digits run one band change.
    return checkAndStore(group, std::string(text), false);
}

FieldResult VfoEditing::chooseBand(Group group, Band band, std::string_view text) {
    return bandChange(group, band, std::string(text));
}

FieldResult VfoEditing::bandChange(Group group, Band band, std::string text) {
    // Showing the band first makes pair(group) the new band's limits, both for the test below and
    // for checkAndStore.
    show(group, band);
    const LimitPair& limits = pair(group);
    const double f = leadingNumber(text);
    // The same bounds as the check on leaving: the upper limit itself is in the band.
    if (!(f >= limits.lower && f <= limits.upper)) text = whole(limits.lower) + ".02500";
    return checkAndStore(group, std::move(text), true);
}

FieldResult VfoEditing::checkAndStore(Group group, std::string text, bool bandChanged) {
    FieldResult result{std::move(text), false};
    const LimitPair limits = pair(group);
    const double f = leadingNumber(result.text);
    if (f < limits.lower) {
        state_.show(texts::kFrequencyOutOfRange);
        // Below the band: the lower whole MHz plus .02500.
        result = {whole(limits.lower) + ".02500", true};
    } else if (f > limits.upper) {
        state_.show(texts::kFrequencyOutOfRange);
        // Above the band: the MHz below the upper limit plus .62500, e.g. "173.62500" for an upper
        // limit of 174.
        result = {whole(limits.upper - 1) + ".62500", true};
    }
    // Only a frequency with eight digits 0..9 goes into the block (limits a radio reported
    // may give none: an upper limit of 0 gives "-1.62500").
    const std::optional<std::string> form = frequencyForm(leadingNumber(result.text));
    // Without a form, the text is returned for display but nothing is stored.
    if (!form) return result;
    result.text = *form;
    const int block = frequencyBlock(group);
    for (int byte = 0; byte < kFrequencyDigits; ++byte) {
        // Character 3 is the dot, so bytes 3..7 take characters 4..8.
        const char c = result.text[static_cast<std::size_t>(byte < 3 ? byte : byte + 1)];
        state_.image.set(block, byte, static_cast<std::uint8_t>(c - '0'));
    }
    // The band follows the first digit; the band change runs at most once for one action, so
    // limits that put each band's replacement into the other band cannot swing back and forth.
    const Band band = bandOf(state_.image, group);
    if (shownBand(group) != band) {
        // bandChange reruns the check with the other band's pair and returns its result.
        if (!bandChanged) return bandChange(group, band, result.text);
        show(group, band);
    }
    return result;
}

void VfoEditing::chooseOffset(Group group, int entry) {
    // Entries outside 0..1999 leave the bytes unchanged. Otherwise bytes 9..13 get the digits of
    // 50 x entry kHz, filled from the last byte backwards: entry 21 is 1050 kHz, stored as
    // 0,1,0,5,0 after the zero in byte 8.
    if (entry < 0 || entry >= kOffsetEntries) return;
    const int khz = 50 * entry;
    const int block = frequencyBlock(group);
    state_.image.set(block, kOffsetFirstByte, 0);
    int rest = khz;
    for (int byte = kOffsetFirstByte + kOffsetDigits - 1; byte > kOffsetFirstByte; --byte) {
        state_.image.set(block, byte, static_cast<std::uint8_t>(rest % 10));
        rest /= 10;
    }
}

void VfoEditing::chooseTone(Group group, ToneKind kind, int entry) {
    // The low byte of the word goes at the tone's first byte and the high byte after it.
    if (entry < 0 || entry >= kToneListSize) return;
    const std::uint16_t word = toneIndexToWord(entry);
    const int byte = kToneByte[kind == ToneKind::Receive ? 0 : 1];
    state_.image.set(settingsBlock(group), byte, static_cast<std::uint8_t>(word & 0xFF));
    state_.image.set(settingsBlock(group), byte + 1, static_cast<std::uint8_t>(word >> 8));
}

void VfoEditing::chooseSetting(Group group, VfoList list, int entry) {
    const int count = static_cast<int>(vfoListEntries(list, Language::English).size());
    // An entry outside the list leaves the byte unchanged; the byte holds the position itself.
    if (entry < 0 || entry >= count) return;
    state_.image.set(settingsBlock(group), kFirstListByte + static_cast<int>(list),
                     static_cast<std::uint8_t>(entry));
}

void VfoEditing::followBands() {
    // Unlike show, this leaves shown_ as it is, so a group not yet shown still gets its band
    // change at the next decode.
    for (Group g : kGroups)
        pair(g) = bandPair(state_.bandLimits, shownBand(g).value_or(bandOf(state_.image, g)));
}

}  // namespace tarvo::options
