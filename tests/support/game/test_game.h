#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/app/game_app.h"
#include "host/canvas/canvas.h"
#include "support/host/manual_audio.h"
#include "support/host/manual_clock.h"
#include "support/host/manual_desktop.h"
#include "support/host/scoped_variable.h"
#include "support/host/temp_folder.h"

namespace miravune::test {

class Fiber;

enum class GameData {
    None,             // The test writes what it needs into Folder().
    BaseSample,       // The sample game, as links that the test may remove or replace.
    AnimationSample,  // Its animation edition.
};

// The real game in a folder of its own, without a display and without sleeping. It stands still between
// two frames, of whichever loop it is in, and moves only when told to. It runs on the test's thread, so
// the test may call anything in it meanwhile.
//
//     test::TestGame game(test::GameData::BaseSample);
//     game.Start(SceneId::Title);
//     game.Click({400, 180});
//     ASSERT_TRUE(game.RunUntilScene(SceneId::Game));
class TestGame {
public:
    static constexpr int kPatience = 3600;

    explicit TestGame(GameData data = GameData::None, SIZE screen = {800, 600});
    ~TestGame();

    // Opens the window and builds the game object, but runs no frame, so the stores can still be set
    // before the first scene is created. A game that is running quits first.
    void Start();
    void Start(SceneId::Value scene);
    // Ends the game without a question; it saves what it always saves.
    void Quit();
    bool IsRunning() const { return m_pApp != nullptr; }

    void RunFrames(int frames = 1);
    // Called between frames, whoever runs them.
    void AfterEachFrame(std::function<void()> watcher) { m_FrameWatcher = std::move(watcher); }
    // Asks before each frame. Fails when the frames are used up or the game has ended.
    [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& condition,
                                                    int frames = kPatience);
    // Until it is the current scene and the window's cross-fade is over.
    [[nodiscard]] testing::AssertionResult RunUntilScene(SceneId::Value scene, int frames = kPatience);
    // How many frames pass until it holds. The test fails if it never does.
    int FramesUntil(const std::function<bool()>& condition, int patience = kPatience);
    // At least one frame, and on until the window's cross-fade is over.
    void RunFade();
    // For a call that runs frames of its own, such as a dialog: makes it from the game's loop, and returns
    // when it has ended or is about to run its first frame.
    void Call(std::function<void()> call);
    bool IsInCall() const { return m_CallDepth > 0; }
    // Whether the next frame is that of a loop within the game's own, such as a dialog's.
    bool IsInInnerLoop() const { return m_bInInnerLoop; }

    // Each step of these takes one frame: arriving, pressing, releasing. For holding and typing, use
    // Desktop() and RunFrames.
    void MoveTo(POINT at);
    void Click(POINT at, int button = VK_LBUTTON);
    void TapKey(int key);
    // Positive is away from the player. The pointer must be in the window.
    void TurnWheel(int notches);

    // Only while the game is running.
    CGameApp& App() const { return *m_pApp; }
    int GetSceneId() const { return m_pApp->m_pSceneManager->GetSceneId(); }
    // What the window shows; colours are 0x00RRGGBB.
    host::Canvas Screen() const { return m_Desktop.Screenshot(); }
    uint32_t Pixel(POINT at) const { return m_Desktop.Pixel(at); }
    // For a person to look at; see DumpPicture.
    void Dump(const std::string& name) const;

    TempFolder& Folder() { return m_Folder; }
    ManualClock& Clock() { return m_Clock; }
    ManualDesktop& Desktop() { return m_Desktop; }
    // Sounds play as the frames pass; Pull gives what is audible now.
    ManualAudio& Audio() { return m_Audio; }

private:
    class Application;

    TempFolder m_Folder;
    // The link to the script tool must not reach a tool or a game that is really running.
    ScopedVariable m_NamedObjects{"XDG_RUNTIME_DIR", m_Folder.Path().parent_path()};
    ManualClock m_Clock;
    FixedRandomSeed m_Seed{1};
    ManualAudio m_Audio;
    ManualDesktop m_Desktop;
    std::unique_ptr<Fiber> m_pFiber;
    CGameApp* m_pApp = nullptr;
    std::function<void()> m_FrameWatcher;
    std::function<void()> m_Call;
    int m_CallDepth = 0;
    bool m_bInInnerLoop = false;
};

}  // namespace miravune::test
