#pragma once

#include "game/app/screen.h"
#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// Film grain: a picture larger than the screen that jumps to a random place every third frame.
// Application thread only.
class CNoiseLayer : public CDrawableWrapper<CLayerManager, IDrawableObject> {
public:
    void Start();
    void Stop();

    void Update() override;
    void Refresh() override;

    // The position is only remembered: the grain goes where it will.
    void SetPosition(POINT topLeft) override { m_Position = topLeft; }
    POINT GetPositionValue() const override { return m_Position; }
    SIZE GetSizeValue() const override { return kScreenSize; }
    void SetAlpha(int alpha) override;
    int GetAlpha() const override { return m_Alpha; }

private:
    void _LoadPicture();

    CSprite m_NoiseSprite;
    POINT m_Position;
    int m_Alpha = kAlphaOpaque;
    bool m_Running = false;
    int m_FrameCounter = 0;
};

}  // namespace miravune
