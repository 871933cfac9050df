#pragma once

#include <string>
#include <string_view>

#include "graphics/surface/forwarding_surface.h"
#include "graphics/surface/surface_handle.h"
#include "graphics/text/font.h"
#include "graphics/text/text_effect.h"

namespace miravune {

// A surface whose picture is a rendered text: the glyphs' shapes are its alpha plane. Restoring it
// renders the text again. The font and the shadow settings act at the next Render. Application thread.
class CTextSurface final : public CForwardingSurface {
public:
    CTextSurface();
    ~CTextSurface() override;

    // On failure the surface is released. An empty text fails unless the effect adds a margin.
    bool Render(std::string_view text, TextEffectCode effect, int bitCount = 0, bool withDC = false);
    TextEffectCode GetEffect() const { return m_Effect; }

    CFont* GetFont() { return &m_Font; }

    // Acts at once, on every pixel: a shadow or an outline takes the colour too.
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_Font.GetTextColor(); }

    void SetShadowOffset(int x, int y) { m_ShadowOffset = {x, y}; }
    void GetShadowOffset(int* x, int* y) const;
    // The colour and the opacity are those of outlines too.
    void SetShadowColor(COLORREF color) { m_ShadowColor = color; }
    COLORREF GetShadowColor() const { return m_ShadowColor; }
    // Returns what it stored, which is 0 to 255.
    int SetShadowAlpha(int alpha);
    int GetShadowAlpha() const { return m_ShadowAlpha; }

    // By how much the effect made the surface larger than the plain text.
    POINT GetTextOffsetValue() const { return m_TextOffset; }
    void GetTextOffset(int* x, int* y) const;

    // Both refuse: the picture comes only from Render.
    bool Create(int, int, int = 0, bool = false) override { return false; }
    bool Load(const std::string&, int = 0, bool = false) override { return false; }

    void Release() override;
    SurfaceFormatCode GetFormat() const override;
    bool Restore() override;
    void SetAutoRestore(bool autoRestore) override { m_AutoRestore = autoRestore; }
    bool IsAutoRestore() const override { return m_AutoRestore; }
    void SetOwner(HWND owner) override { m_Surface.SetOwner(owner); }
    HWND GetOwner() const override { return m_Surface.GetOwner(); }

private:
    bool _RenderPlain(CSurface& target, std::string_view text, int scale, int bitCount, bool withDC) const;
    bool _RenderComposite(std::string_view text, const TextEffectPlan& plan, int bitCount, bool withDC);

    CFont m_Font;
    std::string m_Text;
    TextEffectCode m_Effect = TextEffectCode::Plain;
    COLORREF m_ShadowColor = RGB(0, 0, 0);
    POINT m_ShadowOffset = kDefaultShadowOffset;
    int m_ShadowAlpha = kOpaqueShadow;
    POINT m_TextOffset;
    CSurface m_Surface;
    bool m_AutoRestore = true;
    bool m_WithDC = false;
};

}  // namespace miravune
