/*
 * Holds the 1025 x 16 byte image behind bounds-checked accessors. Single bytes, whole blocks, bit
 * fields and little-endian words all pass their indices through check, which throws
 * std::out_of_range before any byte is read or written. The bit and word accessors are built on
 * get and set, so they inherit those checks.
 */
#include "core/radio_image.h"

#include <stdexcept>
#include <string>

namespace tarvo {

// Valid blocks are 0..1024 and valid bytes 0..15. The message names both indices.
void RadioImage::check(int block, int byte) {
    if (block < 0 || block >= kBlocks || byte < 0 || byte >= kBlockSize) {
        throw std::out_of_range("radio image cell " + std::to_string(block) + "/" +
                                std::to_string(byte) + " does not exist");
    }
}

std::uint8_t RadioImage::get(int block, int byte) const {
    check(block, byte);
    return blocks_[static_cast<std::size_t>(block)][static_cast<std::size_t>(byte)];
}

void RadioImage::set(int block, int byte, std::uint8_t value) {
    check(block, byte);
    blocks_[static_cast<std::size_t>(block)][static_cast<std::size_t>(byte)] = value;
}

void RadioImage::fill(std::uint8_t value) {
    for (Block& b : blocks_)
        b.fill(value);
}

// Byte 0 always exists, so this check tests only the block index.
const RadioImage::Block& RadioImage::block(int block) const {
    check(block, 0);
    return blocks_[static_cast<std::size_t>(block)];
}

void RadioImage::setBlock(int block, const Block& bytes) {
    check(block, 0);
    blocks_[static_cast<std::size_t>(block)] = bytes;
}

void RadioImage::fillBlock(int block, std::uint8_t value) {
    check(block, 0);
    blocks_[static_cast<std::size_t>(block)].fill(value);
}

namespace {
// The mask covers bits lo..hi. For lo = 2, hi = 4: (1 << 3) - 1 = 7, shifted left by 2, gives
// 0x1C. Reversed ranges and bits outside 0..7 throw.
std::uint8_t bitMask(int lo, int hi) {
    if (lo < 0 || hi > 7 || lo > hi) throw std::out_of_range("bit range out of a byte");
    return static_cast<std::uint8_t>(((1u << (hi - lo + 1)) - 1u) << lo);
}
}  // namespace

std::uint8_t RadioImage::getBits(int block, int byte, int lo, int hi) const {
    const std::uint8_t mask = bitMask(lo, hi);
    return static_cast<std::uint8_t>((get(block, byte) & mask) >> lo);
}

void RadioImage::setBits(int block, int byte, int lo, int hi, std::uint8_t value) {
    const std::uint8_t mask = bitMask(lo, hi);
    // Value bits wider than the field are cut off by the mask. For lo = 2, hi = 4 and value 0x0F:
    // 0x3C & 0x1C = 0x1C.
    const auto shifted = static_cast<std::uint8_t>((value << lo) & mask);
    set(block, byte, static_cast<std::uint8_t>((get(block, byte) & ~mask) | shifted));
}

std::uint16_t RadioImage::getWordLE(int block, int byte) const {
    // Checking byte + 1 first makes a word starting at byte 15 throw as a whole.
    check(block, byte + 1);
    return static_cast<std::uint16_t>(get(block, byte) | (get(block, byte + 1) << 8));
}

void RadioImage::setWordLE(int block, int byte, std::uint16_t value) {
    // Checking both bytes before writing means a word at byte 15 throws before its low byte is
    // written, so the image is never half-updated.
    check(block, byte + 1);
    set(block, byte, static_cast<std::uint8_t>(value & 0xFF));
    set(block, byte + 1, static_cast<std::uint8_t>(value >> 8));
}

}  // namespace tarvo
