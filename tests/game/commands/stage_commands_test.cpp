/*
 * Runs picture, transition, shaking and movie commands and reads the result from single pixels and
 * from the game variables that a save would hold. Picture commands change the stored state at
 * once, and the screen follows at the next transition. `Commit` adds that transition and then a
 * line, at which the story waits to be looked at. The movie tests build on this with numbered
 * frames, so that a pixel tells how far the movie has got.
 */
#include "game/stage/stage.h"
#include "game/story/text_play_scene.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"
#include "support/sound/movies.h"

namespace miravune {
namespace {

using pack::StagePlace;

class StageCommands : public test::StoryTest {
protected:
    StageCommands() {
        // Red spans the whole width, so it shows wherever no character stands in front. It is 100
        // rows high, which the quake test uses to measure a shift.
        test::WritePicture("red.bmp", {800, 100}, kRed);
        test::WritePicture("green.bmp", {100, 100}, kGreen);
        test::WritePicture("blue.bmp", {100, 100}, kBlue);
    }

    void Commit() {
        scenario.Transition();
        scenario.Text("", "line");
    }

    std::vector<uint32_t> Places() const { return {Pixel({200, 50}), Pixel({400, 50}), Pixel({600, 50})}; }
    bool IsSeen(int picture) const { return App().IsUnlocked(ConfigItem::PictureSeen, picture); }
};

TEST_F(StageCommands, ChangeTheStoreAtOnceAndTheScreenAtTheNextTransition) {
    using testing::ElementsAre;
    Folder().Write("cfg/cgview1.txt", "#p\n1,red.bmp\n2,green.bmp\n");
    scenario.Background2("red.bmp");
    scenario.Character(StagePlace::Centre, "green.bmp");
    scenario.Character(StagePlace::Left, "blue.bmp");
    scenario.Add(ScenarioCommandType::Character, {2, 1}, {"green.bmp"});
    for (const int place : {-1, 3}) scenario.Character(static_cast<StagePlace>(place), "blue.bmp");
    scenario.Text("", "line");
    Commit();
    scenario.HideCharacter(StagePlace::Centre);
    scenario.HideCharacter(static_cast<StagePlace>(-1));
    Commit();
    scenario.HideAllCharacters();
    Commit();
    scenario.Character(StagePlace::Right, "blue.bmp");
    scenario.HideBackground2();
    Commit();
    scenario.Background("red.bmp");
    scenario.HideAllPictures();
    Commit();

    Play();
    EXPECT_THAT(Places(), ElementsAre(0, 0, 0));
    EXPECT_EQ(Var(GameVariable::PictureShown + 2), 1);
    EXPECT_EQ(App().Var(GameString::PictureName + 2), "blue.bmp");
    EXPECT_EQ(Var(GameVariable::BackColour), 0);
    // Red counts as seen though it has not reached the screen; green has been used as a character
    // and does not count.
    EXPECT_TRUE(IsSeen(1) && !IsSeen(2));
    // One row for each `Commit`: three characters; the centre one gone and red behind it; red
    // alone; one character on black; nothing.
    const std::vector<uint32_t> kExpected[] = {
        {kBlue, kGreen, kGreen}, {kBlue, kRed, kGreen}, {kRed, kRed, kRed}, {0, 0, kBlue}, {0, 0, 0}};
    for (const auto& places : kExpected) {
        NextLine();
        EXPECT_EQ(Places(), places);
    }
    EXPECT_EQ(Var(GameVariable::PictureShown + 3), 0);
    EXPECT_EQ(App().Var(GameString::PictureName + 3), "");
}

TEST_F(StageCommands, ATransitionTakesItsTimeUnlessEffectsAreOffOrTheReaderSkips) {
    scenario.Background("red.bmp");
    scenario.Transition(TransitionMode::CrossFade, 1000);
    scenario.Text("", "The story does not wait.");
    const auto begun = [&] { return Var(GameVariable::PictureShown) != 0; };
    StartStory();
    ASSERT_TRUE(RunUntil(begun));
    RunFrames(29);
    // 120 of 255 is a little under half way after 29 frames, and 30 more end it: 1000 ms take
    // about 60 frames.
    EXPECT_THAT(Pixel(kOnStage), test::NearColor(0x780000));
    EXPECT_NE(Line(), "");
    EXPECT_EQ(FramesUntil([&] { return !Story().m_pStage->IsBusy(); }), 30);

    // The first round skips with effects on, the second reads normally with effects off; either
    // alone makes the picture appear at once.
    for (const bool skipping : {true, false}) {
        StartStory();
        Var(GameVariable::SkipMode) = skipping;
        App().Config(ConfigItem::ScreenEffects) = skipping;
        ASSERT_TRUE(RunUntil(begun));
        EXPECT_EQ(Pixel(kOnStage), kRed);
    }
}

TEST_F(StageCommands, ARuleTransitionFollowsItsPicture) {
    test::WritePicture("rule.bmp", {800, 600}, [](int x, int) { return x < 400 ? 0x202020 : 0xE0E0E0; });
    scenario.Background("red.bmp");
    scenario.RuleTransition("rule.bmp", 200, 1);
    scenario.Text("", "line");
    StartStory();
    ASSERT_TRUE(RunUntil([&] { return Story().m_pStage->IsBusy(); }));
    // The rule is dark left of x = 400 and light from there on. Five frames into the transition
    // one half has changed and the other has not; which half comes first is left open.
    RunFrames(5);
    EXPECT_THAT((std::array{Pixel({399, 50}), Pixel({400, 50})}), testing::UnorderedElementsAre(0, kRed));
}

TEST_F(StageCommands, AFlashWhitensTheWindowAndWaitsSevenFrames) {
    scenario.Flash();
    scenario.Text("", "line");
    StartStory();
    ASSERT_TRUE(RunUntil([&] { return Story().m_nWait > 0; }));
    EXPECT_EQ(Pixel(kOnStage), 0xFFFFFFu);
    // Seven frames of waiting, and the line appears in the eighth.
    EXPECT_EQ(FramesUntil([&] { return !Line().empty(); }), 8);
    EXPECT_EQ(Pixel(kOnStage), 0u);
}

TEST_F(StageCommands, AQuakeShakesUntilStoppedButNotWithEffectsOff) {
    scenario.Background("red.bmp");
    scenario.Transition();
    const AdvCommandId quake = scenario.Quake(QuakeType::SwayUpright);
    scenario.Text("", "shaking");
    scenario.StopQuake();
    scenario.Text("", "calm");
    StartStory();
    App().Config(ConfigItem::ScreenEffects) = 0;
    ASSERT_TRUE(RunUntilLine("shaking"));
    EXPECT_EQ(Var(GameVariable::Quake), 0);
    EXPECT_FALSE(Story().m_ReadRecord.IsRead(quake));

    App().Config(ConfigItem::ScreenEffects) = 1;
    Play();
    EXPECT_EQ(Var(GameVariable::Quake), 0x10003);
    // Rows 0 to 99 are red at rest. Black at row 31 with red at row 131 needs a shift down of at
    // least 32 rows.
    EXPECT_TRUE(RunUntil([&] { return Pixel({0, 31}) == 0 && Pixel({0, 131}) == kRed; }, 32));
    NextLine();
    EXPECT_EQ(Var(GameVariable::Quake), 0);
    RunFrames(32);
    EXPECT_FALSE(Story().m_pTextPlay->GetQuake().IsShaking());
    // Red at row 99 and black at row 100 fit no shift but 0.
    EXPECT_EQ(std::pair(Pixel({0, 99}), Pixel({0, 100})), std::pair(kRed, 0u));
}

TEST_F(StageCommands, SomeCommandsEndTheFrameAndUnknownOnesArePassedOver) {
    const struct {
        int type;
        bool endsFrame;
    } kCases[] = {
        {ScenarioCommandType::Label, true},
        {ScenarioCommandType::Stop, true},
        {ScenarioCommandType::Clear, true},
        {ScenarioCommandType::ShowWindow, false},
        {ScenarioCommandType::HideWindow, false},
        {ScenarioCommandType::ReplayJump, false},
        {99, false},
        {100, true},
        {-1, true},
    };
    std::vector<AdvCommandId> frameEnds;
    for (const auto [type, endsFrame] : kCases) {
        const AdvCommandId id = scenario.Add(type);
        if (endsFrame) frameEnds.push_back(id);
    }
    StartStory();
    RunFrames();
    // `ScenarioCommand` stands at the command that ended the frame. If one of the others ended a
    // frame too, the ids would fall out of step with this loop.
    for (const AdvCommandId id : frameEnds) {
        RunFrames();
        EXPECT_EQ(Var(GameVariable::ScenarioCommand), id);
    }
}

class MovieCommands : public StageCommands {
protected:
    // It lasts 400 ms, and is stored without its extension.
    MovieCommands() { test::WriteMovie("mov\\a", test::NumberedMovie(10, pack::MovieFormat::LosslessAvi)); }

    // The renderer stays one frame behind the movie.
    static constexpr int kLastFrame = 8;

    // A small movie stands in the lower left corner.
    int MovieFrame() const { return test::FrameNumberOf(Pixel({4, 596})); }
    // Sixty frames last about a second, time for the 400 ms to run through twice.
    bool Reaches(int frame) {
        return RunUntil([&] { return MovieFrame() == frame; }, 60);
    }
};

TEST_F(MovieCommands, AMovieLoopsOrStaysOnItsLastFrame) {
    for (const bool loops : {true, false}) {
        scenario = {};
        scenario.Movie("high\\mov\\mov\\a.avi", "high\\red.bmp", loops);
        Commit();
        Play();
        // The stored name carries the movie, its still and the loop flag, so that a loaded game
        // can build the same picture again. The folders high and mov in front of the movie's path
        // are dropped, while the still keeps its high.
        EXPECT_EQ(App().Var(GameString::PictureName),
                  std::string("movie@mov\\a.avi@high\\red.bmp@") + (loops ? "true" : "false"));
        EXPECT_TRUE(Reaches(kLastFrame));
        EXPECT_EQ(Reaches(1), loops);
    }
    EXPECT_EQ(MovieFrame(), kLastFrame);
}

TEST_F(MovieCommands, ANewGameHasNoMovieLeftFromTheGameBefore) {
    scenario.Movie("mov\\a.avi", "", false);
    Commit();
    Play();
    ASSERT_TRUE(Reaches(kLastFrame));
    // The next game or replay asks for the same movie and sees it from its beginning. Were it left open,
    // asking again would only let it run on, and the last frame of the game before would stand on the screen.
    App().m_pSceneManager->RequestChange(SceneId::Game);
    EXPECT_TRUE(Reaches(1));
}

TEST_F(MovieCommands, StillsStandForAMovieThatRunsOn) {
    Folder().Write("cfg/cgview1.txt", "#p\n1,red.bmp\n2,mov\\a.avi\n3,blue.bmp\n");
    scenario.Movie("mov\\a.avi", "high\\red.bmp", false);
    Commit();
    scenario.Reshow("high\\blue.bmp");
    Commit();
    StartStory();
    App().Config(ConfigItem::StillsForMovies) = 1;
    // Forty frames outlast the movie, which runs on unseen behind the still; the last check finds
    // it at its end although `Reshow` has changed the still in between.
    RunFrames(40);
    EXPECT_EQ(Pixel({4, 4}), kRed);
    EXPECT_TRUE(IsSeen(1) && IsSeen(2) && !IsSeen(3));
    NextLine();
    EXPECT_EQ(Pixel({4, 4}), kBlue);
    EXPECT_TRUE(IsSeen(3));
    App().m_bForceMovie = true;
    RunFrames();
    EXPECT_EQ(MovieFrame(), kLastFrame);
}

TEST_F(MovieCommands, AMovieWaitsUnderAMenuAndComesBackWithALoadedGame) {
    scenario.Movie("mov\\a.avi", "");
    Commit();
    WriteSystemBar();
    Play();
    ASSERT_TRUE(Reaches(5));
    EXPECT_EQ(Pixel({14, 586}), kFrameColor);
    Story().CallMenu(SceneId::ConfigInGame);
    // 33 frames are some 550 ms, longer than the whole movie. That it is back at frame 5 shows
    // that it stood still under the menu.
    RunFrames(33);
    App().m_pSceneManager->RequestReturn();
    RunFrames();
    EXPECT_EQ(MovieFrame(), 5);
    EXPECT_TRUE(Reaches(7));

    const CSaveData saved = App().m_GameVars;
    Start();
    Restore(saved);
    EXPECT_TRUE(Reaches(kLastFrame) && Reaches(1));
}

TEST_F(MovieCommands, HidingItOrShowingAnyPictureTakesAMovieOutOfView) {
    scenario.Movie("mov\\a.avi", "");
    Commit();
    scenario.HideBackground();
    Commit();
    // `Reshow` brings the hidden movie back without naming it, and the character after it takes it
    // away again.
    scenario.Reshow("");
    Commit();
    scenario.Character(StagePlace::Centre, "blue.bmp");
    Commit();
    Play();
    NextLine();
    // Were the hidden movie left in view, it would play on although the store holds no picture, and a game
    // saved here would load with another picture than the one seen.
    EXPECT_EQ(MovieFrame(), test::kNoFrame);
    EXPECT_EQ(App().Var(GameString::PictureName), "");
    const CSaveData hidden = App().m_GameVars;
    for (const bool shown : {true, false}) {
        NextLine();
        EXPECT_EQ(MovieFrame() != test::kNoFrame, shown);
    }
    Restore(hidden);
    // Twenty frames give a movie wrongly started by the load time to show itself.
    RunFrames(20);
    EXPECT_EQ(MovieFrame(), test::kNoFrame);
}

}  // namespace
}  // namespace miravune
