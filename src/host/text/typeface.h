#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/geometry.h"
#include "host/text/coverage.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Private to host/text.
namespace miravune::host {

// Advances are counted in 64ths of a pixel.
constexpr int32_t kSubpixels = 64;

struct GlyphStyle {
    SIZE em;
    bool bold = false;
    bool italic = false;
    bool smooth = true;

    friend bool operator==(const GlyphStyle&, const GlyphStyle&) = default;
};

struct Glyph {
    // As high as the line and as wide as the advance, rounded up.
    Coverage cell;
    int32_t advance = 0;
};

// The installed font behind one face name. Without any font its glyphs are blank, but still take
// their room. The glyph cache owns it and uses it under its lock.
class Typeface {
public:
    explicit Typeface(const std::string& name);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool IsJapanese() const { return m_bJapanese; }

    // `character` is one byte or one pair of code page 932.
    Glyph Render(std::string_view character, const GlyphStyle& style);

private:
    bool _HasFixedPitch() const;

    FT_LibraryRec_* m_pLibrary = nullptr;
    FT_FaceRec_* m_pFace = nullptr;
    bool m_bFixed = true;
    bool m_bJapanese = false;
};

}  // namespace miravune::host
