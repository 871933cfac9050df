/*
 * Checks the block of 544 bytes through which the game and its tools talk, down to single offsets.
 * The block and its mutex are files below XDG_RUNTIME_DIR, so a forked process can play a foreign
 * tool with plain system calls. An object of a role marks itself present for as long as it lives,
 * and its getters and setters work only between Lock and Unlock.
 */
#include "script/script_tool_interface.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/host/scoped_variable.h"
#include "support/platform/file_test.h"

namespace miravune {
namespace {

const std::string kBlock = "ScriptToolInterfaceShareMapping";
const std::string kBlockFile = "miravune/" + kBlock;
const std::string kMutexFile = kBlockFile + "MutexName";

class ToolLink : public test::FileTest {
protected:
    // A tool in another process that knows only the files and the offsets. Its result is the exit code.
    static int RunTool(const std::function<int(char* block)>& work) {
        const pid_t tool = fork();
        if (tool == 0) {
            // The names are relative, so the working directory has to be the folder that
            // XDG_RUNTIME_DIR names.
            const int file = open(kBlockFile.c_str(), O_RDWR);
            const int mutex = open(kMutexFile.c_str(), O_RDWR | O_CREAT, 0600);
            // The mutex is tried without waiting, so a lock held by the game shows as kLockedOut
            // and not as a hang. The child leaves through _exit to keep the parent's fixture and
            // buffers untouched.
            if (flock(file, LOCK_SH) != 0 || flock(mutex, LOCK_EX | LOCK_NB) != 0) _exit(kLockedOut);
            _exit(work(static_cast<char*>(mmap(nullptr, 544, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0))));
        }
        int status = 0;
        waitpid(tool, &status, 0);
        // A child killed by a signal gives -1, which no test takes for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static constexpr int kLockedOut = 9;
    test::ScopedVariable runtime{"XDG_RUNTIME_DIR", folder.Path()};
};

TEST_F(ToolLink, ASecondProcessReadsAndWritesTheBlock) {
    CScriptToolInterfaceGame game;
    ASSERT_TRUE(game.Lock());
    game.SetFlag3(2);
    game.SetScriptPath("scr");
    game.SetScriptCommandId(0x0403);
    game.SetToolMode(5);
    game.SetGameEnded(6);
    game.SetFlowPath("flow");
    game.SetFlowCommandId(7);
    game.SetFlag540(8);
    game.SetFlag541(9);
    game.SetExited(10);
    EXPECT_EQ(RunTool([](char*) { return 0; }), kLockedOut);
    game.Unlock();

    std::string expected(544, '\0');
    // The path fields take 260 bytes each, at 4 and at 276. The id 0x0403 lies with its low byte
    // first, and the octal 10, 11 and 12 are the 8, 9 and 10 set above.
    const std::pair<size_t, std::string_view> fields[] = {{1, "\1"},         {3, "\2scr"},  {264, "\3\4"},
                                                          {268, "\5\6"},     {276, "flow"}, {536, "\7"},
                                                          {540, "\10\11\12"}};
    for (const auto& [offset, bytes] : fields) expected.replace(offset, bytes.size(), bytes);
    const int result = RunTool([&](char* block) {
        if (std::string_view(block, 544) != expected) return 1;
        // Fills the script path to its last byte without a NUL, so the getter has to stop at the
        // field's end. The line below writes the start request and, right behind it, the flow path
        // with its NUL.
        std::memset(block + 4, 's', 260);
        std::memcpy(block + 272, "\1\0\0\0cfg\\a", 10);
        return 0;
    });
    EXPECT_EQ(result, 0);

    ASSERT_TRUE(game.Lock());
    EXPECT_EQ(game.GetStartRequest(), 1);
    EXPECT_EQ(game.GetFlowPath(), "cfg\\a");
    EXPECT_EQ(game.GetScriptPath(), std::string(260, 's')) << "a field without its NUL";
}

TEST_F(ToolLink, RolesArePresentWhileTheyLiveAndActOnlyWhenLocked) {
    CScriptToolInterfaceRole2 tool;
    const auto presence = [&] {
        tool.Lock();
        const std::array<int, 3> bytes = {tool.GetPresence0(), tool.GetPresence1(), tool.GetPresence2()};
        tool.Unlock();
        return bytes;
    };
    {
        CScriptToolInterfaceRole0 editor;
        const CScriptToolInterfaceGame game;
        EXPECT_THAT(presence(), testing::ElementsAre(1, 1, 1));
        // Without the lock the setter changes nothing and the getter gives 0, though the byte was
        // just seen to be 1.
        editor.SetStartRequest(1);
        EXPECT_EQ(editor.GetPresence0(), 0);
    }
    EXPECT_THAT(presence(), testing::ElementsAre(0, 0, 1));

    ASSERT_TRUE(tool.Lock());
    EXPECT_EQ(tool.GetStartRequest(), 0);
    tool.SetScriptPath(std::string(300, 'x'));
    // With the NUL, 259 bytes fit. The last character here has two bytes, 259 and 260, so it is
    // dropped whole and 258 remain.
    tool.SetFlowPath(std::string(258, 'x') + "\x95\x5C");
    EXPECT_EQ(tool.GetScriptPath(), std::string(259, 'x'));
    EXPECT_EQ(tool.GetFlowPath(), std::string(258, 'x'));
    // The id lies right behind the script path, so an overlong path would have spilled into it.
    EXPECT_EQ(tool.GetScriptCommandId(), 0);
}

TEST_F(ToolLink, ABlockThatIsTooSmallCannotBeLocked) {
    CSharedMemory first;
    ASSERT_TRUE(first.Create(kBlock, 16, 0));
    // The name already belongs to a block of 16 bytes, too few for the 544 of the interface.
    EXPECT_FALSE(CScriptToolInterfaceGame().Lock());
}

TEST_F(ToolLink, SharedMemoryLivesWithItsHoldersAndNeedsItsMutex) {
    CSharedMemory first, second;
    EXPECT_FALSE(second.Open("block"));
    EXPECT_TRUE(second.Map().empty());
    ASSERT_TRUE(first.Create("block", 8, 0) && second.Open("block"));
    first.Map()[7] = 42;
    first.Close();
    EXPECT_EQ(second.Map()[7], 42);
    // After first has closed, second is the only holder, so creating the block again starts it
    // from zero.
    ASSERT_TRUE(second.Create("block", 8, 0));
    EXPECT_EQ(second.Map()[7], 0);

    second.Unmap();
    folder.Remove("miravune/blockMutexName");
    // A folder in the mutex's place keeps the mutex from being opened, and without it Map gives
    // nothing.
    folder.Write("miravune/blockMutexName/in the way", "");
    EXPECT_TRUE(second.Map().empty());
    trouble.Take();
}

}  // namespace
}  // namespace miravune
