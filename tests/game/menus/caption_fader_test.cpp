/*
 * Lays two buttons on the same spot and follows the brightness of their captions, one pixel each,
 * as the pointer comes, the first button is disabled and the pointer leaves.
 */
#include "game/menus/common/caption_fader.h"

#include "game/menus/common/menu_buttons.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

TEST(CaptionFaderTest, FollowsTheFirstButtonUnderTheCursor) {
    test::TestGame game;
    test::WritePicture("button.bmp", {20, 100}, 0x808080);
    test::WritePicture("caption.bmp", {1, 1}, 0xFFFFFF);
    game.Start();
    CLayerManager layer;
    CMenuButtons buttons(game.App(), layer);
    CCaptionFader captions(buttons);
    const ButtonLayout layout{"button.bmp", {100, 100}};
    const CButton& firstButton = buttons.Make(layout, {});
    captions.Add(firstButton, "caption.bmp", {0, 0});
    captions.Add(buttons.Make(layout, {}), "caption.bmp", {1, 0});

    CSurface target;
    ASSERT_TRUE(target.Create(2, 1));
    const auto expectAfter = [&](int frames, int first, int second) {
        while (frames-- > 0) captions.Update();
        target.Fill(0);
        captions.Draw(&target, target.GetBounds());
        EXPECT_NEAR(target.GetPixel(0, 0) & 0xFF, first, 2);
        EXPECT_NEAR(target.GetPixel(1, 0) & 0xFF, second, 2);
    };
    expectAfter(1, 0, 0);
    game.MoveTo({110, 110});
    // A caption gains 50 a frame, so two frames make 100.
    expectAfter(2, 100, 0);
    expectAfter(20, 255, 0);
    // It falls from 300.
    buttons.Disable(&firstButton);
    // Two steps of 50 down from 300 leave 200; from 255 they would leave 155. The second button is
    // now the first one that takes the pointer, and its caption has risen to 100.
    expectAfter(2, 200, 100);
    game.MoveTo({10, 10});
    expectAfter(20, 0, 0);
}

}  // namespace
}  // namespace miravune
