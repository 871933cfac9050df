/*
 * Loads copies of the game's store back into a running story and checks that picture, sound, text
 * and further course match the moment of the copy. The tests play to a point, copy the store, play
 * on so that something else is on screen, and then restore. What is left over from the game just
 * left, such as a shake, a wait, grain or a background, must not show through, and a place that
 * cannot be resumed must give way to the rest of the flow.
 */
#include "game/stage/stage.h"
#include "game/story/sound_channels.h"
#include "game/story/text_play_scene.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"
#include "support/sound/movies.h"

namespace miravune {
namespace {

using pack::StagePlace;

class LoadedGame : public test::StoryTest {
protected:
    LoadedGame() {
        WriteSystemBar();
        test::WritePicture("red.bmp", {800, 100}, kRed);
        test::WritePicture("blue.bmp", {100, 100}, kBlue);
        WriteSound("a.wav");
    }

    bool IsShaking() const { return Story().m_pTextPlay->GetQuake().IsShaking(); }
};

TEST_F(LoadedGame, LooksAndSoundsAsItDidAtEachLineAndGoesOnFromThere) {
    scenario.Text("Name", "0");
    scenario.Background("red.bmp");
    scenario.Character(StagePlace::Left, "blue.bmp");
    scenario.Transition();
    scenario.PlayBgm(3, "a.wav", {.volume = 70, .pan = -100});
    scenario.Text("", "1");
    scenario.HideBackground();
    scenario.Character(StagePlace::Right, "blue.bmp");
    scenario.Transition();
    scenario.PlaySe(9, "a.wav", scenario.kLoop, {.volume = 90, .pan = 100});
    scenario.StopBgm(3);
    scenario.Text("", "2");
    WriteLine("b.txt", "3");
    flow.Scenario(kScenarioFile);
    flow.Scenario("b.txt");

    // What is seen and heard at one line, together with the store copied there, which is all that
    // the restored game gets.
    struct Moment {
        CSaveData store;
        host::Canvas screen;
        Loudness sound;
    };
    // Without the buttons, which tell whether there is a backlog.
    const auto screen = [&] {
        host::Canvas canvas = Screen();
        canvas.Fill({590, 430, 800, 600}, 0);
        return canvas;
    };
    std::vector<Moment> moments;
    Play();
    // The moment is taken before moving on, so entry 0 belongs to line "0", and the loop leaves
    // the game at "3" in the second file.
    for (int line = 0; line < 3; ++line) {
        moments.push_back({App().m_GameVars, screen(), Listen()});
        NextLine();
    }
    EXPECT_GT(moments[1].sound.left, 1000);
    EXPECT_GT(moments[2].sound.right, 1000);

    for (const int line : {1, 0, 2}) {
        Restore(moments[line].store);
        RunFrames(40);
        EXPECT_EQ(Line(), std::to_string(line));
        EXPECT_TRUE(test::SamePicture(screen(), moments[line].screen));
        const Loudness sound = Listen();
        EXPECT_NEAR(sound.left, moments[line].sound.left, 50);
        EXPECT_NEAR(sound.right, moments[line].sound.right, 50);
        // The backlog does not come back with the store; it starts over with the line that is
        // shown.
        EXPECT_EQ(Story().m_Backlog.GetCount(), 1);
    }
    NextLine();
    EXPECT_EQ(Line(), "3");
}

TEST_F(LoadedGame, HasNoShakeWaitBarOrGrainButItsOwn) {
    test::WritePicture("obj\\noise2.bmp", {1600, 1200}, kGreen);
    scenario.Wait(100);
    scenario.Wait(100);
    scenario.Text("", "one");
    scenario.Quake(QuakeType::SwayUpright);
    scenario.Wait(60'000);
    StartStory();
    RunFrames(3);
    // Copied while the short waits are still running, before there is any text, shake or grain.
    const CSaveData calm = App().m_GameVars;
    ASSERT_TRUE(RunUntilLine("one"));
    // Going on from "one" starts the shake and then the long wait, during which the second copy is
    // taken.
    TapKey(VK_SPACE);
    Story().m_pStage->NoiseOn();
    Story().m_pStage->CommitAtOnce();
    const CSaveData shaking = App().m_GameVars;

    // Were the grain not turned off first, the green grain of the game just left would lie over this black
    // stage.
    Restore(calm);
    EXPECT_FALSE(IsShaking());
    EXPECT_TRUE(test::SamePicture(Screen(), host::Canvas({800, 600}, 32)));
    // Only what is left of the two short waits may pass. Had the wait of 60'000 been carried over,
    // "one" would be far more than 20 frames away.
    EXPECT_LT(FramesUntil([&] { return Line() == "one"; }), 20);

    Restore(shaking);
    EXPECT_TRUE(IsShaking());
    EXPECT_EQ(Pixel(kOnStage), kGreen);
    EXPECT_EQ(Pixel(kOnFrame), kFrameColor);

    // A shake type alone is a shake that has ended.
    CSaveData stopped = shaking;
    stopped.GetValueRef(static_cast<int>(GameVariable::Quake)) = static_cast<int>(QuakeType::SwayUpright);
    Restore(stopped);
    EXPECT_FALSE(IsShaking());
}

TEST_F(LoadedGame, ShowsNoPictureOfTheGameBeforeItUnderItsMovie) {
    // There is no such movie file, so nothing is drawn for it and whatever shows on the stage must
    // be left over.
    scenario.Movie("missing.avi", "");
    scenario.Transition();
    scenario.Text("", "movie");
    scenario.Background("red.bmp");
    scenario.Transition();
    scenario.Text("", "picture");
    Play();
    const CSaveData saved = App().m_GameVars;
    NextLine();
    // Makes sure that there really is a picture that could be left over.
    ASSERT_EQ(Pixel(kOnStage), kRed);
    // A movie leaves the background slot as it is; were the slot not emptied, the red picture of the game
    // just left would show where the movie draws nothing.
    Restore(saved);
    EXPECT_EQ(Pixel(kOnStage), 0u);
}

TEST_F(LoadedGame, GoesOnWithItsFlowWhenItsPlaceMakesNoSense) {
    scenario.Text("", "one");
    WriteLine("b.txt", "two");
    flow.Scenario(kScenarioFile);
    flow.Scenario("b.txt");
    Play();
    const CSaveData saved = App().m_GameVars;
    const std::pair<GameVariable, int> kDamage[] = {
        {GameVariable::SubScene, 0},
        {GameVariable::SubScene, 6},
        {GameVariable::SubScene, AdvSubSceneId::Choice},
        {GameVariable::ScenarioCommand, 999},
    };
    // Every case damages a fresh copy of the save at "one". The rest of that scenario is given up,
    // and the flow moves on to "two" instead of stopping.
    for (const auto& [item, value] : kDamage) {
        CSaveData damaged = saved;
        damaged.GetValueRef(static_cast<int>(item)) = value;
        Restore(damaged);
        EXPECT_TRUE(RunUntilLine("two"));
    }
}

}  // namespace
}  // namespace miravune
