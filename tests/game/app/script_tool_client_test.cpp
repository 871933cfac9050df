/*
 * Plays scenarios and flows as an outside tool would ask for them and checks what the client
 * writes back into the shared data. `Launch` stores the request and the paths, attaches the client
 * while an instance with the wanted command line exists, and then starts the game; `Shared` copies
 * the data out under its lock.
 */
#include "game/app/script_tool_client.h"

#include "platform/app/app_instance.h"
#include "support/game/story_test.h"

namespace miravune {
namespace {

class ScriptTool : public test::StoryTest {
protected:
    // The client is one for the process, and each test has named objects of its own.
    static void RenewClient() {
        // Rebuilding the object in place keeps its address, so the next test gets a fresh client
        // through the same reference.
        std::destroy_at(&GetScriptToolInterface());
        std::construct_at(&GetScriptToolInterface());
    }

    ScriptTool() { RenewClient(); }
    ~ScriptTool() override {
        // The game ends first, so that it does not run on with a client that has just been
        // replaced.
        Quit();
        RenewClient();
    }

    void Launch(std::string_view commandLine, int request) {
        tool.Lock();
        tool.SetStartRequest(request);
        tool.SetScriptPath("b.txt");
        tool.SetFlowPath("f.txt");
        tool.Unlock();
        {
            const CAppInstance instance(commandLine);
            GetScriptToolInterface().Attach();
        }
        Start();
    }

    ScriptToolShareData Shared() {
        tool.Lock();
        const ScriptToolShareData data = *tool.GetData();
        tool.Unlock();
        return data;
    }

    CScriptToolInterfaceRole2 tool;
};

TEST_F(ScriptTool, FollowsOneScenarioAfterWhichTheGameClosesUnasked) {
    const AdvCommandId first = scenario.Text("", "one");
    const AdvCommandId second = scenario.Text("", "two");
    scenario.Save("b.txt");
    Launch("game SCRIPT_TOOL_EXECUTE", 0);
    ASSERT_TRUE(RunUntilLine("one"));
    EXPECT_EQ(Shared().toolMode, 1);
    EXPECT_EQ(Shared().scriptCommandId, first);
    NextLine();
    EXPECT_EQ(Shared().scriptCommandId, second);
    TapKey(VK_SPACE);
    EXPECT_FALSE(IsRunning());

    GetScriptToolInterface().Detach();
    EXPECT_EQ(Shared().gameEnded, 1);
    EXPECT_EQ(Shared().exited, 1);
}

TEST_F(ScriptTool, FollowsAFlowThroughItsFilesToItsEnd) {
    WriteLine("c.txt", "one");
    pack::FlowBuilder first;
    first.Goto("g.txt");
    first.Save("f.txt");
    // With the Nop in front, the scenario is not the flow's first command, so a report stuck at
    // the first would not match.
    flow.Nop();
    const AdvCommandId playing = flow.Scenario("c.txt");
    flow.Save("g.txt");
    Launch("game SCRIPT_TOOL_EXECUTE", 1);
    ASSERT_TRUE(RunUntilLine("one"));
    EXPECT_STREQ(Shared().flowPath.data(), "g.txt");
    EXPECT_EQ(Shared().flowCommandId, playing);
    EXPECT_STREQ(Shared().scriptPath.data(), "c.txt");
    TapKey(VK_SPACE);
    RunFrames(2);
    EXPECT_FALSE(IsRunning());
}

TEST_F(ScriptTool, OnlyTheFirstArgumentAttaches) {
    Launch("game other SCRIPT_TOOL_EXECUTE", 0);
    RunFrames();
    EXPECT_NE(GetSceneId(), SceneId::Game);
    EXPECT_EQ(Shared().toolMode, 0);
}

}  // namespace
}  // namespace miravune
