#include "graphics/text/message_glyph.h"

#include "host/code_page.h"

namespace miravune {
namespace {

std::unique_ptr<CEffectSprite> MakeEffectSprite(GlyphEffect effect) {
    std::unique_ptr<CEffectSprite> sprite = CCharSpriteFactory().Create(effect.kind);
    sprite->SetDuration(effect.frames);
    return sprite;
}

}  // namespace

CMessageGlyph::CMessageGlyph(std::string character, int line, const CGlyphStyle& style, int bitCount)
    : m_Char(std::move(character)),
      m_Line(line),
      m_Effect(style.m_Effect),
      m_RevealWait(style.m_RevealWait),
      m_HideWait(style.m_HideWait),
      m_RevealSprite(MakeEffectSprite(style.m_Reveal)),
      m_HideSprite(MakeEffectSprite(style.m_Hide)) {
    *m_Surface.GetFont() = style.m_Font;
    m_Surface.SetShadowOffset(style.m_ShadowOffset.x, style.m_ShadowOffset.y);
    m_Surface.SetShadowColor(style.m_ShadowColor);
    m_Surface.SetShadowAlpha(style.m_ShadowAlpha);
    m_Surface.Render(m_Char, m_Effect, bitCount);
    for (CSprite* sprite : _Sprites()) sprite->SetSurface(&m_Surface);
}

bool CMessageGlyph::IsDash() const {
    static const std::string boxLine = host::ToCodePage("─");
    static const std::string bar = host::ToCodePage("―");
    return m_Char == boxLine || m_Char == bar;
}

void CMessageGlyph::JoinDash(bool toPrevious, bool toNext) {
    if (!IsOutlineEffect(m_Effect) || !(toPrevious || toNext)) return;
    const OpenSides sides = !toNext      ? OpenSides::Left
                            : toPrevious ? OpenSides::LeftAndRight
                                         : OpenSides::Right;
    const TextEffectCode joined = OpenOutline(TextEffectCode::Outline, sides);
    if (joined == m_Surface.GetEffect()) return;
    m_Surface.Render(m_Char, joined, m_Surface.GetBitCount());
    m_AdvanceAdjust = toNext ? -kOutlineMargin.x : 0;
    for (CSprite* sprite : _Sprites()) sprite->Invalidate();
}

int CMessageGlyph::GetAdvance() const {
    return m_Surface.GetSizeValue().cx - m_Surface.GetTextOffsetValue().x + m_AdvanceAdjust;
}

int CMessageGlyph::GetHeight() const {
    return m_Surface.GetSizeValue().cy - m_Surface.GetTextOffsetValue().y;
}

void CMessageGlyph::MoveWithText(POINT textPosition) {
    for (CSprite* sprite : _Sprites()) sprite->SetPosition(textPosition + m_Offset);
}

void CMessageGlyph::SetAlpha(int alpha) {
    for (CSprite* sprite : _Sprites()) sprite->SetAlpha(alpha);
}

}  // namespace miravune
