/*
 * Drives screen transitions frame by frame and reads the red level at one pixel to see how far the
 * blend has come. Start takes what is shown as the old picture, the scene draws the new one into
 * GetDrawSurface, and each Step followed by Draw puts a mix on the target. The transition ends in
 * a Draw, not in a Step.
 */
#include <gtest/gtest.h>

#include "graphics/surface/surface_list.h"
#include "graphics/transition/fade_drawable.h"
#include "graphics/transition/screen_transition.h"
#include "support/graphics/drawables.h"

namespace miravune::test {
namespace {

using enum TransitionMode;

constexpr double kBlendError = 2;

class ScreenTransitionTest : public testing::Test {
protected:
    ScreenTransitionTest() { transition.SetTarget(&screen); }

    void StartToRed(TransitionMode mode, int frames) {
        // The order matters: only after Start does GetDrawSurface give the new picture instead of
        // the screen.
        transition.Start(mode, frames);
        transition.GetDrawSurface()->Fill(SwapRedBlue(kRed));
    }
    int Frame() {
        transition.Step();
        transition.Draw();
        return Red(screen.At(3, 3));
    }

    // Declared before the transition, so it is destroyed after the transition that targets it.
    Picture screen{8, 8};
    CScreenTransition transition;
};

TEST_F(ScreenTransitionTest, LeadsToWhatTheSceneDrawsAndEndsInTheLastDraw) {
    StartToRed(CrossFade, 4);
    EXPECT_EQ(screen.At(3, 3), kBlack);
    for (const int red : {64, 128, 192}) EXPECT_NEAR(Frame(), red, kBlendError);
    // Steps beyond the length do not end it; the next Draw shows pure red and does.
    transition.Step();
    transition.Step();
    EXPECT_TRUE(transition.IsActive());
    EXPECT_EQ(Frame(), 255);
    EXPECT_FALSE(transition.IsActive());
    EXPECT_EQ(transition.GetDrawSurface(), &screen);
}

TEST_F(ScreenTransitionTest, ACutIgnoresItsLength) {
    StartToRed(None, 50);
    EXPECT_EQ(Frame(), 255);
    EXPECT_FALSE(transition.IsActive());
}

TEST_F(ScreenTransitionTest, ASecondStartGoesOnFromWhatIsShown) {
    StartToRed(CrossFade, 2);
    Frame();
    StartToRed(CrossFade, 2);
    // The first run stopped at 128, so halfway from there to 255 is about 192.
    EXPECT_NEAR(Frame(), 192, kBlendError);
    transition._End();
    EXPECT_EQ(screen.At(3, 3), kRed);
}

// The scene draws only what it changes, and has nothing new to draw for the second one.
TEST_F(ScreenTransitionTest, ASecondStartKeepsWhatTheSceneHasDrawn) {
    StartToRed(CrossFade, 4);
    Frame();
    transition.Start(CrossFade, 2);
    EXPECT_NEAR(Red(screen.At(3, 3)), 64, kBlendError);
    // Red arrives without a second Fill, so Start must have carried the drawn picture over.
    transition._End();
    EXPECT_EQ(screen.At(3, 3), kRed);
}

TEST_F(ScreenTransitionTest, OnlyTheLastPictureGoesToTheTargetWhenDrawnElsewhere) {
    Picture elsewhere(8, 8);
    StartToRed(CrossFade, 2);
    // The first Draw puts the mix elsewhere and leaves the screen black. The last puts red on the
    // screen and leaves elsewhere at its old 128.
    for (const uint32_t shown : {kBlack, kRed}) {
        transition.Step();
        transition.Draw(&elsewhere);
        EXPECT_EQ(screen.At(3, 3), shown);
        EXPECT_NEAR(Red(elsewhere.At(3, 3)), 128, kBlendError);
    }
}

TEST(TransitionsTest, NothingRunsWithoutSomethingToShow) {
    CScreenTransition transition;
    transition.Start(CrossFade, 9);
    transition.Draw();
    EXPECT_FALSE(transition.IsActive());

    CFadeDrawable fade;
    fade.SetSize({8, 8});
    fade.StartFade(CrossFade, 9);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace miravune::test
