/*
 * Works the settings screen with clicks and keys and judges it by pixels, scenes and stored
 * settings. The fixture writes a short story over a plain background and opens the screen from the
 * title, over the story or over a replay; `Choose` goes in, presses one button and returns, so
 * that a test can look at the effect in the story. `SettingTest` runs its cases with two sets of
 * game data. Frame counts matter throughout, since the tabs take no input until they have slid in
 * and a page needs time to unfold.
 */
#include <gtest/gtest.h>

#include "game/menus/config/config_scene.h"
#include "game/menus/config/panel_popup.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "host/window/display.h"
#include "pack/script_builder.h"
#include "pack/sound_writer.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/sound/movies.h"

namespace miravune {
namespace {

using test::GameData;

constexpr uint32_t kScenery = 0x4080C0;
// A point outside the panels: a left click there moves the story on, and a right click reaches the
// cancel action.
constexpr POINT kBesidePanels{60, 300};
constexpr POINT kInsideEveryPanel{400, 178};

// The top left corners of buttons.
constexpr POINT kToTitle{285, 184}, kQuit{285, 228};
constexpr POINT kSave{326, 184}, kLoad{326, 228};
constexpr POINT kCancelHides{285, 184}, kCancelSkips{285, 228}, kCancelSaves{288, 274},
    kCancelLoads{392, 274}, kCancelConfigures{285, 316};
constexpr POINT kTextSpeeds[] = {{333, 184}, {409, 184}, {485, 184}};
constexpr POINT kAutoSpeeds[] = {{333, 228}, {409, 228}, {485, 228}};
constexpr POINT kSkipAll{333, 272}, kSkipRead{466, 272};
constexpr POINT kFullScreen{333, 186}, kWindow{447, 186}, k16Bits{333, 230}, k24Bits{385, 230},
    k32Bits{437, 230};
constexpr POINT kEffectsOn{333, 274}, kEffectsOff{385, 274}, kAskOn{333, 318}, kAskOff{385, 318};
constexpr POINT kStillsOn{332, 362}, kStillsOff{414, 362};
constexpr POINT kMusicDown{261, 191}, kMusicUp{371, 191};
constexpr POINT kEndReplay{718, 403}, kYes{328, 276}, kNo{408, 276};
// Indexed by ConfigTab, one for each page. The last tab closes the screen itself and has no entry.
constexpr POINT kCloseButtons[] = {{285, 272}, {285, 360}, {199, 360}, {247, 316}, {247, 408}, {326, 272}};

// The sample's pictures, around a story that each test writes for itself.
class ConfigTest : public testing::Test {
protected:
    explicit ConfigTest(GameData data = GameData::BaseSample) : m_Game(data) {
        test::WritePicture("own\\scenery.bmp", {800, 600}, kScenery);
        m_Story.Background("own\\scenery.bmp");
        m_Story.Transition();
    }

    int32_t& Setting(ConfigItem item) { return m_Game.App().Config(item); }
    CAdvScene& Story() { return *m_Game.App().m_pAdvScene; }
    const std::string& Line() { return Story().m_MessageWindow.GetMessage(); }

    void AddLines(int count) {
        for (int line = 0; line < count; ++line)
            m_Story.Text("", "The tide is at mark " + std::to_string(line));
    }

    // The flow of the sample makes way for one that leads straight to the test's story. The replay
    // point comes before the scenario, so that `StartReplay` reaches the same story.
    void WriteStory() {
        pack::FlowBuilder flow;
        flow.ReplayPoint(0, 1);
        flow.Scenario("own\\story.txt");
        m_Game.Folder().Remove("cfg/flow/0.txt");
        ASSERT_TRUE(flow.Save("cfg\\flow\\0.txt") && m_Story.Save("own\\story.txt"));
    }

    void StartStory() {
        WriteStory();
        m_Game.Start(SceneId::Game);
        ASSERT_TRUE(m_Game.RunUntil([&] { return !Line().empty(); }));
        AwaitLine();
    }

    // The way the galleries do it, with the title in their place.
    void StartReplay() {
        AddLines(1);
        WriteStory();
        m_Game.Start(SceneId::Title);
        m_Game.RunFrames();
        m_Game.App().Var(GameVariable::ReplayMode) = 1;
        Setting(ConfigItem::ReplayLabel) = 1;
        m_Game.App().m_pSceneManager->RequestCallKeep(SceneId::GameCallKeep);
        ASSERT_TRUE(m_Game.RunUntil([&] { return !Line().empty(); }));
        m_Game.RunFade();
    }

    void StartFromTitle() {
        m_Game.Start(SceneId::Title);
        m_Game.RunFrames();
        m_Game.App().m_pSceneManager->RequestCall(SceneId::ConfigFromTitle);
        m_Game.RunFrames(kSlideInFrames);
    }

    // Gives the number of frames until the line is complete, which the text speed test uses as its
    // measure.
    int AwaitLine() {
        return m_Game.FramesUntil([&] { return !Story().m_MessageWindow.IsRevealing(); });
    }
    // Waits for a different text, so two lines in a row must not read the same; the numbers in
    // `AddLines` take care of that.
    void NextLine() {
        const std::string line = Line();
        m_Game.Click(kBesidePanels);
        ASSERT_TRUE(m_Game.RunUntil([&] { return Line() != line; }, 10));
    }

    // Long enough for the button to spring back.
    void Press(POINT corner) {
        m_Game.Click(corner + POINT{9, 11});
        m_Game.RunFrames(6);
    }
    void PressTab(ConfigTab tab) {
        m_Game.Click(GetConfigTabPosition(static_cast<int>(tab)) + POINT{40, 50});
    }
    void OpenPage(ConfigTab tab) {
        PressTab(tab);
        // The popup test counts about 15 updates for a panel to unfold, so after 16 frames the
        // page stands.
        m_Game.RunFrames(16);
    }
    void OpenOverStory() {
        Story().CallMenu(SceneId::ConfigInGame);
        ASSERT_TRUE(m_Game.RunUntilScene(SceneId::ConfigInGame));
        m_Game.RunFrames(kSlideInFrames);
    }
    void BackToStory() {
        m_Game.TapKey(VK_ESCAPE);
        ASSERT_TRUE(m_Game.RunUntilScene(SceneId::Game, 60));
    }
    // Goes in from the story and returns to it, so the story must be running and on a line.
    // Pressing several times is for buttons that step, such as the volumes.
    void Choose(ConfigTab tab, POINT button, int times = 1) {
        OpenOverStory();
        OpenPage(tab);
        while (times-- > 0) Press(button);
        BackToStory();
    }
    void Answer(POINT button) {
        // The question needs time to open before it can be clicked, and time to go before the test
        // looks on.
        m_Game.RunFrames(25);
        m_Game.Click(button + POINT{30, 14});
        m_Game.RunFrames(25);
    }

    // A chosen button is golden, and so is a lit segment; all else on the panels is blue.
    bool IsGolden(POINT at) {
        const uint32_t pixel = m_Game.Pixel(at);
        // Golden means that red exceeds blue by more than 60. The scenery 0x4080C0 has 64 of red
        // against 192 of blue and so fails clearly.
        return (pixel >> 16) > (pixel & 0xFF) + 60;
    }
    bool LooksChosen(POINT corner) { return IsGolden(corner + POINT{12, 8}); }
    // Samples ten points 9 pixels apart, from 23 to 104 right of the minus button's corner.
    int CountLitSegments(POINT minusButton) {
        int count = 0;
        for (int segment = 0; segment < 10; ++segment)
            count += IsGolden(minusButton + POINT{23 + 9 * segment, 11});
        return count;
    }
    // The two points have the same colour while the plain scenery fills the screen, so a
    // difference means that a panel covers the first. Over the title this need not hold.
    bool ShowsPanel() { return m_Game.Pixel(kInsideEveryPanel) != m_Game.Pixel(kBesidePanels); }

    // With the pointer away, and all fades over.
    host::Canvas ScreenAtRest() {
        m_Game.MoveTo(kBesidePanels);
        m_Game.RunFrames(13);
        return m_Game.Screen();
    }

    static constexpr int kSlideInFrames = 33;

    test::TestGame m_Game;
    pack::ScenarioBuilder m_Story;
};

// Takes the game data from the test's parameter, so that a setting is tried in both editions.
class SettingTest : public ConfigTest, public testing::WithParamInterface<GameData> {
protected:
    SettingTest() : ConfigTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Editions, SettingTest,
                         testing::Values(GameData::BaseSample, GameData::AnimationSample),
                         [](const auto& edition) {
                             return edition.param == GameData::BaseSample ? "Base" : "Animation";
                         });

TEST(PanelPopupTest, UnfoldsFromALineAndTurnsRoundHalfWay) {
    CSprite panel;
    ASSERT_TRUE(panel.Create(128, 64));
    panel.SetPosition({100, 200});
    CPanelPopup popup;
    popup.SetTarget(&panel);
    popup.SetTweens();
    const auto run = [&](int frames) {
        while (frames-- > 0) popup.Update();
    };

    // After half the time: three quarters of the width, a quarter of the height, half the opacity.
    constexpr RECT kHalfWay{116, 224, 212, 240};
    popup.StartOpen();
    run(7);
    // Three quarters of 128 is 96, which leaves 16 at either side; a quarter of 64 is 16, which
    // leaves 24 above and below. The centre stays in its place.
    EXPECT_EQ(panel.GetDestRect(), kHalfWay);
    EXPECT_EQ(panel.GetAlpha(), 128);

    run(1);
    popup.StartClose();
    // `StartClose` places the panel itself, with no `Update` in between.
    EXPECT_EQ(panel.GetDestRect(), kHalfWay);

    // Reopened from half way, the panel needs seven updates to its full size and one more to end
    // the motion, so full size alone does not mean that it has finished.
    popup.StartOpen();
    run(7);
    EXPECT_EQ(panel.GetDestRect(), (RECT{100, 200, 228, 264}));
    EXPECT_TRUE(popup.IsAnimating());
    run(1);
    EXPECT_FALSE(popup.IsAnimating());
}

TEST_F(ConfigTest, TabsSlideInDeafAndOutBeforeTheSceneReturns) {
    AddLines(1);
    StartStory();
    Story().CallMenu(SceneId::ConfigInGame);
    ASSERT_TRUE(m_Game.RunUntilScene(SceneId::ConfigInGame));
    const host::Canvas bare = m_Game.Screen();
    host::Canvas dimmed({800, 600}, 32);
    dimmed.Fill(MakeRect(SIZE{800, 600}), 0x204060);
    EXPECT_TRUE(test::SamePicture(bare, dimmed, 1)) << "the stage alone, at half its brightness";

    m_Game.RunFrames(24);
    // After 24 of the 33 frames the tabs are still sliding in, so neither the key nor the press
    // may do anything, then or later.
    m_Game.TapKey(VK_ESCAPE);
    PressTab(ConfigTab::Text);
    m_Game.RunFrames(60);
    EXPECT_EQ(m_Game.GetSceneId(), SceneId::ConfigInGame);
    EXPECT_FALSE(ShowsPanel());

    OpenPage(ConfigTab::Text);
    EXPECT_TRUE(ShowsPanel());
    // One frame to begin and 24 to slide; the next asks to return.
    m_Game.TapKey(VK_ESCAPE);
    m_Game.RunFrames(23);
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), bare));
    EXPECT_EQ(m_Game.FramesUntil([&] { return m_Game.GetSceneId() == SceneId::Game; }), 2);
}

TEST_F(ConfigTest, EveryPageAndTheLastTabCloseTheScreen) {
    AddLines(1);
    StartStory();
    for (int tab = 0; tab < kConfigTabCount; ++tab) {
        OpenOverStory();
        OpenPage(static_cast<ConfigTab>(tab));
        // The last tab has no page: `OpenPage` presses it, and that alone closes the screen.
        if (tab < std::ssize(kCloseButtons)) Press(kCloseButtons[tab]);
        ASSERT_TRUE(m_Game.RunUntilScene(SceneId::Game, 60)) << tab;
    }
}

TEST_F(ConfigTest, OnePageShowsAtATimeAndEachOpensIntoItsOwnLook) {
    StartFromTitle();
    m_Game.Dump("config_tabs");
    host::Canvas first = m_Game.Screen();
    for (int tab = 0; tab < std::ssize(kCloseButtons); ++tab) {
        PressTab(static_cast<ConfigTab>(tab));
        m_Game.RunFrames(9);
        m_Game.Dump("config_opening_" + std::to_string(tab));
        m_Game.RunFrames(4);
        // Taken just after the unfolding and compared with the page 13 frames later: the two must
        // not differ visibly.
        const host::Canvas composed = m_Game.Screen();
        const host::Canvas page = ScreenAtRest();
        m_Game.Dump("config_page_" + std::to_string(tab));
        EXPECT_TRUE(test::SamePicture(page, composed, 4)) << "page " << tab << " jumps when it has opened";
        if (tab == 0) first = m_Game.Screen();
    }

    // The text page is hidden, and so takes no press.
    Press(kTextSpeeds[2]);
    EXPECT_EQ(Setting(ConfigItem::TextSpeed), 1);

    OpenPage(ConfigTab::Exit);
    // The volume page is left before it has unfolded. Nothing of it may remain on the page opened
    // next.
    PressTab(ConfigTab::Volume);
    OpenPage(ConfigTab::Exit);
    EXPECT_TRUE(test::SamePicture(ScreenAtRest(), first));
}

TEST_F(ConfigTest, ChoosingTheShownPageAgainLeavesItStandingAndWorking) {
    StartFromTitle();
    OpenPage(ConfigTab::Text);
    const host::Canvas page = ScreenAtRest();
    // Its tab stays down, so that no click can choose it again.
    auto& scene = dynamic_cast<CConfigScene&>(*m_Game.App().m_pSceneManager->GetScene());
    scene.SelectPage(static_cast<int>(ConfigTab::Text));
    // One frame is enough to show it: a page that began to unfold anew would be a thin strip now.
    m_Game.RunFrames();
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), page, 2));
    Press(kTextSpeeds[2]);
    EXPECT_EQ(Setting(ConfigItem::TextSpeed), 2);
}

TEST_F(ConfigTest, PageButtonsSoundButOfTheTabsOnlyTheLastClicks) {
    StartFromTitle();
    // Tells which of the two sounds run now, then lets 120 frames pass so that they do not count
    // for the next step.
    const auto heard = [&] {
        std::string sounds;
        if (m_Game.App().m_Se[CGameApp::kHoverPlayer].IsPlaying()) sounds += "hover";
        if (m_Game.App().m_Se[CGameApp::kClickPlayer].IsPlaying()) sounds += "click";
        m_Game.RunFrames(120);
        return sounds;
    };
    PressTab(ConfigTab::Text);
    EXPECT_EQ(heard(), "");
    m_Game.MoveTo(kSkipRead);
    EXPECT_EQ(heard(), "hover");
    m_Game.Click(kSkipRead);
    EXPECT_EQ(heard(), "click");
    PressTab(ConfigTab::Close);
    EXPECT_EQ(heard(), "click");
}

TEST_F(ConfigTest, PagesShowWhatIsStored) {
    StartFromTitle();
    // Values without a button of their own: `LoadAndStop` and speed 7 leave their whole group
    // unlit, while an effects value of 5 counts as on.
    Setting(ConfigItem::CancelAction) = static_cast<int>(CancelAction::LoadAndStop);
    Setting(ConfigItem::TextSpeed) = 2;
    Setting(ConfigItem::AutoSpeed) = 7;
    Setting(ConfigItem::ScreenEffects) = 5;

    OpenPage(ConfigTab::Mouse);
    for (POINT button : {kCancelHides, kCancelSkips, kCancelSaves, kCancelLoads, kCancelConfigures})
        EXPECT_FALSE(LooksChosen(button));
    OpenPage(ConfigTab::Text);
    Press(kSkipRead);
    for (POINT button : {kTextSpeeds[2], kSkipRead}) EXPECT_TRUE(LooksChosen(button));
    for (POINT button : {kTextSpeeds[1], kAutoSpeeds[0], kAutoSpeeds[1], kAutoSpeeds[2], kSkipAll})
        EXPECT_FALSE(LooksChosen(button));
    OpenPage(ConfigTab::Screen);
    for (POINT button : {kWindow, kEffectsOn, kAskOn, kStillsOff}) EXPECT_TRUE(LooksChosen(button));
    for (POINT button : {kFullScreen, k32Bits, kEffectsOff, kAskOff, kStillsOn})
        EXPECT_FALSE(LooksChosen(button));
}

TEST_F(ConfigTest, VolumesMoveByTensWithinTheirRangeAndAreKept) {
    StartFromTitle();
    Setting(ConfigItem::MusicVolume) = 85;
    Setting(ConfigItem::EffectVolume) = 15;
    Setting(ConfigItem::VoiceVolume) = INT32_MAX;
    OpenPage(ConfigTab::Volume);
    // Opening the page brings a stored volume beyond the range back to 100, before a button is
    // pressed.
    EXPECT_EQ(Setting(ConfigItem::VoiceVolume), 100);

    for (const int expected : {95, 100, 100}) {
        Press(kMusicUp);
        EXPECT_EQ(Setting(ConfigItem::MusicVolume), expected);
        // A segment stands for a full ten, so 95 lights nine and 5 lights none.
        EXPECT_EQ(CountLitSegments(kMusicDown), expected / 10);
    }
    constexpr POINT kEffectsDown{486, 191};
    for (const int expected : {5, 0, 0}) {
        Press(kEffectsDown);
        EXPECT_EQ(Setting(ConfigItem::EffectVolume), expected);
        EXPECT_EQ(CountLitSegments(kEffectsDown), 0);
    }
    // A second start reads the settings back, so the 100 must have been stored.
    m_Game.Start();
    EXPECT_EQ(Setting(ConfigItem::MusicVolume), 100);
}

TEST_F(ConfigTest, ADisplayChangeRebuildsTheStageTheGaugesAndAPanelInMotion) {
    AddLines(1);
    StartStory();
    OpenOverStory();
    OpenPage(ConfigTab::Volume);
    const host::Canvas before = ScreenAtRest();
    m_Game.App().SetFullScreen(16);
    // With 16 bits the colours are coarser, which the wide tolerance of 24 allows for; back at 32
    // bits 4 is enough.
    EXPECT_TRUE(test::SamePicture(ScreenAtRest(), before, 24));
    m_Game.Dump("config_16_bits");

    OpenPage(ConfigTab::Exit);
    // The display changes while the volume panel is still unfolding, and the page must end up as
    // it looked before the first change.
    PressTab(ConfigTab::Volume);
    m_Game.App().SetFullScreen(0);
    m_Game.RunFrames(13);
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), before, 4));
}

TEST_F(ConfigTest, TheScreenPageTellsTheRealMode) {
    StartFromTitle();
    OpenPage(ConfigTab::Screen);
    // Full screen comes about here without the page's own buttons, and the page has to follow the
    // actual mode.
    m_Game.Desktop().ClickMaximizeBox();
    m_Game.RunFrames(3);
    EXPECT_TRUE(LooksChosen(kFullScreen) && LooksChosen(k32Bits) && !LooksChosen(kWindow));

    Press(kWindow);
    // A refused mode must not be stored: the setting stays at 0, the window, and the buttons show
    // that.
    m_Game.Desktop().RefuseFullScreen();
    Press(k16Bits);
    EXPECT_EQ(Setting(ConfigItem::ScreenMode), 0);
    EXPECT_TRUE(LooksChosen(kWindow) && !LooksChosen(kFullScreen) && !LooksChosen(k16Bits));
}

TEST_F(ConfigTest, FromTheTitleOneCanLoadButNotSave) {
    StartFromTitle();
    OpenPage(ConfigTab::SaveLoad);
    const host::Canvas page = ScreenAtRest();
    Press(kSave);
    EXPECT_EQ(m_Game.GetSceneId(), SceneId::ConfigFromTitle);
    Press(kLoad);
    ASSERT_TRUE(m_Game.RunUntilScene(SceneId::LoadFromTitle, 30));
    m_Game.TapKey(VK_ESCAPE);
    ASSERT_TRUE(m_Game.RunUntilScene(SceneId::ConfigFromTitle, 30));
    EXPECT_TRUE(test::SamePicture(ScreenAtRest(), page, 1));
}

TEST_F(ConfigTest, InTheStoryOneCanSaveAndLoadButNotEndAReplay) {
    AddLines(1);
    StartStory();
    OpenOverStory();
    // Outside a replay this button does nothing, so the steps below still find the screen open.
    Press(kEndReplay);
    OpenPage(ConfigTab::SaveLoad);
    for (const auto& [button, scene] :
         {std::pair{kSave, SceneId::SaveInGame}, {kLoad, SceneId::LoadInGame}}) {
        Press(button);
        ASSERT_TRUE(m_Game.RunUntilScene(scene, 30));
        m_Game.TapKey(VK_ESCAPE);
        ASSERT_TRUE(m_Game.RunUntilScene(SceneId::ConfigInGame, 30));
    }
}

TEST_F(ConfigTest, WithoutTheStoryArchiveItsButtonsAreOff) {
    m_Game.Folder().Remove("cfg.pak");
    StartFromTitle();
    OpenPage(ConfigTab::Mouse);
    // With the archive gone the presses are ignored, and the setting keeps its default of 1.
    for (POINT button : {kCancelSkips, kCancelSaves, kCancelLoads}) Press(button);
    EXPECT_EQ(Setting(ConfigItem::CancelAction), 1);
    OpenPage(ConfigTab::Screen);
    for (POINT button : {kEffectsOff, kStillsOn}) Press(button);
    EXPECT_EQ(Setting(ConfigItem::StillsForMovies), 0);
    m_Game.Dump("config_without_story");
    OpenPage(ConfigTab::SaveLoad);
    Press(kLoad);
    EXPECT_EQ(m_Game.GetSceneId(), SceneId::ConfigFromTitle);
}

TEST_F(ConfigTest, AReplayCannotBeSavedButEndsWhereItBegan) {
    StartReplay();
    OpenOverStory();
    OpenPage(ConfigTab::SaveLoad);
    for (POINT button : {kSave, kLoad}) Press(button);
    EXPECT_EQ(m_Game.GetSceneId(), SceneId::ConfigInGame);
    m_Game.Dump("config_replay");

    // The replay was called from the title, so ending it leads back there, with the story's line
    // cleared.
    Press(kEndReplay);
    ASSERT_TRUE(m_Game.RunUntilScene(SceneId::Title, 30));
    EXPECT_FALSE(m_Game.App().IsReplaying());
    EXPECT_EQ(Line(), "");
}

TEST_F(ConfigTest, GoingBackToTheTitleAsksAndEndsAReplay) {
    StartReplay();
    OpenOverStory();
    OpenPage(ConfigTab::Exit);
    Press(kToTitle);
    m_Game.RunFrames(25);
    m_Game.Dump("config_question");
    Answer(kNo);
    EXPECT_TRUE(m_Game.App().IsReplaying());

    Press(kToTitle);
    Answer(kYes);
    ASSERT_TRUE(m_Game.RunUntilScene(SceneId::Title, 50));
    EXPECT_FALSE(m_Game.App().IsReplaying());
    // A return from the title leaves no scene if the story and the settings screen were dropped
    // from the stack, and the game finishes.
    m_Game.App().m_pSceneManager->RequestReturn();
    m_Game.RunFrames();
    EXPECT_TRUE(m_Game.App().m_pSceneManager->IsFinished()) << "nothing waits under the title";
}

TEST_F(ConfigTest, WorksWithoutAPagesPanel) {
    // With text in place of the picture the panel cannot be loaded, but the page's buttons still
    // work and show their state.
    m_Game.Folder().Remove("obj/i_001_003.bmp");
    m_Game.Folder().Write("obj/i_001_003.bmp", "no picture");
    StartFromTitle();
    OpenPage(ConfigTab::Text);
    Press(kTextSpeeds[0]);
    EXPECT_EQ(Setting(ConfigItem::TextSpeed), 0);
    EXPECT_TRUE(LooksChosen(kTextSpeeds[0]) && LooksChosen(kAutoSpeeds[1]));
}

TEST_P(SettingTest, TextSpeed) {
    AddLines(4);
    StartStory();
    int frames[3];
    for (const int speed : {0, 1, 2}) {
        Choose(ConfigTab::Text, kTextSpeeds[speed]);
        // The current line is already complete, so a speed can be measured first on the next one.
        NextLine();
        frames[speed] = AwaitLine();
    }
    EXPECT_GT(frames[0], 2 * frames[1]);
    EXPECT_GT(frames[1], 10);
    EXPECT_LE(frames[2], 1);
}

TEST_P(SettingTest, AutoSpeed) {
    AddLines(7);
    StartStory();
    const int bytes = static_cast<int>(Line().size());
    // A line such as "The tide is at mark 0" has 21 bytes and waits 2 * 21 + 240 = 282 frames at
    // the first speed and 21 + 60 = 81 at the second. Seven lines keep to one digit, so all have
    // the same length.
    const int waits[] = {2 * bytes + 240, bytes + 60, 0};
    for (const int speed : {0, 1, 2}) {
        Choose(ConfigTab::Text, kAutoSpeeds[speed]);
        const std::string line = Line();
        m_Game.App().Var(GameVariable::AutoMode) = 1;
        EXPECT_NEAR(m_Game.FramesUntil([&] { return Line() != line; }), waits[speed], 2);
        m_Game.App().Var(GameVariable::AutoMode) = 0;
        AwaitLine();
    }
}

TEST_P(SettingTest, SkippingUnreadLines) {
    AddLines(20);
    StartStory();
    for (const auto& [button, skips] : {std::pair{kSkipRead, false}, {kSkipAll, true}}) {
        Choose(ConfigTab::Text, button);
        const std::string line = Line();
        // Holding the key skips, but the story is on its first reading: with kSkipRead it must
        // stay on its line.
        m_Game.Desktop().PressKey(VK_CONTROL);
        m_Game.RunFrames(5);
        m_Game.Desktop().ReleaseKey(VK_CONTROL);
        EXPECT_EQ(Line() != line, skips);
    }
}

TEST_P(SettingTest, CancelAction) {
    AddLines(20);
    StartStory();
    for (const auto& [button, scene] : {std::pair{kCancelSaves, SceneId::SaveInGame},
                                        {kCancelLoads, SceneId::LoadInGame},
                                        {kCancelConfigures, SceneId::ConfigInGame}}) {
        Choose(ConfigTab::Mouse, button);
        m_Game.Click(kBesidePanels, VK_RBUTTON);
        ASSERT_TRUE(m_Game.RunUntilScene(scene, 30));
        // The settings screen ignores Escape while its tabs slide in, so the wait comes first.
        m_Game.RunFrames(kSlideInFrames);
        BackToStory();
    }

    constexpr POINT kOnMessageFrame{300, 560};
    Choose(ConfigTab::Mouse, kCancelSkips);
    const std::string line = Line();
    m_Game.Desktop().Press(VK_RBUTTON);
    m_Game.RunFrames(5);
    m_Game.Desktop().Release(VK_RBUTTON);
    EXPECT_NE(Line(), line);
    // Skipping leaves the message window in place; hiding, below, shows the bare scenery at the
    // same point.
    EXPECT_NE(m_Game.Pixel(kOnMessageFrame), kScenery);

    Choose(ConfigTab::Mouse, kCancelHides);
    m_Game.Click(kBesidePanels, VK_RBUTTON);
    m_Game.RunFade();
    EXPECT_EQ(m_Game.Pixel(kOnMessageFrame), kScenery);
}

TEST_P(SettingTest, ScreenMode) {
    StartFromTitle();
    OpenPage(ConfigTab::Screen);
    for (const auto& [button, mode] :
         {std::pair{kFullScreen, 32}, {k16Bits, 16}, {k24Bits, 24}, {k32Bits, 32}, {kWindow, 0}}) {
        Press(button);
        EXPECT_EQ(Setting(ConfigItem::ScreenMode), mode);
        EXPECT_EQ(m_Game.Desktop().GetWindowState().fullScreen, mode != 0);
        EXPECT_EQ(host::GetDesktopBitCount(), mode != 0 ? mode : 32);
        EXPECT_TRUE(LooksChosen(button)) << mode;
        EXPECT_EQ(LooksChosen(kFullScreen), mode != 0);
    }
}

TEST_P(SettingTest, ScreenEffects) {
    test::WritePicture("own\\night.bmp", {800, 600}, 0x101020);
    AddLines(1);
    for (const char* picture : {"own\\night.bmp", "own\\scenery.bmp"}) {
        m_Story.Background(picture);
        m_Story.Transition(TransitionMode::CrossFade, 1000);
        // Adding 4 passes over the folder and its backslash, so the line reads night.bmp or
        // scenery.bmp and differs from the one before.
        m_Story.Text("", picture + 4);
    }
    StartStory();
    for (const auto& [button, fades] : {std::pair{kEffectsOff, false}, {kEffectsOn, true}}) {
        Choose(ConfigTab::Screen, button);
        NextLine();
        EXPECT_EQ(Story().m_pStage->IsBusy(), fades);
    }
}

TEST_P(SettingTest, Confirmations) {
    StartFromTitle();
    for (const auto& [button, asks] : {std::pair{kAskOn, true}, {kAskOff, false}}) {
        // Starting from the opposite value makes sure that the press changes the setting. The case
        // without a question comes last, since quitting then ends the game.
        Setting(ConfigItem::Confirmations) = !asks;
        OpenPage(ConfigTab::Screen);
        Press(button);
        OpenPage(ConfigTab::Exit);
        Press(kQuit);
        ASSERT_EQ(m_Game.IsRunning(), asks);
        if (asks) Answer(kNo);
    }
}

TEST_P(SettingTest, StillsForMovies) {
    pack::MovieRecipe movie = test::NumberedMovie(4, pack::MovieFormat::LosslessAvi);
    constexpr uint32_t kMovieColor = 0xC04020;
    movie.size = {800, 600};
    // The lambda holds the recipe by reference, so the recipe has to live until the movie is
    // written.
    movie.paint = [&](int, host::Canvas& picture) { picture.Fill(MakeRect(movie.size), kMovieColor); };
    test::WriteMovie("own\\sea.avi", movie);
    m_Story.Movie("own\\sea.avi", "own\\scenery.bmp");
    m_Story.Transition();
    AddLines(1);
    StartStory();
    for (const auto& [button, color] : {std::pair{kStillsOn, kScenery}, {kStillsOff, kMovieColor}}) {
        Choose(ConfigTab::Screen, button);
        // The story does not move on between the two choices: the picture on the stage changes
        // with the setting alone.
        EXPECT_EQ(m_Game.Pixel({8, 8}), color);
    }
}

TEST_P(SettingTest, EachVolumeTurnsDownItsOwnSounds) {
    // Each source has a pitch of its own.
    const std::string sources[] = {"music", "effect", "atu", "kon", "ser", "rui"};
    constexpr uint32_t kRate = 44100;
    // The pitches run from 400 to 1400 Hz in steps of 200. A tenth of a second holds whole periods
    // of each, 40 for the lowest, so one tone does not disturb the measure of another.
    const auto pitch = [](int source) { return 400.0 + 200 * source; };
    const auto file = [&](int source) { return "voice\\" + sources[source] + "_tone.wav"; };
    for (int source = 0; source < 6; ++source) {
        m_Game.Folder().Write("voice/" + sources[source] + "_tone.wav",
                              pack::EncodeWave(test::Tone(pitch(source), kRate, kRate, 1, 5000), 1, kRate));
    }

    struct Case {
        POINT minusButton;
        std::string quieter;
    };
    const Case cases[] = {
        {kMusicDown, "music "},
        {{486, 191}, "effect "},
        {{261, 235}, "atu "},
        {{486, 235}, "kon "},
        {{261, 279}, "ser "},
        {{486, 279}, "rui "},
        {{261, 323}, "atu kon ser rui "},
    };
    m_Story.PlayBgm(0, file(0));
    m_Story.PlaySe(0, file(1), pack::ScenarioBuilder::kLoop);
    AddLines(1);
    m_Story.Label("round");
    for (int speaker = 2; speaker < 6; ++speaker) m_Story.Text("", sources[speaker], file(speaker));
    // `listen` is called eight times and needs four voiced lines each time, so the lines go round
    // in a loop.
    m_Story.ContinueAt("round");
    StartStory();

    const auto listen = [&] {
        std::vector<double> levels;
        for (int source = 0; source < 6; ++source) {
            // Music and effect loop and can be measured on the spot; a voice is heard on its own
            // line.
            if (source >= 2) NextLine();
            AwaitLine();
            levels.push_back(test::FitTone(m_Game.Audio().Pull(kRate / 10).left, pitch(source)).amplitude);
        }
        return levels;
    };
    std::vector<double> before = listen();
    for (const Case& step : cases) {
        // Two presses lower a volume by 20, well beyond the 5 percent that a measurement may vary.
        Choose(ConfigTab::Volume, step.minusButton, 2);
        const std::vector<double> after = listen();
        std::string quieter;
        for (int source = 0; source < 6; ++source) {
            if (after[source] < 0.95 * before[source]) quieter += sources[source] + " ";
        }
        EXPECT_EQ(quieter, step.quieter);
        // The volumes stay lowered, so the next step is compared with this one. The last case can
        // thus turn down the four voices a second time.
        before = after;
    }
}

}  // namespace
}  // namespace miravune
