#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/text/typeface.h"

// Private to host/text.
namespace miravune::host {

// The glyphs rendered so far of one face in one style. It lives as long as the cache.
class GlyphSet {
public:
    GlyphSet(Typeface& typeface, const GlyphStyle& style) : m_Typeface(typeface), m_Style(style) {}

    const GlyphStyle& Style() const { return m_Style; }
    bool IsJapanese() const { return m_Typeface.IsJapanese(); }

private:
    friend class GlyphCache;

    Typeface& m_Typeface;
    const GlyphStyle m_Style;
    std::unordered_map<uint16_t, std::shared_ptr<const Glyph>> m_Glyphs;
};

// Every face that the process has opened and the glyphs it has rendered. Any thread.
class GlyphCache {
public:
    static GlyphCache& Instance();

    GlyphSet& FindSet(const std::string& face, const GlyphStyle& style);
    std::shared_ptr<const Glyph> FindGlyph(GlyphSet& set, std::string_view character);

private:
    struct Face {
        explicit Face(const std::string& name) : typeface(name) {}

        Typeface typeface;
        std::list<GlyphSet> sets;
    };

    void _ForgetGlyphs();

    std::mutex m_Lock;
    std::map<std::string, Face> m_Faces;
    size_t m_GlyphBytes = 0;
};

}  // namespace miravune::host
