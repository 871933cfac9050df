/*
 * Turns a style and a line of text into pixels. A `Font` holds a pointer to a cached glyph set,
 * and `WalkGlyphs` is the one place that steps through a line, so measuring and drawing agree on
 * its width. Lines are drawn upright into a `Coverage`, turned if there is an escapement, and only
 * then blended into a canvas in the text's colour.
 */
#include "host/text/font.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "host/canvas/canvas.h"
#include "host/code_page.h"
#include "host/text/glyph_cache.h"
#include "host/trouble.h"

namespace miravune::host {
namespace {

constexpr int64_t kLargestEm = 4096;
constexpr int32_t kBoldWeight = 600;
constexpr int32_t kFullTurn = 3600;
constexpr int32_t kEmsPerBar = 16;

std::atomic<bool> g_Smoothing = false;

// Takes 64 bits so that the lowest 32-bit value still has an absolute value.
int32_t LimitEm(int64_t pixels) { return static_cast<int32_t>(std::min(std::abs(pixels), kLargestEm)); }

GlyphStyle GlyphStyleOf(const FontStyle& style) {
    const int32_t height = style.height == 0 ? kDefaultFontHeight : LimitEm(style.height);
    // A single-byte character is half an em wide, so a width of 8 asks for an em of 16. `AsSet` is
    // settled here: a later `SetFontSmoothing` does not alter fonts already made.
    return {
        .em = {style.width == 0 ? height : LimitEm(int64_t{2} * style.width), height},
        .bold = style.weight >= kBoldWeight,
        .italic = style.italic,
        .smooth =
            style.smoothing == Smoothing::AsSet ? IsFontSmoothingOn() : style.smoothing == Smoothing::On,
    };
}

// Calls `visit(glyph, x)` for each character and returns the width of the line.
template <typename Visitor>
int32_t WalkGlyphs(GlyphSet& glyphs, std::string_view line, Visitor visit) {
    // Keeps the pen within 32 bits; characters beyond this length are neither drawn nor measured.
    constexpr int64_t kLongestLine = int64_t{Canvas::kMaxSide} * kSubpixels;
    int64_t pen = 0;
    while (!line.empty() && pen < kLongestLine) {
        const std::string_view character = TakeCharacter(line);
        const auto glyph = GlyphCache::Instance().FindGlyph(glyphs, character);
        visit(*glyph, static_cast<int32_t>(pen / kSubpixels));
        // The pen keeps its fraction, so rounding does not add up. With advances of 6.5 pixels
        // three glyphs start at 0, 6 and 13, and the width of 19.5 is returned as 20.
        pen += glyph->advance;
    }
    return static_cast<int32_t>((pen + kSubpixels - 1) / kSubpixels);
}

uint32_t Mix(uint32_t below, uint32_t above, uint32_t amount) {
    uint32_t mixed = 0;
    for (const int shift : {0, 8, 16}) {
        // Blends each channel by itself and rounds to the nearest value. An amount of 255 gives
        // exactly `above`, and 0 exactly `below`.
        const uint32_t sum = (below >> shift & 0xFF) * (255 - amount) + (above >> shift & 0xFF) * amount;
        mixed |= (sum + 127) / 255 << shift;
    }
    return mixed;
}

void Paint(Canvas& target, POINT at, const Coverage& shape, COLORREF color) {
    const uint32_t pixel = SwapRedBlue(color);
    for (int32_t y = 0; y < shape.Size().cy; ++y) {
        for (int32_t x = 0; x < shape.Size().cx; ++x) {
            const uint8_t amount = shape.Row(y)[x];
            const POINT point = at + POINT{x, y};
            // Does no clipping; the caller passes a shape that already lies within the canvas.
            if (amount != 0) target.SetPixel(point, Mix(target.Pixel(point), pixel, amount));
        }
    }
}

}  // namespace

const std::string& FaceName(StandardFace face) {
    // In the order of `StandardFace`, whose value is the index.
    static const std::array<std::string, 4> names = {ToCodePage("ＭＳ ゴシック"),
                                                     ToCodePage("ＭＳ Ｐゴシック"), ToCodePage("ＭＳ 明朝"),
                                                     ToCodePage("ＭＳ Ｐ明朝")};
    return names[static_cast<size_t>(face)];
}

Font::Font(const FontStyle& style)
    : m_pGlyphs(&GlyphCache::Instance().FindSet(style.face, GlyphStyleOf(style))),
      m_Escapement(style.escapement % kFullTurn),
      m_bUnderline(style.underline),
      m_bStrikeOut(style.strikeOut) {}

int32_t Font::LineHeight() const { return m_pGlyphs->Style().em.cy; }

SIZE Font::Measure(std::string_view line) const {
    return {WalkGlyphs(*m_pGlyphs, line, [](const Glyph&, int32_t) {}), LineHeight()};
}

void Font::Draw(Coverage& target, POINT at, std::string_view line) const {
    if (m_Escapement == 0) return _DrawUpright(target, at, line);
    // The bars are drawn upright as well, so they turn together with the text.
    Coverage upright(Measure(line));
    _DrawUpright(upright, {}, line);
    target.AddTurned(upright, at, m_Escapement);
}

void Font::Draw(Canvas& target, POINT at, std::string_view line, COLORREF color,
                std::optional<COLORREF> background) const {
    const SIZE size = Measure(line);
    // Only the visible part gets buffers, whose origin is the area's top-left corner; hence `at`
    // is shifted by it below.
    const RECT area = Intersection(TurnedBounds(size, at, m_Escapement), target.Bounds());
    if (area.IsEmpty()) return;
    if (background) {
        Coverage box(area.Size());
        // A solid box of the line's size, turned like the text, so the background follows the
        // slope.
        box.AddTurned(Coverage(size, 255), at - area.TopLeft(), m_Escapement);
        Paint(target, area.TopLeft(), box, *background);
    }
    Coverage ink(area.Size());
    Draw(ink, at - area.TopLeft(), line);
    Paint(target, area.TopLeft(), ink, color);
}

void Font::_DrawUpright(Coverage& target, POINT at, std::string_view line) const {
    const int32_t width = WalkGlyphs(*m_pGlyphs, line, [&](const Glyph& glyph, int32_t x) {
        target.Add(glyph.cell, {at.x + x, at.y});
    });
    const int32_t height = LineHeight();
    // One sixteenth of the height, but at least a pixel: 32 gives 2, and 12 would give 0 and
    // becomes 1. The underline takes the lowest rows of the line, so it stays inside the measured
    // box.
    const SIZE bar{width, std::max(height / kEmsPerBar, 1)};
    if (m_bUnderline) target.Fill(MakeRect({at.x, at.y + height - bar.cy}, bar));
    if (m_bStrikeOut) target.Fill(MakeRect({at.x, at.y + (height - bar.cy) / 2}, bar));
}

bool IsFontSmoothingOn() { return g_Smoothing; }

void SetFontSmoothing(bool on) { g_Smoothing = on; }

bool CheckJapaneseFont() {
    const FontStyle style{.face = FaceName(StandardFace::Gothic)};
    if (GlyphCache::Instance().FindSet(style.face, GlyphStyleOf(style)).IsJapanese()) return true;
    ReportTrouble("fonts", "no Japanese font is installed; IPA Gothic (fonts-ipafont-gothic) would do");
    return false;
}

}  // namespace miravune::host
