/*
 * Keeps the raw read answers row by row and pulls their data into the image. store records each
 * answer's bytes from position 1 along with its count. data finds the header with dataStart and
 * returns the 64 data bytes only when the received count covers them. copyAnswersToImage collects
 * every requested answer before it writes anything.
 */
#include "core/read_frame_buffer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tarvo {

void ReadFrameBuffer::store(int answer, const std::uint8_t* bytes, int count) {
    // At most 70 bytes fit, because position 0 is left out.
    if (answer < 0 || answer >= kRows || count < 0 || count > kPositions - 1) {
        throw std::out_of_range("read answer does not fit the frame buffer");
    }
    Row& r = rows_[static_cast<std::size_t>(answer)];
    std::copy(bytes, bytes + count, r.begin() + 1);
    // Only the count is replaced. Bytes left beyond count by an earlier, longer answer stay in the
    // row.
    received_[static_cast<std::size_t>(answer)] = count;
}

const ReadFrameBuffer::Row& ReadFrameBuffer::row(int answer) const {
    if (answer < 0 || answer >= kRows) throw std::out_of_range("no such read answer row");
    return rows_[static_cast<std::size_t>(answer)];
}

int ReadFrameBuffer::received(int answer) const {
    // row is called only for its range check.
    row(answer);
    return received_[static_cast<std::size_t>(answer)];
}

// In a normal answer the header sits at position 1, so the data starts at 5, after the header, the
// two address bytes and the length. One stray byte before the header moves the start to 6.
int ReadFrameBuffer::dataStart(const Row& row) {
    for (int j = 0; j <= 5; ++j) {
        if (row[static_cast<std::size_t>(j)] == 0x58) return j + 4;
    }
    return 4;
}

std::optional<ReadFrameBuffer::Data> ReadFrameBuffer::data(int answer) const {
    const Row& r = row(answer);
    const int start = dataStart(r);
    // Received bytes occupy positions 1 .. received.
    if (start + kDataBytes - 1 > received(answer)) return std::nullopt;
    Data out{};
    std::copy_n(r.begin() + start, kDataBytes, out.begin());
    return out;
}

bool copyAnswersToImage(const ReadFrameBuffer& buffer, int first, int count, RadioImage& image,
                        int firstBlock) {
    // Gathering every answer first means a missing one returns false before any block of the image
    // is written.
    std::vector<ReadFrameBuffer::Data> all;
    all.reserve(static_cast<std::size_t>(count));
    for (int n = first; n < first + count; ++n) {
        auto d = buffer.data(n);
        if (!d) return false;
        all.push_back(*d);
    }
    int block = firstBlock;
    for (const auto& d : all) {
        // Answer first + i fills blocks firstBlock + 4i .. firstBlock + 4i + 3. A count of 0
        // copies nothing and returns true.
        for (int q = 0; q < 4; ++q, ++block) {
            RadioImage::Block b{};
            std::copy_n(d.begin() + 16 * q, 16, b.begin());
            image.setBlock(block, b);
        }
    }
    return true;
}

}  // namespace tarvo
