/*
 * Gives menu scenes their backgrounds and their ways to other scenes. What is added later lies in
 * front, so a background has to be added before the pictures and buttons. Leaving is a request to
 * the scene manager followed by a fade. The view of the story's stage is a sprite of its own,
 * drawn when the background is added and again at each Refresh.
 */
#include "game/menus/common/menu_scene.h"

#include "game/app/game_app.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {

int CMenuScene::Refresh() {
    CLayerScene::Refresh();
    // The sprite is in the layer only if AddDimmedBackground was called over a running game.
    if (m_Layer.Contains(&m_GameScreen)) _GrabGameScreen();
    return 0;
}

bool CMenuScene::AddOverlay(int opacity, OverlayMotion motion) {
    // The overlay belongs to the application, not to this scene, so both motions are set
    // explicitly instead of relying on what an earlier menu left.
    COverlayLayer& overlay = m_App.m_Overlay;
    const bool loaded = overlay.Load(opacity);
    if (motion == OverlayMotion::Still) {
        overlay.Pause();
    } else {
        overlay.Resume();
    }
    m_Layer.AddOnTop(&overlay);
    return loaded;
}

void CMenuScene::AddDimmedBackground(bool fromTitle) {
    if (fromTitle) {
        AddOverlay(kHalfBrightness, OverlayMotion::Still);
    } else {
        _GrabGameScreen();
        m_Layer.AddOnTop(&m_GameScreen);
    }
}

bool CMenuScene::AddPicture(CSprite& sprite, const std::string& picture, POINT position) {
    const bool loaded = LoadAt(sprite, picture, position);
    // The sprite joins the layer even if loading failed; the result only informs the caller.
    m_Layer.AddOnTop(&sprite);
    return loaded;
}

void CMenuScene::Return() {
    m_App.m_pSceneManager->RequestReturn();
    m_App.Fade(kMenuFadeFrames);
}

void CMenuScene::Call(SceneId::Value scene) {
    m_App.m_pSceneManager->RequestCall(scene);
    m_App.Fade(kMenuFadeFrames);
}

void CMenuScene::CallKeep(SceneId::Value scene) {
    m_App.m_pSceneManager->RequestCallKeep(scene);
    m_App.Fade(kMenuFadeFrames);
}

void CMenuScene::OfferToQuit() {
    if (m_App.DoConfirmDialog2()) m_App.ForceClose();
}

void CMenuScene::_GrabGameScreen() {
    if (m_App.m_pAdvScene) {
        ShowDimmed(m_GameScreen, *m_App.m_pAdvScene->m_pStage, m_App.GetClientSize());
    } else {
        // Without a story scene there is no stage to show, so the sprite is a plain area of the
        // window's size.
        ShowFilled(m_GameScreen, m_App.GetClientSize(), 0);
    }
}

}  // namespace miravune
