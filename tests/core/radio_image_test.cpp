/*
 * Checks RadioImage, the radio's memory held as 1025 blocks of 16 bytes, and the helpers that move
 * data between the image and the line. These are the start addresses of read and write frames, and
 * ReadFrameBuffer, which keeps each answer as received, finds its 64 data bytes and copies whole
 * answers into the image.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/address_map.h"
#include "core/radio_image.h"
#include "core/read_frame_buffer.h"

namespace tarvo {
namespace {

TEST(RadioImage, StartsUnprogrammedAndAddressesLikeTheRadio) {
    RadioImage image;
    // An unprogrammed image reads 0xFF everywhere. An address splits into block = address / 16 and
    // byte = address % 16, so 0x0E40 = 3648 is block 228, byte 0.
    EXPECT_EQ(image.get(0, 0), 0xFF);
    EXPECT_EQ(image.get(1024, 15), 0xFF);
    EXPECT_EQ(RadioImage::blockOfAddress(0x0E40), 228);
    EXPECT_EQ(RadioImage::byteOfAddress(0x0E40), 0);
    EXPECT_EQ(RadioImage::blockOfAddress(0x30FF), 783);
    EXPECT_EQ(RadioImage::byteOfAddress(0x30FF), 15);
    EXPECT_EQ(RadioImage::blockOfAddress(0x0C80), 200);
}

TEST(RadioImage, RefusesCellsOutsideTheImage) {
    RadioImage image;
    EXPECT_THROW(image.get(1025, 0), std::out_of_range);
    EXPECT_THROW(image.set(-1, 0, 1), std::out_of_range);
    EXPECT_THROW(image.get(0, 16), std::out_of_range);
    // A 16-bit word needs two cells in the same block, so a word that starts at byte 15 is
    // refused.
    EXPECT_THROW(image.getWordLE(0, 15), std::out_of_range);
}

TEST(RadioImage, BitFieldsKeepTheOtherBits) {
    RadioImage image;
    image.set(3, 15, 0b1011'0001);
    // Bits 2..3 of 1011'0001 become 10, giving 1011'1001; then setting bit 6, which is already 0,
    // to 0 leaves the byte unchanged.
    image.setBits(3, 15, 2, 3, 0b10);
    EXPECT_EQ(image.get(3, 15), 0b1011'1001);
    EXPECT_EQ(image.getBits(3, 15, 4, 7), 0b1011);
    image.setBits(3, 15, 6, 6, 0);
    EXPECT_EQ(image.get(3, 15), 0b1111'1001 & 0b1011'1001);
}

TEST(RadioImage, WordsAreLowByteFirst) {
    RadioImage image;
    image.setWordLE(10, 8, 670);
    EXPECT_EQ(image.get(10, 8), 0x9E);
    EXPECT_EQ(image.get(10, 9), 0x02);
    EXPECT_EQ(image.getWordLE(10, 8), 670);
}

struct FrameCase {
    FrameAddress base;
    int k;
    FrameAddress read;
    FrameAddress write;
    int writeBlock;
};

TEST(FrameAddressing, FollowsTheHighAndLowByteRules) {
    // A read frame covers 64 bytes and a write frame 16, so frame k starts k × 64 or k × 16 bytes
    // after the base: for base 0x0E00 and k = 5 these are 0x0F40 and 0x0E50. The write block is
    // the base's high byte × 16 plus k, here 0x0E × 16 + 5 = 229.
    const FrameCase cases[] = {
        {{0x0E, 0}, 5, {0x0F, 64}, {0x0E, 0x50}, 229},
        {{0x2D, 0}, 17, {0x31, 64}, {0x2E, 0x10}, 737},
        {{0x00, 0}, 0, {0x00, 0}, {0x00, 0}, 0},
        {{0x00, 0}, 199, {0x31, 0xC0}, {0x0C, 0x70}, 199},
        {{0x00, 0}, 783, {0xC3, 0xC0}, {0x30, 0xF0}, 783},
        {{0x3C, 0x90}, 0, {0x3C, 0x90}, {0x3C, 0x90}, 960},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(readFrameAddress(c.base, c.k), c.read);
        EXPECT_EQ(writeFrameAddress(c.base, c.k), c.write);
        EXPECT_EQ(writeFrameBlock(c.base, c.k), c.writeBlock);
    }
}

// An answer as the line delivers it: optional stray bytes, the header, 64 data bytes
// (0x10, 0x11, ...) and the radio's trailing byte.
std::vector<std::uint8_t> answerBytes(int stray, bool header = true) {
    std::vector<std::uint8_t> v(static_cast<std::size_t>(stray), 0x33);
    const std::uint8_t first = header ? 0x58 : 0x00;
    v.insert(v.end(), {first, 0x00, 0x40, 0x40});
    for (int i = 0; i < 64; ++i)
        v.push_back(static_cast<std::uint8_t>(0x10 + i));
    v.push_back(0xEE);
    return v;
}

TEST(ReadFrameBuffer, LocatesTheDataOnlyWithinTheBytesReceived) {
    struct Case {
        const char* what;
        int stray;
        bool header;
        int start;  // expected data start
        bool copyable;
        std::uint8_t first;  // expected first data byte when copyable
    };
    // Positions count from 1 and the buffer keeps 69 bytes. With the header, the data run from
    // position 5 to 68, so one stray byte pushes out only the trailing byte, while two stray bytes
    // would put the last data byte past what was kept.
    const Case cases[] = {
        {"header first", 0, true, 5, true, 0x10},
        {"one stray byte keeps the data whole with the 69th byte", 1, true, 6, true, 0x10},
        {"two stray bytes would need a 70th byte", 2, true, 7, false, 0},
        {"no header copies from position 4", 0, false, 4, true, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadFrameBuffer buffer;
        auto bytes = answerBytes(c.stray, c.header);
        bytes.resize(ReadFrameBuffer::kAnswerBytes);
        buffer.store(3, bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(ReadFrameBuffer::dataStart(buffer.row(3)), c.start);
        const auto data = buffer.data(3);
        ASSERT_EQ(data.has_value(), c.copyable);
        if (data) {
            EXPECT_EQ((*data)[0], c.first);
            if (c.header) {
                EXPECT_EQ((*data)[63], 0x10 + 63);
            }
        }
    }
}

TEST(ReadFrameBuffer, CopiesAnswersIntoTheImageOnlyWhenAllAreWhole) {
    ReadFrameBuffer buffer;
    auto good = answerBytes(0);
    good.resize(69);
    auto bad = answerBytes(3);
    bad.resize(69);
    buffer.store(2, good.data(), 69);
    buffer.store(3, bad.data(), 69);

    RadioImage image;
    // Row 3 holds a cut-off answer, so copying rows 2 and 3 fails and leaves the image untouched;
    // row 2 alone fills blocks 4..7 with its 64 bytes and leaves block 8 alone.
    EXPECT_FALSE(copyAnswersToImage(buffer, 2, 2, image, 0));
    EXPECT_EQ(image, RadioImage());

    EXPECT_TRUE(copyAnswersToImage(buffer, 2, 1, image, 4));
    EXPECT_EQ(image.get(4, 0), 0x10);
    EXPECT_EQ(image.get(7, 15), 0x10 + 63);
    EXPECT_EQ(image.get(8, 0), 0xFF);
}

}  // namespace
}  // namespace tarvo
