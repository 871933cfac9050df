/*
 * Makes test movies whose grey shade encodes the frame number, and turns a pixel back into that
 * number.
 */
#include "support/sound/movies.h"

#include <gtest/gtest.h>

#include "platform/file/disk_file.h"

namespace miravune::test {
namespace {

// Wide enough to survive a lossy format.
constexpr int kShadeStep = 7;
constexpr int kShadeCount = 32;

}  // namespace

pack::MovieRecipe NumberedMovie(int frameCount, pack::MovieFormat format) {
    const auto paint = [](int frame, host::Canvas& picture) {
        // Frame 0 is 0x070707, frame 31 is 0xE0E0E0, and frame 32 starts over.
        picture.Fill(picture.Bounds(), (frame % kShadeCount + 1) * kShadeStep * 0x010101);
    };
    return {
        .format = format, .size = {32, 16}, .frameCount = frameCount, .framesPerSecond = 25, .paint = paint};
}

int FrameNumberOf(uint32_t pixel) {
    const int green = static_cast<int>(pixel >> 8 & 0xFF);
    // Rounds to the nearest shade: green 10 gives frame 0, 11 gives frame 1, and 0 gives -1, which
    // is kNoFrame.
    return (green + kShadeStep / 2) / kShadeStep - 1;
}

void WriteMovie(const std::string& path, const pack::MovieRecipe& recipe) {
    const std::vector<uint8_t> bytes = pack::EncodeMovie(recipe);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(SaveDiskFile(path, bytes));
}

}  // namespace miravune::test
