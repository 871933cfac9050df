/*
 * Opens each face once and renders each character once per style, all under one lock. Sets and
 * faces stay for good, while glyphs are dropped together when they take too much room.
 */
#include "host/text/glyph_cache.h"

#include <algorithm>

namespace miravune::host {
namespace {

// Room for some 4000 kanji of message text, which is rendered at four times its size.
constexpr size_t kMostGlyphBytes = 32 << 20;

}  // namespace

GlyphCache& GlyphCache::Instance() {
    static GlyphCache cache;
    return cache;
}

GlyphSet& GlyphCache::FindSet(const std::string& face, const GlyphStyle& style) {
    const std::lock_guard lock(m_Lock);
    // Opens the typeface only for a new name. Map and list entries do not move, so returned
    // references outlast later additions.
    Face& entry = m_Faces.try_emplace(face, face).first->second;
    const auto found = std::ranges::find(entry.sets, style, &GlyphSet::Style);
    return found != entry.sets.end() ? *found : entry.sets.emplace_back(entry.typeface, style);
}

std::shared_ptr<const Glyph> GlyphCache::FindGlyph(GlyphSet& set, std::string_view character) {
    uint16_t code = 0;
    // Packs the bytes into one key: 0x82 and 0xA0 give 0x82A0. The unsigned cast prevents sign
    // extension.
    for (const char byte : character) code = static_cast<uint16_t>(code << 8 | static_cast<uint8_t>(byte));

    const std::lock_guard lock(m_Lock);
    if (const auto found = set.m_Glyphs.find(code); found != set.m_Glyphs.end()) return found->second;
    if (m_GlyphBytes > kMostGlyphBytes) _ForgetGlyphs();
    auto glyph = std::make_shared<const Glyph>(set.m_Typeface.Render(character, set.m_Style));
    m_GlyphBytes += static_cast<size_t>(glyph->cell.Size().cx * glyph->cell.Size().cy);
    set.m_Glyphs.emplace(code, glyph);
    return glyph;
}

// Needs the lock held. Glyphs still in a caller's hands live on through their shared pointers.
void GlyphCache::_ForgetGlyphs() {
    for (auto& [name, face] : m_Faces) {
        for (GlyphSet& set : face.sets) set.m_Glyphs.clear();
    }
    m_GlyphBytes = 0;
}

}  // namespace miravune::host
