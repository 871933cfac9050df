/*
 * Waits on a cleared screen until the running transition has ended, then starts a fade and, in the
 * same Update, asks the scene manager for the follower that the subclass names. The variants that
 * call the game answer its return by returning themselves.
 */
#include "game/menus/scene_change.h"

#include "game/app/game_app.h"

namespace miravune {

int CSceneChangeScene::Initialize() {
    m_App.ClearToBlack();
    return 0;
}

int CSceneChangeScene::Update() {
    if (m_App.m_Transition.IsActive()) return 0;
    m_App.Fade(kGameFadeFrames);
    _RequestNext();
    return 0;
}

void CGameCallerScene::OnReturn(int) { m_App.m_pSceneManager->RequestReturn(); }

void CGameStartScene::_RequestNext() { m_App.m_pSceneManager->RequestChange(SceneId::Game); }

void CGameCallScene::_RequestNext() { m_App.m_pSceneManager->RequestCall(SceneId::Game); }

void CGameCallKeepScene::_RequestNext() { m_App.m_pSceneManager->RequestCallKeep(SceneId::Game); }

void CRestartScene::_RequestNext() { m_App.m_pSceneManager->RequestChange(SceneId::Boot); }

}  // namespace miravune
