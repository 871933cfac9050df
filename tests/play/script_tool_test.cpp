/*
 * Plays the tool's side of a shared block against the real program: it writes a path and a start
 * request, launches the program, then follows the positions and end flags that the program reports
 * back. StartOn comes first, a held Control key runs the game to its end, and ExpectACleanEnd
 * checks what is left in the block. The fixture touches the block only between Lock and Unlock.
 */
#include <gmock/gmock.h>

#include "game/commands/command_types.h"
#include "script/adv_command_control.h"
#include "script/script_tool_interface.h"
#include "support/host/scoped_variable.h"
#include "support/play/play_desktop.h"

namespace miravune::test {
namespace {

// The test is the tool, and starts the real program on the sample game.
class ScriptTool : public testing::Test {
protected:
    ScriptTool() { desktop.LinkSample(); }

    // The result is a copy made under the lock, so callers can compare it after Unlock.
    template <typename Access>
    auto Locked(Access access) {
        EXPECT_TRUE(tool.Lock());
        const auto result = access();
        tool.Unlock();
        return result;
    }

    void StartOn(const std::string& path, bool isFlow) {
        ASSERT_TRUE(tool.Lock());
        isFlow ? tool.SetFlowPath(path) : tool.SetScriptPath(path);
        tool.SetStartRequest(isFlow);
        tool.Unlock();
        game = desktop.Start({GAME_PROGRAM, "SCRIPT_TOOL_EXECUTE"},
                             {{"XDG_RUNTIME_DIR", desktop.Folder().Path()}});
        ASSERT_TRUE(desktop.AwaitWindow(*game)) << game->Errors();
    }

    void ExpectACleanEnd() {
        EXPECT_EQ(game->WaitForExit(), 0);
        EXPECT_EQ(game->Errors(), "");
        EXPECT_TRUE(Locked([&] { return tool.GetGameEnded() && tool.GetExited() && !tool.GetPresence1(); }));
    }

    // The order counts: the folder must exist before the variable names it, and the variable must
    // be set before the tool makes its block there.
    PlayDesktop desktop;
    ScopedVariable runtime{"XDG_RUNTIME_DIR", desktop.Folder().Path()};
    CScriptToolInterfaceRole2 tool;
    std::unique_ptr<Process> game;
};

TEST_F(ScriptTool, FollowsAScenarioLineByLineUntilTheProgramClosesItself) {
    const std::string path = "scr\\street.txt";
    CAdvCommandControl scenario;
    ASSERT_TRUE(scenario.Load(path));
    std::vector<AdvCommandId> lines;
    for (AdvCommandId id = kStartCommandId; id != kNoCommandId; id = scenario.GetNext(id)) {
        if (scenario.FindNode(id)->m_Type == ScenarioCommandType::Text) lines.push_back(id);
    }
    ASSERT_EQ(lines.size(), 2u);
    const auto position = [&] { return Locked([&] { return tool.GetScriptCommandId(); }); };

    ASSERT_NO_FATAL_FAILURE(StartOn(path, false));
    ASSERT_TRUE(Eventually([&] { return position() == lines[0]; }));
    EXPECT_TRUE(Locked([&] { return tool.GetToolMode() && tool.GetPresence1() && !tool.GetGameEnded(); }));
    const POINT corner = desktop.WindowArea().TopLeft();
    const POINT sky{corner.x + 400, corner.y + 20};
    EXPECT_TRUE(Eventually([&] { return desktop.Pixel(sky) != 0; }));

    // The position is read before each click, so clicking stops once the second line has been
    // seen.
    ASSERT_TRUE(Eventually([&] {
        if (position() == lines[1]) return true;
        desktop.Click(sky);
        return false;
    }));
    desktop.PressKey("Control_L");
    ExpectACleanEnd();
    EXPECT_EQ(position(), lines[1]);
    EXPECT_TRUE(desktop.Folder().Exists("save/read/scr/street.txt"));
}

TEST_F(ScriptTool, FollowsAFlowIntoItsScenariosAndToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(StartOn("cfg\\flow\\1_1.txt", true));
    desktop.PressKey("Control_L");
    ExpectACleanEnd();
    // The tool did not set this path: the program wrote it when the flow led into a scenario.
    EXPECT_EQ(Locked([&] { return tool.GetScriptPath(); }), "scr\\winter_gull.txt");
    EXPECT_GT(Locked([&] { return tool.GetFlowCommandId(); }), kStartCommandId);
}

}  // namespace
}  // namespace miravune::test
