#pragma once

#include <string>

#include "graphics/draw/sprite.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

// A sprite that shows a picture file at five thirds of its size. Application thread only.
class CScaledSprite : public CSprite {
public:
    ~CScaledSprite() override { CSprite::Release(); }

    bool Load(const std::string& path, int bitCount = 0, bool withDC = false) override;
    bool SetSurface(ISurface*) override { return false; }
    bool Create(int, int, int = 0, bool = false) override { return false; }
    void Release() override;
    void Refresh() override;

private:
    CSurface m_Scaled;
    std::string m_Path;
    int m_BitCount = 0;
    bool m_bWithDC = false;
};

}  // namespace miravune
