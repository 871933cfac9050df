#pragma once

#include "graphics/draw/sprite.h"
#include "graphics/text/text_surface.h"

namespace miravune {

// A sprite that shows a short text all at once, such as a name plate. The font and the shadow settings
// act at the next SetText. Application thread only.
class CTextSprite : public CSprite {
public:
    ~CTextSprite() override { CTextSprite::Release(); }

    // Shows the text at (0, 0), opaque, so place and fade it afterwards. On failure the sprite is empty.
    bool SetText(std::string_view text, TextEffectCode effect, int bitCount = 0, bool withDC = false);

    CFont* GetFont() { return m_TextSurface.GetFont(); }

    // Acts at once; see CTextSurface.
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_TextSurface.GetTextColor(); }

    void SetShadowOffset(int x, int y) { m_TextSurface.SetShadowOffset(x, y); }
    void GetShadowOffset(int* x, int* y) const { m_TextSurface.GetShadowOffset(x, y); }
    void SetShadowColor(COLORREF color) { m_TextSurface.SetShadowColor(color); }
    COLORREF GetShadowColor() const { return m_TextSurface.GetShadowColor(); }
    void SetShadowAlpha(int alpha) { m_TextSurface.SetShadowAlpha(alpha); }
    int GetShadowAlpha() const { return m_TextSurface.GetShadowAlpha(); }

    // These three refuse: the picture comes only from SetText.
    bool SetSurface(ISurface*) override { return false; }
    bool Create(int, int, int = 0, bool = false) override { return false; }
    bool Load(const std::string&, int = 0, bool = false) override { return false; }

    void Release() override;

private:
    CTextSurface m_TextSurface;
};

}  // namespace miravune
