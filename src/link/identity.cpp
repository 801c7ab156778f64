/*
 * Checks, parses and publishes the radio's 50-byte identity answer. identityAccepted looks for the
 * signature bytes 13 to 16 and the end byte 49. parseIdentity turns three-byte groups into band
 * limits and byte ranges into model, serial, version and band texts. publishIdentity copies these
 * into the application state and notifies identityPublished.
 */
#include "link/identity.h"

#include <stdexcept>

#include "link/wakeup.h"

namespace tarvo::link {

namespace {

// A byte as a character of a single-byte code page, in UTF-8 (Latin-1 mapping).
std::string byteChar(std::uint8_t b) {
    std::string s;
    if (b < 0x80) {
        s += static_cast<char>(b);
    } else {
        // Bytes from 0x80 become two UTF-8 bytes; for example 0xE9 gives 0xC0|3 = 0xC3 and
        // 0x80|0x29 = 0xA9.
        s += static_cast<char>(0xC0 | (b >> 6));
        s += static_cast<char>(0x80 | (b & 0x3F));
    }
    return s;
}

std::string chars(std::span<const std::uint8_t> answer, int from, int to) {
    std::string s;
    // The range includes both ends, so 17 to 22 gives six characters.
    for (int i = from; i <= to; ++i)
        s += byteChar(answer[static_cast<std::size_t>(i)]);
    return s;
}

int limit(std::span<const std::uint8_t> answer, int offset) {
    // Each of the three bytes is weighted as one decimal digit; for example bytes 1, 3, 6 give
    // 136.
    return 100 * answer[static_cast<std::size_t>(offset)] +
           10 * answer[static_cast<std::size_t>(offset + 1)] +
           answer[static_cast<std::size_t>(offset + 2)];
}

}  // namespace

bool identityAccepted(std::span<const std::uint8_t> answer) {
    // Shorter answers are refused before any fixed offset up to 49 is read.
    if (answer.size() < static_cast<std::size_t>(kIdentityBytes)) return false;
    return answer[13] == 'Q' && answer[14] == 'T' && answer[15] == 'R' && answer[16] == 'V' &&
           answer[49] == kIdentityEnd;
}

std::string bandText(int lower, int upper) {
    // Appended piece by piece: GCC 12 at -O3 misreads a literal + temporary string as an
    // overlapping copy (-Wrestrict).
    std::string text(" ");
    // For example, bandText(136, 174) gives " 136-- 174 MHZ".
    text += std::to_string(lower);
    text += "-- ";
    text += std::to_string(upper);
    text += " MHZ";
    return text;
}

Identity parseIdentity(std::span<const std::uint8_t> answer) {
    if (answer.size() < static_cast<std::size_t>(kIdentityBytes)) {
        throw std::invalid_argument("an identity answer has 50 bytes");
    }
    Identity id;
    id.bandALower = limit(answer, 1);
    id.bandAUpper = limit(answer, 4);
    id.bandBLower = limit(answer, 7);
    id.bandBUpper = limit(answer, 10);
    id.status.model = chars(answer, 17, 22);
    id.status.serial =
        chars(answer, 33, 38) + "--" + chars(answer, 39, 44) + "--" + chars(answer, 45, 48);
    // The version has four dot-separated parts of two, two, one and one characters from bytes 23
    // to 28.
    id.status.version = chars(answer, 23, 24) + "." + chars(answer, 25, 26) + "." +
                        chars(answer, 27, 27) + "." + chars(answer, 28, 28);
    id.status.bandA = bandText(id.bandALower, id.bandAUpper);
    id.status.bandB = bandText(id.bandBLower, id.bandBUpper);
    return id;
}

void publishIdentity(AppState& state, const Identity& identity) {
    state.bandLimits = {
        static_cast<double>(identity.bandALower), static_cast<double>(identity.bandAUpper),
        static_cast<double>(identity.bandBLower), static_cast<double>(identity.bandBUpper)};
    // This reads the bandLimits just assigned, so it must stay after that assignment.
    state.vfoLimits = {{state.bandLimits.vhfLower, state.bandLimits.vhfUpper},
                       {state.bandLimits.uhfLower, state.bandLimits.uhfUpper}};
    state.status = identity.status;
    state.identityPublished.notify();
}

}  // namespace tarvo::link
