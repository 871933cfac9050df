#pragma once

#include <optional>

#include "graphics/text/char_sprite.h"
#include "graphics/text/font.h"
#include "graphics/text/text_effect.h"

namespace miravune {

// A wait that gives a glyph no turn of its own: it starts as soon as the sequence does.
constexpr int kNoGlyphWait = -1;

struct GlyphEffect {
    CharSpriteKind kind = CharSpriteKind::Instant;
    int frames = 0;
};

// How one character of a message text looks, comes and goes.
struct CGlyphStyle {
    CFont m_Font;
    TextEffectCode m_Effect = TextEffectCode::Outline4x;
    POINT m_ShadowOffset = kDefaultShadowOffset;
    COLORREF m_ShadowColor = RGB(0, 0, 0);
    int m_ShadowAlpha = kOpaqueShadow;
    GlyphEffect m_Reveal{.frames = 0};
    GlyphEffect m_Hide{.frames = -1};
    // Frames from this glyph's start to the next one's.
    int m_RevealWait = 0;
    int m_HideWait = kNoGlyphWait;
};

// What one character has of its own, in place of the text's style.
struct CCharOverride {
    std::optional<CFont> m_Font;
    std::optional<TextEffectCode> m_Effect;
    std::optional<POINT> m_ShadowOffset;
    std::optional<COLORREF> m_ShadowColor;
    std::optional<int> m_ShadowAlpha;
    std::optional<GlyphEffect> m_Reveal;
    std::optional<GlyphEffect> m_Hide;
    std::optional<int> m_RevealWait;
    std::optional<int> m_HideWait;

    CGlyphStyle AppliedTo(const CGlyphStyle& style) const {
        return {m_Font.value_or(style.m_Font),
                m_Effect.value_or(style.m_Effect),
                m_ShadowOffset.value_or(style.m_ShadowOffset),
                m_ShadowColor.value_or(style.m_ShadowColor),
                m_ShadowAlpha.value_or(style.m_ShadowAlpha),
                m_Reveal.value_or(style.m_Reveal),
                m_Hide.value_or(style.m_Hide),
                m_RevealWait.value_or(style.m_RevealWait),
                m_HideWait.value_or(style.m_HideWait)};
    }
};

}  // namespace miravune
