/*
 * Tests surfaces from the handle down to the list that restores them. The parameterised tests ask
 * the same of the memory, DIB section and DirectDraw kinds; others cover copying alpha, the walk
 * over one owner's surfaces, and the drawing calls of CDirtySurface, which record the area they
 * touched. Plane and TakeDirty turn an alpha plane and a dirty list into values that can be
 * compared. TakeDirty also empties the list, so each check sees only what happened since the one
 * before.
 */
#include <gmock/gmock.h>

#include <climits>

#include "effects/effect_mode.h"
#include "effects/transition_mode.h"
#include "graphics/device/direct_draw.h"
#include "graphics/surface/dirty_surface.h"
#include "graphics/surface/surface_list.h"
#include "support/graphics/pictures.h"
#include "support/host/temp_folder.h"

namespace miravune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The alpha plane as rows of digits.
std::string Plane(ISurface& surface) {
    // Readable for values 0 to 9 only, which is why the tests fill their planes with small
    // numbers. A 3 by 2 plane reads like "123 456".
    std::string digits;
    for (int y = 0; y < surface.GetSizeValue().cy; ++y) {
        if (y > 0) digits += ' ';
        for (int x = 0; x < surface.GetSizeValue().cx; ++x) digits += char('0' + surface.GetAlpha(x, y));
    }
    return digits;
}

std::vector<RECT> TakeDirty(CDirtySurface& surface) {
    CDirtyRectList& list = *surface.GetDirtyRectList();
    std::vector<RECT> rects(list.begin(), list.end());
    list.Clear();
    return rects;
}

// The same behaviour is asked of each implementation that a handle can pick.
class SurfaceKindTest : public testing::TestWithParam<SurfaceKind> {
protected:
    void SetUp() override {
        // DirectDraw has to be ready before the first Create of this kind. TearDown releases it
        // after every kind, and it runs before the fixture's members are destroyed, so the surface
        // outlives the release.
        if (GetParam() == SurfaceKind::DirectDrawSystem) {
            ASSERT_TRUE(CDirectDrawManager::Initialize(nullptr));
        }
    }
    void TearDown() override { CDirectDrawManager::Release(nullptr); }

    // False for both the memory and the DirectDraw kind; what tells these two apart is whether
    // SetUp has initialised DirectDraw.
    const bool withDC = GetParam() == SurfaceKind::DibSection;
    // Base of the format number: 8 is added for 24 bits or 12 for 32, then 1 for a colour key or 2
    // for an alpha plane.
    const int kind = static_cast<int>(GetParam());
    CSurface surface;
};

INSTANTIATE_TEST_SUITE_P(, SurfaceKindTest,
                         testing::Values(SurfaceKind::Memory, SurfaceKind::DibSection,
                                         SurfaceKind::DirectDrawSystem));

TEST_P(SurfaceKindTest, CreatingStartsBlackAndOpaqueAndTheFormatFollowsTheSettings) {
    ASSERT_TRUE(surface.Create(5, 2, 24, withDC));
    EXPECT_EQ(surface.GetFormat(), kind + 8);
    surface.SetColorKey(RGB(0xFF, 0, 0));
    // RGB puts red in the lowest byte, while the surface answers with red in the highest.
    EXPECT_EQ(surface.GetColorKey(), 0xFF0000u);
    surface.SetColorKeyEnabled(true);
    EXPECT_EQ(surface.GetFormat(), kind + 9);
    surface.SetAlphaEnabled(true);
    // The colour key is still enabled, but alpha wins: 8 + 2, not 8 + 3.
    EXPECT_EQ(surface.GetFormat(), kind + 10);
    // A row of five alpha bytes is padded to 8.
    EXPECT_EQ(surface.GetAlphaPitch(), 8);
    EXPECT_EQ(surface.GetAlpha(4, 1), 255);
    // Painted white, so that the black pixel found after the next Create cannot be left over from
    // this one.
    surface.Fill(0xFFFFFF);

    // Depth 0 gives 32 bits here. Creating again also puts the colour key back to green and drops
    // the alpha plane.
    ASSERT_TRUE(surface.Create(5, 2, 0, withDC));
    EXPECT_EQ(surface.GetFormat(), kind + 12);
    EXPECT_EQ(surface.GetColorKey(), 0x00FF00u);
    EXPECT_FALSE(surface.HasAlphaPlane());
    EXPECT_EQ(surface.GetPixel(4, 1), 0u);
    EXPECT_EQ(surface.GetDC() != nullptr, GetParam() != SurfaceKind::Memory);
}

TEST_P(SurfaceKindTest, AnUnusableSizeOrDepthLeavesAnEmptyHandle) {
    // Besides plain nonsense there are sizes whose byte count overflows: INT_MAX pixels of 3
    // bytes, and 65536 by 65536, whose product 2^32 would wrap to 0 in 32 bits.
    const int cases[][3] = {{0, 1, 32}, {1, -1, 32}, {1, 1, 8}, {INT_MAX, 1, 24}, {65536, 65536, 32}};
    for (const auto& [width, height, bitCount] : cases) {
        ASSERT_TRUE(surface.Create(1, 1));
        EXPECT_FALSE(surface.Create(width, height, bitCount, withDC)) << width << " " << height;
        EXPECT_FALSE(surface.HasImpl());
    }
    // Calls on an empty handle do nothing, and its questions are answered with none or false.
    surface.FillAlpha(1);
    EXPECT_EQ(surface.GetFormat(), kNoSurfaceFormat);
    EXPECT_FALSE(surface.HasAlphaPlane() || surface.Lock() || surface.Restore());
}

TEST_P(SurfaceKindTest, FillsAreClampedAndTakeColourValues) {
    ASSERT_TRUE(surface.Create(3, 2, 15, withDC));
    // The four numbers are edges, not a size: columns 1 to the right border, row 0 only. At 15
    // bits each channel keeps five bits, so 0x47 becomes 0x40; six bits of green would have left
    // 0x44.
    surface.Fill(RGB(0xFF, 0x47, 0x0F), 1, -5, 10000, 1);
    surface.Fill(0xFFFFFF, 3, 0, 9, 9);
    // The right edge lies left of the left one, so nothing is filled.
    surface.Fill(0xFFFFFF, 2, 0, 1, 2);
    EXPECT_THAT((std::array{surface.GetPixel(0, 0), surface.GetPixel(1, 0), surface.GetPixel(2, 0),
                            surface.GetPixel(2, 1)}),
                ElementsAre(0, 0xF84008, 0xF84008, 0));

    surface.FillAlpha(1);
    surface.FillAlpha(2, -9, 1, 2, 9);
    EXPECT_EQ(Plane(surface), "111 221");
    // Filling creates the plane without switching it on.
    EXPECT_FALSE(surface.IsAlphaEnabled());
}

TEST_P(SurfaceKindTest, RestoringReloadsOrRecreatesAtTheDesktopsDepthAndKeepsTheSettings) {
    TempFolder folder;
    WritePicture("a picture with a name too long for a short string.bmp", {2, 1}, Gradient,
                 [](int x, int) { return x + 3; });
    ASSERT_TRUE(surface.Load("a picture with a name too long for a short string.bmp", 16, withDC));
    surface.SetColorKey(RGB(1, 2, 3));
    surface.SetColorKeyEnabled(true);
    // The picture brings an alpha file, but alpha is turned off by hand. After the restore the
    // format must say colour key, although the plane has been read again.
    surface.SetAlphaEnabled(false);
    CSurface created;
    ASSERT_TRUE(created.Create(3, 1, 16, withDC));
    created.SetAlphaEnabled(true);
    created.FillAlpha(7);

    // Twice, because the path has to outlast the first.
    CSurfaceList::GetInstance().RestoreAll(nullptr);
    // Wiped in between, so that the pixel checked below has to come from the second reload.
    surface.Fill(0);
    CSurfaceList::GetInstance().RestoreAll(nullptr);

    EXPECT_EQ(surface.GetFormat(), kind + 12 + 1);
    EXPECT_EQ(surface.GetColorKey(), 0x010203u);
    EXPECT_EQ(surface.GetPixel(1, 0), Gradient(1, 0));
    EXPECT_EQ(Plane(surface), "34");
    EXPECT_EQ(created.GetFormat(), kind + 12 + 2);
    // A surface that came from no file has nothing to reload: it starts anew as opaque, and the 7
    // is gone, while the alpha setting stays.
    EXPECT_EQ(created.GetAlpha(2, 0), 255);
}

TEST(Surface, CopyAlphaStaysInsideBothSurfaces) {
    struct Case {
        RECT dest;
        RECT source;
        const char* plane;
    };
    // Pixels are copied one to one from the top left corners, and the smaller size decides.
    // Whatever is cut off one side shifts the other as well: a destination starting at -2 leaves
    // only the third source column, 3 and 6, at x = 0. In the last row the widths do not fit an
    // int, and the reversed source copies nothing.
    const Case cases[] = {
        {{1, 0, 4, 2}, {0, 0, 3, 2}, "0123 0456 0000"},
        {{-2, 0, 1, 2}, {0, 0, 3, 2}, "3000 6000 0000"},
        {{0, 0, 3, 3}, {-1, -1, 2, 2}, "0000 0120 0450"},
        {{2, 2, 5, 4}, {0, 0, 3, 2}, "0000 0000 0012"},
        {{3, 2, 4, 3}, {0, 0, 3, 2}, "0000 0000 0001"},
        {{0, 0, 4, 3}, {1, 1, 99, 99}, "5600 0000 0000"},
        {{INT_MIN, 0, INT_MAX, 2}, {INT_MAX, 0, INT_MIN, 2}, "0000 0000 0000"},
    };
    CSurface source, dest;
    ASSERT_TRUE(source.Create(3, 2) && dest.Create(4, 3));
    source.FillAlpha(0);
    for (int i = 0; i < 6; ++i) source.SetAlpha(i % 3, i / 3, i + 1);
    for (const Case& c : cases) {
        dest.FillAlpha(0);
        dest.CopyAlpha(&source, c.dest, c.source);
        EXPECT_EQ(Plane(dest), c.plane);
    }

    dest.CopyAlpha(&source, {0, 0, 3, 2}, {0, 0, 3, 2});
    // The areas overlap. Copying the first row down before the second is read would make the last
    // row "0412" instead of "0456".
    dest.CopyAlpha(&dest, {1, 1, 4, 3}, {0, 0, 3, 2});
    EXPECT_EQ(Plane(dest), "1230 4123 0456");
}

TEST(SurfaceList, WalksOnlyTheOwnersSurfacesAndDropsThoseThatFail) {
    TempFolder folder;
    WritePicture("gone.bmp", {1, 1}, Gradient);
    // Only its address is used, as an owner that differs from null.
    int otherWindow = 0;
    CSurface kept, lost, unlisted, foreign;
    unlisted.SetAutoRestore(false);
    foreign.SetOwner(reinterpret_cast<HWND>(&otherWindow));
    // The unnamed surface is gone at the end of this statement, so the list must not come across
    // it in the walks below.
    ASSERT_TRUE(lost.Load("gone.bmp") && CSurface().Create(1, 1));
    for (CSurface* surface : {&kept, &unlisted, &foreign}) ASSERT_TRUE(surface->Create(1, 1, 16));
    const auto depths = [&] {
        return std::array{kept.GetBitCount(), lost.GetBitCount(), unlisted.GetBitCount(),
                          foreign.GetBitCount()};
    };

    folder.Remove("gone.bmp");
    CSurfaceList::GetInstance().RestoreAll(nullptr);
    // The listed surface is recreated at 32 bits, and the one whose file is gone becomes empty.
    // The other two are passed over and keep 16.
    EXPECT_THAT(depths(), ElementsAre(32, 0, 16, 16));
    CSurfaceList::GetInstance().ReleaseAll(nullptr);
    EXPECT_THAT(depths(), ElementsAre(0, 0, 16, 16));
}

class FrontEndTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dest.Create(40, 30) && source.Create(8, 4));
        PaintPicture(source, Gradient);
        // Drops anything recorded while setting up.
        TakeDirty(dest);
    }

    CDirtySurface dest;
    CSurface source;
};

TEST_F(FrontEndTest, EachCallRecordsWhatItTouched) {
    constexpr RECT kPart{2, 1, 6, 3};
    constexpr RECT kClip{0, 0, 12, 21};
    constexpr RECT kLarge{10, 20, 26, 28};
    constexpr auto kBlend = EffectMode::Blend;
    constexpr auto kFade = TransitionMode::CrossFade;
    CSurface full;
    ASSERT_TRUE(full.Create(40, 30));
    source.FillAlpha(255);

    // Each row pairs a call with the one rectangle it should record: the target, cut to the clip
    // and to the surface. An 8 by 4 source at x = 36 would reach 44 but ends at 40; a part of 4 by
    // 2 at (10, 20) ends at (14, 22), or at (12, 21) inside the clip.
    const std::pair<std::function<void()>, RECT> calls[] = {
        {[&] { dest.Fill(0, -10, -10, 20, 20); }, {0, 0, 20, 20}},
        {[&] { dest.Fill(0); }, {0, 0, 40, 30}},
        {[&] { dest.FillAlpha(0); }, {0, 0, 40, 30}},
        {[&] { dest.CopyAlpha(&source, kLarge, kPart); }, kLarge},
        {[&] { dest.Blt(&source, 36, 20, 256); }, {36, 20, 40, 24}},
        {[&] { dest.Blt(&source, 10, 20, kPart, 256); }, {10, 20, 14, 22}},
        {[&] { dest.Blt(&source, 10, 20, kPart, kClip, 256); }, {10, 20, 12, 21}},
        {[&] { dest.Blt(&source, kLarge, 256); }, kLarge},
        {[&] { dest.Blt(&source, kLarge, kPart, kClip, 256); }, {10, 20, 12, 21}},
        {[&] { dest.BltEx(kBlend, &source, 10, 20, 256, 0); }, {10, 20, 18, 24}},
        {[&] { dest.BltEx(kBlend, &source, kLarge, 256, 0); }, kLarge},
        {[&] {
             dest.BltEx(kBlend, &source, {10, 20, 14, 22}, kPart, kClip, 256, 0);
         },
         {10, 20, 12, 21}},
        {[&] { dest.DrawTransition(kFade, &full, &full, 500); }, {0, 0, 40, 30}},
        {[&] { dest.DrawTransition(kFade, &full, &full, kClip, 500); }, kClip},
    };
    for (const auto& row : calls) {
        row.first();
        EXPECT_THAT(TakeDirty(dest), ElementsAre(row.second)) << "row " << &row - calls;
    }

    // The area can also be asked for without drawing, and it is cut at the surface's border in the
    // same way.
    EXPECT_EQ(dest.GetBltExRect(kBlend, &source, 36, 20, 256, 0), (RECT{36, 20, 40, 24}));
    EXPECT_EQ(dest.GetBltExRect(kBlend, &source, {30, 20, 50, 40}, 256, 0), (RECT{30, 20, 40, 30}));
    EXPECT_EQ(dest.GetBltExRect(EffectMode::Dither, &source, {10, 20, 18, 24}, 256, 0),
              (RECT{10, 20, 18, 24}));
    EXPECT_EQ(dest.GetTransitionRect(kFade, &full, &full, kClip, 500), kClip);
}

TEST_F(FrontEndTest, AMissingSourceOrAnInvalidRectangleDoesNothing) {
    dest.Blt(nullptr, 0, 0, 256);
    dest.Blt(nullptr, {0, 0, 9, 9}, 256);
    // This part has its right edge left of its left one; the next lies wholly outside the source.
    dest.Blt(&source, 5, 5, {4, 0, 2, 2}, 256);
    dest.Blt(&source, {0, 0, 9, 9}, {-9, 0, -1, 2}, 256);
    dest.BltEx(EffectMode::Blend, nullptr, 0, 0, 256, 0);
    dest.BltEx(EffectMode::Rotate, &source, {0, 0, 9, 9}, 256, 0);
    dest.BltEx(EffectMode::Rotate, &source, 5, 5, source.GetBounds(), RECT{}, 256, 100);
    dest.DrawTransition(TransitionMode::WhiteFlash, &source, nullptr, 0);
    dest.DrawTransition(TransitionMode::WhiteFlash, &source, &source, {}, {}, {}, {0, 4}, dest.GetBounds(),
                        0);
    EXPECT_THAT(TakeDirty(dest), IsEmpty());
    EXPECT_TRUE(SamePicture(Snapshot(dest), host::Canvas({40, 30}, 32)));

    EXPECT_EQ(dest.GetBltExRect(EffectMode::Blend, nullptr, {0, 0, 9, 9}, 256, 0), RECT{});
    EXPECT_EQ(dest.GetTransitionRect(TransitionMode::CrossFade, &source, nullptr, 0), RECT{});
}

TEST_F(FrontEndTest, ARectangleWiderThanAnIntCanSayIsStillMeasuredRightly) {
    // The width is 2^32 - 1, which overflows if it is computed as an int.
    constexpr RECT kHuge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    dest.Blt(&source, kHuge, 256);
    EXPECT_THAT(TakeDirty(dest), ElementsAre(dest.GetBounds()));
    dest.BltEx(EffectMode::Blend, &source, kHuge, 256, 0);
    EXPECT_THAT(TakeDirty(dest), ElementsAre(dest.GetBounds()));
    EXPECT_EQ(dest.GetBltExRect(EffectMode::Blend, &source, kHuge, 256, 0), dest.GetBounds());
}

TEST_F(FrontEndTest, TheSourceChoosesTheStretchAndEqualSizesAreCopied) {
    // Columns alternate between no blue and full blue, so a value in between can only come from
    // mixing neighbours.
    PaintPicture(source, [](int x, int) { return x % 2 * 0xFF; });
    const auto hasMixedPixel = [&] {
        // Four times as wide at the same height, so mixing happens along x alone.
        dest.Blt(&source, {0, 0, 32, 4}, 256);
        for (int x = 0; x < 32; ++x) {
            if (const uint8_t blue = dest.GetPixel(x, 0); blue > 0x20 && blue < 0xE0) return true;
        }
        return false;
    };
    EXPECT_FALSE(hasMixedPixel());
    source.SetSmoothStretch(true);
    EXPECT_TRUE(hasMixedPixel());

    // Part and target are both 3 by 1. Smoothing is still on, yet columns 1 to 3 must arrive
    // unmixed.
    dest.Blt(&source, {20, 10, 23, 11}, {1, 2, 4, 3}, 256);
    EXPECT_THAT((std::array{dest.GetPixel(20, 10), dest.GetPixel(21, 10), dest.GetPixel(22, 10)}),
                ElementsAre(0xFF, 0, 0xFF));
}

}  // namespace
}  // namespace miravune::test
