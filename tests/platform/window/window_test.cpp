/*
 * Drives windows, display changers, the full-screen bar and the menu on a simulated desktop. A
 * test sends clicks, moves and focus changes to the desktop, lets the window take its messages,
 * and then looks at what was reported, at the desktop's pixels or at its colour depth. The fixture
 * helpers pump the messages before they return a result, so a check that skips them may look too
 * early. A reported mode is the bit count of the full screen, or 0 for a window.
 */
#include <gmock/gmock.h>

#include "host/window/display.h"
#include "host/window/message_queue.h"
#include "platform/window/main_window.h"
#include "support/host/manual_desktop.h"
#include "support/host/trouble_capture.h"

namespace miravune::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns a lambda into a listener. A result other than 0 means that the message is handled. The
// hook list refers to the object itself, so it must outlive its time in the list.
struct Listener final : IMessageListener {
    explicit Listener(std::function<int32_t(uint32_t)> onMessage) : react(std::move(onMessage)) {}
    int32_t OnMessage(HWND, uint32_t message, WPARAM, LPARAM) override { return react(message); }

    std::function<int32_t(uint32_t)> react;
};

TEST(MessageHookList, TheFirstToHandleAMessageKeepsItFromTheRestAndTheDefault) {
    std::string order;
    // The comma first records the call and then yields the result.
    Listener a([&](uint32_t message) { return order += 'a', message == WM_CLOSE ? 5 : 0; });
    Listener b([&](uint32_t) { return order += 'b', 0; });
    const host::Window::Procedure previous = [&](HWND, uint32_t, WPARAM, LPARAM) { return order += '!', 9; };
    CMessageHookList hooks;
    // A listener may be in the list twice and is then called twice, here in the order b, a, b.
    for (Listener* listener : {&b, &a, &b}) hooks.Add(listener);

    // The 5 from a ends the dispatch, so neither the second b nor the previous procedure runs.
    EXPECT_EQ(hooks.Dispatch(nullptr, WM_CLOSE, 0, 0, previous, true), 5);
    EXPECT_EQ(hooks.Dispatch(nullptr, WM_PAINT, 0, 0, previous, true), 9);
    // One Remove takes out both entries of b. With false as the last argument the previous
    // procedure is not called, and the result is 0.
    hooks.Remove(&b);
    EXPECT_EQ(hooks.Dispatch(nullptr, WM_PAINT, 0, 0, previous, false), 0);
    EXPECT_EQ(order,
              "ba"
              "bab!"
              "a");
}

TEST(MessageHookList, AListenerMayChangeTheListDuringADispatch) {
    std::string order;
    CMessageHookList hooks;
    Listener removed([&](uint32_t) { return order += 'r', 0; });
    Listener kept([&](uint32_t) { return order += 'k', 0; });
    Listener added([&](uint32_t) { return order += '+', 0; });
    Listener first([&](uint32_t) {
        // The listener takes itself out while it is being called. The one removed behind it must
        // no longer hear this message, the kept one must not be skipped, and the added one waits
        // for the next dispatch.
        hooks.Remove(&first);
        hooks.Remove(&removed);
        hooks.Add(&added);
        return order += 'f', 0;
    });
    for (Listener* listener : {&first, &removed, &kept}) hooks.Add(listener);
    hooks.Dispatch(nullptr, WM_PAINT, 0, 0, nullptr, false);
    hooks.Dispatch(nullptr, WM_PAINT, 0, 0, nullptr, false);
    EXPECT_EQ(order,
              "fk"
              "k+");
}

TEST(Window, IsCentredCanBeChangedAndGoesBackToItsParameters) {
    // The odd width shows the rounding: (1001 - 800) / 2 gives 100, as does (800 - 600) / 2.
    // Create writes the place it chose back into the parameters.
    ManualDesktop desktop({1001, 800});
    CWindow window;
    CWindowCreateParam param{.menuName = "MAIN"};
    ASSERT_TRUE(window.Create(param));
    EXPECT_EQ((POINT{param.x, param.y}), (POINT{100, 100}));
    EXPECT_TRUE(desktop.GetWindowState().visible);
    // A menu name that yields no menu does not make the creation fail.
    EXPECT_FALSE(window.HasMenu());

    // The setters change the window but not the parameters it was created with, which is why the
    // Apply calls below can bring those back.
    EXPECT_TRUE(window.SetPos(5, 6) && window.SetClientSize(320, 200) && window.SetStyle(WS_POPUP));
    EXPECT_FALSE(window.SetClientSize(0, 200));
    EXPECT_EQ(window.GetClientSize(), (SIZE{320, 200}));
    EXPECT_EQ(desktop.GetWindowState().position, (POINT{5, 6}));
    EXPECT_TRUE(window.ApplyClientSize() && window.ApplyPos() && window.ApplyStyle());
    EXPECT_EQ(desktop.GetWindowState().size, (SIZE{800, 600}));
    EXPECT_EQ(desktop.GetWindowState().position, (POINT{100, 100}));
    EXPECT_EQ(window.GetHWnd()->GetSetup().style, 0x90CA0000);

    const TroubleCapture trouble;
    desktop.RefuseWindows();
    // A failed second Create also gives up the first window. The calls below must then return
    // false instead of using the null handle.
    EXPECT_FALSE(window.Create(param));
    EXPECT_EQ(window.GetHWnd(), nullptr);
    EXPECT_FALSE(window.Show() || window.SetPos(0, 0) || window.ApplyPos() || window.IsActive());
}

TEST(Window, AStandardControlIsAChildWithAnIdWhoseUnhandledMessagesGetTheDefault) {
    ManualDesktop desktop;
    CWindow parent;
    CWindowCreateParam parentParam{.childId = 3};
    ASSERT_TRUE(parent.Create(parentParam));
    CWindow edit;
    CWindowCreateParam param{
        .className = "EDIT", .width = 40, .height = 20, .parent = parent.GetHWnd(), .childId = 7};
    ASSERT_TRUE(edit.Create(param));
    // An id counts only for a window with a parent, so the 3 is ignored.
    EXPECT_EQ(parent.GetHWnd()->GetSetup().childId, 0);
    EXPECT_EQ(edit.GetHWnd()->GetSetup().childId, 7);
    // The desktop still describes the parent, not the small child.
    EXPECT_EQ(desktop.GetWindowState().size, (SIZE{800, 600}));
    EXPECT_EQ(edit.GetHWnd()->SendMessage(WM_ERASEBKGND), 1);
}

TEST(DisplayChanger, CountsAsChangedAfterAFailedAttemptAndRestoresWhenItGoes) {
    ManualDesktop desktop;
    {
        CChangeDisplayWin32API changer;
        EXPECT_TRUE(changer.Test(800, 600, 15) && changer.Test(800, 600, 0));
        EXPECT_FALSE(changer.Test(800, 600, 8));
        // Test accepts 15 bits, yet the change itself fails. It still counts as changed, until a
        // depth of 0 goes back to the desktop's own mode.
        EXPECT_FALSE(changer.ChangeDisplay(800, 600, 15));
        EXPECT_TRUE(changer.IsChanged());
        EXPECT_TRUE(changer.ChangeDisplay(800, 600, 0));
        EXPECT_FALSE(changer.IsChanged());
        EXPECT_TRUE(changer.ChangeDisplay(800, 600, 16));
        EXPECT_EQ(host::GetDesktopBitCount(), 16);
    }
    // The destructor has undone the 16 bits.
    EXPECT_EQ(host::GetDesktopBitCount(), 32);
}

TEST(DisplayChanger, FinalizingPutsTheModeBackOnlyAfterAChangeAndKeepsItCounted) {
    ManualDesktop desktop;
    CChangeDisplayWin32API other;
    ASSERT_TRUE(other.ChangeDisplay(800, 600, 16));
    CChangeDisplayWin32API changer;
    // This changer has changed nothing yet, so it must leave the mode that the other one set.
    changer._Finalize();
    EXPECT_EQ(host::GetDesktopBitCount(), 16);

    ASSERT_TRUE(changer.ChangeDisplay(800, 600, 24));
    changer._Finalize();
    // It goes back to the desktop's 32 bits, not to the 16 that were set before it. Only Reset
    // ends the changed state.
    EXPECT_EQ(host::GetDesktopBitCount(), 32);
    EXPECT_TRUE(changer.IsChanged());
    EXPECT_TRUE(changer.Reset());
    EXPECT_FALSE(changer.IsChanged());
}

// A main window that notes each mode change it is told of. The desktop is declared before the
// window, so it is there first and goes last.
class MainWindow : public testing::Test {
protected:
    struct RecordingWindow final : CMainWindow {
        void OnScreenModeChanged(int bitCount) override { modes.push_back(bitCount); }
        std::vector<int> modes;
    };

    static constexpr POINT kMinimize{700, 10};
    static constexpr POINT kRestore{740, 10};

    MainWindow() {
        CWindowCreateParam param;
        EXPECT_TRUE(window.Create(param));
        // Takes the messages of the creation, so that a test starts with an empty queue.
        host::PumpMessages();
    }

    // Empties the list as it reads it, so each call gives only the changes since the last one.
    std::vector<int> Modes() {
        host::PumpMessages();
        return std::exchange(window.modes, {});
    }

    // The window's picture is black there, so any other colour near the top edge is the bar.
    bool ShowsBarAfterMovingTo(int y) {
        desktop.MoveTo({400, y});
        host::PumpMessages();
        return desktop.Pixel({400, 1}) != 0;
    }

    ManualDesktop desktop;
    RecordingWindow window;
};

TEST_F(MainWindow, TheMaximiseBoxGoesFullScreenAtTheDesktopsDepthAndDestroyComesBack) {
    // Already in a window: this succeeds and reports no change.
    EXPECT_TRUE(window.SetFullScreen(0));
    desktop.SetBitCount(24);
    // Both clicks come before the window takes its messages, and they must make one switch, not
    // two.
    desktop.ClickMaximizeBox();
    desktop.ClickMaximizeBox();
    EXPECT_THAT(Modes(), ElementsAre(24));
    EXPECT_TRUE(desktop.GetWindowState().fullScreen);
    window.Destroy();
    EXPECT_THAT(Modes(), ElementsAre(0));
}

TEST_F(MainWindow, AFailedSwitchEndsInAWindowAndSaysSo) {
    ASSERT_TRUE(window.SetFullScreen(16));
    EXPECT_FALSE(window.SetFullScreen(8));
    desktop.RefuseFullScreen();
    EXPECT_FALSE(window.SetFullScreen(16));
    // Both failures report 0: the first leaves the full screen, the second finds the window
    // already out of it.
    EXPECT_THAT(Modes(), ElementsAre(16, 0, 0));
    EXPECT_FALSE(window.IsFullScreen() || desktop.GetWindowState().fullScreen);
    EXPECT_EQ(host::GetDesktopBitCount(), 32);
}

TEST_F(MainWindow, ASwitchAsksForARepaintAndOnlyTheFirstEraseIsDone) {
    std::vector<uint32_t> heard;
    Listener listener([&](uint32_t message) { return heard.push_back(message), 0; });
    window.AddMessageHook(&listener);
    window.SetFullScreen(32);
    window.GetHWnd()->SendMessage(WM_ERASEBKGND);
    // Called only to pump the messages; the modes do not matter here.
    Modes();
    // The listener is local and ends before the fixture's window, which would otherwise keep a
    // dangling pointer.
    window.RemoveMessageHook(&listener);
    EXPECT_THAT(heard, ElementsAre(WM_PAINT));
}

TEST_F(MainWindow, TheBarComesAtTheTopOfAFullScreenAndKeepsItsClicksFromTheGame) {
    EXPECT_FALSE(ShowsBarAfterMovingTo(0));
    window.SetFullScreen(16);
    // Only the top two rows, 0 and 1, call the bar. Once there, it stays while the pointer is
    // above kBarHeight, so row 2 alone is not enough but row kBarHeight - 1 keeps it.
    EXPECT_FALSE(ShowsBarAfterMovingTo(2));
    EXPECT_TRUE(ShowsBarAfterMovingTo(1));
    EXPECT_TRUE(ShowsBarAfterMovingTo(host::Window::kBarHeight - 1));
    EXPECT_FALSE(ShowsBarAfterMovingTo(host::Window::kBarHeight));
    EXPECT_TRUE(ShowsBarAfterMovingTo(0));
    desktop.Click({400, 10});
    desktop.Click(kRestore);
    EXPECT_THAT(Modes(), ElementsAre(16, 0));
    // Neither click on the bar may show up as a pressed button in the game's input.
    EXPECT_TRUE(window.GetHWnd()->PollKeys().none());
    EXPECT_EQ(desktop.Pixel({400, 1}), 0u);
}

TEST_F(MainWindow, MinimisedFromFullScreenItReturnsThereOnce) {
    using Kind = host::DesktopEvent::Kind;
    window.SetFullScreen(16);
    ShowsBarAfterMovingTo(0);
    desktop.Click(kMinimize);
    EXPECT_THAT(Modes(), ElementsAre(16, 0));
    EXPECT_TRUE(window.IsIconic() && desktop.GetWindowState().minimized);
    // The minimised window remembers its full screen and goes back to it when restored. After
    // SetFullScreen(0) there is nothing to remember, so the same events report no further mode.
    desktop.Send({Kind::Restored});
    desktop.SetFocus(true);
    EXPECT_THAT(Modes(), ElementsAre(16));

    window.SetFullScreen(0);
    desktop.Send({Kind::Minimized});
    desktop.Send({Kind::Restored});
    EXPECT_THAT(Modes(), ElementsAre(0));
}

TEST_F(MainWindow, LosingTheFocusLeavesFullScreenExceptUnderDirectDraw) {
    window.SetFullScreen(32);
    desktop.SetFocus(false);
    // Getting the focus back does not bring the full screen back.
    desktop.SetFocus(true);
    EXPECT_THAT(Modes(), ElementsAre(32, 0));

    // Changes no real mode and only remembers whether it was asked to. What matters is its kind,
    // which makes the window keep its full screen when the focus goes.
    struct Exclusive final : CChangeDisplay {
        bool ChangeDisplay(int, int, int) override { return changed = true; }
        bool Test(int, int, int) override { return true; }
        bool Reset() override { return changed = false, true; }
        bool IsChanged() const override { return changed; }
        DisplayChangerKind GetKind() const override { return DisplayChangerKind::DirectDraw; }
        bool changed = false;
    };
    SetDirectDrawChangerFactory(
        []() -> std::unique_ptr<CChangeDisplay> { return std::make_unique<Exclusive>(); });
    window.SelectDisplayChanger(DisplayChangerChoice::DirectDraw);
    // The changer has been made by now. The factory is shared by the whole program, so it is
    // cleared before other tests can meet it.
    SetDirectDrawChangerFactory(nullptr);
    window.SetFullScreen(32);
    desktop.SetFocus(false);
    EXPECT_THAT(Modes(), ElementsAre(32));
}

// A main window with a menu: "File" opens a list and "Help" is a command by itself. The recorder
// is declared before the window, so it is still there when the window goes. The menu has to be
// registered before the window that names it is created.
class WindowMenu : public testing::Test {
protected:
    static constexpr int kLine = host::Window::kMenuHeight;

    WindowMenu() {
        host::RegisterMenu("GAME", {{"File", 0, {{"Save", 11}, {"Quit", 12}}}, {"Help", 20}});
        CWindowCreateParam param{.menuName = "GAME"};
        EXPECT_TRUE(window.Create(param));
        window.AddMessageHook(&recorder);
        host::PumpMessages();
    }

    // The commands and the presses that the window hears, a frame for each click.
    std::vector<std::string> Click(std::initializer_list<POINT> places) {
        for (const POINT at : places) {
            desktop.Click(at);
            host::PumpMessages();
        }
        return std::exchange(recorder.heard, {});
    }

    struct Recorder final : IMessageListener {
        // Returns 0, so listening does not keep a message from the window. The y is counted from
        // the top of the client area, below the menu.
        int32_t OnMessage(HWND, uint32_t message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_COMMAND) heard.push_back("command " + std::to_string(wParam));
            if (message == WM_LBUTTONDOWN) heard.push_back("press at y " + std::to_string(HIWORD(lParam)));
            return 0;
        }
        std::vector<std::string> heard;
    };

    ManualDesktop desktop;
    Recorder recorder;
    CMainWindow window;
};

TEST_F(WindowMenu, LiesAboveTheClientAreaAndPostsWhatIsChosen) {
    constexpr POINT kFile{5, 5};
    constexpr POINT kQuit{100, 2 * kLine + 5};
    EXPECT_TRUE(window.HasMenu());
    EXPECT_EQ(window.GetClientSize(), (SIZE{800, 600}));
    // The menu row is added to the window's height, so client row 599 appears on the desktop at
    // 599 + kLine.
    EXPECT_EQ(desktop.GetWindowState().size, (SIZE{800, 600 + kLine}));
    window.GetHWnd()->GetDC()->SetPixel({799, 599}, 0x123456);
    window.GetHWnd()->MarkChanged({799, 599, 800, 600});

    EXPECT_THAT(Click({kFile}), IsEmpty());
    EXPECT_EQ(desktop.Pixel({799, 599 + kLine}), 0x123456u);
    EXPECT_NE(desktop.Pixel(kQuit), 0u);
    // The first click chooses Quit and closes the list. The second meets the game at the same
    // place: 2 * 24 + 5 on the desktop, less the menu's 24, is 29.
    EXPECT_THAT(Click({kQuit, kQuit}), ElementsAre("command 12", "press at y 29"));
    EXPECT_EQ(desktop.Pixel(kQuit), 0u);

    // The title again, a click elsewhere and Esc each only close the list.
    EXPECT_THAT(Click({kFile, kFile, kFile, {400, 400}, kFile}), IsEmpty());
    desktop.TapKey(VK_ESCAPE);
    EXPECT_THAT(Click({kQuit, {70, 5}}), ElementsAre("press at y 29", "command 20"));
}

TEST_F(WindowMenu, InFullScreenItComesAndGoesWithTheBar) {
    constexpr int kTop = host::Window::kBarHeight;
    ASSERT_TRUE(window.SetFullScreen(32));
    // The menu is hidden, so the click goes to the game at its full height: 26 + 5 = 31.
    EXPECT_THAT(Click({{5, kTop + 5}}), ElementsAre("press at y 31"));
    desktop.MoveTo({5, 0});
    EXPECT_THAT(Click({{5, kTop + 5}, {5, kTop + kLine + 5}}), ElementsAre("command 11"));
    // The first click is away from the top, so bar and menu go, and the second reaches the game
    // where "File" was.
    EXPECT_THAT(Click({{5, 300}, {5, kTop + 5}}), ElementsAre("press at y 300", "press at y 31"));

    ASSERT_TRUE(window.SetFullScreen(0));
    // In a window the menu is there again and the client area starts right below it, at y 0.
    EXPECT_THAT(Click({{70, 5}, {5, kLine}}), ElementsAre("command 20", "press at y 0"));
}

}  // namespace
}  // namespace miravune::test
