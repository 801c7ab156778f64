#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_state.h"
#include "core/key_codes.h"

// The band A and band B frequency-mode (VFO) settings: blocks 240/241 (A) and 242/243 (B).
// The first block of a pair holds the frequency (bytes 0..7, one decimal digit each: hundreds,
// tens, units of MHz, then 100 kHz .. 10 Hz) and the repeater offset (bytes 8..13, six digits
// in kHz, byte 8 written as 0); the second holds the tones (bytes 0-1 receive, 2-3 transmit,
// little-endian tone words) and eight list settings (bytes 4..11).
namespace tarvo::options {

enum class Group { A, B };
enum class Band { Vhf, Uhf };
enum class ToneKind { Receive, Transmit };

inline constexpr std::array<Group, 2> kGroups = {Group::A, Group::B};

int frequencyBlock(Group group);
int settingsBlock(Group group);

// Where the fields sit in a group's blocks.
inline constexpr int kFrequencyDigits = 8;  // frequency block, bytes 0..7
inline constexpr int kOffsetFirstByte = 8;  // frequency block, bytes 8..13
inline constexpr int kOffsetDigits = 6;
inline constexpr int kToneByte[] = {0, 2};  // settings block: receive, transmit tone words
inline constexpr int kFirstListByte = 4;    // settings block: the eight lists, bytes 4..11

// The lists of bytes 4..11 of the settings block, in byte order.
enum class VfoList {
    SignalCode,
    SpeakMute,
    OptionalSignal,
    Scrambler,
    Bandwidth,
    TxPower,
    ShiftDirection,
    Step,
};
inline constexpr int kVfoLists = 8;
inline constexpr int kOffsetEntries = 2000;

std::vector<std::string> vfoListEntries(VfoList list, Language language);
// "关" / "OFF", then tone-list entries 1..260 (261 entries).
std::vector<std::string> toneEntries(Language language);
// "00.000MHZ", "00.050MHZ" .. "99.950MHZ": entry i is i x 50 kHz.
std::vector<std::string> offsetEntries();
// "VHF", "UHF".
std::vector<std::string> bandEntries();

// --- decoding, without writing --------------------------------------------------------------

// The frequency digits as MMM.kkkdd; a byte of 10 or more shows nothing ("." when erased).
std::string frequencyText(const RadioImage& image, Group group);
// A first digit of 1 is VHF, anything else UHF.
Band bandOf(const RadioImage& image, Group group);
// The offset digits read as kHz (wide: six 0xFF bytes are "255255..."), divided by 50 and
// rounded half to even, at most 1999.
int offsetPosition(const RadioImage& image, Group group);
// The list position of a tone word: 0 (OFF) for 0x0000 and for a word with an 0xFF byte,
// n + 50 for DCS word n (1..210), the CTCSS entry of the word's frequency; -1 (no entry) for
// a DCS number past the list or a CTCSS frequency the list does not have.
int tonePosition(std::uint8_t low, std::uint8_t high);
// "136 - 174.9950" for the pair (136, 174).
std::string rangeText(const LimitPair& pair);
// The band's pair of the band limits in force.
LimitPair bandPair(const BandLimits& limits, Band band);

// --- typing -------------------------------------------------------------------------------

// Whether a frequency field holding `text` takes the typed key (its character code):
// digits (only while the text has at most eight characters), "." (not into an empty field)
// and Backspace.
bool frequencyKeyAccepted(std::string_view text, int key);

// Brings a frequency in MHz to MMM.kkkdd, the part below 1 kHz on the 250 Hz grid (nearest
// step); nothing for a value that has no such form (negative, 1000 MHz or more).
std::optional<std::string> frequencyForm(double mhz);

// --- editing ------------------------------------------------------------------------------

// What a group shows.
struct VfoView {
    std::string frequency;
    Band band = Band::Vhf;
    std::string range;
    int offset = 0;
    std::array<int, 2> tones{};  // receive, transmit; -1 selects nothing
    std::array<int, kVfoLists> lists{};
    friend bool operator==(const VfoView&, const VfoView&) = default;
};

// What a group's bytes show, without writing and before any band change: the band of its
// first digit; the range (which follows the band limits in force) is left empty.
VfoView groupView(const RadioImage& image, Group group);

// The text a frequency field is to hold after a check, and whether the focus goes back to it.
struct FieldResult {
    std::string text;
    bool focusBack = false;
    friend bool operator==(const FieldResult&, const FieldResult&) = default;
};

// The rules of both groups. It remembers the band each group shows; a group's validation pair
// (AppState::vfoLimits) always follows that band.
class VfoEditing {
public:
    explicit VfoEditing(AppState& state) : state_(state) {}

    // Decoding a group (part of Opt_Decode). When the band its first digit gives differs from
    // the band shown, the band change runs (with its check and store); nothing else is stored.
    VfoView decode(Group group);

    // The text of a frequency field changed: more than nine characters raise "频率超出范围 ！",
    // and the field is emptied with the focus back; otherwise nothing (no result).
    std::optional<FieldResult> lengthCheck(std::string_view text);
    // Focus left a frequency field: the frequency check and store.
    FieldResult leaveFrequency(Group group, std::string_view text);
    // A band chosen by the user; `text` is what the frequency field holds.
    FieldResult chooseBand(Group group, Band band, std::string_view text);
    // An offset entry chosen: bytes 8..13 become 0 and the five digits of 50 x i kHz.
    void chooseOffset(Group group, int entry);
    // A tone entry chosen: its tone word (0x0000 for OFF).
    void chooseTone(Group group, ToneKind kind, int entry);
    // An entry chosen in one of the eight lists of bytes 4..11.
    void chooseSetting(Group group, VfoList list, int entry);

    // An identity was published: each group's pair follows the band it shows (a group not
    // yet shown: the band of its first digit).
    void followBands();

    std::optional<Band> shownBand(Group group) const;

private:
    FieldResult checkAndStore(Group group, std::string text, bool bandChanged);
    FieldResult bandChange(Group group, Band band, std::string text);
    LimitPair& pair(Group group);
    void show(Group group, Band band);

    AppState& state_;
    std::array<std::optional<Band>, 2> shown_{};
};

}  // namespace tarvo::options
