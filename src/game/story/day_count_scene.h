#pragma once

#include <array>

#include "game/app/game_scene.h"
#include "graphics/draw/sprite.h"
#include "platform/util/tween.h"

namespace miravune {

class CAdvScene;

// The sub-scene that begins a new day of the story: it counts the day and shows its number on a rippling
// card.
class CDayCountScene : public CLayerScene {
public:
    explicit CDayCountScene(CAdvScene& scene);

    int Initialize() override;
    int Update() override;
    int Draw() override;

private:
    enum class Step { Enter, FadeInNumber, Hold, Cover, FadeToBlack };

    void _Step();
    void _SetNumberAlpha(int alpha);
    void _Leave();

    CAdvScene& m_Scene;
    Step m_Step = Step::Enter;
    int m_HoldFrames = 0;
    CSprite m_Card;
    CSprite m_Cover;
    std::array<CSprite, 3> m_Number;  // tens, units, suffix
    CLinearTween m_Fade;
    int m_RipplePhase = 0;
};

}  // namespace miravune
