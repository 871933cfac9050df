/*
 * Runs the real scene manager through scenes that only pass control on to another, and checks what
 * the window shows on the way. Each test starts from a lit scene, requests a change or a call,
 * then counts frames and compares the current scene and a few pixels. A change leaves the old
 * scene for good, while a call expects a later return, and the tests hold the passing scenes to
 * both.
 */
#include "support/game/test_game.h"

namespace miravune {
namespace {

constexpr POINT kCentre{400, 300};

// Scenes of the sample game that stand between others, entered from the second logo, which is bright.
class SceneChange : public testing::TestWithParam<test::GameData> {
protected:
    // The fade is run to its end so that the centre is lit. A later black pixel then comes from
    // the caller's own fade.
    void ShowLogo() {
        game.Start(SceneId::LogoB);
        game.RunFade();
        ASSERT_NE(game.Pixel(kCentre), 0u);
    }

    CSceneManager& Scenes() { return *game.App().m_pSceneManager; }

    test::TestGame game{GetParam()};
};

TEST_P(SceneChange, LetsTheCallersFadeEndOnBlackAndThenFadesToWhatFollows) {
    for (const auto& [scene, next] : {std::pair{SceneId::GameStart, SceneId::Game},
                                      {SceneId::GameCall, SceneId::Game},
                                      {SceneId::GameCallKeep, SceneId::Game},
                                      {SceneId::Restart, SceneId::LogoA}}) {
        SCOPED_TRACE(scene);
        ShowLogo();
        // The fade and the change are requested together. After 9 frames something must still be
        // visible, and after 11, one more than the fade's length, the window is black and the
        // passing scene is still current.
        game.App().Fade(10);
        Scenes().RequestChange(scene);
        game.RunFrames(9);
        EXPECT_NE(game.Pixel(kCentre), 0u);
        game.RunFrames(2);
        EXPECT_EQ(game.Pixel(kCentre), 0u);
        EXPECT_EQ(game.GetSceneId(), scene);
        game.RunFrames();
        EXPECT_EQ(game.GetSceneId(), next);
        EXPECT_TRUE(game.App().m_Transition.IsActive());
    }
}

TEST_P(SceneChange, AGameThatWasCalledReturnsStraightToTheMenu) {
    for (const SceneId::Value scene : {SceneId::GameCall, SceneId::GameCallKeep}) {
        game.Start(SceneId::Title);
        game.RunFrames();
        Scenes().RequestCall(scene);
        game.RunFrames(2);
        ASSERT_EQ(game.GetSceneId(), SceneId::Game);
        // The return must not stop at the passing scene that started the game, but lead to the
        // title below it.
        Scenes().RequestReturn();
        game.RunFrames();
        EXPECT_EQ(game.GetSceneId(), SceneId::Title) << scene;
    }
}

TEST_P(SceneChange, OneThatLeadsOnByAChangeIsNotEndedWhenASceneItCalledReturns) {
    // Returning on would leave no scene at all, and a black window.
    for (const auto& [scene, next] :
         {std::pair{SceneId::GameStart, SceneId::Game}, {SceneId::Restart, SceneId::LogoA}}) {
        SCOPED_TRACE(scene);
        ShowLogo();
        game.App().Fade(10);
        Scenes().RequestChange(scene);
        game.RunFrames();
        // The settings are called while the passing scene still waits for the fade, so the return
        // finds it unfinished. It must be current again and then still lead on within 20 frames.
        Scenes().RequestCallKeep(SceneId::ConfigFromTitle);
        game.RunFrames();
        Scenes().RequestReturn();
        game.RunFrames();
        EXPECT_EQ(game.GetSceneId(), scene);
        EXPECT_TRUE(game.RunUntil([&] { return game.GetSceneId() == next; }, 20));
    }
}

TEST_P(SceneChange, TheOpeningMoviePlays) {
    ShowLogo();
    // Remembered so that any other colour here later shows that the movie has drawn over the logo.
    const uint32_t logo = game.Pixel({5, 5});
    Scenes().RequestChange(SceneId::Movie);
    game.RunFrames(20);
    EXPECT_NE(game.Pixel({5, 5}), logo);
    game.Dump("opening_movie");
}

INSTANTIATE_TEST_SUITE_P(Editions, SceneChange,
                         testing::Values(test::GameData::BaseSample, test::GameData::AnimationSample));

}  // namespace
}  // namespace miravune
