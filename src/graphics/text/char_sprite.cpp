#include "graphics/text/char_sprite.h"

#include <algorithm>

namespace miravune {

void CFadeCharSprite::_Begin(int from, int to) {
    m_Tween.Set(from, to, std::max(GetDuration(), 1));
    SetMasterAlpha(from);
}

bool CFadeCharSprite::_Step() {
    m_Tween.Next();
    SetMasterAlpha(m_Tween.GetValue());
    return m_Tween.IsAtEnd();
}

std::unique_ptr<CEffectSprite> CCharSpriteFactory::Create(CharSpriteKind kind) const {
    if (kind == CharSpriteKind::Fade) return std::make_unique<CFadeCharSprite>();
    return std::make_unique<CCharSprite>();
}

}  // namespace miravune
