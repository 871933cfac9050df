#pragma once

#include "surface/surface.h"

namespace miravune {

// What a surface keeps when it is restored, although creating it anew resets them.
class CTransparencySettings {
public:
    explicit CTransparencySettings(const ISurface& surface)
        : m_Key(SwapRedBlue(surface.GetColorKey())),
          m_bKeyEnabled(surface.IsColorKeyEnabled()),
          m_bAlphaEnabled(surface.IsAlphaEnabled()) {}

    void ApplyTo(ISurface& surface) const {
        surface.SetColorKey(m_Key);
        surface.SetColorKeyEnabled(m_bKeyEnabled);
        surface.SetAlphaEnabled(m_bAlphaEnabled);
    }

private:
    COLORREF m_Key;
    bool m_bKeyEnabled;
    bool m_bAlphaEnabled;
};

}  // namespace miravune
