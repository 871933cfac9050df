/*
 * Checks text output from fonts through text surfaces to sprites by comparing sizes, colours and
 * alpha. Most expected pictures are computed in the test itself: averaged alpha comes from a
 * larger drawing, shadows and outlines from shifted copies of a plain rendering. Japanese literals
 * pass through ToCodePage, because the drawing calls take code page bytes. The later tests cover
 * refused requests, rendering again on restore and redrawing a sprite.
 */
#include "graphics/text/text_surface.h"

#include <gtest/gtest.h>

#include "graphics/surface/surface_list.h"
#include "graphics/text/text_sprite.h"
#include "host/code_page.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

using host::ToCodePage;

constexpr COLORREF kWhite = RGB(255, 255, 255);

CFont Font(int height, COLORREF color = kWhite) {
    CFont font;
    font.SetSize(height, 0);
    font.SetTextColor(color);
    return font;
}

// White text on the new canvas's black, with no background of its own, leaves its coverage in the
// low byte of each pixel.
host::Canvas DrawnOnBlack(const CFont& font, std::string_view text, SIZE size) {
    host::Canvas canvas(size, 24);
    CFont transparent = font;
    transparent.SetTransparent(true);
    transparent.DrawText(&canvas, 0, 0, text);
    return canvas;
}

TEST(Font, MeasuresLineByLine) {
    CFont font = Font(22);
    font.SetLineSpacing(4);
    // A line is 22 + 4 high, and a trailing line break opens another line. The lead byte 0x82
    // takes the following "\n" as its second byte, so "\x82\nb" is one line of 22 + 11; alone at
    // the end it adds no width.
    const std::pair<std::string, SIZE> cases[] = {
        {"", {0, 0}},          {"a", {11, 26}},       {"a\n", {11, 52}},     {"a\nbcd\nef", {33, 78}},
        {"a\r\nbc", {22, 52}}, {"\x82\nb", {33, 26}}, {"a\n\x82", {11, 52}},
    };
    for (const auto& [text, extent] : cases) EXPECT_EQ(font.GetTextExtentValue(text), extent) << text;
}

TEST(Font, DrawsEachLineOnItsOwnBackground) {
    CFont font = Font(22, RGB(255, 0, 0));
    font.SetLineSpacing(4);
    font.SetBkColor(RGB(0, 0, 255));
    host::Canvas canvas({60, 60}, 32);
    EXPECT_TRUE(font.DrawText(&canvas, 5, 3, ToCodePage("■■\n■")));
    EXPECT_EQ(canvas.Pixel({38, 14}), 0xFF0000u);
    // The first line covers rows 3 to 24, the spacing rows 25 to 28, and the second line starts at
    // row 29. That line is one character wide and ends before x 27, so (38, 40) stays black.
    EXPECT_EQ(canvas.Pixel({5, 24}), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel({5, 28}), 0u) << "the spacing has no background";
    EXPECT_EQ(canvas.Pixel({5, 29}), 0x0000FFu);
    EXPECT_EQ(canvas.Pixel({16, 40}), 0xFF0000u);
    EXPECT_EQ(canvas.Pixel({38, 40}), 0u);
}

TEST(Font, PresetsNameTheFourFacesAndCopiesKeepTheirOwnHandle) {
    CFont font;
    EXPECT_EQ(font.GetFace(), ToCodePage("ＭＳ ゴシック"));
    EXPECT_TRUE(host::IsFontSmoothingOn());
    font.SetFacePreset(3);
    // A preset of 4 is past the last one and leaves the face that 3 chose.
    font.SetFacePreset(4);
    EXPECT_EQ(font.GetFace(), ToCodePage("ＭＳ Ｐ明朝"));

    // The old handle must stay readable after the assignment, still with the default height of 12.
    const HFONT handle = font.GetHFont();
    font = Font(30);
    EXPECT_EQ(handle->LineHeight(), 12);
    EXPECT_EQ(font.GetHFont()->LineHeight(), 30);
}

TEST(TextSurface, PlainAlphaIsTheMeanOfTheLargerRendering) {
    const std::string text = ToCodePage("漢字 and\nかな");
    for (const auto& [effect, scale] :
         {std::pair{TextEffectCode::Plain, 1}, {TextEffectCode::Plain2x, 2}, {TextEffectCode::Plain4x, 4}}) {
        CTextSurface surface;
        *surface.GetFont() = Font(22, RGB(10, 20, 30));
        surface.GetFont()->SetLineSpacing(3);
        ASSERT_TRUE(surface.Render(text, effect, 24));
        // The first line has two wide and four narrow characters, 2 * 22 + 4 * 11 = 88, and two
        // lines of 22 + 3 make 50.
        ASSERT_EQ(surface.GetSizeValue(), (SIZE{88, 50}));
        EXPECT_EQ(surface.GetFormat(), 64 + 4 * 2 + 2);

        CFont large = Font(22 * scale);
        large.SetLineSpacing(3 * scale);
        const host::Canvas drawn = DrawnOnBlack(large, text, {88 * scale, 50 * scale});
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 88; ++x) {
                int sum = 0;
                // Walks the scale by scale block behind one pixel. At scale 4, i = 6 is column 2
                // of row 1; the sum of 16 samples is divided with the fraction dropped.
                for (int i = 0; i < scale * scale; ++i) {
                    sum += drawn.Pixel({x * scale + i % scale, y * scale + i / scale}) & 0xFF;
                }
                ASSERT_EQ(surface.GetAlpha(x, y), sum / (scale * scale)) << x << "," << y;
                // The colour is the font's even where alpha is 0; only alpha carries the shape.
                ASSERT_EQ(surface.GetPixel(x, y), 0x0A141Eu);
            }
        }
    }
}

TEST(TextSurface, EffectsAreCopiesOfOneRendering) {
    constexpr POINT left{0, 1}, up{1, 0}, down{1, 2}, right{2, 1};
    // The margin is the size of the offset without its sign. For {-2, 1} the text moves right by
    // 2, so that its shadow can start at x 0. An outline adds one pixel on each side, and the
    // codes above 1000 leave out some of its four copies.
    const struct {
        int code;
        POINT shadowOffset, margin, text;
        std::vector<POINT> shadows;
    } cases[] = {
        {3, {2, 2}, {2, 2}, {0, 0}, {{2, 2}}},
        {4, {-2, 1}, {2, 1}, {2, 0}, {{0, 1}}},
        {5, {0, -3}, {0, 3}, {0, 3}, {{0, 0}}},
        {6, {}, {2, 2}, {1, 1}, {left, up, down, right}},
        {8, {}, {2, 2}, {1, 1}, {left, up, down, right}},
        {1106, {}, {2, 2}, {1, 1}, {left, down, right}},
        {1207, {}, {2, 2}, {1, 1}, {left, up, right}},
        {1308, {}, {2, 2}, {1, 1}, {up, down, right}},
        {1406, {}, {2, 2}, {1, 1}, {left, up, down}},
        {1507, {}, {2, 2}, {1, 1}, {left, right}},
        {1608, {}, {2, 2}, {1, 1}, {up, down}},
    };
    const std::string text = ToCodePage("回g");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CTextSurface plain, surface;
        *plain.GetFont() = *surface.GetFont() = Font(22, RGB(255, 0, 0));
        surface.SetShadowColor(RGB(0, 0, 255));
        surface.SetShadowOffset(c.shadowOffset.x, c.shadowOffset.y);
        // Picks the plain rendering of the same scale: 1207 gives 7, then 1.
        ASSERT_TRUE(plain.Render(text, TextEffectCode{c.code % 100 % 3}));
        ASSERT_TRUE(surface.Render(text, TextEffectCode{c.code}));
        ASSERT_EQ(surface.GetSizeValue(), (SIZE{33 + c.margin.x, 22 + c.margin.y}));
        EXPECT_EQ(surface.GetTextOffsetValue(), c.margin);

        for (int y = 0; y < 22 + c.margin.y; ++y) {
            for (int x = 0; x < 33 + c.margin.x; ++x) {
                const auto cover = [&](POINT at) { return plain.GetAlpha(x - at.x, y - at.y) / 255.0; };
                // Layers combine by multiplying what each leaves clear. Two half covered layers
                // leave 0.25, which is an alpha of about 191.
                double clear = 1 - cover(c.text);
                for (const POINT at : c.shadows) clear *= 1 - cover(at);
                ASSERT_NEAR(surface.GetAlpha(x, y), 255 * (1 - clear), 4) << x << "," << y;
                // Only the text is red, and the stored colour is not multiplied by alpha. With
                // text and shadow both half covered, red is about 170, and 170 * 191 / 255 gives
                // back the text's 127.
                const uint32_t red = surface.GetPixel(x, y) >> 16;
                ASSERT_NEAR(red * surface.GetAlpha(x, y) / 255.0, 255 * cover(c.text), 4) << x << "," << y;
            }
        }
    }
}

TEST(TextSurface, RefusalsLeaveItReleased) {
    CTextSurface surface;
    for (const int code : {-1, 9, 100, 106, 1006, 1105, 1109, 1600, 1706}) {
        // Gives the surface a picture and an offset first, so that each refusal has something to
        // release.
        ASSERT_TRUE(surface.Render("a", TextEffectCode::Outline));
        EXPECT_FALSE(surface.Render("a", TextEffectCode{code})) << code;
        EXPECT_EQ(surface.GetFormat(), kNoSurfaceFormat);
        EXPECT_EQ(surface.GetTextOffsetValue(), POINT{});
    }
    EXPECT_FALSE(surface.Create(4, 4));
    EXPECT_FALSE(surface.Render("", TextEffectCode::Plain4x));
    // Empty text still has the outline's margin of 2 by 2, but a shadow offset of (0, 3) leaves a
    // width of 0 and is refused.
    ASSERT_TRUE(surface.Render("", TextEffectCode::Outline4x));
    EXPECT_EQ(surface.GetSizeValue(), (SIZE{2, 2}));
    EXPECT_EQ(surface.GetAlpha(1, 1), 0);
    surface.SetShadowOffset(0, 3);
    EXPECT_FALSE(surface.Render("", TextEffectCode::Shadow));
    EXPECT_EQ(surface.SetShadowAlpha(300), 255);
    EXPECT_EQ(surface.SetShadowAlpha(-5), 0);
}

TEST(TextSurface, RestoringRendersAgainAtTheDesktopsDepth) {
    CTextSurface surface, unlisted, expected;
    unlisted.SetAutoRestore(false);
    for (CTextSurface* each : {&surface, &unlisted, &expected}) {
        *each->GetFont() = Font(22);
        ASSERT_TRUE(each->Render("Restore", TextEffectCode::Outline4x, each == &expected ? 32 : 16, true));
    }
    surface.SetColorKey(RGB(1, 2, 3));
    surface.SetColorKeyEnabled(true);
    surface.SetAlphaEnabled(false);

    // Only the listed surface is rendered again, at 32 bits like the expected one, and it keeps
    // the colour key set after its first rendering.
    CSurfaceList::GetInstance().RestoreAll(surface.GetOwner());
    EXPECT_EQ(surface.GetFormat(), 64 + 4 * 3 + 1);
    EXPECT_EQ(surface.GetColorKey(), 0x010203u);
    EXPECT_NE(surface.GetBitmapHandle(), nullptr);
    EXPECT_TRUE(test::SamePicture(surface, expected));
    EXPECT_EQ(unlisted.GetBitCount(), 16);
}

TEST(TextSprite, ShowsItsTextAndRecoloursAtOnce) {
    CSurface screen;
    ASSERT_TRUE(screen.Create(40, 40));
    CTextSprite sprite;
    *sprite.GetFont() = Font(22);
    ASSERT_TRUE(sprite.SetText(ToCodePage("■"), TextEffectCode::Outline4x));
    // The sprite shows its own text surface and takes no other.
    EXPECT_FALSE(sprite.SetSurface(&screen));
    EXPECT_EQ(sprite.GetDestRect(), (RECT{0, 0, 24, 24}));
    sprite.Draw(&screen, screen.GetBounds());
    EXPECT_EQ(screen.GetPixel(12, 12) & 0xF0F0F0, 0xF0F0F0u);

    sprite.SetTextColor(RGB(255, 0, 0));
    // No new SetText is needed: the colour change alone renders again and marks the area dirty.
    sprite.Draw(&screen, sprite.GetDirtyRect(0));
    EXPECT_EQ(screen.GetPixel(12, 12) & 0xF0F0F0, 0xF00000u);

    EXPECT_FALSE(sprite.SetText("", TextEffectCode::Plain));
    EXPECT_FALSE(sprite.IsValid());
    // The sprite has lost its picture, but the area it covered must still be redrawn to remove it.
    EXPECT_EQ(sprite.GetDirtyRect(0), (RECT{0, 0, 24, 24}));
}

}  // namespace
}  // namespace miravune
