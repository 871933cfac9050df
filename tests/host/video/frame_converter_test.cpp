/*
 * Checks that video frames become the right RGB colour by filling small frames with one red in
 * three encodings and reading a pixel back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "host/video/movie_decoder.h"

namespace miravune::host {
namespace {

TEST(FrameConverter, FollowsTheFramesColorMatrixAndRange) {
    // One red, (192, 0, 0), as each standard writes it.
    const struct {
        AVColorSpace space;
        AVColorRange range;
        // Full range gives a brightness of 0.299 * 192 = 57, and limited range 16 + 57.4 * 219 /
        // 255 = 65. BT.709 weighs red with 0.2126, hence 51. An unspecified frame is thus read as
        // limited BT.601.
        uint8_t planes[3];
    } kCases[] = {
        {AVCOL_SPC_UNSPECIFIED, AVCOL_RANGE_UNSPECIFIED, {65, 100, 212}},
        {AVCOL_SPC_BT709, AVCOL_RANGE_MPEG, {51, 109, 212}},
        {AVCOL_SPC_BT470BG, AVCOL_RANGE_JPEG, {57, 96, 224}},
    };
    // Shared by all cases, so it must follow each frame's own settings.
    FrameConverter converter({16, 16});
    for (const auto& [space, range, planes] : kCases) {
        const FFmpegPtr<AVFrame> frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV444P;
        frame->width = frame->height = 16;
        frame->colorspace = space;
        frame->color_range = range;
        ASSERT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
        for (int i = 0; i < 3; ++i) std::memset(frame->data[i], planes[i], size_t{16} * frame->linesize[i]);

        ASSERT_TRUE(converter.Convert(*frame));
        const uint32_t pixel = converter.Picture().Pixel({8, 8});
        EXPECT_NEAR(pixel >> 16 & 0xFF, 192, 2) << space;
        EXPECT_LE(pixel >> 8 & 0xFF, 2u) << space;
        EXPECT_LE(pixel & 0xFF, 2u) << space;
    }
}

}  // namespace
}  // namespace miravune::host
