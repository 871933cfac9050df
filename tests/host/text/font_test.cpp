/*
 * Checks how text is measured and drawn, both into a Coverage, which holds one byte of ink per
 * pixel, and onto a Canvas. Shape measures a text, makes a Coverage of that size and draws into
 * it; Values, Ink and SolidRows then reduce the result to something that can be compared. Texts
 * are written in UTF-8 and converted with ToCodePage, since fixed widths are counted in code-page
 * bytes.
 */
#include "host/text/font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <thread>

#include "host/canvas/canvas.h"
#include "host/code_page.h"

namespace miravune::host {
namespace {

constexpr StandardFace kFaces[] = {StandardFace::Gothic, StandardFace::PGothic, StandardFace::Mincho,
                                   StandardFace::PMincho};

FontStyle Style(int32_t height, StandardFace face = StandardFace::Gothic) {
    return {.face = FaceName(face), .height = height};
}

Coverage Shape(const FontStyle& style, std::string_view utf8) {
    const Font font(style);
    Coverage shape(font.Measure(ToCodePage(utf8)));
    font.Draw(shape, {}, ToCodePage(utf8));
    return shape;
}

// Takes all rows as one range, which relies on them lying back to back without padding; the row
// after the last serves as the end.
std::vector<uint8_t> Values(const Coverage& shape) { return {shape.Row(0), shape.Row(shape.Size().cy)}; }

int Ink(const Coverage& shape) { return std::accumulate(shape.Row(0), shape.Row(shape.Size().cy), 0); }

// Counts rows whose least inked pixel is still 255, that is, lines running unbroken from edge to
// edge.
int SolidRows(const Coverage& shape) {
    int rows = 0;
    for (int32_t y = 0; y < shape.Size().cy; ++y)
        rows += *std::min_element(shape.Row(y), shape.Row(y + 1)) == 255;
    return rows;
}

TEST(HostFont, FixedFacesAdvanceHalfTheHeightPerByte) {
    // Nine bytes: one each for i, W and the half-width ｱ, two each for the other three. At height
    // 10 that makes 9 * 10 / 2 = 45 columns.
    const std::string line = ToCodePage("iW漢αｱ―");
    for (const StandardFace face : {StandardFace::Gothic, StandardFace::Mincho}) {
        for (const int32_t height : {10, 22, 88}) {
            EXPECT_EQ(Font(Style(height, face)).Measure(line), (SIZE{9 * height / 2, height}));
        }
    }
    // Three half-widths of 7.5 make 22.5, which is rounded up for the whole line and not per
    // letter. A negative height measures like its positive value, and empty text keeps its height.
    EXPECT_EQ(Font(Style(15)).Measure("abc"), (SIZE{23, 15}));
    EXPECT_EQ(Font(Style(-22)).Measure(""), (SIZE{0, 22}));
    EXPECT_EQ(Font({.height = 22, .width = 7}).Measure(line), (SIZE{9 * 7, 22}));
    EXPECT_EQ(Font(Style(22)).Measure("a\x82").cx, 22) << "a lead byte that ends the line is one column";
}

TEST(HostFont, EachFaceIsAFontOfItsOwnAndUnknownNamesGiveGothic) {
    for (const StandardFace a : kFaces) {
        for (const StandardFace b : kFaces) {
            EXPECT_EQ(Values(Shape(Style(22, a), "永i")) == Values(Shape(Style(22, b), "永i")), a == b);
        }
    }
    // In the fixed face three letters would take 3 * 11 = 33 columns.
    EXPECT_LT(Font(Style(22, StandardFace::PGothic)).Measure("iii").cx, 22);
    EXPECT_EQ(Values(Shape({.face = "No Such Face", .height = 22}, "永i")), Values(Shape(Style(22), "永i")));
    EXPECT_EQ(Values(Shape({.face = "IPAPMincho", .height = 22}, "永i")),
              Values(Shape(Style(22, StandardFace::PMincho), "永i")));
}

TEST(HostFont, KanjiFillTheEmAndDashesRunWithoutAGap) {
    const Coverage kanji = Shape(Style(100), "漢");
    int inkedRows = 0;
    for (int32_t y = 0; y < 100; ++y) inkedRows += *std::max_element(kanji.Row(y), kanji.Row(y + 1)) > 0;
    EXPECT_GE(inkedRows, 90);

    for (const StandardFace face : kFaces) {
        // A gap between two neighbouring dashes would leave no row solid across all three.
        for (const char* dashes : {"―――", "───"}) EXPECT_GT(SolidRows(Shape(Style(22, face), dashes)), 0);
    }
}

TEST(HostFont, StylesChangeTheShapeButNotTheRoom) {
    // Sets one field of a style of height 32 and checks that the measured size stays that of the
    // plain style.
    const auto styled = [](auto FontStyle::*field, auto value, std::string_view text) {
        FontStyle style = Style(32);
        style.*field = value;
        const Coverage shape = Shape(style, text);
        EXPECT_EQ(shape.Size(), Shape(Style(32), text).Size());
        return shape;
    };
    EXPECT_GT(Ink(styled(&FontStyle::weight, 700, "漢a")), Ink(Shape(Style(32), "漢a")) * 5 / 4);

    // Spaces have no ink of their own, so whatever is found comes from the line: two rows, ending
    // at the last row, 31, for the underline and covering row 16, half the height, when struck
    // out.
    const Coverage underlined = styled(&FontStyle::underline, true, "  ");
    const Coverage struck = styled(&FontStyle::strikeOut, true, "  ");
    EXPECT_EQ(SolidRows(underlined), 2);
    EXPECT_EQ(underlined.Row(31)[0], 255);
    EXPECT_EQ(SolidRows(struck), 2);
    EXPECT_EQ(struck.Row(16)[0], 255);

    const Coverage bar = styled(&FontStyle::italic, true, "|");
    // Finds the first column with the strongest ink in a row. A slanted bar stands further right
    // near the top than near the bottom.
    const auto stemAt = [&](int32_t y) { return std::max_element(bar.Row(y), bar.Row(y + 1)) - bar.Row(y); };
    EXPECT_GE(stemAt(3) - stemAt(28), 4);

    const auto hasGrey = [](const Coverage& shape) {
        return std::ranges::any_of(Values(shape), [](uint8_t value) { return value != 0 && value != 255; });
    };
    EXPECT_FALSE(hasGrey(styled(&FontStyle::smoothing, Smoothing::Off, "あ")));
    for (const bool on : {true, false}) {
        SetFontSmoothing(on);
        EXPECT_EQ(hasGrey(styled(&FontStyle::smoothing, Smoothing::AsSet, "あ")), on);
    }
}

TEST(HostFont, AQuarterTurnRunsUpwardFromTheCorner) {
    const Coverage upright = Shape(Style(16), "F漢");
    FontStyle style = Style(16);
    style.escapement = 900;
    // The upright text is 8 + 16 = 24 wide and 16 high, so the turned one swaps the two. Drawing
    // starts at the bottom left, and upright pixel (x, y) lands in column y of row 23 - x.
    Coverage turned({16, 24});
    Font(style).Draw(turned, {0, 24}, ToCodePage("F漢"));
    for (int32_t y = 0; y < 16; ++y) {
        for (int32_t x = 0; x < 24; ++x) ASSERT_EQ(turned.Row(23 - x)[y], upright.Row(y)[x]) << x << "," << y;
    }
}

TEST(HostFont, DrawsOnACanvasInColourAndClipped) {
    const Font font(Style(20));
    const std::string block = ToCodePage("■");
    for (const int bits : {15, 16, 24, 32}) {
        Canvas canvas({30, 30}, bits);
        canvas.Fill(canvas.Bounds(), 0x008000);
        // The colours are multiples of 8 in each channel, so five bits hold them exactly. At -5
        // the 20-pixel cell ends at pixel 14, which shows the background colour; pixel 15 is
        // untouched. The next call gives no background, so the rim of its cell at 18 keeps the
        // canvas colour.
        font.Draw(canvas, {-5, -5}, block, RGB(0xF8, 0, 0), RGB(0, 0, 0xF8));
        font.Draw(canvas, {18, 18}, block, RGB(0xF8, 0, 0));
        font.Draw(canvas, {1000, -1000}, block, 0, 0);
        EXPECT_EQ(canvas.Pixel({5, 5}), 0xF80000u);
        EXPECT_EQ(canvas.Pixel({14, 14}), 0x0000F8u);
        EXPECT_EQ(canvas.Pixel({15, 15}), 0x008000u);
        EXPECT_EQ(canvas.Pixel({18, 18}), 0x008000u);
        EXPECT_EQ(canvas.Pixel({28, 28}), 0xF80000u);
    }
}

TEST(HostFont, GlyphsSurviveOtherThreadsOverflowingTheCache) {
    const std::vector<uint8_t> expected = Values(Shape(Style(22), "漢字"));
    // Measures 26 very large letters while the main thread keeps drawing small ones, so glyphs may
    // leave the cache in the middle of a drawing.
    std::jthread flood([] {
        for (char letter = 'A'; letter <= 'Z'; ++letter) Font(Style(2048)).Measure({&letter, 1});
    });
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Values(Shape(Style(22), "漢字")), expected);
    flood.join();
    EXPECT_EQ(Values(Shape(Style(22), "漢字")), expected);
}

TEST(HostFontDeathTest, WithoutFontsStartUpSaysSoAndTextStillMeasures) {
    // This style runs the test program afresh for the child, so the variable set below is in place
    // before that process first looks for fonts. The parent still finds its fonts afterwards.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto withoutFonts = [] {
        setenv("FONTCONFIG_SYSROOT", "/dev/null", 1);
        const Coverage shape = Shape(Style(22), "漢a");
        // Even without glyphs the three bytes of the text take 3 * 11 = 33 columns.
        std::_Exit(!CheckJapaneseFont() && shape.Size() == SIZE{33, 22} ? 0 : 1);
    };
    EXPECT_EXIT(withoutFonts(), testing::ExitedWithCode(0), "no Japanese font");
    EXPECT_TRUE(CheckJapaneseFont());
}

}  // namespace
}  // namespace miravune::host
