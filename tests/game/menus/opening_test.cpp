/*
 * Checks the opening, from the two logos through the start scene to the title, and the movie
 * scene, frame by frame. White pictures on black let a single pixel show how far a fade has come,
 * and the tests count the frames until that pixel changes. Each count starts where the one before
 * it ended, so an extra frame anywhere shifts those that follow. The movie tests call their scene
 * over a fully shown logo, whose white must be there again afterwards.
 */
#include <gmock/gmock.h>

#include "effects/rule_image.h"
#include "graphics/device/direct_draw.h"
#include "host/file/file_faults.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"
#include "support/sound/movies.h"

namespace miravune {
namespace {

using testing::HasSubstr;

constexpr uint32_t kWhite = 0xFFFFFF;
// The points have to fall inside the 8 by 8 white pictures where the scenes place them.
constexpr POINT kOnLogo{2, 2};
constexpr POINT kOnName{314, 26};
constexpr POINT kOnPrompt{274, 514};

class Opening : public testing::Test {
protected:
    Opening() {
        for (const char* picture : {"a_000_000", "b_000_000", "c_001_000", "c_001_002"})
            test::WritePicture("obj\\" + std::string(picture) + ".bmp", {8, 8}, kWhite);
    }

    // How many frames it takes until the pixel is, or is no longer, of that colour.
    int FramesUntil(POINT at, uint32_t color) {
        return game.FramesUntil([&] { return game.Pixel(at) == color; });
    }
    int FramesWhile(POINT at, uint32_t color) {
        return game.FramesUntil([&] { return game.Pixel(at) != color; });
    }
    int FramesUntil(SceneId::Value scene) {
        return game.FramesUntil([&] { return game.GetSceneId() == scene; });
    }

    void StartOverBlack() {
        // The black background must be written before the scene starts; over it, only the name and
        // the prompt can light up the pixels that are read.
        test::WritePicture("obj\\c_000_000.bmp", {2400, 600}, 0);
        game.Start(SceneId::Start);
    }

    test::TestGame game;
};

TEST_F(Opening, LogosKeepTheirTimesAndLeadToTheStartScene) {
    game.Start();
    game.RunFrames(20);
    EXPECT_EQ(game.GetSceneId(), SceneId::LogoA);
    // Twenty of the fade's forty frames give about half of 255, and twenty more reach full white.
    EXPECT_NEAR(game.Pixel(kOnLogo) & 0xFF, 128, 2);
    EXPECT_EQ(FramesUntil(kOnLogo, kWhite), 20);
    // The count includes the first darker frame. With the 29 that follow, the fade to black takes
    // 30 frames.
    EXPECT_EQ(FramesWhile(kOnLogo, kWhite), 290 + 1);
    EXPECT_EQ(FramesUntil(kOnLogo, 0), 29);
    // After the pause, one frame each to return, to ask for the next logo and to enter it.
    EXPECT_EQ(FramesUntil(SceneId::LogoB), 20 + 3);

    EXPECT_EQ(FramesUntil(kOnLogo, kWhite), 39);
    // One frame to see that the fade is over.
    EXPECT_EQ(FramesWhile(kOnLogo, kWhite), 1 + 190 + 1);
    // The first frame after the hold is only slightly darker, so the logo fades and is not cut
    // off.
    EXPECT_GT(game.Pixel(kOnLogo) & 0xFF, 240u);
    EXPECT_EQ(FramesUntil(kOnLogo, 0), 39);
    EXPECT_EQ(FramesUntil(SceneId::Start), 3);
    // The scene's id is already Start, but RunUntilScene waits for more than the id: 67 frames are
    // too few and the 68th is enough.
    EXPECT_FALSE(game.RunUntilScene(SceneId::Start, 67));
    EXPECT_TRUE(game.RunUntilScene(SceneId::Start, 1));
}

TEST_F(Opening, AKeyEndsALogosHoldButNotItsFadeIn) {
    for (const SceneId::Value logo : {SceneId::LogoA, SceneId::LogoB}) {
        for (const int key : {VK_SPACE, VK_ESCAPE}) {
            SCOPED_TRACE(testing::Message() << "scene " << logo << ", key " << key);
            game.Start(logo);
            game.RunFrames(10);
            game.TapKey(key);
            // The fade-in takes 40 frames. After more than 50 the logo is still white, so the
            // early key was neither obeyed nor remembered.
            game.RunFrames(40);
            EXPECT_EQ(game.Pixel(kOnLogo), kWhite);
            // Sent through the desktop, the key is taken by the first frame that FramesWhile runs,
            // so that frame is counted too.
            game.Desktop().TapKey(key);
            EXPECT_EQ(FramesWhile(kOnLogo, kWhite), 1);
        }
    }
}

TEST_F(Opening, StartSceneFadesTheNameInAndThenBlinksItsPrompt) {
    StartOverBlack();
    game.RunFrames(11);
    EXPECT_EQ(FramesWhile(kOnName, 0), 1);
    // The name first shows on the twelfth frame and is white 59 frames later, a fade of 60 frames.
    EXPECT_EQ(FramesUntil(kOnName, kWhite), 59);
    EXPECT_EQ(FramesWhile(kOnPrompt, 0), 3);

    EXPECT_EQ(FramesUntil(kOnPrompt, kWhite), 21);
    EXPECT_EQ(FramesWhile(kOnPrompt, kWhite), 60 + 2);
    EXPECT_EQ(FramesUntil(kOnPrompt, 0), 21);
    EXPECT_EQ(FramesWhile(kOnPrompt, 0), 30 + 3);
}

TEST_F(Opening, AKeyShowsTheNameAtOnceAndOnlyDecideThenWipesToTheTitle) {
    // The rule picture is dark above y = 300 and bright below, so the wipe reaches the name at y =
    // 26 well before the prompt at y = 514.
    test::WritePicture("effect\\effect03.bmp", {800, 600}, [](int, int y) { return y < 300 ? 0 : 0xFF; });
    StartOverBlack();
    game.RunFrames(20);
    game.Desktop().TapKey(VK_ESCAPE);
    EXPECT_EQ(FramesUntil(kOnName, kWhite), 1);
    FramesUntil(kOnPrompt, kWhite);
    game.TapKey(VK_ESCAPE);
    EXPECT_EQ(game.GetSceneId(), SceneId::Start);

    game.TapKey(VK_SPACE);
    EXPECT_EQ(game.GetSceneId(), SceneId::Title);
    EXPECT_EQ(g_TransitionRuleImage.GetLevel(), 140);
    game.RunFrames(13);
    EXPECT_NEAR(game.Pixel(kOnName) & 0xFF, 76, 2) << "the upper half has changed";
    EXPECT_EQ(game.Pixel(kOnPrompt), kWhite) << "and the lower has not";
    EXPECT_TRUE(game.RunUntilScene(SceneId::Title, 15));
}

class OpeningMovie : public Opening {
protected:
    OpeningMovie() {
        test::WriteMovie("mv.dat", test::NumberedMovie(10));
        game.Start(SceneId::LogoA);
        // Forty frames complete the logo's fade-in, so the movie is called over a white pixel.
        game.RunFrames(40);
    }

    void CallMovie() {
        game.App().m_pSceneManager->RequestCallKeep(SceneId::Movie);
        game.RunFrames();
    }
};

TEST_F(OpeningMovie, FillsTheWindowUntilItIsReplacedAndLeavesNothingBehind) {
    // The old file's bytes must be gone entirely, or the copy would not equal mv.dat.
    game.Folder().Write("temp", std::string(100000, 'x'));
    CallMovie();
    EXPECT_EQ(game.Folder().Read("temp"), game.Folder().Read("mv.dat"));
    for (const int frame : {2, 5, 9}) {
        ASSERT_TRUE(game.RunUntil([&] { return test::FrameNumberOf(game.Pixel(kOnLogo)) == frame; }, 30));
        EXPECT_EQ(test::FrameNumberOf(game.Pixel({799, 599})), frame);
        // The colour depth changes while the movie plays, and the later frames must still reach
        // both corners.
        if (frame == 2) game.Desktop().SetBitCount(24);
    }
    // The scene does not end by itself after the last frame; it stays until the return is
    // requested below.
    game.RunFrames(30);
    EXPECT_EQ(game.GetSceneId(), SceneId::Movie);

    game.App().m_pSceneManager->RequestReturn();
    game.App().Fade(10);
    game.RunFrames(12);
    EXPECT_EQ(game.Pixel(kOnLogo), kWhite);
    EXPECT_EQ(game.Pixel({799, 599}), 0u);
    EXPECT_FALSE(game.Folder().Exists("temp"));
    EXPECT_EQ(CDirectDrawManager::Find(game.App().GetHWnd()), nullptr);
}

TEST_F(OpeningMovie, IsSkippedWhenItCannotBeCopiedAndRemovesOnlyItsOwnCopy) {
    for (const host::FileCall failing : {host::FileCall::Open, host::FileCall::Write}) {
        // Written before the faults are set, which would otherwise hit this write too. Each round
        // needs it anew, since the second one loses the file.
        game.Folder().Write("temp", "the player's");
        test::TroubleCapture trouble;
        const host::FileFaults faults([&](host::FileCall call) {
            return call == failing ? host::FileFault::Fail : host::FileFault::None;
        });
        CallMovie();
        EXPECT_EQ(game.GetSceneId(), SceneId::LogoA);
        EXPECT_THAT(trouble.Take(), testing::Contains(HasSubstr("temp: cannot be written")));
        // If opening fails, the player's file has not been touched and stays. If writing fails,
        // the file has already been opened for the copy, and is removed with it.
        EXPECT_EQ(game.Folder().Exists("temp"), failing == host::FileCall::Open);
    }
}

TEST_F(OpeningMovie, ShowsNothingWhenItIsMissing) {
    game.Folder().Remove("mv.dat");
    CallMovie();
    game.RunFrames(5);
    // Unlike a failed copy, a missing movie does not send the game back: the scene stays, with the
    // logo's white still on the screen.
    EXPECT_EQ(game.GetSceneId(), SceneId::Movie);
    EXPECT_EQ(game.Pixel(kOnLogo), kWhite);
}

}  // namespace
}  // namespace miravune
