#pragma once

#include "game/app/game_scene.h"

namespace miravune {

// The first scene. It draws nothing: it stays alive under the two logos, and then gives way to the start
// scene.
class CBootScene final : public CGameScene {
public:
    using CGameScene::CGameScene;

    int Initialize() override { return Update(); }
    // Runs only when a logo has returned.
    int Update() override;

private:
    size_t m_LogosShown = 0;
};

}  // namespace miravune
