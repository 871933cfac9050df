#pragma once

#include "game/app/game_scene.h"
#include "game/app/scene_id.h"
#include "game/menus/common/menu_buttons.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// A screen of buttons in front of the menu overlay or the story's stage. The Update of a derived scene calls
// that of `m_Controls` and of `m_Layer`. Application thread only.
class CMenuScene : public CLayerScene {
public:
    explicit CMenuScene(CGameApp& app) : CLayerScene(app), m_Controls(app, m_Layer) {}

    int Refresh() override;

protected:
    enum class OverlayMotion { Still, Moving };

    // These add to the top of the layer.
    bool AddOverlay(int opacity, OverlayMotion motion);
    // At half brightness: the still overlay, or, over a running game, its stage.
    void AddDimmedBackground(bool fromTitle);
    // Loads the picture into the sprite.
    bool AddPicture(CSprite& sprite, const std::string& picture, POINT position);

    // Each asks the scene manager for it and starts the cross-fade that goes with it.
    void Return();
    void Call(SceneId::Value scene);
    void CallKeep(SceneId::Value scene);

    // Asks, and on yes closes the window.
    void OfferToQuit();

    CMenuButtons m_Controls;

private:
    void _GrabGameScreen();

    CSprite m_GameScreen;
};

}  // namespace miravune
