#pragma once

#include "game/menus/common/menu_scene.h"

namespace miravune {

// Fades the game's name in over the menu overlay, and blinks a prompt until decide leads to the title menu.
class CStartScene final : public CMenuScene {
public:
    using CMenuScene::CMenuScene;

    int Initialize() override;
    int Update() override;

private:
    enum class Phase { Arriving, Waiting, BeginLogo, LogoFading, Prompting };
    enum class Blink { Begin, Rising, Risen, Lit, Falling, Fallen, Dark };

    void _Advance();
    void _ShowLogo();
    void _Blink();
    void _Leave();

    CSprite m_Logo;
    CSprite m_Strip;
    CSprite m_Prompt;
    Phase m_Phase = Phase::Arriving;
    Blink m_Blink = Blink::Begin;
    int m_FramesLeft = 0;
    int m_PromptOpacity = 0;
};

}  // namespace miravune
