/*
 * Drives single widgets frame by frame on a black surface and reads back pixels or the painted
 * area. Widget supplies the loop that the derived fixtures build on: feed input, update, paint,
 * look. Expected colours and places are worked out from frame counts, so an extra or missing
 * update in a helper shifts the results of the tests that use it.
 */
#include "game/widgets/game_button.h"
#include "game/widgets/menu_cursor.h"
#include "game/widgets/overlay_layer.h"
#include "game/widgets/scaled_sprite.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

using test::NearColor;

// One widget over black, on a surface of its own.
class Widget : public test::StoryTest {
protected:
    Widget() {
        Start();
        target.Create(800, 600);
    }

    void Paint(IDrawable& widget) {
        // Wiping to black first keeps earlier frames out of the picture, so a pixel tells only
        // what the widget has just drawn there.
        target.Fill(0);
        widget.Draw(&target, target.GetBounds());
    }

    uint32_t Step(IDrawable& widget, POINT at = {}) {
        // Updating before painting makes the returned pixel show the state after this frame, not
        // the one before it.
        widget.Update();
        Paint(widget);
        return target.GetPixel(at.x, at.y);
    }

    // Where the last painting is not black.
    RECT Painted() {
        const host::Canvas picture = test::Snapshot(target);
        RECT bounds;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                // Right and bottom are exclusive, so a lone pixel at (3, 5) gives {3, 5, 4, 6}.
                // Black pixels drawn by the widget do not count, and with nothing painted the
                // result stays empty.
                if (picture.Pixel({x, y}) != 0) bounds = Union(bounds, {x, y, x + 1, y + 1});
            }
        }
        return bounds;
    }

    CSurface target;
};

class GameButton : public Widget {
protected:
    GameButton() { WriteButton("button.bmp"); }

    uint32_t Frame(CButton& button, bool over, bool down = false) {
        // The origin serves as "elsewhere", as it lies outside a button placed at kPlace.
        button.UpdateMouse(over ? kPlace : POINT{}, down);
        return Step(button, kPlace);
    }

    static constexpr POINT kPlace{30, 40};
};

TEST_F(GameButton, FadesToItsHoverPictureAndBackTheWayItCame) {
    CGameButton2 button;
    ASSERT_TRUE(button.LoadAt("button.bmp", kPlace));
    // A change takes its first step at once; each step is a twelfth of the 48 between the cells.
    for (int step = 2; step <= 8; ++step)
        EXPECT_THAT(Frame(button, true), NearColor(CellColor(0) + 4 * step));
    for (int step = 6; step >= 0; --step)
        EXPECT_THAT(Frame(button, false), NearColor(CellColor(0) + 4 * step));
    EXPECT_FALSE(button.IsStatePending());

    Frame(button, true);
    button.SetAlpha(128);
    button.SetPosition({35, 40});
    EXPECT_EQ(Step(button, kPlace), 0u);
    // The pixel is 19 right of and 19 below the new corner. The fade went on from step 2 to step 3
    // despite the move, and alpha 128 over black halves the colour.
    EXPECT_THAT(target.GetPixel(54, 59), NearColor((CellColor(0) + 4 * 3) / 2));
    button.SetAlpha(kAlphaOpaque);
    // Disabling does not fade: the very next frame shows the last cell in full, although the hover
    // fade was under way.
    button.SetState(ButtonState::Disabled);
    EXPECT_EQ(Step(button, {35, 40}), CellColor(4));
}

TEST_F(GameButton, APressShowsAtOnceAndSpringsBackAfterSixFrames) {
    CGameButton button;
    button.LoadAt("button.bmp", kPlace);
    EXPECT_EQ(Frame(button, true, true), CellColor(2));
    // The press was frame 1, so frames 2 to 5 still show the pressed cell and the sixth shows the
    // hover cell.
    for (int frame = 2; frame < 6; ++frame) EXPECT_EQ(Frame(button, true), CellColor(2));
    EXPECT_EQ(Frame(button, true), CellColor(1));
}

TEST_F(GameButton, AToggleThatIsOnLooksTheSameUnderTheCursor) {
    CGameButton3 button;
    button.LoadAt("button.bmp", kPlace);
    EXPECT_EQ(Frame(button, true, true), CellColor(2));
    // The mouse is away for frames 0 to 12 and over the button from 13 on; neither change may
    // start a fade while the toggle is on.
    for (int frame = 0; frame < 20; ++frame) EXPECT_THAT(Frame(button, frame > 12), NearColor(CellColor(2)));
    EXPECT_EQ(Frame(button, true, true), CellColor(1));
}

class Cursor : public Widget {
protected:
    static void Point(CGlidingCursor& cursor, POINT mouse, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) cursor.UpdateInput(mouse, false);
    }

    RECT Place(CGlidingCursor& cursor) {
        Paint(cursor);
        return Painted();
    }
};

TEST_F(Cursor, JumpsToTheFirstCellGlidesToTheNextAndLingers) {
    CMenuCursor cursor;
    cursor.LoadImages();
    cursor.AddItem({10, 20});
    cursor.AddItem({298, 164});
    // An item is 144 by 108, so x = 154 is the first column to the right of the one at 10. The
    // next call uses its last pixel: 10 + 143 and 20 + 107.
    Point(cursor, {154, 20}, 30);
    EXPECT_TRUE(Place(cursor).IsEmpty());
    Point(cursor, {153, 127}, 32);
    EXPECT_EQ(Place(cursor), MakeRect({10, 20}, {144, 108}));
    // 0x5580D1 at 90 of 255.
    EXPECT_THAT(target.GetPixel(10, 20), NearColor(0x1E2D49));

    // After half of its time, a quarter of the way is left.
    Point(cursor, {298, 164}, 6);
    // The way is 288 across and 144 down, so a quarter of it is 72 and 36.
    EXPECT_EQ(Place(cursor).TopLeft(), (POINT{298 - 72, 164 - 36}));
    // With the mouse off both items the glide still finishes, and after 16 frames the cursor is as
    // bright as before. Only the 32 frames further down make it vanish.
    Point(cursor, {}, 16);
    EXPECT_EQ(Place(cursor).TopLeft(), (POINT{298, 164}));
    EXPECT_THAT(target.GetPixel(298, 164), NearColor(0x1E2D49));
    Point(cursor, {}, 32);
    EXPECT_TRUE(Place(cursor).IsEmpty());
}

TEST_F(Cursor, AListRowIsLiftedAndHoldsAClickUntilItIsLetGo) {
    CSlotListCursor cursor;
    cursor.LoadImages();
    cursor.AddItem({96, 100});
    cursor.AddItem({96, 300});
    // A row is drawn 7 above its item and is 120 high, so the first covers y from 93 to 212, and
    // 213 just misses it. The second starts at 300 - 7 = 293.
    cursor.UpdateInput({96, 213}, true);
    EXPECT_FALSE(cursor.IsSelected());
    cursor.UpdateInput({96, 293}, true);
    // A click over the first row while the second is selected must not move the selection.
    cursor.UpdateInput({96, 100}, true);
    EXPECT_TRUE(cursor.IsSelected());
    EXPECT_EQ(cursor.GetSelectedIndex(), 1);
    EXPECT_EQ(Place(cursor), MakeRect({96, 293}, {604, 120}));
    EXPECT_THAT(target.GetPixel(96, 293), NearColor(0x491E25));

    // Letting go puts the highlight on the row at the given point at once, without a glide, and in
    // the unselected colour.
    cursor.ResetSelection({96, 100});
    EXPECT_FALSE(cursor.IsSelected());
    EXPECT_EQ(Place(cursor), MakeRect({96, 93}, {604, 120}));
    EXPECT_THAT(target.GetPixel(96, 93), NearColor(0x1E2D49));
}

TEST_F(Widget, APulseSwingsRoundTheColourOfItsCentreAndRestsWhileInvisible) {
    test::WritePicture("pulse.bmp", {5, 5}, [](int x, int y) { return x == 2 && y == 2 ? 0x1080F0 : 0; });
    CPulseSprite pulse;
    ASSERT_TRUE(pulse.Load("pulse.bmp"));
    // The swing is 0x26 in every channel, clipped to a byte: 0x10 + 0x26 = 0x36, while 0xF0 + 0x26
    // stops at 0xFF and 0x10 - 0x26 at 0. The pixel read is the corner, which is black in the
    // file, so the colour has to come from the centre.
    for (const uint32_t quarter : {0x36A6FF, 0x1080F0, 0x005ACA, 0x1080F0}) {
        // 31 updates here and one in Step make the 32 frames of a quarter.
        for (int frame = 1; frame < 32; ++frame) pulse.Update();
        EXPECT_EQ(Step(pulse), quarter);
    }
    pulse.SetAlpha(0);
    Step(pulse);
    for (int frame = 0; frame < 10; ++frame) pulse.Update();
    EXPECT_EQ(pulse.GetDirtyRectCount(), 0);
}

TEST_F(Widget, AScaledSpriteIsFiveThirdsOfItsPictureAlsoAfterARefresh) {
    test::WritePicture("small.bmp", {90, 60}, kRed);
    CScaledSprite sprite;
    ASSERT_TRUE(sprite.Load("small.bmp"));
    // Refused because the size follows from the picture: 90 * 5 / 3 = 150 and 60 * 5 / 3 = 100.
    EXPECT_FALSE(sprite.Create(5, 5));
    // Blacking out the pixels proves that Refresh brings the picture back, at the scaled size.
    sprite.GetSurface()->Fill(0);
    sprite.Refresh();
    EXPECT_THAT(Step(sprite), NearColor(kRed));
    EXPECT_EQ(Painted(), (RECT{0, 0, 150, 100}));

    test::WritePicture(
        "glass.bmp", {9, 6}, [](int, int) { return kRed; }, [](int, int) { return 128; });
    sprite.Load("glass.bmp");
    EXPECT_THAT(Step(sprite), NearColor(0x780000));
}

class Overlay : public Widget {
protected:
    Overlay() {
        test::WritePicture("obj\\c_000_000.bmp", {30, 10}, [](int x, int) {
            return std::array{kRed, kGreen, kBlue}[x / 10];
        });
    }

    uint32_t After(int frames) {
        // One update fewer than asked for, since Step adds the last.
        for (int frame = 1; frame < frames; ++frame) overlay.Update();
        return Step(overlay);
    }

    COverlayLayer overlay;
};

TEST_F(Overlay, FadesThroughItsThreePicturesAndBack) {
    ASSERT_TRUE(overlay.Load(255));
    EXPECT_EQ(After(3), kRed);
    // 3 + 57 = 60 frames are half of the 120 from one picture to the next, hence equal parts of
    // red and green. The paused frames must not count, so 60 more reach pure green.
    EXPECT_THAT(After(57), NearColor(0x786000));
    overlay.Pause();
    EXPECT_THAT(After(100), NearColor(0x786000));
    overlay.Resume();
    EXPECT_EQ(After(60), kGreen);
    for (const uint32_t picture : {kBlue, kGreen, kRed, kGreen}) EXPECT_EQ(After(120), picture);
    EXPECT_EQ(Painted(), (RECT{0, 0, 10, 10}));
}

TEST_F(Overlay, IsDarkenedOnceAndClippedUntilTheNextLoad) {
    overlay.Load(64);
    overlay.SetClipRect({0, 0, 4, 6});
    overlay.Refresh();
    // Refresh must start from the undarkened picture: darkening by 64 of 255 a second time would
    // leave only 0x0F.
    EXPECT_THAT(Step(overlay), NearColor(0x3C0000));
    EXPECT_EQ(Painted(), (RECT{0, 0, 4, 6}));

    // A level above 255 acts as full brightness, and loading again drops the clip, so (9, 9) is
    // both marked dirty and painted.
    overlay.Load(300);
    EXPECT_TRUE(overlay.GetDirtyRect(0).Contains(POINT{9, 9}));
    EXPECT_EQ(Step(overlay, {9, 9}), kRed);
}

}  // namespace
}  // namespace miravune
