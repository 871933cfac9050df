/*
 * Builds looks on a picture stage from a background, characters, numbered images and extra
 * drawables, and checks single pixels of the result. Pictures are set first and appear with a
 * Commit, which switches at once or fades from the old look to the new. The stage sits in a layer
 * manager, and Shown repaints what the stage reported as changed, so a missing report shows up as
 * a stale pixel.
 */
#include <gtest/gtest.h>

#include "graphics/draw/picture_stage.h"
#include "graphics/surface/surface_list.h"
#include "support/graphics/drawables.h"
#include "support/host/temp_folder.h"

namespace miravune::test {
namespace {

using enum TransitionMode;

constexpr double kBlendError = 2;

class PictureStageTest : public testing::Test {
protected:
    PictureStageTest() {
        stage.Create(80, 60);
        scene.Add(&stage, 0);
    }

    static std::string File(int width, int height, uint32_t rgb) {
        // The file is named after its colour, so a second picture of the same colour would
        // overwrite the first one within a test.
        const std::string path = std::to_string(rgb) + ".bmp";
        EXPECT_TRUE(Picture(width, height, rgb).SaveBitmap(path));
        return path;
    }
    static void Paint(CColorBox& box, uint32_t rgb) {
        box.SetSize({10, 10});
        // The tests name colours the way At returns them, while SetColor takes red and blue the
        // other way round.
        box.SetColor(SwapRedBlue(rgb));
    }
    uint32_t Shown(int x, int y) {
        scene.DrawDirty(&screen);
        return screen.At(x, y);
    }

    TempFolder folder;
    Picture screen{80, 60, kWhite};
    CColorBox first;
    CColorBox second;
    CPictureStage stage;
    // Declared after the stage, so it is destroyed before the layer it refers to.
    CLayerManager scene;
};

TEST_F(PictureStageTest, CharactersStandAtTheTopWithTheCentreInFront) {
    stage.SetFillColor(SwapRedBlue(kWhite));
    stage.SetPictureFile(CPictureStage::kLeft, File(20, 30, kRed));
    stage.SetPictureFile(CPictureStage::kRight, File(20, 30, kBlue));
    // Another file takes its place before the commit, so it does not matter that this one does not
    // exist.
    stage.SetPictureFile(CPictureStage::kCenter, "replaced.bmp");
    stage.SetPictureFile(CPictureStage::kCenter, File(30, 30, kYellow));
    EXPECT_EQ(Shown(40, 0), kBlack);

    stage.Commit(None, 30);
    EXPECT_FALSE(stage.IsBusy());
    // The centres stand at quarters of the 80 columns: 20, 40 and 60. Left therefore covers 10 to
    // 29, the centre 25 to 54 and right 50 to 69, and the centre wins where they overlap.
    const std::pair<int, uint32_t> columns[] = {{9, kWhite},   {10, kRed},  {24, kRed},  {25, kYellow},
                                                {54, kYellow}, {55, kBlue}, {69, kBlue}, {70, kWhite}};
    for (const auto& [x, color] : columns) EXPECT_EQ(Shown(x, 0), color) << x;
    EXPECT_EQ(Shown(40, 30), kWhite);

    // A background that cannot be loaded still replaces the fill colour, hence black instead of
    // white below. Without the centre picture, column 29 of the left one comes into view.
    stage.SetPictureFile(CPictureStage::kBackground, "missing.bmp");
    stage.SetPictureFile(CPictureStage::kCenter, "missing.bmp");
    stage.ClearPicture(CPictureStage::kRight);
    stage.Commit(None, 0);
    EXPECT_EQ(Shown(29, 0), kRed);
    EXPECT_EQ(Shown(40, 0), kBlack);
    EXPECT_EQ(Shown(60, 0), kBlack);
}

TEST_F(PictureStageTest, ImagesAndExtrasInterleaveAroundThePictures) {
    Paint(first, kRed);
    Paint(second, kYellow);
    stage.SetImageFile(0, File(20, 20, kBlue), {0, 0});
    stage.SetExtra(0, &first);
    stage.SetImageDrawable(1, &second, {5, 5});
    // This white image covers (45, 45), yet black is expected there: it does not stand in front of
    // the background as images 0 and 1 do.
    stage.SetImageFile(5, File(20, 20, kWhite), {40, 40});
    // The numbers 10 and -1 are out of range, and these calls must leave no trace in the picture.
    stage.SetImageFile(10, "outside.bmp", {});
    stage.SetPictureFile(-1, "outside.bmp");
    stage.SetExtraFrozen(10, &first);
    // The second round sets nothing anew, which shows that a commit keeps the images and extras it
    // was given.
    for (int commit = 0; commit < 2; ++commit) {
        stage.Commit(None, 0);
        EXPECT_EQ(Shown(0, 0), kRed);
        EXPECT_EQ(Shown(5, 5), kYellow);
        EXPECT_EQ(Shown(15, 15), kBlue);
        EXPECT_EQ(Shown(45, 45), kBlack);
    }

    stage.ClearAll();
    for (const int at : {0, 5, 15}) EXPECT_EQ(Shown(at, at), kBlack);
}

TEST_F(PictureStageTest, ACommitFadesFromTheOldLookToTheLiveOne) {
    Paint(first, kBlack);
    stage.SetFillColor(SwapRedBlue(kRed));
    stage.SetExtra(0, &first);
    stage.Commit(CrossFade, 4);
    // The commit itself shows the first of four steps: 255 / 4 is about 64.
    EXPECT_NEAR(Red(Shown(40, 40)), 64, kBlendError);
    EXPECT_EQ(Shown(5, 5), kBlack);

    // The new look is drawn live, so a box repainted during the fade counts with its present
    // colour: two quarters of red give 128.
    Paint(first, kRed);
    for (const int red : {128, 192, 255}) {
        EXPECT_TRUE(stage.IsBusy());
        scene.Update();
        EXPECT_NEAR(Red(Shown(5, 5)), red, kBlendError);
    }
    EXPECT_FALSE(stage.IsBusy());
    EXPECT_EQ(DirtyRectsOf(stage), Rects{});
}

TEST_F(PictureStageTest, AnExtraIsInTheOldLookOnlyWhenRequestedOrFrozen) {
    Paint(first, kRed);
    stage.SetExtra(2, &first);
    stage.Commit(None, 0);
    stage.Commit(CrossFade, 4);
    // A quarter of red means that the old look lacks the box. Had it been included, both looks
    // would be red and the pixel 255.
    EXPECT_NEAR(Red(Shown(5, 5)), 64, kBlendError);

    // Freezing keeps the red box for the old look while the live one turns black, so halfway
    // through, half the red is left.
    stage.SetExtraFrozen(2, &first);
    Paint(first, kBlack);
    stage.Commit(CrossFade, 4);
    scene.Update();
    EXPECT_NEAR(Red(Shown(5, 5)), 128, kBlendError);

    stage.ClearPicture(CPictureStage::kBackground);
    stage.Commit(CrossFade, 4);
    scene.Update();
    EXPECT_EQ(Shown(5, 5), kBlack);
}

TEST_F(PictureStageTest, AFadeGoesOnFromThePresentLookAfterTheSurfacesWereWiped) {
    stage.SetPictureFile(CPictureStage::kBackground, File(80, 60, kRed));
    stage.Commit(CrossFade, 4);
    CSurfaceList::GetInstance().RestoreAll(screen.GetOwner());
    scene.Refresh();
    EXPECT_TRUE(stage.IsBusy());
    // An undisturbed first step would give 64. After the wipe the fade starts from the look
    // already reached, so both of its ends are red.
    EXPECT_NEAR(Red(Shown(5, 5)), 255, kBlendError);
}

}  // namespace
}  // namespace miravune::test
