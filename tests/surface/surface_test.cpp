/*
 * Checks format codes, pixel storage at each depth, bounds handling and lock pairing, using the
 * in-memory test surface. Most checks change one surface through its public calls and compare it
 * with a copy that holds the expected bytes, so stray writes fail as well.
 */
#include <gmock/gmock.h>

#include "host/canvas/pixel_format.h"
#include "support/surface/test_surface.h"
#include "surface/surface_lock.h"

namespace miravune {
namespace {

using test::TestSurface;

TEST(SurfaceFormat, CombinesKindDepthAndTransparency) {
    EXPECT_EQ(MakeSurfaceFormat(SurfaceKind::Memory, 24, false, true), 9);
    // Alpha is the third argument and the key the fourth; with both set the code is not the one
    // for the key alone.
    EXPECT_EQ(MakeSurfaceFormat(SurfaceKind::Memory, 24, true, true), 10);
    EXPECT_EQ(MakeSurfaceFormat(SurfaceKind::DibSection, 32, false, false), 28);
    EXPECT_EQ(MakeSurfaceFormat(SurfaceKind::Text, 8, false, false), -1);
    EXPECT_EQ(TransparencyOf(kNoSurfaceFormat), TransparencyKind::None);
}

// At 15 bits 0x123456 keeps the top five bits of each channel, 2, 6 and 10, stored as 0x08CA;
// shifted back up they read 0x103050. At 16 bits green keeps six bits.
TEST(Surface, StoresPixelsTruncatedAndReadsThemWithZeroLowBits) {
    const struct {
        int bitCount;
        uint32_t written, stored, read;
    } cases[] = {
        {15, 0xFFFFFF, 0x7FFF, 0xF8F8F8},     {15, 0x00FF00, 0x03E0, 0x00F800},
        {15, 0x123456, 0x08CA, 0x103050},     {16, 0xFFFFFF, 0xFFFF, 0xF8FCF8},
        {16, 0x00FF00, 0x07E0, 0x00FC00},     {16, 0x123456, 0x11AA, 0x103450},
        {24, 0x78123456, 0x123456, 0x123456}, {32, 0x78123456, 0x78123456, 0x78123456},
    };
    for (const auto& c : cases) {
        TestSurface surface({3, 2}, c.bitCount, TransparencyKind::Opaque, 5);
        // Taken before the write, so the two surfaces may differ only in the pixel set on each.
        TestSurface expected = surface;
        expected.SetRaw(1, 1, c.stored);
        surface.SetPixel(1, 1, c.written);
        EXPECT_TRUE(SamePixels(surface, expected)) << c.bitCount;
        EXPECT_EQ(surface.GetPixel(1, 1), c.read) << c.bitCount;
    }
}

TEST(Surface, ReachesNothingOutsideItself) {
    TestSurface surface({3, 2}, 24, TransparencyKind::AlphaPlane, 8);
    const TestSurface before = surface;
    // One point just beyond each side: left, top, right and bottom.
    for (const auto [x, y] : {POINT{-1, 0}, POINT{0, -1}, POINT{3, 0}, POINT{0, 2}}) {
        surface.SetPixel(x, y, 0x111111);
        surface.SetAlpha(x, y, 0x11);
        EXPECT_EQ(surface.GetPixel(x, y), 0u);
        EXPECT_EQ(surface.GetAlpha(x, y), 0);
    }
    EXPECT_TRUE(SamePixels(surface, before));

    surface.SetAlpha(2, 1, 77);
    // Row 1 starts one pitch on, 3 alpha bytes plus 8 guards, so this is byte 13.
    EXPECT_EQ(surface.GetAlphaBits()[surface.GetAlphaPitch() + 2], 77);
    EXPECT_EQ(surface.GetAlpha(2, 1), 77);

    TestSurface withoutPlane({3, 2}, 24);
    // Without an alpha plane the write is dropped and reading gives 0.
    withoutPlane.SetAlpha(1, 1, 77);
    EXPECT_EQ(withoutPlane.GetAlpha(1, 1), 0);
}

TEST(SurfaceLock, UnlocksOnlyWhatItLocked) {
    for (const bool fails : {false, true}) {
        TestSurface surface({1, 1}, 32);
        surface.lockFails = fails;
        {
            const CSurfaceLock lock(&surface);
            EXPECT_EQ(lock.IsLocked(), !fails);
            EXPECT_EQ(surface.openLocks, fails ? 0 : 1);
        }
        // An unlock after a failed lock would leave -1 here.
        EXPECT_EQ(surface.openLocks, 0);
    }
}

}  // namespace
}  // namespace miravune
