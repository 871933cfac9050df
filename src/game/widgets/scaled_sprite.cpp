#include "game/widgets/scaled_sprite.h"

namespace miravune {

bool CScaledSprite::Load(const std::string& path, int bitCount, bool withDC) {
    Release();
    CSurface picture;
    if (!picture.Load(path, bitCount)) return false;
    const SIZE size = picture.GetSizeValue();
    if (!m_Scaled.Create(size.cx * 5 / 3, size.cy * 5 / 3, bitCount, withDC)) return false;

    // Stretching a picture without a plane would leave a cleared one clear, and the sprite invisible.
    if (picture.IsAlphaEnabled()) {
        m_Scaled.SetAlphaEnabled(true);
        m_Scaled.FillAlpha(0);
    }
    m_Scaled.Blt(&picture, m_Scaled.GetBounds(), kAlphaOpaque);
    m_Path = path;
    m_BitCount = bitCount;
    m_bWithDC = withDC;
    return CSprite::SetSurface(&m_Scaled);
}

void CScaledSprite::Release() {
    CSprite::Release();
    m_Scaled.Release();
    m_Path.clear();
}

void CScaledSprite::Refresh() {
    // A copy, since loading forgets the path first.
    if (!m_Path.empty()) Load(std::string(m_Path), m_BitCount, m_bWithDC);
}

}  // namespace miravune
