#pragma once

#include "game/app/game_scene.h"

namespace miravune {

// The black pause between the menus and the game: it lets the caller's fade end on black, then fades to
// the scene that follows.
class CSceneChangeScene : public CGameScene {
public:
    using CGameScene::CGameScene;

    int Initialize() override;
    int Update() override;
    // The game has returned, and so does the scene that called it.
    void OnReturn(int endedSceneId) override;

private:
    virtual void _RequestNext() = 0;
};

// The game takes the place of everything.
class CGameStartScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

// Calls the game, and is created again when that returns.
class CGameCallScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

// Calls the game and stays alive under it.
class CGameCallKeepScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

// Leads from the end of the story back to the logos.
class CRestartScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

}  // namespace miravune
