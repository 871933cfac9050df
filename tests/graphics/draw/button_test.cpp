/*
 * Drives buttons with cursor positions and mouse-down flags and checks their state, the calls to
 * their listener and the cell they draw. Rig joins a button class to a picture with one colour per
 * cell and to a listener that logs, so one drawn pixel tells which state is on screen. Reading the
 * log empties it, so an expectation covers the calls since the previous reading. Later tests put
 * two such buttons on the same spot to see how a control manager shares the mouse between them.
 */
#include "graphics/draw/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "graphics/draw/control_manager.h"
#include "support/graphics/drawables.h"
#include "support/platform/test_app.h"

namespace miravune::test {
namespace {

using enum ButtonState;

constexpr POINT kInside{5, 5};
constexpr POINT kOutside{50, 50};

class LoggingListener : public IButtonListener {
public:
    void OnButtonDown(CButton*) override {
        m_Log += "down ";
        // Runs inside the button's own notification, which lets a test change the control manager
        // while it is still handing out the mouse.
        if (onDown) onDown();
    }
    void OnButtonUp(CButton*) override { m_Log += "up "; }
    void OnButtonOver(CButton*) override { m_Log += "over "; }

    std::string Take() { return std::exchange(m_Log, {}); }

    std::function<void()> onDown;

private:
    std::string m_Log;
};

// A button of 10 x 10 pixels whose five cells have the colours 1 to 5.
template <class Button>
struct Rig : Button {
    Rig() {
        // Row 0 gets colour 1 and row 4 colour 5. SwapRedBlue is needed because Fill takes red and
        // blue in the opposite order from the value At returns.
        for (int row = 0; row < 5; ++row) cells.Fill(SwapRedBlue(row + 1), 0, row * 10, 10, row * 10 + 10);
        this->Create(&cells, 1, 5);
        this->SetListener(&heard);
    }

    // Besides sampling the middle pixel, this counts as showing the button, which a CDelayButton
    // waits for before it springs back.
    uint32_t DrawnColor() {
        Picture screen(10, 10);
        this->Draw(&screen, screen.GetBounds());
        return screen.At(5, 5);
    }

    Picture cells{10, 50};
    LoggingListener heard;
};

struct MouseStep {
    POINT mouse;
    bool down;
    ButtonState state;
    const char* heard;
};

template <class Button>
void ExpectSteps(std::initializer_list<MouseStep> steps) {
    Rig<Button> button;
    for (const MouseStep& step : steps) {
        // The distance from the first element is the index of the step, so a failure names the
        // step that caused it.
        SCOPED_TRACE(&step - steps.begin());
        button.UpdateMouse(step.mouse, step.down);
        EXPECT_EQ(button.GetState(), step.state);
        // Cells are in the order of the states: Normal is 0 and draws colour 1, Disabled is 4 and
        // draws colour 5.
        EXPECT_EQ(button.DrawnColor(), static_cast<uint32_t>(step.state) + 1);
        EXPECT_EQ(button.heard.Take(), step.heard);
    }
}

TEST(ButtonTest, APlainButtonHoversAndThenStaysPressed) {
    // A press outside does nothing, and holding the button down inside reports "down " once. The
    // point {10, 5} is already outside, because the right edge of a 10 pixel button is exclusive.
    ExpectSteps<CButton>({{kOutside, true, Normal, ""},
                          {kInside, false, Hover, "over "},
                          {kInside, false, Hover, ""},
                          {{10, 5}, false, Normal, ""},
                          {kInside, true, Pressed, "down "},
                          {kInside, true, Pressed, ""},
                          {kOutside, false, Pressed, ""}});
}

TEST(ButtonTest, AToggleButtonSwitchesWithEachClick) {
    // The cursor changes the hover half of the state and a press the pressed half. Leaving is
    // silent in both halves, while coming back reports "over " even when the button is pressed.
    ExpectSteps<CToggleButton>({{kInside, true, PressedHover, "down "},
                                {kOutside, true, Pressed, ""},
                                {kInside, false, PressedHover, "over "},
                                {kInside, true, Hover, "up "},
                                {kOutside, false, Normal, ""},
                                {kInside, false, Hover, "over "}});
}

TEST(ButtonTest, DisabledAndTimedButtonsIgnoreTheMouse) {
    Rig<CButton> button;
    // Moves the cursor off again after the probe, so that the next call starts without a leftover
    // hover.
    const auto reacts = [&] {
        button.UpdateMouse(kInside, false);
        const bool hovered = button.GetState() == Hover;
        button.UpdateMouse(kOutside, false);
        return hovered;
    };
    // The first update leaves one frame to wait and the second ends the wait, so the mouse works
    // again from then on.
    button.SetTimer(2);
    button.Update();
    EXPECT_FALSE(reacts());
    button.Update();
    EXPECT_TRUE(reacts());

    // A timer set to 0 does not run out at the next update. ClearTimer takes it away, so that the
    // refusal further down comes from the Disabled state alone.
    button.SetTimer(0);
    button.Update();
    EXPECT_FALSE(reacts());
    button.ClearTimer();

    // The successful probe above left "over " in the log, which would spoil the final check for
    // silence.
    button.heard.Take();
    button.SetStateSilently(Pressed);
    button.SetState(Disabled);
    EXPECT_FALSE(reacts());
    EXPECT_EQ(button.DrawnColor(), 5u);
    button.SetState(Pressed);
    EXPECT_EQ(button.heard.Take(), "");
}

TEST(ButtonTest, StatesOutOfRangeAreRefused) {
    Rig<CDelayButton> button;
    button.SetState(Pressed);
    // These are the values just below and just above the valid range of 0 to 4. Each setter must
    // leave the button as it was, and the getter answers with a default cell.
    for (const ButtonState state : {ButtonState{-1}, ButtonState{5}}) {
        button.SetState(state);
        button.SetStateSilently(state);
        button.BeginState(state);
        button.SetStateCell(state, {1, 1});
        EXPECT_EQ(button.GetStateCell(state), Cell{});
    }
    EXPECT_EQ(button.DrawnColor(), 3u);
    // DrawnColor has just shown the pressed cell and no delay was set, so a single update releases
    // the button.
    button.Update();
    EXPECT_EQ(button.heard.Take(), "down up ");
}

class SlowButton : public CButton {
    void OnEnterState(ButtonState, ButtonState) override { m_FramesLeft = 2; }
    // The old value is compared before it is decremented: after entering with 2, calls see 2, 1
    // and 0, and the third one reports the end.
    bool OnUpdateState(ButtonState) override { return m_FramesLeft-- == 0; }

    int m_FramesLeft = 0;
};

TEST(ButtonTest, AStateShowsWhenItsAnimationEndsOrTheNextBegins) {
    Rig<SlowButton> button;
    button.BeginState(Hover);
    button.Update();
    EXPECT_EQ(button.DrawnColor(), 1u);
    button.Update();
    EXPECT_EQ(button.DrawnColor(), 2u);
    EXPECT_FALSE(button.IsStatePending());

    button.BeginState(Pressed);
    // Beginning another state completes the pending one at once, so Pressed is on screen while
    // Normal is still waiting for its animation.
    button.BeginState(Normal);
    EXPECT_EQ(button.DrawnColor(), 3u);
    EXPECT_EQ(button.heard.Take(), "");
}

TEST(ButtonTest, ADelayButtonSpringsBackOnceItsDelayIsOverAndItWasSeen) {
    Rig<CDelayButton> button;
    button.SetDelay(3);
    button.UpdateMouse(kInside, true);
    // Without this draw the three updates would not release the button, as the second half of the
    // test shows.
    button.DrawnColor();
    button.Update();
    button.Update();
    EXPECT_EQ(button.heard.Take(), "down ");
    button.Update();
    EXPECT_EQ(button.heard.Take(), "up ");
    EXPECT_EQ(button.GetState(), Hover);

    button.UpdateMouse(kInside, true);
    // Leaving does not release the button, but it decides where it springs back to: Normal here,
    // Hover above.
    button.UpdateMouse(kOutside, false);
    // Nine updates far exceed the delay of 3, yet the button has not been drawn since this press.
    // Once it is, the next update releases it.
    for (int frame = 0; frame < 9; ++frame) button.Update();
    EXPECT_EQ(button.DrawnColor(), 3u);
    button.Update();
    EXPECT_EQ(button.GetState(), Normal);
}

TEST(ButtonTest, ACountdownButtonSpringsBackUnseen) {
    Rig<CCountdownButton> button;
    button.SetDelay(1);
    button.UpdateMouse(kInside, true);
    button.Update();
    EXPECT_EQ(button.heard.Take(), "down up ");
}

TEST(ButtonTest, OpacityIsAlphaTimesFade) {
    Rig<CButton> button;
    button.SetAlpha(255);
    // 255 is raised to 256, the value for full opacity. Below that the factors multiply: 200 * 128
    // / 256 is 100.
    EXPECT_EQ(button.GetAlpha(), 256);
    button.SetAlpha(200);
    button.SetFade(128);
    EXPECT_EQ(button.GetSprite().GetAlpha(), 100);
}

TEST(ButtonTest, HitsFollowTheClipAndTheOpaquePixelsOfTheCellShown) {
    Rig<CButton> button;
    button.MoveTo(100, 100);
    button.SetStateSilently(Hover);
    // Hover shows the second cell, which starts at picture row 10, so this pixel appears at (104,
    // 100).
    button.cells.SetPixel(4, 10, kDefaultColorKey);
    EXPECT_TRUE(button.HitTest({104, 100}));
    button.SetPixelHitTest(true);
    EXPECT_FALSE(button.HitTest({104, 100}));
    EXPECT_TRUE(button.HitTest({105, 100}));

    // Twenty columns show ten: 9 and 10 fall on column 4.
    button.SetSpriteRect({0, 0, 20, 1});
    // The result fits x * 9 / 19, which maps first to first and last to last column: 8 gives 3, 9
    // and 10 give 4, 11 gives 5. A plain x * 10 / 20 would put 10 on column 5.
    for (int x = 8; x <= 11; ++x) EXPECT_EQ(button.HitTest({100 + x, 100}), x == 8 || x == 11) << x;
    // A single pixel shows the cell's first one.
    button.SetSpriteRect({0, 0, 1, 1});
    EXPECT_TRUE(button.HitTest({100, 100}));
    button.cells.SetPixel(0, 10, kDefaultColorKey);
    EXPECT_FALSE(button.HitTest({100, 100}));

    // Gives the button back its full cell size after the one-pixel rectangle.
    button.SetSpriteOffset({0, 0});
    // With alpha enabled the key colour no longer counts: pixel (4, 10) still has it, but its
    // alpha of 1 is enough for a hit.
    button.cells.SetAlphaEnabled(true);
    button.cells.FillAlpha(0);
    button.cells.SetAlpha(4, 10, 1);
    EXPECT_TRUE(button.HitTest({104, 100}));
    EXPECT_FALSE(button.HitTest({105, 100}));
    button.SetClipRect({0, 0, 104, 200});
    EXPECT_FALSE(button.HitTest({104, 100}));
}

// Two buttons on the same spot, with the cursor over them.
class ControlManagerTest : public testing::Test {
protected:
    // IsCursorOver and IsCursorOverAny are given no position, so the window's cursor has to stand
    // where the updates say the mouse is.
    ControlManagerTest() { app.GetHWnd()->SetCursorPos(kInside); }

    TestApp app;
    Rig<CButton> first;
    Rig<CButton> second;
    // Declared last and so destroyed first, while the buttons it was given still exist.
    CControlManager controls;
};

TEST_F(ControlManagerTest, OnlyTheFirstEnabledButtonTakesAPress) {
    controls.Add(&first, false);
    controls.Add(&second, false);
    controls.Update(kInside, false);
    controls.Update(kInside, true);
    EXPECT_EQ(first.heard.Take(), "over down ");
    EXPECT_EQ(second.GetState(), Normal);

    first.SetStateSilently(Hover);
    // Disabling through the manager puts the button back to Normal and passes the press on to the
    // next one. Disabling by state, as done to the second button below, also takes a button out of
    // the cursor queries.
    controls.Disable(&first);
    controls.Update(kInside, true);
    EXPECT_EQ(first.GetState(), Normal);
    EXPECT_EQ(second.GetState(), Pressed);

    EXPECT_FALSE(controls.IsCursorOver(&first));
    EXPECT_TRUE(controls.IsCursorOverAny());
    second.SetState(Disabled);
    EXPECT_FALSE(controls.IsCursorOverAny());
}

TEST_F(ControlManagerTest, AGroupedButtonLocksTheOthersWhileItIsPressed) {
    // The second button comes first in the list, so it is the pressed group member, not the order,
    // that holds it at Hover.
    controls.Add(&second, false);
    controls.Add(&first, true);
    first.SetState(Pressed);
    controls.Update(kInside, true);
    EXPECT_EQ(second.GetState(), Hover);
    first.SetState(Normal);
    controls.Update(kInside, true);
    EXPECT_EQ(second.GetState(), Pressed);
}

TEST_F(ControlManagerTest, AHiddenButtonCanBePressedAndGetsItsOpacityBack) {
    controls.Add(&first, false);
    first.SetAlpha(77);
    controls.Hide(&first);
    // Hiding twice must not store the opacity 0 of the hidden button as the one to restore.
    controls.HideAll();
    controls.Update(kInside, true);
    EXPECT_EQ(first.GetAlpha(), 0);
    EXPECT_TRUE(first.IsPressed());
    controls.Show(&first);
    EXPECT_EQ(first.GetAlpha(), 77);
}

TEST_F(ControlManagerTest, ARemovedButtonIsSilentUntilItIsAddedAgain) {
    controls.Add(&first, false);
    controls.Add(&second, false);
    // The press is used up although its receiver leaves the list during the call, so the second
    // button stays Normal.
    first.heard.onDown = [&] { controls.Remove(&first); };
    controls.Update(kInside, true);
    EXPECT_FALSE(controls.Contains(&first));
    EXPECT_EQ(second.GetState(), Normal);

    // Changed outside the manager, the button tells its listener nothing. The log therefore goes
    // straight from "down " to "over ".
    first.SetState(Normal);
    controls.Add(&first, false);
    first.SetState(Hover);
    EXPECT_EQ(first.heard.Take(), "down over ");
}

}  // namespace
}  // namespace miravune::test
