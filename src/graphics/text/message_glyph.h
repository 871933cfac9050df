#pragma once

#include <array>
#include <memory>
#include <string>

#include "graphics/text/glyph_style.h"
#include "graphics/text/text_surface.h"

namespace miravune {

// One character of a message text, which owns it: its picture, and the three sprites that show it while
// it comes, stands and goes. A character that cannot be rendered shows nothing and takes no room.
struct CMessageGlyph {
    enum class State { Idle, Revealing, Shown, Hiding };

    CMessageGlyph(std::string character, int line, const CGlyphStyle& style, int bitCount);

    bool IsDash() const;
    // Opens an outlined dash towards the dashes beside it. Other effects join without help.
    void JoinDash(bool toPrevious, bool toNext);

    // The effect's margin counts in neither.
    int GetAdvance() const;
    int GetHeight() const;

    // Puts the sprites at the glyph's offset from the text's position.
    void MoveWithText(POINT textPosition);
    void SetAlpha(int alpha);

    const std::string m_Char;
    const int m_Line;
    const TextEffectCode m_Effect;
    const int m_RevealWait;
    const int m_HideWait;
    POINT m_Offset;
    int m_AdvanceAdjust = 0;
    State m_State = State::Idle;

    // Before the sprites, so that it outlives them.
    CTextSurface m_Surface;
    CSprite m_Sprite;
    std::unique_ptr<CEffectSprite> m_RevealSprite;
    std::unique_ptr<CEffectSprite> m_HideSprite;

private:
    std::array<CSprite*, 3> _Sprites() { return {&m_Sprite, m_RevealSprite.get(), m_HideSprite.get()}; }
};

}  // namespace miravune
