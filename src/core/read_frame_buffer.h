#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/radio_image.h"

namespace tarvo {

// The raw answers of a read exchange, before they are copied into the image.
// Answer n (counted from 1) is kept in row n, positions 1 onwards, in arrival order:
// the header 0x58, address high, address low, length, then 64 data bytes, then the byte
// that the radio sends after every answer. Position 0 is never written by a read.
class ReadFrameBuffer {
public:
    static constexpr int kRows = 257;
    static constexpr int kPositions = 71;
    // Bytes taken from the line for one answer: the 68 answer bytes and the 69th byte that
    // the radio always sends after them.
    static constexpr int kAnswerBytes = 69;
    static constexpr int kDataBytes = 64;
    using Row = std::array<std::uint8_t, kPositions>;
    using Data = std::array<std::uint8_t, kDataBytes>;

    // Stores the bytes of answer n in row n from position 1. Throws std::out_of_range for a
    // row outside the buffer or more bytes than a row holds.
    void store(int answer, const std::uint8_t* bytes, int count);

    const Row& row(int answer) const;

    // Where the 64 data bytes of an answer start: after the first 0x58 found in positions
    // 0..5 (its header), or at position 4 when there is none.
    static int dataStart(const Row& row);

    // The 64 data bytes of answer n, located by the header search. Empty when the data would
    // run past the bytes actually received for that answer (a header found late because
    // stray bytes came before it): such an answer cannot be copied faithfully.
    std::optional<Data> data(int answer) const;

    // Number of bytes received for answer n by the last read that reached it.
    int received(int answer) const;

private:
    std::array<Row, kRows> rows_{};
    std::array<int, kRows> received_{};
};

// Copies answers first .. first + count - 1 into consecutive image blocks from firstBlock,
// four blocks per answer. Every answer must have its data (see ReadFrameBuffer::data);
// the image changes only when all of them do. Returns whether it copied.
bool copyAnswersToImage(const ReadFrameBuffer& buffer, int first, int count, RadioImage& image,
                        int firstBlock);

}  // namespace tarvo
