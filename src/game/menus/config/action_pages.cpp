/*
 * Builds two pages whose buttons leave the configuration instead of storing a value. The
 * constructors add the buttons, and the actions run at the release, reaching the scene manager
 * directly or through the owning scene. The buttons are grouped, close button included, so a
 * second one cannot be pressed before the first has sprung back and acted.
 */
#include "game/menus/config/action_pages.h"

#include "game/app/editions.h"
#include "game/app/game_app.h"
#include "game/menus/config/config_scene.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"

namespace miravune {
namespace {

constexpr int kTitleFadeFrames = 40;
constexpr int kSoundFadeMilliseconds = 400;

}  // namespace

CConfigExitPage::CConfigExitPage(CConfigScene& scene) : CConfigPage(scene, "obj\\i_001_000.bmp", {255, 128}) {
    AddButton({"obj\\i_002_000.bmp", {285, 184}}, {.grouped = true, .onRelease = [this] { _BackToTitle(); }});
    AddButton({"obj\\i_002_001.bmp", {285, 228}},
              {.grouped = true, .onRelease = [this] { m_Scene.OfferToQuit(); }});
    AddCloseButton({285, 272}, true);
}

void CConfigExitPage::_BackToTitle() {
    // A refusal has to return before anything is changed, since the steps below already take the
    // story apart.
    if (!m_App.DoConfirmDialog()) return;
    // Left on, it would keep saving and loading switched off at the title.
    m_App.Var(GameVariable::ReplayMode) = 0;
    if (m_App.m_pAdvScene) m_App.m_pAdvScene->m_pSoundChannels->FadeOutAllPlayers(kSoundFadeMilliseconds);
    // The stacked scenes are dropped before the request, so that no return leads from the title
    // back into them.
    m_App.m_pSceneManager->ClearStack();
    m_App.m_pSceneManager->RequestChange(SceneId::Title);
    m_App.Fade(kTitleFadeFrames);
}

CConfigSaveLoadPage::CConfigSaveLoadPage(CConfigScene& scene)
    : CConfigPage(scene, "obj\\i_001_005.bmp", {296, 128}) {
    const bool fromTitle = scene.IsFromTitle();
    // Loading is off during a replay or when IsCfgPakMissing() holds. Saving is off in these cases
    // too, and also whenever the page was reached from the title.
    const bool canLoad = !m_App.IsReplaying() && !IsCfgPakMissing();
    _AddCallButton({"obj\\i_007_000.bmp", {326, 184}},
                   fromTitle ? SceneId::SaveFromTitle : SceneId::SaveInGame, canLoad && !fromTitle);
    _AddCallButton({"obj\\i_007_001.bmp", {326, 228}},
                   fromTitle ? SceneId::LoadFromTitle : SceneId::LoadInGame, canLoad);
    AddCloseButton({326, 272}, true);
}

void CConfigSaveLoadPage::_AddCallButton(const ButtonLayout& layout, SceneId::Value scene, bool available) {
    // The action copies `scene`, because it runs long after this call has returned.
    CButton& button =
        AddButton(layout, {.grouped = true, .onRelease = [this, scene] { m_Scene.CallKeep(scene); }});
    SetAvailable(button, available);
}

}  // namespace miravune
