/*
 * Feeds simulated key, button, wheel and pointer events to a test window and checks what CKeyboard
 * and CMouse report frame by frame. A frame pumps the events first and then updates both devices,
 * since Update samples what has arrived by then. Describe turns a button's state into one letter,
 * so a run of frames reads as a string such as "TRTR..".
 */
#include <gtest/gtest.h>

#include "platform/app/app_manager.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "support/host/manual_clock.h"
#include "support/platform/test_app.h"

namespace miravune::test {
namespace {

// One character for a button's frame: Trigger, held Down, Release, or nothing.
char Describe(bool down, bool trigger, bool release) {
    // A trigger implies down and a release implies up, so testing trigger before down loses
    // nothing.
    EXPECT_TRUE(down ? !release : !trigger);
    return trigger ? 'T' : down ? 'D' : release ? 'R' : '.';
}

class InputTest : public testing::Test {
protected:
    // The pointer starts inside the window, because buttons held outside it read as up.
    InputTest() { desktop.MoveTo({10, 10}); }

    void Frame() {
        app.Pump();
        keyboard.Update();
        mouse.Update();
    }

    std::string KeyFrames(int key, int count) {
        std::string seen;
        while (count-- > 0) {
            Frame();
            seen += Describe(keyboard.IsDown(key), keyboard.IsTrigger(key), keyboard.IsRelease(key));
        }
        return seen;
    }

    // Left, right and middle.
    std::string MouseFrame() {
        Frame();
        return {Describe(mouse.IsLeftDown(), mouse.IsLeftTrigger(), mouse.IsLeftRelease()),
                Describe(mouse.IsRightDown(), mouse.IsRightTrigger(), mouse.IsRightRelease()),
                Describe(mouse.IsMiddleDown(), mouse.IsMiddleTrigger(), mouse.IsMiddleRelease())};
    }

    ManualClock clock;
    TestApp app;
    ManualDesktop& desktop = app.Desktop();
    CKeyboard keyboard;
    CMouse mouse;
};

TEST_F(InputTest, AHeldKeyTriggersOnceWhateverItRepeats) {
    desktop.PressKey(VK_SPACE);
    EXPECT_EQ(KeyFrames(VK_SPACE, 2), "TD");
    desktop.Send({host::DesktopEvent::Kind::KeyRepeat, VK_SPACE});
    EXPECT_EQ(KeyFrames(VK_SPACE, 1), "D");
    desktop.ReleaseKey(VK_SPACE);
    EXPECT_EQ(KeyFrames(VK_SPACE, 2), "R.");
    EXPECT_FALSE(keyboard.IsDown(-1) || keyboard.IsRelease(256));
}

TEST_F(InputTest, TapsWithinAFrameAreSeenButAStallDoesNotPileThemUp) {
    desktop.TapKey('A');
    EXPECT_EQ(KeyFrames('A', 3), "TR.");
    // Nine taps in one frame leave only two press and release pairs; the rest are dropped, so
    // input does not trail behind a stall.
    for (int tap = 0; tap < 9; ++tap) desktop.TapKey('A');
    EXPECT_EQ(KeyFrames('A', 6), "TRTR..");
    desktop.Click({5, 5}, VK_RBUTTON);
    EXPECT_EQ(KeyFrames(VK_RBUTTON, 3), "TR.");
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingWithoutARelease) {
    desktop.PressKey(VK_CONTROL);
    desktop.Press();
    Frame();
    // These events are still waiting when the focus goes, and they must be dropped together with
    // the held state.
    desktop.TapKey(VK_CONTROL);
    desktop.PressKey(VK_CONTROL);
    desktop.SetFocus(false);
    EXPECT_EQ(MouseFrame(), "...");
    EXPECT_FALSE(keyboard.IsDown(VK_CONTROL) || keyboard.IsRelease(VK_CONTROL));
    desktop.SetFocus(true);
    desktop.MoveTo({20, 20});
    EXPECT_EQ(KeyFrames(VK_CONTROL, 2), "..");
    EXPECT_EQ(MouseFrame(), "...");
}

TEST_F(InputTest, EachMouseButtonHasItsOwnEdges) {
    desktop.Click({5, 5});
    desktop.Press(VK_RBUTTON);
    // The left click came and went within this frame, so its release is put off to the next one
    // and shows there as R.
    EXPECT_EQ(MouseFrame(), "TT.");
    desktop.Press(VK_MBUTTON);
    EXPECT_EQ(MouseFrame(), "RDT");
    desktop.Release(VK_RBUTTON);
    EXPECT_EQ(MouseFrame(), ".RD");
    desktop.Release(VK_MBUTTON);
    EXPECT_EQ(MouseFrame(), "..R");
}

TEST_F(InputTest, OutsideTheWindowAHeldButtonIsNothingAndTriggersAgainOnReturn) {
    desktop.Press();
    EXPECT_EQ(MouseFrame(), "T..");
    // The window is 800 by 600, so x = 800 is the first column outside and (799, 599) the last
    // pixel inside.
    desktop.MoveTo({800, 10});
    EXPECT_EQ(MouseFrame(), "...");
    desktop.MoveTo({799, 599});
    EXPECT_EQ(MouseFrame(), "T..");
    desktop.LeaveWindow();
    EXPECT_EQ(MouseFrame(), "...");
    EXPECT_FALSE((RECT{0, 0, 800, 600}.Contains(mouse.GetPos())));
}

TEST_F(InputTest, TheWheelCountsWholeNotchesTowardThePlayerForOneFrame) {
    desktop.TurnWheel(1);
    Frame();
    EXPECT_EQ(mouse.GetWheel(), -1);
    desktop.TurnWheel(-3);
    // The delta sits in the upper 16 bits, and 119 falls one short of the 120 of a notch, so the
    // sum stays 3.
    app.GetHWnd()->SendMessage(WM_MOUSEWHEEL, 119 << 16);
    Frame();
    EXPECT_EQ(mouse.GetWheel(), 3);
    Frame();
    EXPECT_EQ(mouse.GetWheel(), 0);
}

TEST_F(InputTest, AFrameLockHidesThatManyFramesWhileSamplingGoesOn) {
    keyboard.LockFrames(1);
    mouse.LockFrames(2);
    desktop.PressKey('A');
    desktop.Press();
    desktop.TurnWheel(1);
    EXPECT_EQ(MouseFrame(), "...");
    EXPECT_EQ(mouse.GetWheel(), 0);
    EXPECT_FALSE(keyboard.IsDown('A'));
    EXPECT_EQ(MouseFrame(), "...");
    EXPECT_TRUE(keyboard.IsDown('A'));
    // The press was sampled while the lock hid it, so the first visible frame shows D and not T.
    EXPECT_EQ(MouseFrame(), "D..");
}

TEST_F(InputTest, ATimeLockEndsAtTheFirstUpdateAfterItsTimeOrWithZero) {
    desktop.Press();
    mouse.Lock(500);
    clock.Advance(499);
    EXPECT_EQ(MouseFrame(), "...");
    clock.Advance(1);
    // The time is up at 500, yet the lock holds until the next Update; LockFrames(0) below lifts
    // it at once.
    EXPECT_TRUE(mouse.IsLocked());
    EXPECT_EQ(MouseFrame(), "D..");
    mouse.Lock(500);
    mouse.LockFrames(0);
    EXPECT_TRUE(mouse.IsLeftDown());
}

TEST(KeyboardWithoutAWindowObject, ReadsTheWindowsOfItsThread) {
    ASSERT_EQ(CAppManager::GetAppBase(), nullptr);
    CKeyboard keyboard;
    EXPECT_TRUE(keyboard.Update());
    EXPECT_FALSE(keyboard.IsDown(VK_SPACE));

    TestApp app;
    app.Desktop().PressKey(VK_SPACE);
    app.Pump();
    EXPECT_TRUE(keyboard.Update());
    EXPECT_TRUE(keyboard.IsTrigger(VK_SPACE));
    app.Desktop().ReleaseKey(VK_SPACE);
    app.Pump();
    keyboard.Update();
    EXPECT_TRUE(keyboard.IsRelease(VK_SPACE));
}

TEST(MousePosition, GoesThroughTheLetterboxInFullScreen) {
    TestApp app({1920, 1080});
    CMouse mouse;
    ASSERT_TRUE(app.SetFullScreen(32));
    ASSERT_TRUE(mouse.SetPos(100, 500));
    EXPECT_EQ(mouse.GetPos(), (POINT{100, 500}));
    // The 800 by 600 picture is scaled by 1.8 to 1440 by 1080, leaving bars of 240 at the sides: x
    // is 240 + 100 * 1.8 = 420, y is 500 * 1.8 = 900.
    EXPECT_EQ(app.Desktop().GetPointer(), (POINT{240 + 180, 900}));

    app.Desktop().Click({1900, 540});
    app.Pump();
    mouse.Update();
    // The click in the right bar is pulled to the last column, 799; y is 540 / 1.8 = 300.
    EXPECT_EQ(mouse.GetPos(), (POINT{799, 300}));
    EXPECT_TRUE(mouse.IsLeftTrigger());
}

TEST(MousePosition, IsOnTheScreenWithoutAWindow) {
    ManualDesktop desktop;
    CMouse mouse;
    EXPECT_TRUE(mouse.SetPos(30, 40));
    EXPECT_EQ(mouse.GetPos(), (POINT{30, 40}));
}

}  // namespace
}  // namespace miravune::test
