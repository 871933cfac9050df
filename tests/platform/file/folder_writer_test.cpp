/*
 * Runs pack::WriteFolder on a temporary folder, which is also the current one so that the relative
 * path "game" lands in it, and then compares the files on disk and the messages reported.
 */
#include "pack/folder_writer.h"

#include <gmock/gmock.h>

#include "host/code_page.h"
#include "host/file/folders.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

TEST(FolderWriter, RemovesStaleFilesButNeitherSavesNorWhatALinkLeadsTo) {
    const test::TempFolder folder;
    folder.Write("game/bg/kept.bmp", "older and longer");
    // Only the save folder directly under the target is spared; this one, deeper down, goes with
    // the rest of old.
    folder.Write("game/old/save/stale.bmp", "stale");
    folder.Write("game/save/read/line.txt", "read");
    folder.Write("elsewhere/mine.txt", "mine");
    std::filesystem::create_directory_symlink(folder.Path("elsewhere"), folder.Path("game/link"));

    // The one byte must replace the longer old text whole, and an entry without bytes still
    // becomes a file.
    ASSERT_TRUE(pack::WriteFolder({{"bg\\kept.bmp", {'n'}}, {"obj\\small\\empty", {}}}, "game"));

    EXPECT_THAT(folder.Files(), testing::ElementsAre("elsewhere/mine.txt", "game/bg/kept.bmp",
                                                     "game/obj/small/empty", "game/save/read/line.txt"));
    EXPECT_EQ(folder.ReadText("game/bg/kept.bmp"), "n");
    EXPECT_FALSE(folder.Exists("game/old"));
    EXPECT_FALSE(folder.Exists("game/link"));
}

TEST(FolderWriter, ASecondByteOf5CIsNoSeparator) {
    const test::TempFolder folder;
    // In Shift-JIS both 表 and ソ end in the byte 5C, the backslash, so splitting byte by byte would
    // make extra folders.
    ASSERT_TRUE(pack::WriteFolder({{host::ToCodePage("表情\\ソ.bmp"), {'a'}}}, "game"));

    EXPECT_EQ(folder.ReadText("game/表情/ソ.bmp"), "a");
    EXPECT_THAT(host::ListFolder("game"), testing::SizeIs(1));
    EXPECT_THAT(host::ListFolder(host::ToCodePage("game\\表情")), testing::SizeIs(1));
}

TEST(FolderWriter, ReportsAFileThatCannotBeWritten) {
    const test::TempFolder folder;
    test::TroubleCapture trouble;
    folder.Write("game", "a file in the folder's place");

    EXPECT_FALSE(pack::WriteFolder({{"a.txt", {'a'}}}, "game"));
    EXPECT_THAT(trouble.Take(), testing::ElementsAre(testing::HasSubstr("a.txt")));
}

}  // namespace
}  // namespace miravune
