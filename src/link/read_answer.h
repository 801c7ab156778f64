#pragma once

#include <cstdint>
#include <span>

#include "core/address_map.h"

namespace tarvo::link {

// A read answer as the radio sends it: the header (0x58, address high, address low, the
// length 0x40), the 64 data bytes, and the one byte the radio sends after every answer.
inline constexpr int kAnswerHeaderBytes = 4;
inline constexpr int kAnswerDataBytes = 64;
inline constexpr int kWholeAnswerBytes = kAnswerHeaderBytes + kAnswerDataBytes + 1;
// Bytes that may come before the header (a cable or a radio that lets a byte or two slip in
// front): as many as leave the header within the first five bytes received.
inline constexpr int kMaxBytesBeforeHeader = 4;
// What is kept of the bytes received for one answer: enough for a header at the last place
// it may stand, and for a second header inside that answer to show its whole answer too.
inline constexpr int kMaxAnswerBytesKept =
    kMaxBytesBeforeHeader + kWholeAnswerBytes + kWholeAnswerBytes - 1;

// Where the answer to a request stands among the bytes received for it. An answer is taken
// only when it can be read in one way alone: its header, with the requested address, at one
// of the first five bytes, followed by 64 data bytes and the byte after them. A second header
// for the same address inside that span (a repeated header, stray bytes that happen to form
// one) could be the real one, with the first bytes not belonging to the answer at all.
struct AnswerSearch {
    enum class Verdict {
        // No whole answer yet: wait for more bytes.
        Incomplete,
        // One whole answer, no other header inside it: take it.
        Found,
        // One whole answer, and a header inside it whose own answer has not (yet) come whole.
        // More bytes would make it ambiguous; when the line stays quiet, the one answer holds.
        InDoubt,
        // The bytes read as two whole answers: neither can be taken.
        Ambiguous,
    };
    Verdict verdict = Verdict::Incomplete;
    int start = -1;  // Found and InDoubt: where the answer's header stands
    friend bool operator==(const AnswerSearch&, const AnswerSearch&) = default;
};

AnswerSearch locateAnswer(std::span<const std::uint8_t> received, FrameAddress requested);

}  // namespace tarvo::link
