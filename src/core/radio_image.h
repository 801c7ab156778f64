#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarvo {

// The radio's programmable memory as the application holds it: 1025 blocks of 16 bytes,
// addressed exactly like the radio (block b holds radio addresses 16*b .. 16*b+15).
// 0xFF is the value of an unprogrammed cell.
class RadioImage {
public:
    static constexpr int kBlocks = 1025;
    static constexpr int kBlockSize = 16;
    static constexpr int kBytes = kBlocks * kBlockSize;
    using Block = std::array<std::uint8_t, kBlockSize>;

    // A new image is unprogrammed: every cell 0xFF.
    RadioImage() { fill(0xFF); }

    // Accessors check their indices; an index out of range is a programming error and
    // throws std::out_of_range.
    std::uint8_t get(int block, int byte) const;
    void set(int block, int byte, std::uint8_t value);
    void fill(std::uint8_t value);

    const Block& block(int block) const;
    void setBlock(int block, const Block& bytes);
    void fillBlock(int block, std::uint8_t value);

    // Bits lo..hi (inclusive, 0 = least significant) of one byte, and their replacement
    // that keeps the other bits of the byte.
    std::uint8_t getBits(int block, int byte, int lo, int hi) const;
    void setBits(int block, int byte, int lo, int hi, std::uint8_t value);

    // A 16-bit little-endian word at byte, byte+1 of one block.
    std::uint16_t getWordLE(int block, int byte) const;
    void setWordLE(int block, int byte, std::uint16_t value);

    static constexpr int blockOfAddress(int address) { return address / kBlockSize; }
    static constexpr int byteOfAddress(int address) { return address % kBlockSize; }

    friend bool operator==(const RadioImage&, const RadioImage&) = default;

private:
    static void check(int block, int byte);
    std::array<Block, kBlocks> blocks_{};
};

}  // namespace tarvo
