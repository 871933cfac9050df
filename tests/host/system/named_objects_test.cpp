/*
 * Checks mutexes and memory blocks that processes share by name, and the folder that holds them.
 * The fixture points XDG_RUNTIME_DIR at a temporary folder, which has to be declared first because
 * the variable takes its path.
 */
#include "host/system/named_objects.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/host/scoped_variable.h"
#include "support/host/temp_folder.h"

namespace miravune::host {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::MatchesRegex;

class NamedObjects : public testing::Test {
protected:
    test::TempFolder m_Folder;
    test::ScopedVariable m_Runtime{"XDG_RUNTIME_DIR", m_Folder.Path()};
};

TEST_F(NamedObjects, AreSharedWithAnotherProcessAndDieWithIt) {
    const pid_t child = fork();
    if (child == 0) {
        const auto mutex = NamedMutex::Open("mutex");
        const auto block = NamedBlock::Create("block", 16);
        block->Bytes()[3] = mutex->TakeIfFree() ? 42 : 0;
        // Stopping keeps the child alive with the mutex and the block in its hands. WUNTRACED lets
        // the parent's waitpid return at the stop instead of waiting for an exit.
        raise(SIGSTOP);
        _exit(0);
    }
    waitpid(child, nullptr, WUNTRACED);

    const auto mutex = NamedMutex::Open("mutex");
    EXPECT_FALSE(mutex->Take(2));
    {
        // The existing block keeps its 16 bytes whatever size is asked for. The braces end the
        // parent's hold on it, so after the kill nobody has it and the next Create starts from
        // zeros.
        const auto block = NamedBlock::Create("block", 999);
        EXPECT_EQ(block->Bytes().size(), 16u);
        EXPECT_EQ(block->Bytes()[3], 42);
    }

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mutex->TakeIfFree());
    EXPECT_THAT(NamedBlock::Create("block", 16)->Bytes(), Each(0));
    EXPECT_EQ(NamedBlock::Open("block"), nullptr);
    EXPECT_EQ(NamedBlock::Open("never made"), nullptr);
}

TEST_F(NamedObjects, ANameCannotLeadOutOfTheFolder) {
    for (const char* name : {"Plain", "../escape", "..", "a\\b"}) EXPECT_NE(NamedMutex::Open(name), nullptr);
    const auto hashed = MatchesRegex("miravune/[0-9a-f]{16}");
    EXPECT_THAT(m_Folder.Files(), testing::UnorderedElementsAre("miravune/Plain", hashed, hashed, hashed));
}

TEST_F(NamedObjects, TheFallbackFolderMustBePrivate) {
    const test::ScopedVariable noRuntime("XDG_RUNTIME_DIR", std::nullopt);
    const test::ScopedVariable temporary("TMPDIR", m_Folder.Path());
    const std::string folder = "miravune-" + std::to_string(geteuid());
    EXPECT_NE(NamedMutex::Open("a"), nullptr);
    EXPECT_THAT(m_Folder.Files(), ElementsAre(folder + "/a"));

    // With the folder open to every user, the same call that worked above has to refuse.
    std::filesystem::permissions(m_Folder.Path(folder), std::filesystem::perms::all);
    EXPECT_EQ(NamedMutex::Open("a"), nullptr);
}

}  // namespace
}  // namespace miravune::host
