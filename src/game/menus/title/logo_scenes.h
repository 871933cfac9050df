#pragma once

#include "game/app/game_scene.h"
#include "graphics/draw/color_box.h"
#include "graphics/draw/sprite.h"
#include "platform/util/tween.h"

// Each logo comes out of black, stands for a while, goes back to black and returns to its caller. Decide or
// cancel cuts short the time it stands, but not its fades.
namespace miravune {

// Fades by its own opacity, and ends with a black pause.
class CLogoAScene final : public CLayerScene {
public:
    using CLayerScene::CLayerScene;

    int Initialize() override;
    int Update() override;

private:
    enum class Phase { FadeIn, Hold, FadeOut, Pause, Done };

    void _Fade(Phase next, int nextFrames);

    Phase m_Phase = Phase::FadeIn;
    int m_FramesLeft = 0;
    CLinearTween m_Opacity;
    CColorBox m_Black;
    CSprite m_Logo;
};

// Fades through the screen transition.
class CLogoBScene final : public CLayerScene {
public:
    using CLayerScene::CLayerScene;

    int Initialize() override;
    int Update() override;

private:
    enum class Phase { FadeIn, Hold, BeginFadeOut, FadeOut };

    Phase m_Phase = Phase::FadeIn;
    int m_FramesLeft = 0;
    CSprite m_Logo;
};

}  // namespace miravune
