/*
 * Tests how a command line is split into arguments, when start-up and shutdown handlers run, and
 * how a second running instance is recognized. Arguments are read through global functions, which
 * show the state of the CAppInstance that was built last.
 */
#include "platform/app/app_instance.h"

#include <gmock/gmock.h>

#include "host/system/program.h"
#include "platform/app/single_instance.h"
#include "platform/thread/thread.h"
#include "support/host/manual_clock.h"
#include "support/host/scoped_variable.h"
#include "support/host/temp_folder.h"

namespace miravune {
namespace {

using Texts = std::vector<std::string>;

// The instance lives until the return, so the arguments are read while it exists. The index just
// past the last one must give an empty text.
Texts Split(std::string_view line) {
    const CAppInstance instance(line);
    Texts arguments;
    for (uint32_t i = 0; i < GetCommandArgCount(); ++i) arguments.push_back(GetCommandArg(i));
    EXPECT_EQ(GetCommandArg(GetCommandArgCount()), "");
    return arguments;
}

TEST(AppInstance, SplitsTheCommandLine) {
    // Each blank ends an argument, so two in a row give an empty one, while a tab is plain text
    // and a blank at the end adds nothing. A closing quote counts only before a blank or the end;
    // an opening quote without one stays in the text, blanks included.
    const std::pair<std::string_view, Texts> cases[] = {
        {"", {}},
        {"a  b\tc ", {"a", "", "b\tc"}},
        {R"("my game" TOOL)", {"my game", "TOOL"}},
        {R"("a"b c" d)", {R"(a"b c)", "d"}},
        {R"("a"" b")", {R"(a"" b)"}},
        {R"(a "b c)", {"a", R"("b c)"}},
        {R"("" ")", {"", R"(")"}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(Split(line), expected) << line;

    const char* const arguments[] = {"/my games/miravune", "", "TOOL", "\"quoted"};
    const std::string line = host::JoinCommandLine(4, arguments);
    EXPECT_THAT(Split(line), testing::ElementsAreArray(arguments));
    const CAppInstance instance("\"my game\" a b");
    // The first argument, the program's name, is not part of this text.
    EXPECT_EQ(GetCommandLineText(), "a b");
}

TEST(AppInstance, RunsHandlersOnceAndOutlastsTheThreads) {
    test::ManualClock clock;
    std::string log;
    const auto note = [&](char letter) {
        return function_callback::Create([&log, letter] { log += letter; });
    };
    AddStartupHandler(note('a'));
    AddStartupHandler(nullptr);
    AddStartupHandler(note('b'));
    AddShutdownHandler(note('z'));
    // Declared outside the block, because the instance has to wait for it when the block ends: 't'
    // must come before 'z'.
    CThread thread;
    {
        const CAppInstance instance("game");
        thread.StartWith(function_callback::Create([&] {
            thread.Sleep(100);
            log += 't';
        }));
    }
    // A second instance must not run the handlers again, so the log stays as it was.
    Split("again");
    EXPECT_EQ(log, "abtz");
}

TEST(SingleInstance, OnlyOneIsFirstAtATime) {
    const test::TempFolder folder;
    const test::ScopedVariable runtime("XDG_RUNTIME_DIR", folder.Path());
    CSingleInstance first;
    EXPECT_TRUE(first.IsFirstInstance());
    EXPECT_FALSE(CSingleInstance().IsFirstInstance());
    // Asked twice, since a refused instance must not release the claim of the first when it is
    // destroyed.
    EXPECT_FALSE(CSingleInstance().IsFirstInstance());
    first.Close();
    EXPECT_TRUE(CSingleInstance().IsFirstInstance());

    const test::ScopedVariable broken("XDG_RUNTIME_DIR", folder.Path("missing"));
    // Where no claim can be recorded, the program counts as the first and may start.
    EXPECT_TRUE(CSingleInstance().IsFirstInstance());
}

}  // namespace
}  // namespace miravune
