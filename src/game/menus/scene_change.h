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

private:
    virtual void _RequestNext() = 0;
};

// One that calls the game, and so is where the game returns to.
class CGameCallerScene : public CSceneChangeScene {
public:
    using CSceneChangeScene::CSceneChangeScene;

    // The game has returned, and so does the scene that called it.
    void OnReturn(int endedSceneId) override;
};

// The game takes the place of everything.
class CGameStartScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

// Calls the game, and is created again when that returns.
class CGameCallScene final : public CGameCallerScene {
    using CGameCallerScene::CGameCallerScene;
    void _RequestNext() override;
};

// Calls the game and stays alive under it.
class CGameCallKeepScene final : public CGameCallerScene {
    using CGameCallerScene::CGameCallerScene;
    void _RequestNext() override;
};

// Leads from the end of the story back to the logos.
class CRestartScene final : public CSceneChangeScene {
    using CSceneChangeScene::CSceneChangeScene;
    void _RequestNext() override;
};

}  // namespace miravune
