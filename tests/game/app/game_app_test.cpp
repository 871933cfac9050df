/*
 * Runs the whole application on a simulated desktop, clock and folder, and checks what outlasts a
 * scene, a run or a change of the screen. A test usually writes its files and scenario first, then
 * starts the application and steps it with RunFrames, because input and requests take effect only
 * as frames run. Several tests quit and start again to see what was stored. Results are read from
 * the application's state, the desktop's window and questions, or the pixels on the screen.
 */
#include "game/app/editions.h"
#include "game/stage/stage.h"
#include "game/story/sound_channels.h"
#include "host/code_page.h"
#include "host/window/window.h"
#include "platform/app/app_manager.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

using GameApp = test::StoryTest;
using host::MessageAnswer;

TEST_F(GameApp, SettingsAndGlobalsOutliveARunButTheLiveStoreDoesNot) {
    Start();
    App().Config(ConfigItem::MusicVolume) = 35;
    App().Var(GlobalVariable::StoryMenuOpen) = 7;
    Var(GameVariable::Day) = 3;
    Quit();
    // Quitting writes these files; the second start has to find the two values in them.
    EXPECT_THAT(Folder().Files(), testing::ElementsAre("save/cfg.sav", "save/global.sav",
                                                       "save/read/selection.sav", "save/save00.sav"));
    Start();
    EXPECT_EQ(App().Config(ConfigItem::MusicVolume), 35);
    EXPECT_EQ(App().Var(GlobalVariable::StoryMenuOpen), 7);
    // The story variable was changed too, but it belongs to the run and starts again from 0.
    EXPECT_EQ(Var(GameVariable::Day), 0);
}

TEST_F(GameApp, DamagedSettingsGiveTheDefaults) {
    Folder().Write("save/cfg.sav", "not a store");
    Start();
    std::vector<int> items;
    // All items are read by number, so a new setting or a changed default has to be entered in the
    // list below.
    for (int item = 0; item < 17; ++item) items.push_back(App().m_Config.GetValue(item));
    EXPECT_THAT(items,
                testing::ElementsAre(0, 1, 1, 1, 1, 0, 80, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0));
}

TEST_F(GameApp, RunsSixtyFramesASecondAndStandsStillInTheBackground) {
    // The wait is far longer than the frames run here, so it cannot end and the counter can serve
    // as a measure of progress.
    scenario.Wait(10'000);
    StartStory();
    const uint32_t start = Clock().Now();
    RunFrames(60);
    // The tolerance allows for a sixtieth of a second not being a whole number of milliseconds.
    EXPECT_NEAR(Clock().Now() - start, 1000, 1);

    const int wait = Story().m_nWait;
    Desktop().SetFocus(false);
    RunFrames(30);
    EXPECT_EQ(Story().m_nWait, wait);
    Desktop().SetFocus(true);
    RunFrames(5);
    // The counter goes on from where it stood: the 30 frames in the background are not made up
    // for.
    EXPECT_EQ(Story().m_nWait, wait - 5);
}

TEST_F(GameApp, ClosingAsksUnlessConfirmationsAreOff) {
    Start();
    // The answer must be queued before the click, as the question is asked while the frames run.
    Desktop().AnswerNextBox(MessageAnswer::No);
    Desktop().ClickCloseBox();
    RunFrames(2);
    ASSERT_TRUE(IsRunning());
    // Refusing must not save either, since the settings are written on the way out.
    EXPECT_FALSE(Folder().Exists("save/cfg.sav"));
    EXPECT_EQ(host::ToUtf8(Desktop().GetQuestions().at(0).text), "ゲームを終了します。\nよろしいですか？");

    Desktop().AnswerNextBox(MessageAnswer::Yes);
    Desktop().ClickCloseBox();
    RunFrames(2);
    EXPECT_FALSE(IsRunning());

    Start();
    App().Config(ConfigItem::Confirmations) = 0;
    Desktop().ClickCloseBox();
    RunFrames(2);
    EXPECT_FALSE(IsRunning());
    // The desktop keeps its list across both runs, so two questions mean the last click asked
    // nothing.
    EXPECT_EQ(Desktop().GetQuestions().size(), 2u);
}

TEST_F(GameApp, SpaceAndEnterBelongToTheTextWhereACommentIsTyped) {
    scenario.Text("", "one");
    for (const SceneId::Value scene : {SceneId::Game, SceneId::LoadFromTitle, SceneId::SaveInGame}) {
        StartStory();
        App().m_pSceneManager->RequestChange(scene);
        RunFrames();
        const bool typing = scene != SceneId::Game;
        Desktop().PressKey(VK_SPACE);
        Desktop().PressKey(VK_RETURN);
        RunFrames();
        // EXPECT_NE with `typing` checks both directions at once: in the game both keys must work
        // as commands, and in the two scenes with a comment field they must not.
        EXPECT_NE(App().IsDecidePushed() && App().IsDecideDown(), typing);
        EXPECT_NE(App().IsCancelPushed() && App().IsCancelDown(), typing);
        Desktop().ReleaseKey(VK_SPACE);
        Desktop().ReleaseKey(VK_RETURN);
        // Escape goes down in the same frame in which the other keys come up. It cancels in all
        // three scenes, even where a comment is typed.
        Desktop().PressKey(VK_ESCAPE);
        RunFrames();
        EXPECT_NE(App().IsDecideReleased(), typing);
        EXPECT_NE(App().IsCancelReleased(), typing);
        EXPECT_TRUE(App().IsCancelPushed());
    }
}

TEST_F(GameApp, AKeyClosesTheInputMethodExceptWhereACommentIsTyped) {
    scenario.Text("", "one");
    for (const SceneId::Value scene : {SceneId::Game, SceneId::LoadFromTitle, SceneId::SaveInGame}) {
        StartStory();
        App().m_pSceneManager->RequestChange(scene);
        RunFrames();
        // The input method is opened by hand and given a frame, so that the key has something to
        // close.
        CAppManager::GetHWnd()->GetTextEntry().SetOpen(true);
        RunFrames();
        ASSERT_TRUE(Desktop().GetWindowState().textInput);
        TapKey('A');
        EXPECT_EQ(Desktop().GetWindowState().textInput, scene != SceneId::Game) << scene;
    }
}

TEST_F(GameApp, TheScreenModeFollowsItsSettingAndTheSettingWhatTheWindowTook) {
    Start();
    App().Config(ConfigItem::ScreenMode) = 32;
    // A setting changed directly takes effect here only at the next start.
    Start();
    EXPECT_TRUE(Desktop().GetWindowState().fullScreen);

    for (int round = 0; round < 2; ++round) {
        // 13 does not lead to full screen, and the setting is written back as 0. The second round
        // repeats this from the corrected value, when the window is already in that state.
        App().Config(ConfigItem::ScreenMode) = 13;
        App().ApplyConfig();
        EXPECT_FALSE(Desktop().GetWindowState().fullScreen);
        EXPECT_EQ(App().Config(ConfigItem::ScreenMode), 0);
    }
}

TEST_F(GameApp, ApplyingUnchangedSettingsLeavesAFadeRunning) {
    WriteSound("a.wav");
    Start();
    CFadeSound& music = App().m_Bgm[0];
    music.Open("a.wav");
    music.Play(true);
    App().Config(ConfigItem::MusicVolume) = 50;
    App().ApplyConfig();
    // The scale counts in thousandths, so a setting of 50 gives 500.
    EXPECT_NEAR(music.GetVolumeScale(), 500, 1);
    music.FadeVolume(100, 200);
    // Nothing has changed since the last call. If the volume were set again here, the fade would
    // be lost and the scale would be 500 instead of 100.
    App().ApplyConfig();
    Clock().Advance(400);
    EXPECT_NEAR(music.GetVolumeScale(), 100, 1);
}

TEST_F(GameApp, AVoiceIsAsLoudAsItsSpeakerIsSet) {
    Start();
    App().Config(ConfigItem::VoiceVolume) = 80;
    for (int speaker = 0; speaker < 4; ++speaker)
        App().Config(ConfigItem::SpeakerVolume + speaker) = 10 + 25 * speaker;
    // The speakers are set to 10, 35, 60 and 85, and 80 percent of these gives 8, 28, 48 and 68.
    // The beginning of the file name selects the speaker, with or without the voice folder.
    // Capitals, a name cut short, another folder or an empty name match none and keep the full 80.
    const std::pair<std::string_view, int> kCases[] = {
        {"atu", 8},  {"voice\\kon1.ogg", 28}, {"ser_1", 48},          {"voice\\rui", 68},
        {"ATU", 80}, {"voice\\ko", 80},       {"other\\atu.ogg", 80}, {"", 80},
    };
    for (const auto& [file, volume] : kCases) EXPECT_EQ(App().GetVoiceVolume(file), volume) << file;
}

TEST_F(GameApp, TheEditionFollowsFromThreeFilesAndHoldsForTheRun) {
    // The partial file alone gives the add-on, and cfg.pak beside it the animation as well. The
    // full file gives both by itself, while cfg.pak alone gives neither.
    const struct {
        std::vector<std::string> files;
        bool animation;
        bool addOn;
        std::string_view title;
    } kCases[] = {
        {{"cfg.pak"}, false, false, "Miravune！"},
        {{"pt/anm_part"}, false, true, "Miravune！ Vashel"},
        {{"pt/anm_part", "cfg.pak"}, true, true, "Miravune！ Koretta"},
        {{"pt/anm_full"}, true, true, "Miravune！ Koretta"},
    };
    for (const auto& [files, animation, addOn, title] : kCases) {
        for (const std::string& file : files) Folder().Write(file, "x");
        Start();
        const bool missing = IsCfgPakMissing();
        // This works only while cfg.pak, where a row has it, is listed last.
        EXPECT_EQ(missing, files.back() != "cfg.pak");
        // The files are removed while the application runs, and the answers must not change. It
        // also clears the folder for the next row.
        for (const std::string& file : files) Folder().Remove(file);
        EXPECT_EQ(IsCfgPakMissing(), missing);
        EXPECT_EQ(IsAnimeEditionInstalled(), animation);
        EXPECT_EQ(IsAddOnInstalled(), addOn);
        EXPECT_EQ(Desktop().GetWindowState().title, title);
        Quit();
    }
}

TEST_F(GameApp, TheScreenComesBackAfterAChangeOfDepth) {
    WriteSystemBar();
    test::WritePicture("bg.bmp", {800, 600}, test::Gradient);
    scenario.Background("bg.bmp");
    scenario.Transition();
    scenario.Text("Name", "A line");
    Play();
    RunFrames();
    // Kept from the 32-bit screen, to be compared later at the precision of 16 bits.
    const host::Canvas before = Screen();
    Desktop().SetBitCount(16);
    // A whole loop of the click icon.
    RunFrames(42);
    // Matching pixels alone would not show that the drawing surface itself was made anew at the
    // new depth.
    EXPECT_EQ(App().m_Transition.GetDrawSurface()->GetBitCount(), 16);
    EXPECT_TRUE(test::SamePicture(Screen(), before, 16));
}

// The depth comes back before the screen presents anything, so the screen never sees the change.
TEST_F(GameApp, APictureLoadedWhileTheDepthWasAwayForAMomentIsShown) {
    test::WritePicture("bg.bmp", {800, 600}, test::Gradient);
    test::WritePicture("red.bmp", {800, 600}, kRed);
    scenario.Background("bg.bmp");
    scenario.Transition();
    scenario.Text("", "A line");
    Play();
    RunFrames();
    // A late machine leaves frames undrawn.
    while (!App().m_FrameRate.IsSkipFrame()) {
        // A frame lasts about 16.7 ms, so 18 ms more on each round puts the machine further behind
        // until it skips one.
        Clock().Advance(18);
        RunFrames();
    }
    Desktop().SetBitCount(16);
    CStage& stage = *App().m_pAdvScene->m_pStage;
    // The picture is loaded while the desktop has 16 bits, and the frame that follows is not
    // drawn.
    ASSERT_TRUE(stage.SetPicture(0, "red.bmp"));
    stage.CommitAtOnce();
    RunFrames();
    Desktop().SetBitCount(32);
    RunFrames(3);
    // Red proves that the picture loaded at the other depth was carried over to the restored one.
    EXPECT_EQ(Pixel(kOnStage), kRed);
}

TEST_F(GameApp, TheWayIntoTheGameLetsTheLastFadeEndOnBlack) {
    test::WritePicture("bg.bmp", {40, 40}, kRed);
    scenario.Background("bg.bmp");
    scenario.Transition();
    scenario.Text("", "one");
    Play();
    // The fade takes as many frames as are run below, so the scene change is requested while it is
    // still under way.
    App().Fade(10);
    App().m_pSceneManager->RequestChange(SceneId::GameStart);
    RunFrames(10);
    EXPECT_EQ(GetSceneId(), SceneId::GameStart);
    EXPECT_EQ(Pixel(kOnStage), 0u);
    // The frame counts fix the timing: two frames on black, then 28 until the picture has fully
    // come in. Changing the length of either step shows up here.
    EXPECT_EQ(FramesUntil([&] { return GetSceneId() == SceneId::Game; }), 2);
    EXPECT_EQ(FramesUntil([&] { return !App().m_Transition.IsActive(); }), 28);
    EXPECT_EQ(Pixel(kOnStage), kRed);
}

TEST_F(GameApp, ANumberWithoutASceneLeavesNoneAndTheFramesGoOn) {
    Start();
    // Each request replaces the scene with none, so the later numbers are also requested from an
    // empty state.
    for (const int id : {0, 22, -1}) {
        App().m_pSceneManager->RequestChange(id);
        RunFrames(2);
        EXPECT_FALSE(App().m_pSceneManager->HasScene()) << id;
    }
    App().m_pSceneManager->RequestChange(SceneId::Title);
    // The manager must still accept a valid number after running without a scene.
    EXPECT_TRUE(RunUntilScene(SceneId::Title, 2));
}

}  // namespace
}  // namespace miravune
