/*
 * Checks the geometry, opacity and dirty rectangles of plain, cell and effect sprites. Most tests
 * change a sprite's properties and read back its rectangles, and a few draw it to look at single
 * pixels. Where dirty rectangles are compared, earlier ones are forgotten first, so that the
 * result belongs to the step under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/draw/cell_sprite.h"
#include "graphics/draw/effect_sprite.h"
#include "support/graphics/drawables.h"

namespace miravune::test {
namespace {

TEST(SpriteTest, ANewPictureShowsWholeAndOpaqueAtTheOrigin) {
    CSprite sprite;
    ASSERT_TRUE(sprite.Create(8, 8));
    // Position, opacity, clip and effect all get unusual values here, so that each of them shows
    // whether the new picture resets it.
    sprite.MoveTo(300, 300);
    sprite.SetAlpha(9);
    sprite.SetClipRect({300, 300, 304, 304});
    sprite.SetBlendMode(EffectMode::Mosaic, 2);
    ForgetDirtyRects(sprite);

    Picture picture(200, 100);
    ASSERT_TRUE(sprite.SetSurface(&picture));
    EXPECT_EQ(sprite.GetDestRect(), (RECT{0, 0, 200, 100}));
    EXPECT_EQ(sprite.GetSrcRect(), (RECT{0, 0, 200, 100}));
    EXPECT_EQ(sprite.GetAlpha(), 256);
    EXPECT_FALSE(sprite.IsClipEnabled() || sprite.IsBlendModeOn());
    // The old place counts only as far as its clip let it show, 4 x 4 pixels, followed by the
    // whole of the new picture.
    EXPECT_EQ(DirtyRectsOf(sprite), (Rects{{300, 300, 304, 304}, {0, 0, 200, 100}}));

    // A failed load also takes away the previous picture, and the opacity drops to 0.
    EXPECT_FALSE(sprite.Load("missing.bmp"));
    EXPECT_FALSE(sprite.IsValid());
    EXPECT_EQ(sprite.GetAlpha(), 0);
    EXPECT_FALSE(sprite.SetSurface(nullptr));
}

TEST(SpriteTest, PositionGivesBackThePicturesSizeSoAPartIsStretched) {
    Picture picture(8, 8, kRed);
    picture.Fill(SwapRedBlue(kBlue), 0, 0, 4, 4);
    CSprite sprite;
    sprite.SetSurface(&picture);
    sprite.SetSrcRect({0, 0, 4, 4});
    sprite.SetDestRect({0, 0, 4, 4});
    // Moving restores the picture's full 8 x 8 size, so the blue quarter is doubled and covers 2
    // to 9 in both directions. Pixel 10 is the first one outside.
    sprite.MoveTo(2, 2);

    Picture screen(12, 12);
    sprite.Draw(&screen, screen.GetBounds());
    EXPECT_EQ(screen.At(9, 9), kBlue);
    EXPECT_EQ(screen.At(10, 10), kBlack);
}

TEST(SpriteTest, OnlyRealChangesDirtyItAndOnlyARealDrawCleansIt) {
    CSprite sprite;
    sprite.Create(4, 4);
    CSurface notCreated;
    // Nothing can be painted on a surface that was not created, so the sprite must stay dirty for
    // a later draw.
    sprite.Draw(&notCreated, {0, 0, 4, 4});
    EXPECT_EQ(sprite.GetDirtyRectCount(), 1);

    ForgetDirtyRects(sprite);
    // A new sprite already has the opacity 256 and stands at the origin, so neither call changes
    // anything.
    sprite.SetAlpha(256);
    sprite.MoveTo(0, 0);
    EXPECT_EQ(sprite.GetDirtyRectCount(), 0);
}

TEST(SpriteTest, AnEffectCoversItsPlaceOnTheScreenHoweverSmallItsPicture) {
    CSprite sprite;
    sprite.Create(30, 20);
    sprite.MoveTo(248, 213);
    sprite.SetBlendMode(EffectMode::Rule, 500);
    ForgetDirtyRects(sprite);
    sprite.SetBlendMode(EffectMode::Rule, 550);
    // A changed effect parameter invalidates the full place on screen: 248 + 30 is 278 and 213 +
    // 20 is 233.
    EXPECT_EQ(DirtyRectsOf(sprite), (Rects{{248, 213, 278, 233}}));
}

TEST(CellSpriteTest, TheSourceFollowsTheCell) {
    CCellSprite sprite;
    sprite.Create(300, 80);
    sprite.MoveTo(5, 6);
    sprite.SetGrid({3, 2});
    // Three columns of 300 and two rows of 80 pixels make cells of 100 x 40, and the sprite takes
    // the size of one cell.
    EXPECT_EQ(sprite.GetDestRect(), (RECT{5, 6, 105, 46}));

    sprite.SetCell({2, 1});
    EXPECT_EQ(sprite.GetImageSrcRect(), (RECT{200, 40, 300, 80}));
    for (const int column : {-1, 3}) {
        sprite.SetCell({column, 1});
        // A column out of range becomes 0 while the valid row is kept.
        EXPECT_EQ(sprite.GetCell(), (Cell{0, 1}));
    }

    // The source rectangle is relative to the cell: in column 2 its left edge 10 becomes 200 + 10
    // in the picture, while GetSrcRect keeps returning 10.
    sprite.SetSrcRect({10, 0, 50, 40});
    sprite.SetCell({2, 1});
    EXPECT_EQ(sprite.GetImageSrcRect(), (RECT{210, 40, 250, 80}));
    EXPECT_EQ(sprite.GetSrcRect(), (RECT{10, 0, 50, 40}));

    // Counts below 1 are taken as 1, so the whole picture is a single cell again.
    sprite.SetGrid({0, -2});
    EXPECT_EQ(sprite.GetSizeValue(), (SIZE{300, 80}));
    sprite.Release();
    EXPECT_TRUE(sprite.IsValid());
}

TEST(CellSpriteTest, UnevenCellsStartWhereTheirShareOfThePictureDoes) {
    CCellSprite sprite;
    sprite.Create(11, 4);
    sprite.SetGrid({3, 1});
    sprite.SetCell({2, 0});
    // Cells are 11 / 3 = 3 pixels wide, but the third starts at 2 * 11 / 3 = 7 and not at 2 * 3 =
    // 6.
    EXPECT_EQ(sprite.GetImageSrcRect(), (RECT{7, 0, 10, 4}));
}

class LoggingEffectSprite : public CEffectSprite {
public:
    // Logs instead of releasing, so a release during an effect would show up in the expected text.
    void Release() override { log += "release "; }

    std::string log;

private:
    void OnBeginShow() override { log += "show "; }
    void OnEndShow() override { log += "shown "; }
    void OnBeginHide() override { log += "hide "; }
    void OnEndHide() override { log += "hidden "; }
    // Reports the end on the step that equals the duration, which is the second one in the test
    // below.
    bool StepShow() override { return ++m_Steps == GetDuration(); }

    int m_Steps = 0;
};

TEST(EffectSpriteTest, AnEffectRunsToItsEndOrIsEndedByTheNext) {
    LoggingEffectSprite sprite;
    sprite.Create(4, 4);
    sprite.SetDuration(2);
    // With no effect running, Stop makes no calls. Show then ends the unfinished Hide first, which
    // puts "hidden " before "show ".
    sprite.Stop();
    sprite.Hide();
    sprite.Show();
    sprite.Update();
    EXPECT_TRUE(sprite.IsShowing());
    sprite.Update();
    // One update more than the effect needs, to see that its end is not reported twice.
    sprite.Update();
    EXPECT_FALSE(sprite.IsBusy());
    EXPECT_EQ(sprite.log, "hide hidden show shown ");
}

TEST(EffectSpriteTest, PlaceAndOpacityEachCombineTwoTerms) {
    CEffectSprite sprite;
    sprite.Create(64, 32);
    EXPECT_TRUE(sprite.GetDestRect().IsEmpty());
    EXPECT_EQ(sprite.GetAlpha(), 0);

    sprite.SetDestRect({10, 20, 500, 500});
    // Only the corner of the rectangle is used. The size stays that of the picture: 10 + 64 is 74
    // and 20 + 32 is 52.
    EXPECT_EQ(sprite.GetDestRect(), (RECT{10, 20, 74, 52}));
    sprite.SetOffset({-1, 2});
    EXPECT_EQ(sprite.GetDestRect(), (RECT{9, 22, 73, 54}));

    sprite.SetAlpha(200);
    EXPECT_EQ(sprite.GetAlpha(), 200);
    // 200 * 128 / 256 is 100. A master value of 255 counts as full, where plain multiplication
    // would give 199, and values outside the range are clamped.
    for (const auto& [master, drawn] : {std::pair{128, 100}, {255, 200}, {300, 200}, {-5, 0}}) {
        sprite.SetMasterAlpha(master);
        EXPECT_EQ(sprite.GetAlpha(), drawn) << master;
    }
}

}  // namespace
}  // namespace miravune::test
