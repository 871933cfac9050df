/*
 * Runs an application object on a desktop and a clock that the tests move by hand, and compares
 * the order of its hooks with a string. The AppThread tests start the application on its own
 * thread with Run and wait for that thread to end before they read the results. The CloseQuery
 * tests clear what start-up recorded and look only at what a request to close adds. The last tests
 * cover the registry that finds windows, devices and user values by thread or by window, and the
 * main loop that passes its calls on to the application.
 */
#include <gmock/gmock.h>

#include <thread>

#include "host/system/thread.h"
#include "platform/app/app_manager.h"
#include "platform/app/main_loop_base.h"
#include "platform/thread/thread.h"
#include "platform/thread/thread_list.h"
#include "support/host/manual_clock.h"
#include "support/host/trouble_capture.h"
#include "support/platform/test_app.h"

namespace miravune::test {
namespace {

using host::MessageAnswer;

class CAskingApp : public CFullScreenAppBase {
public:
    // The hooks append here without a lock, so a test that started the thread with Run waits for
    // its end before it reads the string.
    std::string steps;
    // Milliseconds that OnSetupWindow sleeps, which delays the opening of the window.
    uint32_t setupTime = 0;

protected:
    void OnPreCreate() override { steps += "pre "; }
    void OnSetupWindow(CWindowCreateParam&) override {
        steps += "setup ";
        host::Sleep(setupTime);
    }
    void MainLoop() override {
        steps += "loop ";
        CMainLoopBase().Run();
    }
    // Records whether the window still exists, because the hook has to run before the window is
    // destroyed.
    void OnExit() override { steps += GetHWnd() ? "exit " : "exit without a window "; }
    void OnScreenModeChanged(int bitCount) override { steps += "mode" + std::to_string(bitCount) + " "; }
    bool OnCloseQuery() override {
        steps += "ask ";
        return host::ShowMessageBox(GetHWnd(), "Quit?", "", host::MessageButtons::YesNo,
                                    host::MessageIcon::Information) == MessageAnswer::Yes;
    }
};

struct IdleThread final : CThread {
    // The thread must stop here and not in a base destructor, as ThreadProc belongs to this type
    // and must not run once this part is gone.
    ~IdleThread() override { Stop(); }
    void ThreadProc() override {
        while (IsRunning()) Sleep(1000);
    }
};

void WaitForThreads() { CThreadList::GetInstance().WaitEmpty(); }

TEST(AppThread, RunsItsStepsInOrderAndStopsEveryOtherThread) {
    ManualDesktop desktop;
    IdleThread other;
    other.Start();
    CAskingApp app;
    ASSERT_TRUE(app.Run());
    EXPECT_EQ(CAppManager::GetAppBase(app.GetHWnd()), &app);
    desktop.ClickMaximizeBox();
    desktop.AnswerNextBox(MessageAnswer::Yes);
    desktop.ClickCloseBox();
    // Returns only when the list is empty, so it also proves that closing the application stopped
    // the idle thread.
    WaitForThreads();
    // Maximizing enters full screen with 32 bits. Leaving it reports 0 bits, and that comes after
    // OnExit.
    EXPECT_EQ(app.steps, "pre setup loop mode32 ask exit mode0 ");
    EXPECT_FALSE(app.HasFailed());
    EXPECT_FALSE(app.Close());
}

TEST(AppThread, CanLeaveOtherThreadsRunningAndCanRunAgain) {
    ManualClock clock;
    ManualDesktop desktop;
    IdleThread other;
    other.Start();
    CAppBase app;
    app.SetShutdownThreadsAtExit(false);
    // The second pass starts the same object again. The first ends by ForceClose and the second by
    // Close, which a plain application does not question.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(app.Run());
        clock.Advance(100);
        EXPECT_TRUE(app.GetThread().IsRunning());
        EXPECT_TRUE(run == 0 ? app.ForceClose() : app.Close());
        clock.Advance(100);
        EXPECT_EQ(app.GetHWnd(), nullptr);
    }
    EXPECT_TRUE(other.IsRunning());
}

TEST(AppThread, WithoutAWindowEndsByItselfEvenWhenRunHasStoppedWaiting) {
    ManualClock clock;
    ManualDesktop desktop;
    desktop.RefuseWindows();
    // Run waits 10000 at most. With 0 the failure is known in time and Run returns false; with
    // 15000 it gives up after min(15000, 10000) = 10000 and returns true, and the window fails
    // only later.
    for (const uint32_t setupTime : {0, 15000}) {
        TroubleCapture trouble;
        CAskingApp app;
        app.setupTime = setupTime;
        const uint32_t start = clock.Now();
        EXPECT_EQ(app.Run(), setupTime != 0);
        EXPECT_EQ(clock.Now() - start, std::min(setupTime, 10000u));
        WaitForThreads();
        EXPECT_TRUE(app.HasFailed());
        EXPECT_EQ(app.GetWindow(), nullptr);
        // Neither the main loop nor OnExit runs when there was no window.
        EXPECT_EQ(app.steps, "pre setup ");
        EXPECT_THAT(trouble.Take(), testing::ElementsAre("miravune: cannot open a window: no display"));
    }
}

class CloseQuery : public testing::Test {
protected:
    // Drops the steps of the start, so that a test sees only those of its own requests.
    CloseQuery() { app.steps.clear(); }

    BasicTestApp<CAskingApp> app;
    // Has to follow app, since members are initialized in the order of their declaration.
    ManualDesktop& desktop = app.Desktop();
};

TEST_F(CloseQuery, NoKeepsTheWindowAndASecondRequestMeanwhileIsDropped) {
    // The second click arrives while the first question is still open. Were it not dropped, "ask "
    // would be recorded twice.
    desktop.OnNextBox([&] { desktop.ClickCloseBox(); });
    desktop.AnswerNextBox(MessageAnswer::No);
    // Close reports that the request was taken, not that the application ended, so it is true even
    // after the answer No.
    EXPECT_TRUE(app.Close());
    EXPECT_TRUE(app.IsActive());
    EXPECT_EQ(app.steps, "ask ");
    EXPECT_TRUE(desktop.GetWindowState().visible);

    desktop.AnswerNextBox(MessageAnswer::Yes);
    desktop.ClickCloseBox();
    EXPECT_FALSE(app.IsActive());
}

TEST_F(CloseQuery, ASignalDoesNotAsk) {
    desktop.Terminate();
    EXPECT_FALSE(app.IsActive());
    EXPECT_EQ(app.steps, "");
}

TEST_F(CloseQuery, AForcedCloseEndsAnOpenQuestion) {
    // No answer is prepared, so Close returns only because ForceClose ends the box from within.
    desktop.OnNextBox([&] { app.ForceClose(); });
    app.Close();
    EXPECT_FALSE(app.IsActive());
}

TEST(AppManager, EachThreadSeesItsOwnEntryAndAnyThreadAWindows) {
    TestApp app;
    ISoundDevice device;
    CAppManager::RegisterSoundDevice(&device);
    std::thread([&] {
        EXPECT_EQ(CAppManager::GetHWnd(), nullptr);
        EXPECT_EQ(CAppManager::GetSoundDevice(), nullptr);
        EXPECT_EQ(CAppManager::GetSoundDevice(app.GetHWnd()), &device);
        // With a window the value goes to the entry of that window's thread, without one to the
        // caller's own. So 5 lands with the test's thread and 6 with this one.
        CAppManager::RegisterUserValue(5, app.GetHWnd());
        CAppManager::RegisterUserValue(6);
        EXPECT_EQ(CAppManager::GetUserValue(), 6);
        // The device is given without a window, yet it is removed from the entry of the other
        // thread, as the check after the join shows.
        CAppManager::UnregisterSoundDevice(&device);
        CAppManager::UnregisterUserValue(6);
    }).join();
    EXPECT_EQ(CAppManager::GetSoundDevice(), nullptr);
    EXPECT_EQ(CAppManager::GetUserValue(), 5);
    EXPECT_EQ(CAppManager::GetHWnd(), app.GetHWnd());
    CAppManager::UnregisterUserValue(5);
}

// The other thread's entry comes and goes while the look-up runs: without the lock, the thread sanitizer
// reports a race.
TEST(AppManager, AnyThreadFindsTheWindowOfAThreadWhileEntriesComeAndGo) {
    TestApp app;
    const uint32_t appThread = GetCurrentThreadId();
    std::atomic<bool> looking = false, done = false;
    std::thread other([&] {
        ISoundDevice device;
        CAppManager::RegisterSoundDevice(&device);
        // The sound device gave this thread an entry, but an entry without an application has no
        // window.
        EXPECT_EQ(CAppManager::_GetHWndOfThread(GetCurrentThreadId()), nullptr) << "no application";
        EXPECT_EQ(CAppManager::_GetHWndOfThread(appThread), app.GetHWnd());
        // Holds the rounds back until the main thread is about to search, so that both overlap.
        while (!looking) {
        }
        for (int round = 0; round < 1000; ++round) {
            CAppManager::UnregisterSoundDevice(&device);
            CAppManager::RegisterSoundDevice(&device);
        }
        CAppManager::UnregisterSoundDevice(&device);
        done = true;
    });
    looking = true;
    while (!done) EXPECT_EQ(CAppManager::_GetHWndOfThread(appThread), app.GetHWnd());
    other.join();
    EXPECT_EQ(CAppManager::_GetHWndOfThread(0), nullptr);
}

TEST(MainLoopBase, ForwardsToTheApplicationThatItFinds) {
    {
        CMainLoopBase alone;
        EXPECT_TRUE(alone.IsBitCountUsable(0));
        EXPECT_FALSE(alone.IsActive() || alone.IsBitCountUsable(16) || alone.SetFullScreen(16));
    }
    // The block above has ended the loop, and its destructor must have taken it out of the
    // registry.
    EXPECT_EQ(CAppManager::GetMainLoop(), nullptr);

    // The loop looks for its application in the registry, so the application has to be there
    // first.
    TestApp app;
    CMainLoopBase loop;
    EXPECT_EQ(CAppManager::GetMainLoop(), &loop);
    EXPECT_TRUE(loop.IsBitCountUsable(16) && loop.IsBitCountUsable(24) && loop.IsBitCountUsable(32));
    EXPECT_FALSE(loop.IsBitCountUsable(8));
    EXPECT_TRUE(loop.SetFullScreen(24) && loop.IsFullScreen());
    EXPECT_EQ(loop.GetFullScreenBitCount(), 24);
    loop.Close();
    EXPECT_FALSE(loop.IsActive());
}

}  // namespace
}  // namespace miravune::test
