/*
 * Renders a text into the sprite's own surface and shows that; the base lets go of the surface
 * before it is released.
 */
#include "graphics/text/text_sprite.h"

namespace miravune {

bool CTextSprite::SetText(std::string_view text, TextEffectCode effect, int bitCount, bool withDC) {
    Release();
    // Qualified, because this class's own SetSurface refuses.
    return m_TextSurface.Render(text, effect, bitCount, withDC) && CSprite::SetSurface(&m_TextSurface);
}

void CTextSprite::SetTextColor(COLORREF color) {
    m_TextSurface.SetTextColor(color);
    Invalidate();
}

void CTextSprite::Release() {
    CSprite::Release();
    m_TextSurface.Release();
}

}  // namespace miravune
