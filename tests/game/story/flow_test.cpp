/*
 * Plays small flow charts through a started story and checks which line appears, what the stores
 * then hold and which scene follows. A fixture holds one scenario and one flow; the tests add
 * commands to the flow, and the effects are read back as variables, flags, strings and files. In
 * ordinary play the replay fixture's flow runs through its scene and unlocks it. In a replay the
 * flow is searched for a tab and label, jumps to that scene and afterwards returns to the scene
 * that called it.
 */
#include <climits>

#include "game/story/flow_chart.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using pack::FlowValue;

class Flow : public test::StoryTest {
protected:
    // A test that sees the line "main" knows that the fixture's own scenario file is being played.
    Flow() { scenario.Text("", "main"); }

    static void Count(pack::FlowBuilder& file, int variable) {
        file.Variable(FlowValue::Variable(variable), FlowOperator::Add, FlowValue::Constant(1));
    }
    int32_t Variable(int index) const { return Var(GameVariable::ScriptVariable + index); }
};

TEST_F(Flow, DoesArithmeticOnBothStores) {
    using enum FlowOperator;
    flow.Set(FlowValue::Global(3), 40);
    flow.Variable(FlowValue::Variable(4), Assign, FlowValue::Global(3));
    flow.Variable(FlowValue::Variable(4), Add, FlowValue::Constant(10));
    // No step here writes to flag 54, yet the expected -50 in flag 7 means that it reads as 50,
    // the number just stored in variable 4.
    flow.Variable(FlowValue::Flag(7), Subtract, FlowValue::Flag(54));
    // Global 3 goes from 40 to 40 - 50 = -10, which is looked for in the saved file below.
    flow.Variable(FlowValue::Global(3), Subtract, FlowValue::Variable(4));
    flow.Set(FlowValue::Variable(0), INT_MAX);
    // One more than INT_MAX has to wrap round to INT_MIN.
    Count(flow, 0);
    // No such target, operator and source.
    flow.Set(FlowValue::Variable(1), 5);
    flow.Set(FlowValue::Variable(2), 5);
    // Target kind 3 does not exist, so nothing is stored. In the next command operator 3 is
    // unknown and variable 1 keeps its 5. In the third, source kind 4 is unknown but reads as 0,
    // and that 0 is still assigned, so variable 2 drops from 5 to 0.
    flow.Add(FlowCommandType::Variable, {3, 1, 0, 3, 9});
    flow.Add(FlowCommandType::Variable, {1, 1, 3, 3, 9});
    flow.Add(FlowCommandType::Variable, {1, 2, 0, 4, 9});
    // An index this large must not reach the store, and like the unknown command 77 after it, it
    // must not keep the flow from its scenario.
    flow.Set(FlowValue::Variable(INT_MAX), 1);
    flow.Add(77);
    flow.Scenario(kScenarioFile);
    Play();
    EXPECT_EQ(Variable(4), 50);
    EXPECT_EQ(Var(GameVariable::Flag + 7), -50);
    EXPECT_EQ(Variable(0), INT_MIN);
    EXPECT_EQ(Variable(1), 5);
    EXPECT_EQ(Variable(2), 0);

    // A scenario begins by saving what must outlast a crash.
    CSaveData saved(App().m_GlobalVars);
    saved.SetPath("save\\global.sav");
    // The copy already holds the values in memory, so it is the successful load that makes the
    // next check one of the file.
    ASSERT_TRUE(saved.Load());
    EXPECT_EQ(saved.GetValue(3), -10);
    EXPECT_TRUE(Folder().Exists("save/cfg.sav"));
}

TEST_F(Flow, ACalledFileReturnsToTheStartOfItsCaller) {
    pack::FlowBuilder called;
    called.Set(FlowValue::Flag(3), 1);
    // A goto inside a called file changes the current file but not the depth or the caller, as the
    // checks after Play show.
    called.Goto("last.txt");
    called.Save("called.txt");
    pack::FlowBuilder last;
    last.Scenario("b.txt");
    last.Save("last.txt");
    WriteLine("b.txt", "inside");
    Count(flow, 0);
    // On the first pass flag 3 is 0 and variable 0 is 1, so the call is made. On return the flow
    // starts again from the top, variable 0 becomes 2, and the jump skips the second call.
    flow.If("FLG[3] == 1 && VAR[0] == 2", "back");
    flow.Call("called.txt");
    Count(flow, 1);
    flow.Label("back");
    flow.Scenario(kScenarioFile);

    Play();
    EXPECT_EQ(Line(), "inside");
    EXPECT_EQ(Var(GameVariable::FlowDepth), 1);
    EXPECT_EQ(App().Var(GameString::FlowCaller), kFlowFile);
    EXPECT_EQ(App().Var(GameString::FlowFile), "last.txt");
    NextLine();
    EXPECT_EQ(Line(), "main");
    EXPECT_EQ(Var(GameVariable::FlowDepth), 0);
    // The count behind the call is not reached: the return goes to the start of the file, and from
    // there the jump passes over it.
    EXPECT_EQ(Variable(1), 0);
}

TEST_F(Flow, ACallThatTheStoreCannotHoldIsPassedOver) {
    flow.Set(FlowValue::Variable(0), 1);
    // The flow calls itself, so the depth grows by one with each pass until it stands at 20. The
    // next call is refused with one report, and the flow goes on to the scenario behind it.
    flow.Call(kFlowFile);
    flow.Scenario(kScenarioFile);
    test::TroubleCapture trouble;
    Play();
    EXPECT_EQ(Var(GameVariable::FlowDepth), 20);
    EXPECT_EQ(trouble.Take().size(), 1u);

    App().Var(GameString::SaveComment) = "comment";
    // A negative depth has to be refused too. The save comment is filled beforehand to show that
    // the refused call does not write its caller's name over it.
    Var(GameVariable::FlowDepth) = -30;
    EXPECT_FALSE(Story().FlowCall(std::string(kFlowFile)));
    EXPECT_EQ(App().Var(GameString::SaveComment), "comment");
}

TEST_F(Flow, AMissingScenarioCountsAsEndedAndTheEndOfTheFlowClearsTheGame) {
    // Set to 1 so that the 0 at the end proves a clearing and not merely an untouched variable.
    flow.Set(FlowValue::Variable(0), 1);
    flow.Scenario("missing.txt");
    flow.Scenario(kScenarioFile);
    test::TroubleCapture trouble;
    Play();
    EXPECT_THAT(trouble.Take(), testing::ElementsAre(testing::HasSubstr("missing.txt")));
    TapKey(VK_SPACE);
    ASSERT_TRUE(RunUntil([&] { return GetSceneId() == SceneId::Restart; }));
    EXPECT_EQ(Variable(0), 0);
    EXPECT_EQ(App().Var(GameString::FlowFile), "");
    EXPECT_EQ(Story().m_Backlog.GetCount(), 0);
}

TEST_F(Flow, TheSecondStartHasAFlowOfItsOwn) {
    WriteLine("b.txt", "second");
    pack::FlowBuilder second;
    second.Scenario("b.txt");
    second.Save("cfg\\flow\\1_1.txt");
    StartStory();
    // The flag is set after the story has been started but before frames run, which is still early
    // enough to decide the flow file.
    Var(GameVariable::SecondStart) = 1;
    EXPECT_TRUE(RunUntilLine("second"));
}

TEST_F(Flow, AnAddOnEditionPrefersItsOwnScenarios) {
    WriteLine("scr_anm\\a.txt", "animated");
    WriteLine("scr\\b.txt", "shared");
    flow.Scenario(kScenarioFile);
    flow.Scenario("scr\\b.txt");
    Play();
    EXPECT_EQ(Line(), "main");
    // The presence of this file switches the preference on. The same flow then plays the scr_anm
    // copy of a.txt, while b.txt, which has no such copy, still comes from scr.
    Folder().Write("pt/anm_part", "x");
    Play();
    EXPECT_EQ(Line(), "animated");
    EXPECT_EQ(App().Var(GameString::ScenarioFile), "scr_anm\\a.txt");
    NextLine();
    EXPECT_EQ(Line(), "shared");
}

// The scene with tab 2 and label 7 lies in the last flow file that is searched.
class Replay : public test::StoryTest {
protected:
    Replay() {
        // The 7 is the label asked for in Enter, and the 4 is the entry whose unlocking IsUnlocked
        // looks up.
        Folder().Write("cfg/playview3.txt", "4,thumb,7\n");
        for (const char* line : {"before", "first", "last", "after"}) scenario.Text("", line);
        flow.Goto("cfg\\flow\\2_5.txt");
        pack::FlowBuilder route;
        // This point shares the label but has another tab, so a search by label alone would stop
        // too early.
        route.ReplayPoint(1, 7);
        route.ReplayPoint(2, 7);
        // Ordinary play ignores this jump and sets variable 0 to 1; a replay takes it and leaves
        // the variable at 0. The tests tell the two ways apart by that value.
        route.ReplayJump("scene");
        route.Set(FlowValue::Variable(0), 1);
        route.Label("scene");
        route.Scenario(kScenarioFile);
        route.ReplayEnd();
        route.Scenario(kScenarioFile);
        route.Save("cfg\\flow\\2_5.txt");
    }

    static void MarkRange(std::string_view first, std::string_view last) {
        pack::ScenarioBuilder marks;
        marks.Label("BeginPoint");
        marks.Text("", "overruled");
        // The later of two begin marks counts, so the range starts at the text after this one.
        marks.Label("BeginPoint");
        // The scenario's own line has no such volume, so the mark has to be matched without regard
        // to it.
        marks.Text("", first, "", {.volume = 3});
        marks.Label("EndPoint");
        marks.Text("", last);
        // With nothing after it, it marks nothing.
        marks.Label("EndPoint");
        marks.Save("cfg\\playview\\a.txt");
    }

    // As a gallery does, with the sound gallery in its place.
    void Enter(int label, SceneId::Value way = SceneId::GameCallKeep) {
        App().m_pSceneManager->RequestChange(kCaller);
        RunFrames();
        // Clearing comes before the replay mode is set, since it would wipe the mode as well.
        App().m_GameVars.Clear();
        Var(GameVariable::ReplayMode) = 1;
        App().Config(ConfigItem::ReplayTab) = 2;
        App().Config(ConfigItem::ReplayLabel) = label;
        App().m_pSceneManager->RequestCallKeep(way);
        RunFrames();
    }

    bool IsUnlocked() const { return App().IsUnlocked(ConfigItem::ReplaySeen, 4); }

    static constexpr SceneId::Value kCaller = SceneId::ConfigFromTitle;
};

TEST_F(Replay, TheStoryUnlocksASceneAtTheEndOfItsRange) {
    MarkRange("first", "last");
    Play();
    EXPECT_EQ(Var(GameVariable::ScriptVariable), 1);
    NextLine();
    NextLine();
    EXPECT_FALSE(IsUnlocked());
    NextLine();
    EXPECT_EQ(Line(), "after");
    EXPECT_TRUE(IsUnlocked());
    EXPECT_EQ(Var(GameVariable::HasReplayPoint), 0);
}

TEST_F(Replay, WithoutARangeTheFlowUnlocksIt) {
    Play();
    for (int line = 0; line < 3; ++line) NextLine();
    EXPECT_FALSE(IsUnlocked());
    // Leaving the fourth line ends the scenario and brings the flow to its ReplayEnd, which does
    // the unlocking when no range is marked.
    NextLine();
    EXPECT_TRUE(IsUnlocked());
}

TEST_F(Replay, ShowsItsRangeAndReturns) {
    MarkRange("first", "last");
    StartStory();
    for (const SceneId::Value way : {SceneId::GameCallKeep, SceneId::GameCall}) {
        Enter(7, way);
        ASSERT_TRUE(RunUntil([&] { return !Line().empty(); }));
        EXPECT_EQ(Line(), "first");
        EXPECT_EQ(Var(GameVariable::ScriptVariable), 0);
        NextLine();
        TapKey(VK_SPACE);
        ASSERT_TRUE(RunUntilScene(kCaller));
        EXPECT_EQ(Var(GameVariable::ReplayMode), 0);
    }
}

TEST_F(Replay, PlaysFromTheStartWhenItsBeginningIsNotOnTheWayRoundACycle) {
    MarkRange("nowhere", "last");
    scenario.Label("again");
    // The scenario now runs in a circle, so a search for the text "nowhere" finds no end to stop
    // at and has to notice that it has come round.
    scenario.ContinueAt("again");
    StartStory();
    Enter(7);
    EXPECT_TRUE(RunUntilLine("before"));

    Story().m_bReturnRequest = true;
    RunFrames(2);
    EXPECT_EQ(GetSceneId(), kCaller);
}

TEST_F(Replay, AnUnknownSceneReturnsWithoutRunningTheFlowOfTheLastGame) {
    Play();
    // No replay point has label 8. The empty scenario name below shows that neither this flow nor
    // that of the game played before was run instead.
    Enter(8);
    RunFrames(2);
    EXPECT_EQ(GetSceneId(), kCaller);
    EXPECT_EQ(Var(GameVariable::ReplayMode), 0);
    EXPECT_EQ(App().Var(GameString::ScenarioFile), "");
}

}  // namespace
}  // namespace miravune
