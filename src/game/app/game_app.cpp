/*
 * Builds and tears down what lasts a whole run, and paces its frames. A frame samples the input,
 * updates the current scene and steps the transition; unless it is skipped, scene and transition
 * are then drawn and PresentFrame shows the result. The constructor builds the story scene and the
 * screen and loads the stores, and MainLoop relies on all of that. The input questions join mouse
 * and keyboard, with the keys used for typing masked in the save and load scenes.
 */
#include "game/app/game_app.h"

#include <utility>

#include "game/app/editions.h"
#include "game/app/scene_factory.h"
#include "game/app/script_tool_client.h"
#include "game/story/adv_scene.h"
#include "graphics/display/gdi_screen.h"
#include "host/window/display.h"
#include "host/window/window.h"
#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/window/window.h"

namespace miravune {
namespace {

constexpr int kFramesPerSecond = 60;

bool OpenStore(CSaveData& store, std::string_view path, StoreShape shape) {
    store.SetPath(path);
    store.SetValueCount(shape.valueCount);
    store.SetStringCount(shape.stringCount);
    return store.Load();
}

}  // namespace

CGameApp::CGameApp() {
    _CreateAdvScene();
    _ReadViewTables();
    m_pSceneManager = std::make_unique<CSceneManager>();
    m_pScreen = std::make_unique<CGdiScreen>();
    m_FrameRate.SetFps(kFramesPerSecond);
    m_Transition.SetTarget(m_pScreen->GetSurface());

    OpenStore(m_GameVars, "save\\save00.sav", kGameStoreShape);
    OpenStore(m_GlobalVars, "save\\global.sav", kGlobalStoreShape);
    if (!OpenStore(m_Config, "save\\cfg.sav", kConfigStoreShape)) SetDefaultConfig();

    m_Se[kHoverPlayer].Open("se\\se_233.ogg");
    m_Se[kClickPlayer].Open("se\\se_234.ogg");
    m_Se[kSparePlayer].Open("se\\se_236.ogg");
    // -1 is no percentage, so the first ApplyConfig finds a change for each player and sets its
    // volume.
    m_LastVolume.fill(-1);
    m_DesktopBitCount = host::GetDesktopBitCount();
    CAppManager::AddMessageListener(this);
}

CGameApp::~CGameApp() {
    // OnMessage asks the scene manager for the current scene, so it must stop receiving messages
    // before the manager goes.
    CAppManager::RemoveMessageListener(this);
    m_GameVars.Save();
    m_GlobalVars.Save();
    // The manager goes before the story scene. CSceneFactory::Destroy knows the lent scene by
    // comparing it with m_pAdvScene; were that already null, it would delete a scene that is not
    // its own.
    m_pSceneManager.reset();
    m_pAdvScene.reset();
    // After the scenes, because a staff roll records itself as seen when it ends.
    m_Config.Save();
    m_pScreen.reset();
    ForgetInstalledEditions();
}

void CGameApp::_CreateAdvScene() {
    // Without this, the old scene would still exist while the new one is built.
    m_pAdvScene.reset();
    m_pAdvScene = std::make_unique<CAdvScene>(*this);
    m_pAdvScene->ResetObjects();
}

int CGameApp::MainLoop() {
    m_pSceneManager->SetFactory(std::make_unique<CSceneFactory>(*this));
    ClearToBlack();
    m_GameVars.Clear();
    ApplyConfig();
    m_pSceneManager->RequestChange(GetScriptToolInterface().IsAttached() ? SceneId::Game : SceneId::Boot);
    GetHWnd()->BringToTop();

    while (IsActive()) {
        if (_BeginFrame()) {
            m_FrameRate.Start();
            m_pSceneManager->Update();
            m_Transition.Step();
            // A skipped frame loses only its drawing, so scenes and transitions keep their speed.
            if (!m_FrameRate.IsSkipFrame()) DrawFrame();
        }
        // Outside the condition, so that the loop is paced in the background too.
        m_FrameRate.WaitNextFrame();
    }
    return 0;
}

bool CGameApp::_BeginFrame() {
    m_Keyboard.Update();
    m_Mouse.Update();
    m_bDepthChanged |= std::exchange(m_DesktopBitCount, host::GetDesktopBitCount()) != m_DesktopBitCount;
    return GetAppBase()->GetWindow()->IsActive();
}

void CGameApp::DrawFrame() {
    m_pSceneManager->Draw();
    m_Transition.Draw();
    PresentFrame();
}

// The screen notices a new depth only when it presents, and not at all when the depth has come back by then.
// The pictures made meanwhile have that depth, though, and draw nothing onto the back buffer; so any change
// rebuilds everything, as a lost frame does.
bool CGameApp::PresentFrame() {
    bool rebuilt = std::exchange(m_bDepthChanged, false);
    if (rebuilt) {
        m_pScreen->Rebuild();
    } else {
        rebuilt = m_pScreen->Update() != PresentResult::Presented;
    }
    if (rebuilt) {
        // The pictures are remade first; Invalidate then has the next Draw paint the scene in
        // full, not just its dirty parts.
        m_pSceneManager->Refresh();
        m_pSceneManager->Invalidate();
    }
    return true;
}

void CGameApp::ClearToBlack() { m_Transition.GetDrawSurface()->Fill(0); }

SIZE CGameApp::GetClientSize() const { return GetHWnd()->GetClientSize(); }

// Rounds down: at 60 frames per second, 250 ms gives 60 * 250 / 1000 = 15 frames and 16 ms gives
// 0. The unsigned product is exact up to 71,582,788 ms at that rate and wraps beyond it.
int CGameApp::MillisecondsToFrames(int32_t milliseconds) const {
    return static_cast<int>(static_cast<uint32_t>(m_FrameRate.GetFps()) *
                            static_cast<uint32_t>(milliseconds) / 1000);
}

int32_t CGameApp::OnMessage(HWND window, uint32_t message, WPARAM, LPARAM) {
    // An open input method would swallow the keys that turn the pages.
    if (message == WM_KEYDOWN && !_IsTypingScene()) window->GetTextEntry().SetOpen(false);
    return 0;
}

// Relies on the four load and save ids being consecutive, 7 to 10.
bool CGameApp::_IsTypingScene() const {
    const int scene = m_pSceneManager->GetSceneId();
    return scene >= SceneId::LoadFromTitle && scene <= SceneId::SaveInGame;
}

bool CGameApp::IsDecidePushed() const {
    return m_Mouse.IsLeftTrigger() || (m_Keyboard.IsTrigger(VK_SPACE) && !_IsTypingScene());
}

bool CGameApp::IsDecideDown() const {
    return m_Mouse.IsLeftDown() || (m_Keyboard.IsDown(VK_SPACE) && !_IsTypingScene());
}

bool CGameApp::IsDecideReleased() const {
    return m_Mouse.IsLeftRelease() || (m_Keyboard.IsRelease(VK_SPACE) && !_IsTypingScene());
}

bool CGameApp::IsCancelPushed() const {
    return m_Mouse.IsRightTrigger() || m_Keyboard.IsTrigger(VK_ESCAPE) ||
           (m_Keyboard.IsTrigger(VK_RETURN) && !_IsTypingScene());
}

bool CGameApp::IsCancelDown() const {
    return m_Mouse.IsRightDown() || m_Keyboard.IsDown(VK_ESCAPE) ||
           (m_Keyboard.IsDown(VK_RETURN) && !_IsTypingScene());
}

bool CGameApp::IsCancelReleased() const {
    return m_Mouse.IsRightRelease() || m_Keyboard.IsRelease(VK_ESCAPE) ||
           (m_Keyboard.IsRelease(VK_RETURN) && !_IsTypingScene());
}

}  // namespace miravune
