#include "host/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <span>

#include "host/code_page.h"
#include "host/text/font.h"
#include "host/text/font_finder.h"

namespace miravune::host {
namespace {

struct StandIn {
    StandardFace face;
    const char* family;
    const char* genericFamily;
    bool fixed;
};

constexpr StandIn kStandIns[] = {
    {StandardFace::Gothic, "IPAGothic", "sans-serif", true},
    {StandardFace::PGothic, "IPAPGothic", "sans-serif", false},
    {StandardFace::Mincho, "IPAMincho", "serif", true},
    {StandardFace::PMincho, "IPAPMincho", "serif", false},
};

// Japanese fonts put the baseline this far down the em.
constexpr int32_t kAscentPercent = 88;
constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicSlant = kOne / 5;

// What strokes gain, in thousandths of the em. Regular ones gain a little too: as designed, they are under
// two pixels wide at reading size and turn grey inside a dark outline. The gain is mostly sideways, or the
// close horizontal strokes of a kanji would run together.
constexpr SIZE kRegularGain{16, 9};
constexpr SIZE kBoldGain{52, 22};

std::span<FT_Vector> Points(FT_Outline& outline) {
    return {outline.points, static_cast<size_t>(outline.n_points)};
}

FT_BBox Bounds(FT_Outline& outline) {
    FT_BBox box{};
    FT_Outline_Get_BBox(&outline, &box);
    return box;
}

void Thicken(FT_Outline& outline, SIZE em, SIZE gain) {
    const FT_Pos sideways = em.cx * kSubpixels * gain.cx / 1000;
    const FT_Pos upward = em.cy * kSubpixels * gain.cy / 1000;
    FT_Outline_EmboldenXY(&outline, sideways, upward);
    FT_Outline_Translate(&outline, -sideways / 2, -upward / 2);
}

void Slant(FT_Outline& outline, FT_Pos pivotHeight) {
    for (FT_Vector& point : Points(outline)) point.x += FT_MulFix(point.y - pivotHeight, kItalicSlant);
}

void FitAcross(FT_Outline& outline, FT_Pos width, bool stretch) {
    const FT_BBox box = Bounds(outline);
    const FT_Pos ink = box.xMax - box.xMin;
    if (ink > width || (stretch && ink > 0)) {
        for (FT_Vector& point : Points(outline)) point.x = FT_MulDiv(point.x - box.xMin, width, ink);
    } else {
        FT_Outline_Translate(&outline, std::clamp<FT_Pos>(0, -box.xMin, width - box.xMax), 0);
    }
}

// Shortens the tails that would leave the line, and keeps the baseline where it is.
void FitUpAndDown(FT_Outline& outline, FT_Pos ascent, FT_Pos descent) {
    const FT_BBox box = Bounds(outline);
    for (FT_Vector& point : Points(outline)) {
        if (point.y > 0 && box.yMax > ascent) point.y = FT_MulDiv(point.y, ascent, box.yMax);
        if (point.y < 0 && box.yMin < -descent) point.y = FT_MulDiv(point.y, descent, -box.yMin);
    }
}

// Written in runs that must read as one line, though many fonts draw them short of the cell.
bool IsJoiningDash(char32_t character) { return character == U'―' || character == U'─'; }

// Dashes overlap where they are joined, which would show in rows that are only partly covered.
void SnapToRows(FT_Outline& outline) {
    const FT_BBox box = Bounds(outline);
    const FT_Pos thickness = box.yMax - box.yMin;
    if (thickness <= 0) return;
    const auto round = [](FT_Pos value) { return (value + kSubpixels / 2) / kSubpixels * kSubpixels; };
    const FT_Pos snapped = std::max<FT_Pos>(round(thickness), kSubpixels);
    const FT_Pos bottom = round((box.yMin + box.yMax - snapped) / 2);
    for (FT_Vector& point : Points(outline))
        point.y = bottom + FT_MulDiv(point.y - box.yMin, snapped, thickness);
}

void Rasterize(FT_Library library, FT_Outline& outline, bool smooth, Coverage& cell) {
    const SIZE size = cell.Size();
    FT_Bitmap bitmap{};
    bitmap.rows = static_cast<unsigned>(size.cy);
    bitmap.width = static_cast<unsigned>(size.cx);
    bitmap.pitch = size.cx;
    bitmap.buffer = cell.Row(0);
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    if (smooth) return;
    // Just below one half, so that a thin stroke between two pixels does not drop out.
    constexpr uint8_t kInkThreshold = 120;
    for (uint8_t& value : std::span(cell.Row(0), cell.Row(size.cy))) value = value >= kInkThreshold ? 255 : 0;
}

}  // namespace

Typeface::Typeface(const std::string& name) {
    const StandIn* standIn =
        std::ranges::find(kStandIns, name, [](const StandIn& entry) { return FaceName(entry.face); });
    std::optional<FontFile> file;
    if (standIn == std::end(kStandIns)) {
        if (!name.empty()) file = FindFontFile(ToUtf8(name), kStandIns[0].genericFamily);
        standIn = file && file->exact && file->japanese ? nullptr : &kStandIns[0];
    }
    if (standIn) file = FindFontFile(standIn->family, standIn->genericFamily);

    if (!file || FT_Init_FreeType(&m_pLibrary) != 0) return;
    if (FT_New_Face(m_pLibrary, file->path.c_str(), file->index, &m_pFace) != 0) return;
    m_bJapanese = file->japanese;
    m_bFixed = standIn ? standIn->fixed : _HasFixedPitch();
}

Typeface::~Typeface() {
    if (m_pLibrary) FT_Done_FreeType(m_pLibrary);
}

bool Typeface::_HasFixedPitch() const {
    const auto advance = [this](char letter) {
        FT_Fixed units = 0;
        FT_Get_Advance(m_pFace, FT_Get_Char_Index(m_pFace, static_cast<FT_ULong>(letter)), FT_LOAD_NO_SCALE,
                       &units);
        return units;
    };
    return advance('i') == advance('W');
}

Glyph Typeface::Render(std::string_view character, const GlyphStyle& style) {
    const std::u32string decoded = ToCodePoints(character);
    const char32_t codePoint = decoded.empty() ? U' ' : std::max(decoded[0], U' ');

    // Light hinting puts the horizontal strokes on whole pixels and leaves the widths alone.
    const bool loaded = m_pFace &&
                        FT_Set_Pixel_Sizes(m_pFace, static_cast<FT_UInt>(style.em.cx),
                                           static_cast<FT_UInt>(style.em.cy)) == 0 &&
                        FT_Load_Char(m_pFace, codePoint, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
                        m_pFace->glyph->format == FT_GLYPH_FORMAT_OUTLINE;

    const auto columns = static_cast<int32_t>(character.size());
    const auto natural =
        static_cast<int32_t>(loaded ? m_pFace->glyph->linearHoriAdvance * kSubpixels / kOne : 0);
    const bool dash = IsJoiningDash(codePoint);
    Glyph glyph;
    glyph.advance = m_bFixed || dash || !loaded ? columns * style.em.cx * kSubpixels / 2 : natural;
    glyph.cell = Coverage({(glyph.advance + kSubpixels - 1) / kSubpixels, style.em.cy});
    if (!loaded || glyph.advance <= 0) return glyph;

    const FT_Pos ascent = style.em.cy * kAscentPercent / 100 * kSubpixels;
    const FT_Pos descent = style.em.cy * kSubpixels - ascent;
    FT_Outline& outline = m_pFace->glyph->outline;
    FT_Outline_Translate(&outline, (glyph.advance - natural) / 2, 0);
    Thicken(outline, style.em, style.bold ? kBoldGain : kRegularGain);
    if (style.italic && !dash) Slant(outline, (ascent - descent) / 2);
    FitAcross(outline, glyph.advance, dash);
    if (dash) SnapToRows(outline);
    FitUpAndDown(outline, ascent, descent);
    FT_Outline_Translate(&outline, 0, descent);
    Rasterize(m_pLibrary, outline, style.smooth, glyph.cell);
    return glyph;
}

}  // namespace miravune::host
