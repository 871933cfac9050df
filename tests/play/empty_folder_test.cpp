/*
 * Starts the real program in a folder without game data and checks that it shows an error box,
 * ends with code 1 after Return, names the folder in its error output and leaves no file behind.
 */
#include <gmock/gmock.h>

#include "support/play/play_desktop.h"

namespace miravune::test {
namespace {

TEST(EmptyFolder, TheProgramSaysSoAndEndsWithoutWritingAnything) {
    PlayDesktop desktop;
    const auto program = desktop.Start({GAME_PROGRAM});
    ASSERT_TRUE(desktop.AwaitWindow(*program)) << program->Errors();
    EXPECT_EQ(desktop.WindowTitle(), "エラー");
    desktop.TapKey("Return");
    EXPECT_EQ(program->WaitForExit(), 1);
    EXPECT_EQ(program->Errors(), "miravune: " + desktop.Folder().Path().string() +
                                     ": holds no game data; start the program in the game's folder\n");
    EXPECT_THAT(desktop.Folder().Files(), testing::IsEmpty());
}

}  // namespace
}  // namespace miravune::test
