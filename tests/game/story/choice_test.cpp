/*
 * Tests the choice that a flow script offers between two scenarios. The fixture writes plain
 * coloured pictures, so that single pixels tell which panel, row or background is showing. Offer
 * builds a flow with a question, a Select and an answer and starts it; the tests then pass the
 * question, click rows, and look at LastChoice and the record of choices taken. They also cover
 * replays, the backlog and system bar, and coming back from a menu or a load.
 */
#include "game/widgets/picture_names.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

class Choice : public test::StoryTest {
protected:
    Choice() {
        WriteSystemBar();
        test::WritePicture("bg.bmp", {800, 600}, kRed);
        for (int frame = 1; frame <= 3; ++frame) {
            // Panels 1 to 3 are for two to four choices, and each has its own colour. A pixel of
            // the panel thus tells how many choices it was made for.
            test::WritePicture(NumberedPicture("obj\\h_000_", frame), {664, 200}, FrameColor(frame + 1));
        }
        test::WritePicture("obj\\h_004_000.bmp", {300, 38}, 0x808080);
        test::WritePicture("obj\\h_004_001.bmp", {300, 38}, 0x404040);
        for (const char* name : {"a", "b", "c", "d", "e"}) test::WritePicture(name, {40, 20}, kGreen);
        // The choice shows it without a commit of the scenario's.
        scenario.Text("", "question");
        scenario.Background("bg.bmp");
    }

    static constexpr uint32_t FrameColor(int choices) { return 40 * choices; }
    // A point on the row's picture. Rows are 38 apart, as high as the row pictures, so row 2 is at
    // y 228.
    static constexpr POINT Row(int row) { return {160, 152 + 38 * row}; }

    void Offer(const std::vector<std::string_view>& pictures) {
        // Starting from an empty flow lets a test make several offers in turn. The id kept in set
        // is the key under which the choice is recorded.
        flow = {};
        flow.Scenario(kScenarioFile);
        set = flow.Select(pictures);
        flow.Scenario("b.txt");
        WriteLine("b.txt", "answer");
        Play();
    }

    void Open() {
        TapKey(VK_SPACE);
        ASSERT_TRUE(RunUntilSubScene(AdvSubSceneId::Choice));
        // Clicks during the fade take nothing, so it has to be over before a test picks a row.
        RunFade();
    }

    // The panel's top left corner when fully open: 664 columns centred in 800 begin at 68.
    static constexpr POINT kOnPanel{68, 128};
    AdvCommandId set = 0;
};

TEST_F(Choice, OpensOverTheDimmedStageAndRecordsWhatIsTaken) {
    // The empty name ends the list: the panel is the one for three, and the fourth row shows
    // nothing though a name follows.
    Offer({"a", "b", "c", "", "e"});
    TapKey(VK_SPACE);
    ASSERT_TRUE(RunUntilSubScene(AdvSubSceneId::Choice));
    // This click comes while the fade still runs and must not be taken as an answer.
    Click(Row(0));
    MoveTo(kOnStage);
    RunFade();
    ASSERT_EQ(SubScene(), AdvSubSceneId::Choice);
    EXPECT_THAT(Pixel(kOnStage), test::NearColor(0x780000));
    EXPECT_EQ(Pixel(kOnPanel), FrameColor(3));
    EXPECT_EQ(Pixel({158, 149 + 2 * 38}), kGreen);
    EXPECT_EQ(Pixel(Row(3)), FrameColor(3));
    EXPECT_EQ(Pixel(kOnFrame), kFrameColor);

    Click(Row(2));
    ASSERT_TRUE(RunUntilLine("answer"));
    RunFade();
    EXPECT_EQ(Var(GameVariable::LastChoice), 2);
    EXPECT_TRUE(App().m_SelectRecord.Has(set, "c"));
    EXPECT_EQ(Pixel(kOnPanel), kRed);
}

TEST_F(Choice, ThePanelGrowsFromItsCentreWithTheChoicesOnIt) {
    Offer({"a", "b", "c"});
    TapKey(VK_SPACE);
    ASSERT_TRUE(RunUntilSubScene(AdvSubSceneId::Choice));
    // The fade is cut short rather than waited for, since the panel would go on growing in the
    // meantime.
    App().m_Transition._End();
    RunFrames(7);
    // Half way, it has three quarters of its width and a quarter of its height.
    const uint32_t behind = Pixel(kOnStage);
    // Three quarters of 664 are 498 columns, from 151 on; a quarter of 200 is 50 rows, from 203
    // on. The points lie one pixel inside and one outside these edges.
    for (const POINT at : {POINT{152, 228}, {400, 204}}) EXPECT_NE(Pixel(at), behind);
    for (const POINT at : {POINT{150, 228}, {400, 202}}) EXPECT_EQ(Pixel(at), behind);
    RunFrames(8);
    EXPECT_THAT(Pixel({156, 151}), test::NearColor(kGreen));
    RunFrames();
    EXPECT_EQ(Pixel({156, 151}), FrameColor(3));
}

TEST_F(Choice, ShowsFourAtMostAndGoesOnWithoutAny) {
    Offer({"a", "b", "c", "d", "e"});
    Open();
    EXPECT_EQ(Pixel(kOnPanel), FrameColor(4));
    EXPECT_EQ(Pixel(Row(4)), FrameColor(4));
    Click(Row(4));
    EXPECT_EQ(SubScene(), AdvSubSceneId::Choice);

    Offer({});
    // A value that no empty offer would give, so that the 0 below shows the variable was written.
    Var(GameVariable::LastChoice) = 3;
    NextLine();
    EXPECT_EQ(Line(), "answer");
    EXPECT_EQ(Var(GameVariable::LastChoice), 0);
}

TEST_F(Choice, AReplayAsksOnlyWhereMoreThanOneWayHasBeenGone) {
    for (const int taken : {0, 2}) {
        Offer({"a", "b", "c"});
        if (taken != 0) App().m_SelectRecord.Add(set, "c");
        // A choice recorded under another id must not count for this one. With nothing recorded
        // for the set itself, the first way is taken.
        App().m_SelectRecord.Add(set + 1, "b");
        Var(GameVariable::ReplayMode) = 1;
        // Neither of the expected results, so a replay that leaves the variable alone is noticed.
        Var(GameVariable::LastChoice) = 1;
        NextLine();
        EXPECT_EQ(Var(GameVariable::LastChoice), taken);
    }

    Offer({"a", "b", "c"});
    // The "c" from the loop above is still on record, so this makes two known ways and the replay
    // has to ask. Row 1 was never taken and stays empty.
    App().m_SelectRecord.Add(set, "a");
    Var(GameVariable::ReplayMode) = 1;
    Open();
    EXPECT_EQ(Pixel(Row(1)), FrameColor(3));
    Click(Row(1));
    EXPECT_EQ(SubScene(), AdvSubSceneId::Choice);
    Click(Row(2));
    EXPECT_EQ(Var(GameVariable::LastChoice), 2);
}

TEST_F(Choice, TheBacklogAndTheBarStayInUse) {
    Offer({"a", "b"});
    Open();
    MoveTo(kOnStage);
    const host::Canvas before = Screen();
    TurnWheel(1);
    EXPECT_TRUE(Story().m_Backlog.IsOpen());
    EXPECT_FALSE(test::SamePicture(Screen(), before));
    // The click that closes the backlog takes no choice.
    Click(Row(1));
    EXPECT_FALSE(Story().m_Backlog.IsOpen());
    EXPECT_EQ(SubScene(), AdvSubSceneId::Choice);

    Press(SystemButton::HideWindow);
    EXPECT_EQ(Pixel(kOnFrame), Pixel(kOnStage));
    Click(kOnStage);
    EXPECT_EQ(Pixel(kOnFrame), kFrameColor);
    TapKey(VK_ESCAPE);
    EXPECT_EQ(Pixel(kOnFrame), Pixel(kOnStage));
    // With the window hidden by the cancel key, a click on a row still takes the choice, and the
    // window is back for the answer.
    Click(Row(1));
    ASSERT_TRUE(RunUntilLine("answer"));
    RunFade();
    EXPECT_EQ(Pixel(kOnFrame), kFrameColor);
}

TEST_F(Choice, ComesBackAfterAMenuAChangeOfDepthAndALoad) {
    Offer({"a", "b"});
    Open();
    const host::Canvas before = Screen();
    // Copied while the choice is open, so the load further down has to lead straight back to it.
    const CSaveData saved = App().m_GameVars;

    App().Config(ConfigItem::CancelAction) = static_cast<int>(CancelAction::Configuration);
    TapKey(VK_ESCAPE);
    ASSERT_TRUE(RunUntilScene(SceneId::ConfigInGame));
    App().m_pSceneManager->RequestReturn();
    RunFrames();
    EXPECT_TRUE(test::SamePicture(Screen(), before));

    Desktop().SetBitCount(16);
    RunFrames(3);
    // At 16 bits a channel keeps five or six bits, so colours may be off by a step of up to 8.
    EXPECT_TRUE(test::SamePicture(Screen(), before, 8));

    Start();
    Restore(saved);
    RunFrames(20);
    EXPECT_EQ(Pixel(Row(1)), kGreen);
    Click(Row(1));
    EXPECT_TRUE(RunUntilLine("answer"));
    EXPECT_TRUE(App().m_SelectRecord.Has(set, "b"));
}

}  // namespace
}  // namespace miravune
