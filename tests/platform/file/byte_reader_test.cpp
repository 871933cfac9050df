/*
 * Reads numbers and a text field from a few bytes and checks that the first read beyond them puts
 * the reader into a lasting failed state.
 */
#include "platform/file/byte_reader.h"

#include <gtest/gtest.h>

namespace miravune {
namespace {

TEST(ByteReader, FailsForGoodOnceAReadDoesNotFit) {
    const uint8_t bytes[] = {0x34, 0x12, 'a', 0, 'b', 7};
    CByteReader reader(bytes);
    EXPECT_EQ(reader.Read<uint16_t>(), 0x1234);
    EXPECT_TRUE(reader.Holds(2, 2));
    // The product of count and size wraps to 0 here, so a plain multiplication would say that it
    // fits.
    EXPECT_FALSE(reader.Holds(SIZE_MAX / 2 + 1, 2));
    EXPECT_EQ(reader.TextField(3), "a");
    EXPECT_TRUE(reader.Ok());

    EXPECT_EQ(reader.Read<uint32_t>(), 0u);
    EXPECT_EQ(reader.Read<uint8_t>(), 0);
    // Going back to valid bytes must not clear the failure.
    reader.Seek(0);
    EXPECT_FALSE(reader.Ok());
}

}  // namespace
}  // namespace miravune
