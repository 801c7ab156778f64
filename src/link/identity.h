#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/app_state.h"

namespace tarvo::link {

// What the radio says of itself in the 50-byte identity answer.
struct Identity {
    int bandALower = 0;
    int bandAUpper = 0;
    int bandBLower = 0;
    int bandBUpper = 0;
    RadioStatus status;  // the texts the status line shows
};

// The answer is accepted when it carries the tag "QTRV" at offsets 13-16 and 0x55 at offset 49.
bool identityAccepted(std::span<const std::uint8_t> answer);

// Reads the limits and builds the status texts: model (17-22); serial 33-38 "--" 39-44 "--"
// 45-48; version "xx.xx.x.x" from 23-28; band texts " 136-- 174 MHZ". Each byte is taken as a
// character of the radio's single-byte code page. The answer must hold 50 bytes.
Identity parseIdentity(std::span<const std::uint8_t> answer);

// " " + lower + "--" + " " + upper + " MHZ".
std::string bandText(int lower, int upper);

// Makes the reported limits the band and VFO limits in force, sets the status values and
// tells the listeners.
void publishIdentity(AppState& state, const Identity& identity);

}  // namespace tarvo::link
