/*
 * Calls one logo per Update and counts it. Each call keeps this scene alive, so the count
 * survives; once both are shown, it changes to the start scene under a fade.
 */
#include "game/menus/title/boot_scene.h"

#include "game/app/game_app.h"

namespace miravune {
namespace {

constexpr std::array kLogos{SceneId::LogoA, SceneId::LogoB};
constexpr int kStartFadeFrames = 70;

}  // namespace

int CBootScene::Update() {
    if (m_LogosShown < kLogos.size()) {
        m_App.m_pSceneManager->RequestCallKeep(kLogos[m_LogosShown++]);
    } else {
        m_App.m_pSceneManager->RequestChange(SceneId::Start);
        m_App.Fade(kStartFadeFrames);
    }
    return 0;
}

}  // namespace miravune
