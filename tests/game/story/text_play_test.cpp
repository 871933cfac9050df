/*
 * Drives the text window as a player would, with clicks, keys, wheel and buttons, and checks
 * lines, frame counts and pixels. An input first completes a line that is still appearing, and the
 * next one moves the story on; skipping and auto mode take the same steps without a click. Lines
 * that have been shown go into the backlog, which the wheel and the buttons page through while the
 * story stands still. Most tests start the story first and change variables afterwards, then count
 * frames until a condition holds.
 */
#include <optional>

#include "game/story/sound_channels.h"
#include "game/story/text_play_scene.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

class TextPlay : public test::StoryTest {
protected:
    TextPlay() { WriteSystemBar(); }

    // "0", "1" and so on.
    void AddLines(int count) {
        for (int line = 0; line < count; ++line) scenario.Text("Name", std::to_string(line));
    }

    CBacklog& Backlog() const { return Story().m_Backlog; }
    // The text of the entry that is shown.
    std::string Shown() const {
        // Position 0 is the current line, and higher positions are older ones. GetEntry returns
        // null past the last entry, so this relies on an open backlog having a valid position.
        return Backlog().IsOpen() ? Backlog().GetEntry(Backlog().GetPosition())->text : "";
    }
    bool IsSpeaking() const { return Story().m_pSoundChannels->IsPlaying(CSoundChannels::kFirstVoice); }
    bool IsEnabled(SystemButton button) const {
        return Story().m_SystemBar.GetButtonState(button) != ButtonState::Disabled;
    }
    void SetCancelAction(CancelAction action) const {
        App().Config(ConfigItem::CancelAction) = static_cast<int>(action);
    }

    bool Shows(uint32_t color, const RECT& area) const {
        // The screen is copied once for the whole search. The colour must match exactly, so
        // half-faded glyphs do not count, and the right and bottom edges lie outside the area.
        const host::Canvas screen = Screen();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (screen.Pixel({x, y}) == color) return true;
            }
        }
        return false;
    }

    static constexpr RECT kName{42, 444, 300, 470};
    static constexpr RECT kText{42, 473, 580, 500};
    static constexpr uint32_t kWhite = 0xFFFFFF;
    static constexpr uint32_t kYellow = 0xFFFF00;
};

TEST_F(TextPlay, AClickCompletesTheLineAndTheNextOneGoesOn) {
    const AdvCommandId first = scenario.Text("Name", "A line that takes a while to appear");
    const AdvCommandId second = scenario.Text("", "Another line of some length");
    const AdvCommandId third = scenario.Text("", "three");
    StartStory();
    ASSERT_TRUE(RunUntil([&] { return IsRevealing(); }));
    Click(kOnStage);
    EXPECT_FALSE(IsRevealing());
    EXPECT_EQ(Var(GameVariable::ScenarioCommand), first);
    EXPECT_TRUE(Shows(kWhite, kName) && Shows(kWhite, kText));
    EXPECT_EQ(Pixel(kOnFrame), kFrameColor);

    Click(kOnStage);
    EXPECT_EQ(Var(GameVariable::ScenarioCommand), second);
    EXPECT_FALSE(Shows(kWhite, kName));
    // Turning the wheel down works like a click: the first turn completes the second line, and the
    // next one brings up "three".
    TurnWheel(-1);
    TurnWheel(-1);
    EXPECT_EQ(Line(), "three");

    // A scenario that has run out leaves the place at its last line.
    std::optional<int32_t> placeAtEnd;
    // Looks after every frame, because the flow soon goes on and the place may change. Only the
    // first sighting is kept.
    AfterEachFrame([&] {
        if (!placeAtEnd && Var(GameVariable::SubScene) == AdvSubSceneId::FlowChart)
            placeAtEnd = Var(GameVariable::ScenarioCommand);
    });
    TapKey(VK_SPACE);
    TapKey(VK_SPACE);
    ASSERT_TRUE(RunUntil([&] { return placeAtEnd.has_value(); }));
    EXPECT_EQ(placeAtEnd, third);
}

TEST_F(TextPlay, TheTextSpeedSetsHowLongALineTakes) {
    scenario.Text("", "twenty letters long.");
    // The last of the glyphs starts after 19 waits, and then fades in.
    for (const auto& [speed, frames] :
         {std::pair{Speed::Slow, 19 * 3 + 12}, {Speed::Normal, 19 + 5}, {Speed::Fast, 1}}) {
        StartStory();
        App().Config(ConfigItem::TextSpeed) = static_cast<int>(speed);
        ASSERT_TRUE(RunUntil([&] { return !Line().empty(); }));
        EXPECT_NEAR(FramesUntil([&] { return !IsRevealing(); }), frames, 1);
    }
}

TEST_F(TextPlay, TheClickIconLoopsWhileACompleteLineStands) {
    AddLines(2);
    Play();
    constexpr POINT kIcon{592, 544};
    EXPECT_EQ(Pixel(kIcon), kFrameColor);
    for (int frame = 1; frame < 60; ++frame) {
        RunFrames();
        // The top byte tells the icon's pictures apart. Each of the six stands for 7 frames:
        // frames 1 to 6 give 40, frame 7 gives 80, frame 35 gives 240, and frame 42 starts again
        // with 40.
        ASSERT_EQ(Pixel(kIcon) >> 16, 40u * (frame / 7 % 6 + 1)) << frame;
    }
    TapKey(VK_SPACE);
    EXPECT_EQ(Pixel(kIcon), kFrameColor);
    ASSERT_TRUE(RunUntil([&] { return Pixel(kIcon) != kFrameColor; }));
    // For the next line the icon begins with its first picture instead of going on where it
    // stopped.
    EXPECT_EQ(Pixel(kIcon) >> 16, 40u);
}

TEST_F(TextPlay, AWaitCountsFramesUnlessAClickOrSkippingCutsIt) {
    for (const int time : {500, 5000, 5000}) {
        scenario.Wait(time);
        scenario.Text("", "after");
    }
    StartStory();
    const auto waiting = [&] { return Story().m_nWait > 0; };
    ASSERT_TRUE(RunUntil(waiting));
    EXPECT_EQ(FramesUntil([&] { return !Line().empty(); }), 31);
    // The first tap completes "after", and the second moves on into the next wait.
    TapKey(VK_SPACE);
    TapKey(VK_SPACE);
    ASSERT_TRUE(waiting());
    TapKey(VK_SPACE);
    EXPECT_EQ(Line(), "after");
    TapKey(VK_SPACE);
    TapKey(VK_SPACE);
    ASSERT_TRUE(waiting());
    // Control, the key for skipping, cuts the last wait just as Space cut the one before.
    TapKey(VK_CONTROL);
    EXPECT_EQ(Line(), "after");
}

TEST_F(TextPlay, AutoModeWaitsByTheLengthOfTheLineAndForItsVoice) {
    WriteSound("voice.wav", 1500);
    scenario.Text("", "ten bytes.");
    scenario.Text("", "2", "voice.wav");
    scenario.Text("", "3");
    for (const auto& [speed, frames] : {std::pair{Speed::Slow, 260}, {Speed::Normal, 70}, {Speed::Fast, 0}}) {
        StartStory();
        App().Config(ConfigItem::AutoSpeed) = static_cast<int>(speed);
        Var(GameVariable::AutoMode) = 1;
        ASSERT_TRUE(RunUntil([&] { return !Line().empty(); }));
        // At the fast speed "ten bytes." may give way in the very frame that completes it, and by
        // then "2" is already appearing. Waiting for a complete line alone would miss that.
        ASSERT_TRUE(RunUntil([&] { return !IsRevealing() || Line() == "2"; }));
        // The frame in which the line is complete counts already.
        EXPECT_EQ(FramesUntil([&] { return Line() == "2"; }), std::max(frames - 1, 0));
    }
    // The speed is still the fast one, which adds no wait, so the 90 frames come from the voice
    // alone: 1500 at 60 frames for every 1000.
    EXPECT_NEAR(FramesUntil([&] { return Line() == "3"; }), 90, 2);
}

TEST_F(TextPlay, SkippingGoesOnWhileHeldOrUntilAClick) {
    AddLines(40);
    Play();
    // One frame completes a line, and the next replaces it.
    Desktop().PressKey(VK_CONTROL);
    // Two frames a line make five lines in ten frames, from "0" to "5". The ten frames after the
    // release must not add another.
    RunFrames(10);
    Desktop().ReleaseKey(VK_CONTROL);
    RunFrames(10);
    EXPECT_EQ(Line(), "5");

    SetCancelAction(CancelAction::SkipWhileHeld);
    // The pointer is moved off the bar so that the right button acts on the stage and not on a
    // button.
    Desktop().MoveTo(kOnStage);
    Desktop().Press(VK_RBUTTON);
    RunFrames(10);
    Desktop().Release(VK_RBUTTON);
    RunFrames(10);
    EXPECT_EQ(Line(), "10");

    Press(SystemButton::Skip);
    EXPECT_EQ(Var(GameVariable::SkipMode), 1);
    // Unlike the held keys, the button's mode stays on by itself. The click ends it, and the
    // button has to look unpressed again.
    Click(kOnStage);
    const std::string stopped = Line();
    EXPECT_NE(stopped, "10");
    RunFrames(20);
    EXPECT_EQ(Line(), stopped);
    EXPECT_EQ(Pixel(PlaceOf(SystemButton::Skip)), CellColor(0));
}

TEST_F(TextPlay, SkippingReadTextStopsWhereTheNextCommandIsNew) {
    AddLines(5);
    flow.Scenario(kScenarioFile);
    flow.Scenario("b.txt");
    WriteLine("b.txt", "new");
    Play();
    NextLine();
    NextLine();
    App().Config(ConfigItem::SkipReadOnly) = 1;

    StartStory();
    Var(GameVariable::SkipMode) = 1;
    RunFrames(60);
    // The first playing got as far as "2" without going on, so "3" is new and skipping halts in
    // front of it.
    EXPECT_EQ(Line(), "2");
    Var(GameVariable::SkipMode) = 0;
    // Three steps lead through "3" and "4" to "new", which plays the first file out.
    for (int line = 0; line < 3; ++line) NextLine();

    // The last line of a file that has been played out counts as read too.
    StartStory();
    Var(GameVariable::SkipMode) = 1;
    RunFrames(60);
    EXPECT_EQ(Line(), "new");
}

TEST_F(TextPlay, TheWheelPagesThroughTheBacklog) {
    AddLines(9);
    Play();
    EXPECT_FALSE(IsEnabled(SystemButton::BacklogBack));
    for (int line = 0; line < 8; ++line) NextLine();
    // Keeps the pointer in one place for both pictures, so that a highlighted button cannot make
    // them differ.
    MoveTo(kOnStage);
    const host::Canvas before = Screen();

    TurnWheel(1);
    EXPECT_EQ(Shown(), "7");
    EXPECT_TRUE(Shows(kYellow, kName) && Shows(kYellow, kText));
    EXPECT_FALSE(Shows(kWhite, kName) || Shows(kWhite, kText));
    // However far the wheel turns, one turn moves at most five lines: from "7" to "2", and back
    // from "0" to "5". The second turn stops at the oldest line, where the back button is
    // disabled.
    TurnWheel(12);
    EXPECT_EQ(Shown(), "2");
    TurnWheel(12);
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(IsEnabled(SystemButton::BacklogBack));
    TurnWheel(-12);
    EXPECT_EQ(Shown(), "5");
    // Five lines on from "5" would pass the current line "8", so the backlog closes.
    TurnWheel(-5);
    EXPECT_FALSE(Backlog().IsOpen());
    EXPECT_TRUE(test::SamePicture(Screen(), before));

    for (const int button : {VK_LBUTTON, VK_RBUTTON}) {
        TurnWheel(2);
        Click(kOnStage, button);
        EXPECT_FALSE(Backlog().IsOpen());
        // The click that closes the backlog is used up by that and does not move the story on.
        EXPECT_EQ(Line(), "8");
        EXPECT_EQ(Pixel(kOnFrame), kFrameColor);
    }
}

TEST_F(TextPlay, TheBacklogKeepsTheNewest79Lines) {
    AddLines(100);
    StartStory();
    Var(GameVariable::SkipMode) = 1;
    ASSERT_TRUE(RunUntil([&] { return Line() == "99"; }));
    ASSERT_EQ(Backlog().GetCount(), 79);
    // Entry 0 is the newest line, "99", so entry 78 is 99 - 78 = 21, and the lines before it have
    // been dropped.
    EXPECT_EQ(Backlog().GetEntry(78)->text, "21");
    EXPECT_EQ(Backlog().GetEntry(79), nullptr);
}

TEST_F(TextPlay, TheButtonsPageTheBacklogAndReplayItsVoices) {
    WriteSound("voice\\kon1.wav", 1000);
    scenario.Text("", "spoken", "voice\\kon1.wav", {.pan = 100});
    scenario.Text("", "mute", "missing.wav");
    Play();
    EXPECT_TRUE(IsSpeaking() && IsEnabled(SystemButton::Voice));
    EXPECT_EQ(Var(GameVariable::LoopingChannels + 2), 0);
    NextLine();
    // The voice file of this line does not exist, so there is nothing to replay and the button is
    // disabled.
    EXPECT_FALSE(IsSpeaking() || IsEnabled(SystemButton::Voice) || IsEnabled(SystemButton::BacklogForward));

    Press(SystemButton::BacklogBack);
    EXPECT_EQ(Shown(), "spoken");
    Press(SystemButton::Voice);
    const Loudness full = Listen();
    EXPECT_NEAR(full.right, kLoud, 100);
    EXPECT_LT(full.left, 100);
    // The volume is changed between two replays, which shows that a replay uses the setting of the
    // moment.
    App().Config(ConfigItem::SpeakerVolume + 1) = 50;
    Press(SystemButton::Voice);
    EXPECT_LT(Listen().right, kLoud / 2);
    EXPECT_TRUE(IsSpeaking());

    Press(SystemButton::BacklogForward);
    // Paging forward past the newest entry closes the backlog and also cuts off the voice being
    // replayed.
    EXPECT_FALSE(IsSpeaking() || Backlog().IsOpen());
    EXPECT_EQ(Line(), "mute");
}

// A button's click comes when it springs back, some frames after the press. If the story hides the bar in
// between, the backlog must not open under it, where no input could close it again.
TEST_F(TextPlay, APressThatOutlivesTheBarDoesNothing) {
    AddLines(2);
    scenario.HideWindow();
    scenario.Wait(1000);
    scenario.Text("", "after");
    Play();
    NextLine();
    ASSERT_TRUE(IsEnabled(SystemButton::BacklogBack));

    // The tap on Space has to follow before the button springs back, so that the window is already
    // hidden when the click arrives. The 6 frames afterwards give it time to do so.
    Click(PlaceOf(SystemButton::BacklogBack));
    MoveTo(kOnStage);
    TapKey(VK_SPACE);
    ASSERT_FALSE(Story().m_SystemBar.IsShown());
    RunFrames(6);
    EXPECT_FALSE(Backlog().IsOpen());
    EXPECT_TRUE(RunUntilLine("after"));
}

TEST_F(TextPlay, AHiddenWindowComesBackWithoutTheStoryMoving) {
    AddLines(2);
    Play();
    for (const bool byButton : {false, true}) {
        byButton ? Press(SystemButton::HideWindow) : TapKey(VK_ESCAPE);
        EXPECT_TRUE(test::SamePicture(Screen(), host::Canvas({800, 600}, 32)));
        // While the window is hidden, neither Control nor the click may advance the story; all
        // they can do is bring the window back.
        TapKey(VK_CONTROL);
        Click(kOnStage);
        EXPECT_EQ(Line(), "0");
        EXPECT_TRUE(Shows(kWhite, kText));
    }
}

TEST_F(TextPlay, CancelOpensTheMenuThatIsSetButAReplayCannotBeSavedOrLeftByLoading) {
    WriteSound("voice.wav", 1000);
    scenario.Text("", "one", "voice.wav");
    const struct {
        CancelAction action;
        bool replaying;
        int scene;
    } kCases[] = {
        {CancelAction::LoadAndStop, false, SceneId::LoadInGame},
        {CancelAction::Configuration, true, SceneId::ConfigInGame},
        {CancelAction::Save, false, SceneId::SaveInGame},
        {CancelAction::Load, false, SceneId::LoadInGame},
        {CancelAction::LoadAndStop, true, SceneId::Game},
        {CancelAction::Save, true, SceneId::Game},
        {CancelAction::Load, true, SceneId::Game},
    };
    for (const auto& [action, replaying, scene] : kCases) {
        Play();
        SetCancelAction(action);
        Var(GameVariable::ReplayMode) = replaying;
        TapKey(VK_ESCAPE);
        EXPECT_EQ(GetSceneId(), scene);
        // Opening a menu silences the voice. In a replay, saving and loading are refused, so the
        // scene stays and the voice goes on, while the configuration remains open to it.
        EXPECT_EQ(IsSpeaking(), scene == SceneId::Game);
    }
}

TEST_F(TextPlay, ComesBackFromTheConfigurationAsItWasWithTheNewSpeed) {
    scenario.Text("Name", "one");
    scenario.Text("", "A line that would take a while");
    Play();
    Press(SystemButton::Config);
    MoveTo(kOnStage);
    ASSERT_TRUE(RunUntilScene(SceneId::ConfigInGame));
    App().Config(ConfigItem::TextSpeed) = static_cast<int>(Speed::Fast);
    App().m_pSceneManager->RequestReturn();
    RunFrames();
    // One frame after the return the line stands complete; it is not revealed a second time.
    EXPECT_TRUE(Shows(kWhite, kText));
    EXPECT_EQ(Pixel(kOnStage), 0u);
    TapKey(VK_SPACE);
    // The limit of one frame can be met only if the speed changed in the configuration already
    // applies to the next line.
    EXPECT_TRUE(RunUntil([&] { return Line() != "one" && !IsRevealing(); }, 1));
}

TEST_F(TextPlay, ACaptionFadesInUnderAnEnabledButtonAndOutAgain) {
    AddLines(2);
    Play();
    constexpr POINT kCaption{686, 502};
    MoveTo(PlaceOf(SystemButton::BacklogBack));
    RunFrames(10);
    // At the first line there is nothing to page back to, so the button is disabled and must not
    // show a caption.
    EXPECT_EQ(Pixel(kCaption), kFrameColor);

    MoveTo(kOnStage);
    NextLine();
    Desktop().MoveTo(PlaceOf(SystemButton::BacklogBack));
    // The two backlog buttons have each other's caption numbers.
    EXPECT_EQ(FramesUntil([&] { return Pixel(kCaption) == 0xF00040; }), 7);
    Desktop().MoveTo(PlaceOf(SystemButton::HideWindow));
    // Moving straight to another button has to clear this caption as well, and fading out takes 11
    // frames against the 7 of fading in.
    EXPECT_EQ(FramesUntil([&] { return Pixel(kCaption) == kFrameColor; }), 11);
}

TEST_F(TextPlay, TheAutoButtonSwitchesItsModeOnlyWhileTheBarIsShown) {
    scenario.Wait(1000);
    AddLines(1);
    StartStory();
    RunFrames(5);
    // During the wait there is no text window, so the press below lands where the bar would be and
    // must have no effect.
    EXPECT_EQ(Pixel(kOnFrame), 0u);
    Press(SystemButton::Auto);
    EXPECT_EQ(Var(GameVariable::AutoMode), 0);

    ASSERT_TRUE(RunUntilLine("0"));
    for (const int mode : {1, 0}) {
        Press(SystemButton::Auto);
        EXPECT_EQ(Var(GameVariable::AutoMode), mode);
        EXPECT_EQ(Line(), "0");
    }
}

TEST_F(TextPlay, TheBarsButtonsAreSetSilentlyAndOnlyWhereTheLookChanges) {
    // Counts every call that the bar makes to its listener. Setting a state from code must make
    // none, or the story would take it for a press.
    struct Spy final : ISystemBarListener {
        void OnConfigOpen() override { ++calls; }
        void OnVoiceReplay() override { ++calls; }
        void OnAutoMode(bool) override { ++calls; }
        void OnSkipMode(bool) override { ++calls; }
        void OnBacklogBack() override { ++calls; }
        void OnBacklogForward() override { ++calls; }
        void OnHideWindow() override { ++calls; }
        int calls = 0;
    } spy;
    AddLines(1);
    Play();
    CSystemBar& bar = Story().m_SystemBar;
    ISystemBarListener* const listener = bar.GetListener();
    bar.SetListener(&spy);

    // Each pair: what is asked for, and what the toggle then shows.
    const std::pair<ButtonState, ButtonState> kChanges[] = {
        {ButtonState::Pressed, ButtonState::Pressed},   {ButtonState::PressedHover, ButtonState::Pressed},
        {ButtonState::Disabled, ButtonState::Disabled}, {ButtonState::Disabled, ButtonState::Disabled},
        {ButtonState::Hover, ButtonState::Hover},       {ButtonState::Normal, ButtonState::Hover},
        {ButtonState::Pressed, ButtonState::Pressed},   {ButtonState::Normal, ButtonState::Normal},
    };
    // Order matters, as each entry starts from the state the last one left. Pressed and
    // PressedHover look alike, as do Normal and Hover, so asking for Normal while Hover is set
    // leaves Hover. After Pressed, Normal is a real change and is taken.
    for (const auto& [asked, shown] : kChanges) {
        bar.SetButtonState(SystemButton::Auto, asked);
        EXPECT_EQ(bar.GetButtonState(SystemButton::Auto), shown) << static_cast<int>(asked);
    }
    EXPECT_EQ(spy.calls, 0);
    // One past the last button is no button at all, and asking for its state yields Normal.
    EXPECT_EQ(bar.GetButtonState(static_cast<SystemButton>(CSystemBar::kButtonCount)), ButtonState::Normal);

    // The spy lives on the stack, so the bar must get its own listener back before the test ends.
    // The checks above are EXPECT and not ASSERT, so a failure cannot leave early and skip this
    // line.
    bar.SetListener(listener);
}

}  // namespace
}  // namespace miravune
