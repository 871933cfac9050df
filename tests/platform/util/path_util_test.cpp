/*
 * Runs the text and path helpers over tables of input and expected result, then makes and enters
 * folders in a test folder. The text is made of bytes in which a character may take two, and the
 * second may look like a backslash, a letter or a blank. The helpers must therefore walk from the
 * front and step over whole characters.
 */
#include "platform/util/path_util.h"

#include <climits>

#include "support/platform/file_test.h"

namespace miravune {
namespace {

using Paths = test::FileTest;

// "\x95\\" and "\x83Z" are single characters.
TEST(TextUtil, FunctionsLeaveSecondBytesAlone) {
    // Turning "a\\\x95\\\\b" changes the first and last backslash but not the one after 0x95. A
    // first byte with nothing behind it stays as it is. Collapsing keeps two leading backslashes,
    // since they begin a server path. A drive, a lone root and a server name are their own
    // parents, and a rooted path without a drive gets C:.
    const std::tuple<std::string (*)(std::string_view), const char*, const char*> cases[] = {
        {ToLowerPath, "AZ@[\x83ZB\x83", "az@[\x83Zb\x83"},
        {ToUpperPath, "az`{\x83zb", "AZ`{\x83zB"},
        {ToSlashPath, "a\\\x95\\\\b", "a/\x95\\/b"},
        {ToBackslashPath, "a/\x95//b", "a\\\x95/\\b"},
        {CollapseBackslashes, R"(a\\\\b)", R"(a\b)"},
        {CollapseBackslashes, R"(\\\server\\share)", R"(\\server\share)"},
        {CollapseBackslashes, "a\x95\\\\\\b", "a\x95\\\\b"},
        {RemoveBlanks, " a \t\x95 ", "a\t\x95 "},
        {RemoveTabs, "\ta \t", "a "},
        {RemoveCarriageReturns, "a\r\nb\r", "a\nb"},
        {GetParentPath, R"(C:\Game\scr\a.txt)", R"(C:\Game\scr)"},
        {GetParentPath, R"(C:\Game)", "C:"},
        {GetParentPath, "C:", "C:"},
        {GetParentPath, "C:\\", "C:\\"},
        {GetParentPath, "a/b/", "a"},
        {GetParentPath, "a\\\x95\\x", "a"},
        {GetParentPath, R"(\\server)", R"(\\server)"},
        {GetParentPath, "\\", "\\"},
        {GetPathDrive, R"(D:\x\y)", "D:\\"},
        {GetPathDrive, R"(x\y)", ""},
        {GetFullPath, "D:/x//y", R"(D:\x\y)"},
        {GetFullPath, R"(\x\..\y)", R"(C:\y)"},
        {GetFullPath, "", ""},
    };
    for (const auto& [function, text, result] : cases) EXPECT_EQ(function(text), result) << text;
}

TEST(TextUtil, ReadsTheNumberThatBeginsAText) {
    // Leading blanks and a sign are accepted, a leading zero does not mean octal, and too large a
    // number stops at INT_MAX.
    const std::pair<const char*, int> cases[] = {{"12ab", 12},  {"ab", 0},    {"", 0},
                                                 {" \t-7", -7}, {"+010", 10}, {"99999999999", INT_MAX}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StringToInt(text), number) << text;
}

TEST(PathUtil, TellsAbsolutePaths) {
    for (const char* path : {"C:x", R"(\\server)", "ab:c"}) EXPECT_TRUE(IsAbsolutePath(path)) << path;
    for (const char* path : {"\\x", "/x", "x", ":", ""}) EXPECT_FALSE(IsAbsolutePath(path)) << path;
}

TEST(PathUtil, SplitsPaths) {
    const std::array<const char*, 5> cases[] = {
        {R"(C:\a.b\c.d.e)", R"(C:\a.b)", "c.d.e", "c.d", "e"},
        {R"(C:\a)", "C:", "a", "a", ""},
        {"C:a.b", "C:", "a.b", "a", "b"},
        {R"(\.a)", "\\", ".a", "", "a"},
        {"a.b/c", "a.b/", "c", "c", ""},
        {"\x95\\\\\x95\\.x", "\x95\\", "\x95\\.x", "\x95\\", "x"},
    };
    // The backslash between folder and file is dropped unless it is the root, but a forward slash
    // stays with the folder. The extension starts at the last dot of the file name, so dots in
    // folders do not count.
    for (const auto& [path, folder, file, name, extension] : cases) {
        std::string parts[4];
        SplitPathDirFile(path, parts[0], parts[1]);
        SplitPathNameExt(path, parts[2], parts[3]);
        EXPECT_THAT(parts, testing::ElementsAre(folder, file, name, extension)) << path;
    }
}

TEST_F(Paths, FoldersAreCreatedFromTheTopAndEntered) {
    // CreateDir makes one level only and fails here because "save" does not exist yet.
    EXPECT_FALSE(CreateDir("save\\read"));
    EXPECT_TRUE(CreateDirectoriesFor("save\\read\\x"));
    EXPECT_TRUE(folder.Exists("save/read/x"));
    // Names match whatever their case, so nothing is left to create and the result is false.
    EXPECT_FALSE(CreateDirectoriesFor("SAVE\\read\\x"));

    const std::string top = GetCurrentDir();
    EXPECT_FALSE(SetCurrentDir("missing"));
    EXPECT_TRUE(SetCurrentDir("SAVE"));
    // The folder was entered as "SAVE", but the path has the spelling it was created with.
    EXPECT_EQ(GetFullPath("read/../a"), top + "\\save\\a");
}

}  // namespace
}  // namespace miravune
