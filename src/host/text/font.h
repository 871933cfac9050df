#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/geometry.h"
#include "host/text/coverage.h"

namespace miravune::host {

class Canvas;
class GlyphSet;

// The faces that the engine knows by name. The P faces are proportional, the others fixed.
enum class StandardFace { Gothic, PGothic, Mincho, PMincho };

// In code page 932.
const std::string& FaceName(StandardFace face);

enum class Smoothing { AsSet, Off, On };

constexpr int32_t kDefaultFontHeight = 12;

struct FontStyle {
    // A standard face or an installed Japanese family. Any other name gives the Gothic face.
    std::string face;
    // The em, which is also the height of a line. The sign is ignored, and 0 means the default.
    int32_t height = kDefaultFontHeight;
    // The width of a single-byte character; 0 means half the height.
    int32_t width = 0;
    // From 600 up the text is bold.
    int32_t weight = 0;
    // Tenths of a degree, anticlockwise about the line's top-left corner.
    int32_t escapement = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Smoothing smoothing = Smoothing::On;
};

// Measures and draws single lines of code page 932 text. It is a value that is cheap to make and to
// copy, since faces and glyphs are cached for the whole process. Any thread.
//
// A fixed face advances half the em for each byte. Every glyph stays inside its own cell, bold and
// italic ones too, so a line never leaves the box that Measure gives.
class Font {
public:
    explicit Font(const FontStyle& style);

    int32_t LineHeight() const;

    // The line's box before it is turned by the escapement.
    SIZE Measure(std::string_view line) const;

    // Both put the line's top-left corner at `at` and clip to the target.
    void Draw(Coverage& target, POINT at, std::string_view line) const;
    void Draw(Canvas& target, POINT at, std::string_view line, COLORREF color,
              std::optional<COLORREF> background = std::nullopt) const;

private:
    void _DrawUpright(Coverage& target, POINT at, std::string_view line) const;

    GlyphSet* m_pGlyphs;
    int32_t m_Escapement;
    bool m_bUnderline;
    bool m_bStrikeOut;
};

// What Smoothing::AsSet stands for; off at first. It holds for this process, never for the desktop.
bool IsFontSmoothingOn();
void SetFontSmoothing(bool on);

// For start-up: whether a Japanese font is installed. When none is, it says so on standard error;
// text then comes out in whatever font there is.
bool CheckJapaneseFont();

}  // namespace miravune::host
