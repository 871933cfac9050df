/*
 * Checks registry keys, folder lookup, process start, dialogs and system queries, the desktop
 * parts against a setup made inside a temporary folder. The fixture points the settings folder and
 * the program path there, so a test decides which programs exist: Install writes small scripts
 * that record their arguments, and the test then reads the record to see what was passed. Two
 * tests without the fixture check version codes and local time.
 */
#include <sys/stat.h>

#include <ctime>

#include "host/code_page.h"
#include "platform/util/path_util.h"
#include "platform/util/registry_key.h"
#include "platform/util/shell_util.h"
#include "platform/util/system_util.h"
#include "support/host/scoped_variable.h"
#include "support/platform/file_test.h"

namespace miravune {
namespace {

using namespace std::string_view_literals;

class Desktop : public test::FileTest {
protected:
    // A program that writes its arguments, each in brackets, to the file "arguments" and then does the rest.
    void Install(const std::string& path, const std::string& rest = "") {
        // The record goes to the script's current folder, which also shows where it was started.
        // PATH holds only the test's bin, so the scripts rely on commands built into the shell.
        folder.Write(path, "#!/bin/sh\nprintf '[%s]' \"$@\" > arguments\n" + rest);
        chmod(folder.Path(path).c_str(), 0700);
    }

    const std::string here = folder.Path();
    test::ScopedVariable settings{"XDG_CONFIG_HOME", folder.Path("settings")};
    test::ScopedVariable programs{"PATH", folder.Path("bin")};
};

TEST_F(Desktop, KeysKeepTheirValues) {
    CRegistryKey key(HKEY_CURRENT_USER);
    EXPECT_FALSE(key.Open("Software\\Game", KEY_ALL_ACCESS));
    EXPECT_FALSE(key.SetDword("n", 1));
    ASSERT_TRUE(key.Create("Software\\Game"));
    EXPECT_TRUE(key.SetString("", "abc") && key.SetDword("../n", 7) && key.SetBinary("b", test::Bytes{1, 2}));

    ASSERT_TRUE(key.Open("SOFTWARE\\game", KEY_READ));
    std::string text;
    uint32_t number = 0;
    size_t size = 0;
    uint8_t bytes[2] = {};
    EXPECT_TRUE(key.GetString("", text) && text == "abc");
    EXPECT_TRUE(key.GetDword("../N", number) && number == 7);
    // The type is not checked, only the size: "abc" with its closing zero is four bytes, 61 62 63
    // 00, which read little-endian as 0x636261.
    EXPECT_TRUE(key.GetDword("", number) && number == 0x636261);
    EXPECT_FALSE(key.GetDword("b", number) || number != 0);
    EXPECT_TRUE(key.GetBinary("b", bytes) && bytes[1] == 2);
    EXPECT_FALSE(key.GetBinary("", bytes));
    EXPECT_TRUE(key.QueryValue("b", size) == host::KeyValueType::Binary && size == 2);
    EXPECT_FALSE(key.SetDword("n", 1) || key.DeleteValue("b")) << "opened for reading";

    ASSERT_TRUE(key.Open("Software\\Game", KEY_ALL_ACCESS));
    EXPECT_TRUE(key.DeleteValue("b"));
    EXPECT_TRUE(key.QueryValue("b", size) == host::KeyValueType::None && size == 0);
    EXPECT_FALSE(CRegistryKey(HKEY_LOCAL_MACHINE).Open("Software", KEY_READ));
}

TEST_F(Desktop, KeysAreListedAndDeleted) {
    const std::string odd = host::ToCodePage("表/%41*");
    CRegistryKey key(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(key.Create("top\\..") && key.Create("top\\" + odd) && key.Create("top") &&
                key.SetDword("v", 1));
    std::string name;
    EXPECT_TRUE(key.EnumKey(0, name) && name == "..");
    EXPECT_TRUE(key.EnumKey(1, name) && name == odd);
    EXPECT_FALSE(key.EnumKey(2, name) || !name.empty());

    EXPECT_FALSE(key.DeleteSubKey("top")) << "it has sub-keys";
    EXPECT_FALSE(key.SetDword("v", 2)) << "and was closed";
    // Paths count from the root, not from the key last opened; sub-keys go before their parent,
    // and deleting top a second time succeeds too.
    for (const std::string& path :
         {"top\\" + odd, std::string("top\\.."), std::string("top"), std::string("top")}) {
        EXPECT_TRUE(key.DeleteSubKey(path)) << path;
    }
    EXPECT_FALSE(key.Open("top", KEY_READ));
}

TEST_F(Desktop, TheDesktopFolderIsTheStoredOneOrTheUsers) {
    const test::ScopedVariable home("HOME", here);
    folder.Write("settings/user-dirs.dirs", "# folders\nXDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n");
    EXPECT_EQ(GetDesktopPath(), GetFullPath(host::ToCodePage("デスクトップ")));
    CRegistryKey key(HKEY_CURRENT_USER);
    key.Create(R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)");
    key.SetString("Desktop", "D:\\x");
    // A stored value wins over user-dirs.dirs and is returned as it stands.
    EXPECT_EQ(GetDesktopPath(), "D:\\x");
}

TEST_F(Desktop, ProcessesStartWithoutAShell) {
    Install("bin/tool");
    Install("Sub Folder/other");
    // Nothing expands or redirects: $HOME;x and >y arrive as written, the double space separates
    // once, and the empty quotes give an empty argument.
    EXPECT_TRUE(RunProcess(R"(tool  "a b" "" $HOME;x >y)", true, ""));
    EXPECT_EQ(folder.ReadText("arguments"), "[a b][][$HOME;x][>y]");
    // The program is found from the current folder in spite of the case and the backslash, and
    // then runs in bin, where its record appears.
    EXPECT_TRUE(RunProcess(R"("sub folder\OTHER" 1)", true, "BIN"));
    EXPECT_EQ(folder.ReadText("bin/arguments"), "[1]");

    EXPECT_FALSE(RunProcess("", true, ""));
    EXPECT_FALSE(RunProcess("missing", false, ""));
    EXPECT_FALSE(RunProcess("tool", true, "Q:\\nowhere"));
}

TEST_F(Desktop, TheOpenerGetsThePathOnDisk) {
    folder.Write("-A.txt", "");
    EXPECT_FALSE(ShellOpen(nullptr, "-a.txt", "open")) << "there is no opener";
    Install("bin/xdg-open");
    EXPECT_FALSE(ShellOpen(nullptr, "missing", "open"));
    EXPECT_FALSE(ShellOpen(nullptr, "-a.txt", "print"));

    // Reading a pipe waits for the opener, which nobody else does.
    ASSERT_EQ(mkfifo("arguments", 0600), 0);
    // ShellOpen must return without waiting, since the script blocks on the pipe until the next
    // line reads it. The full path also keeps the leading dash from looking like an option.
    ASSERT_TRUE(ShellOpen(nullptr, "-a.txt", "open"));
    EXPECT_EQ(folder.ReadText("arguments"), "[" + here + "/-A.txt]");
}

TEST_F(Desktop, TheChooserAnswersWithAnEnginePath) {
    // Each label and each pattern list ends in a zero byte, so the view literal is needed to keep
    // what follows the first one.
    constexpr auto kFilter = "Pictures\0*.bmp;*.alp\0All\0*.*\0\0"sv;
    EXPECT_EQ(BrowseForFolder(nullptr, "", "Pick"), "") << "there is no chooser";

    Install("bin/kdialog", "echo '" + here + "/bin'");
    EXPECT_EQ(BrowseForFolder(nullptr, "", "Pick"), GetFullPath("bin"));

    Install("bin/zenity", "echo '" + here + "/new'");
    // zenity is preferred although kdialog is still installed, and its answer new gets the default
    // extension.
    EXPECT_EQ(ShowSaveFileDialog(nullptr, kFilter, "bmp", "BIN", "a.bmp", "Save"), GetFullPath("new.bmp"));
    EXPECT_EQ(folder.ReadText("arguments"),
              "[--file-selection][--title=Save][--filename=" + here +
                  "/bin/a.bmp][--save][--file-filter=Pictures | *.bmp *.alp][--file-filter=All | *]");
    EXPECT_EQ(ShowOpenFileDialog(nullptr, kFilter, "bmp", "", "", "Open"), "") << "it must exist";
    folder.Write("new", "");
    EXPECT_EQ(ShowOpenFileDialog(nullptr, kFilter, "bmp", "", "", "Open"), GetFullPath("new"));

    Install("bin/zenity", "exit 1");
    EXPECT_EQ(ShowSaveFileDialog(nullptr, kFilter, "bmp", "", "", "Save"), "") << "cancelled";
}

TEST(SystemUtil, VersionsHaveTheirCodes) {
    using enum SystemVersion::Family;
    // The letter tells apart releases of one number: 4.0 gives 2 with A and 3 with C, 4.10 gives 4
    // without and 5 with A.
    const std::pair<SystemVersion, int> cases[] = {
        {{Other, 5}, 0},
        {{Win32s, 5}, 1},
        {{Windows9x, 4, 0, 'A'}, 2},
        {{Windows9x, 4, 0, 'C'}, 3},
        {{Windows9x, 4, 10}, 4},
        {{Windows9x, 4, 90}, 6},
        {{Windows9x, 4, 10, 'A'}, 5},
        {{Nt, 4}, 7},
        {{Nt, 5, 0}, 8},
        {{Nt, 5, 1}, 9},
        {{Nt, 5, 2}, 10},
        {{Nt, 6}, 11},
    };
    for (const auto& [version, code] : cases)
        EXPECT_EQ(static_cast<int>(ClassifyWindowsVersion(version)), code);
}

TEST(SystemUtil, TheLocalTimeFollowsTheZone) {
    // POSIX zones count west as positive, so -9 means nine hours ahead of UTC.
    const test::ScopedVariable zone("TZ", "JST-9");
    std::tm local{};
    ASSERT_TRUE(GetLocalDateTime(local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec));
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // timegm takes the local fields for UTC, so the difference is the zone, 32400 seconds, give or
    // take the time between the two readings.
    EXPECT_NEAR(timegm(&local) - std::time(nullptr), 9 * 3600, 60);
}

}  // namespace
}  // namespace miravune
