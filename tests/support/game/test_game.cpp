/*
 * Runs the real game on a fiber of the test's thread, so that game and test take turns. Resume
 * lets the game go on until it next asks IsActive, which yields back to the test; between two such
 * questions lies one frame. The game object's pointer is set at each wait and cleared when the
 * main loop ends, and IsRunning goes by it. Input, waiting and fades are all built on RunFrames,
 * while Start, Quit and Call resume the fiber themselves.
 */
#include "support/game/test_game.h"

#include <filesystem>

#include "game/app/editions.h"
#include "game/app/game_app_host.h"
#include "platform/app/app_manager.h"
#include "support/game/fiber.h"
#include "support/graphics/pictures.h"

namespace miravune::test {
namespace {

namespace fs = std::filesystem;

// The folders are real, so that nothing is ever written into the sample itself.
void LinkSample(const fs::path& sample, const TempFolder& folder) {
    ASSERT_TRUE(fs::is_directory(sample)) << sample << " has not been built";
    // A folder is visited before its contents, so it already exists here when the links inside it
    // are made.
    for (fs::recursive_directory_iterator entry(sample), end; entry != end; ++entry) {
        const fs::path relative = entry->path().lexically_relative(sample);
        if (relative == "save") {
            // Keeps saves made in the sample out of the test's folder; without this the walk would
            // go on to link the files inside.
            entry.disable_recursion_pending();
        } else if (entry->is_directory()) {
            fs::create_directory(folder.Path() / relative);
        } else {
            fs::create_symlink(entry->path(), folder.Path() / relative);
        }
    }
}

}  // namespace

// Every loop of the game asks IsActive before each frame, and that is where it waits for the test.
class TestGame::Application final : public CGameAppHost {
public:
    explicit Application(TestGame& game) : m_Game(game) {}

    void Play() {
        // If the window does not open, the pointer stays null and the game counts as not running,
        // which is why Start(scene) checks before using it.
        ASSERT_TRUE(OpenWindow());
        MainLoop();
        m_Game.m_pApp = nullptr;
        CloseWindow();
    }

    bool IsActive() override {
        PumpMessages();
        // Outside the fiber there is nothing to yield from, so the loop is told to end instead.
        if (!m_Game.m_pFiber->IsInside()) {
            ADD_FAILURE() << "What runs frames of its own must go through TestGame::Call";
            return false;
        }
        // The game's own loop is the first to ask, and any other asks from deeper in the stack.
        if (!m_pOuterLoop) m_pOuterLoop = __builtin_frame_address(0);
        // Calls from the same loop at the same stack depth have the same frame address, so a
        // different one means a nested loop.
        m_Game.m_bInInnerLoop = __builtin_frame_address(0) != m_pOuterLoop;
        _AwaitFrame();
        // Picks up what the test did to the desktop during the wait, before the frame runs.
        PumpMessages();
        return !m_bStopped;
    }

    void Stop() override { m_bStopped = true; }

private:
    void _AwaitFrame() {
        m_Game.m_pApp = static_cast<CGameApp*>(CAppManager::GetMainLoop());
        // Once the game is stopped no wait yields any more, so a single Resume runs nested loops
        // and the main loop out to the end. After a call the loop waits again, so the call itself
        // does not use up a frame of this loop.
        while (!m_bStopped) {
            m_Game.m_pFiber->Yield();
            if (!m_Game.m_Call) return;
            ++m_Game.m_CallDepth;
            // The call is taken out before it is made, because a loop inside it comes back to this
            // function and would otherwise start it again.
            std::exchange(m_Game.m_Call, nullptr)();
            --m_Game.m_CallDepth;
        }
    }

    TestGame& m_Game;
    const void* m_pOuterLoop = nullptr;
    bool m_bStopped = false;
};

TestGame::TestGame(GameData data, SIZE screen) : m_Desktop(screen) {
    if (data != GameData::None)
        LinkSample(data == GameData::BaseSample ? MIRAVUNE_BASE_SAMPLE_FOLDER : MIRAVUNE_SAMPLE_FOLDER,
                   m_Folder);
    m_Audio.FollowClock();
}

TestGame::~TestGame() {
    // The game has to end here, while the desktop, audio and folder it uses are still alive;
    // members are destroyed after this body.
    Quit();
    ForgetInstalledEditions();
}

void TestGame::Start() {
    Quit();
    m_pFiber = std::make_unique<Fiber>([this] { Application(*this).Play(); });
    m_pFiber->Resume();
}

void TestGame::Start(SceneId::Value scene) {
    Start();
    if (IsRunning()) App().m_pSceneManager->RequestChange(scene);
}

void TestGame::Quit() {
    if (!IsRunning()) return;
    App().Stop();
    m_pFiber->Resume();
}

void TestGame::RunFrames(int frames) {
    for (int frame = 0; frame < frames && IsRunning(); ++frame) {
        m_pFiber->Resume();
        // Also called when the frame just run has ended the game, so a watcher must check
        // IsRunning before it uses App().
        if (m_FrameWatcher) m_FrameWatcher();
    }
}

testing::AssertionResult TestGame::RunUntil(const std::function<bool()>& condition, int frames) {
    // The condition is asked once more than frames are run: with 3 frames it is asked up to 4
    // times, and with 0 just once.
    for (int frame = 0; IsRunning(); ++frame) {
        if (condition()) return testing::AssertionSuccess();
        if (frame == frames) {
            return testing::AssertionFailure()
                   << "not after " << frames << " frames, in scene " << GetSceneId();
        }
        RunFrames();
    }
    return testing::AssertionFailure() << "the game has ended";
}

testing::AssertionResult TestGame::RunUntilScene(SceneId::Value scene, int frames) {
    return RunUntil([&] { return GetSceneId() == scene && !App().m_Transition.IsActive(); }, frames);
}

int TestGame::FramesUntil(const std::function<bool()>& condition, int patience) {
    int asked = 0;
    const auto counted = [&] {
        ++asked;
        return condition();
    };
    EXPECT_TRUE(RunUntil(counted, patience));
    // The first question comes before any frame, so a condition that holds on the fourth has taken
    // 3 frames, and one that holds at once gives 0.
    return asked - 1;
}

void TestGame::RunFade() {
    // A fade that has only been requested may not be active yet, and the wait below would then end
    // at once.
    RunFrames();
    EXPECT_TRUE(RunUntil([&] { return !App().m_Transition.IsActive(); }));
}

void TestGame::Call(std::function<void()> call) {
    ASSERT_TRUE(IsRunning());
    m_Call = std::move(call);
    m_pFiber->Resume();
}

void TestGame::MoveTo(POINT at) {
    m_Desktop.MoveTo(at);
    RunFrames();
}

void TestGame::Click(POINT at, int button) {
    MoveTo(at);
    m_Desktop.Press(button);
    // The button stays down for a whole frame, so that a game looking at its state once a frame
    // can notice it.
    RunFrames();
    m_Desktop.Release(button);
    RunFrames();
}

void TestGame::TapKey(int key) {
    m_Desktop.PressKey(key);
    RunFrames();
    m_Desktop.ReleaseKey(key);
    RunFrames();
}

void TestGame::TurnWheel(int notches) {
    m_Desktop.TurnWheel(notches);
    RunFrames();
}

void TestGame::Dump(const std::string& name) const { DumpPicture(Screen(), name); }

}  // namespace miravune::test
