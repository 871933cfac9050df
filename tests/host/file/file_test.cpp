/*
 * Checks finding, opening and replacing files through Windows-style paths, with backslashes, drive
 * letters, either letter case and code-page names, against a real folder on disk. The fixture
 * gives each test a TempFolder; tests put files there directly and then look them up through the
 * code under test. Relative names depend on that folder being the current one. Some tests install
 * a FileFaults callback, which is told of the file calls ReplaceFile makes and can shorten them,
 * run other code in between or end the process.
 */
#include "host/file/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "host/code_page.h"
#include "host/file/file_faults.h"
#include "host/file/folders.h"
#include "host/file/paths.h"
#include "host/file/replace_file.h"
#include "support/host/temp_folder.h"
#include "support/host/trouble_capture.h"

namespace miravune::host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::vector<uint8_t> kNew = {'n', 'e', 'w'};

class HostFiles : public testing::Test {
protected:
    // Reads at most 64 bytes, so the texts compared here must fit in that. A failed open for
    // whatever reason gives "(missing)".
    static std::string Content(std::string_view path) {
        File file;
        if (!file.OpenRead(path)) return "(missing)";
        uint8_t bytes[64];
        return std::string(bytes, bytes + file.Read(bytes).value());
    }

    test::TempFolder folder;
};

TEST_F(HostFiles, AnExactNameComesBeforeOneInAnotherCase) {
    folder.Write("Bg/a.bmp", "lower");
    folder.Write("Bg/A.BMP", "upper");
    EXPECT_EQ(Content("bg\\a.bmp"), "lower");
    EXPECT_EQ(Content("BG/A.BMP"), "upper");
    // There is no folder x, so the dots have to be resolved in the text of the path; the disk
    // would refuse "Bg/x/..".
    EXPECT_EQ(Content("bg\\x\\..\\.\\A.bmp"), "upper");
    EXPECT_EQ(Content("bg\\b.bmp"), "(missing)");
}

TEST_F(HostFiles, JapaneseNamesAreFoundInEitherEncoding) {
    // The second byte of 表 is a backslash; those of ア and ヂ are the letters A and a.
    folder.Write("表/アx.txt", "utf-8");
    // Here the name on disk is in raw code-page bytes, while the file above has a UTF-8 name. Both
    // are asked for in the code page.
    folder.Write(ToCodePage("表2/ソアx.txt"), "raw");
    EXPECT_EQ(Content(ToCodePage("表\\アX.txt")), "utf-8");
    EXPECT_EQ(Content(ToCodePage("表2\\ソアx.txt")), "raw");
    EXPECT_EQ(Content(ToCodePage("表2\\ソアX.TXT")), "raw");
    // ア and ヂ share their first byte and differ only as A and a do in the second, so folding case
    // byte by byte would wrongly match them.
    EXPECT_EQ(Content(ToCodePage("表\\ヂx.txt")), "(missing)");
    EXPECT_EQ(Content(ToCodePage("表2\\ソヂx.txt")), "(missing)");
}

TEST_F(HostFiles, CreatingReusesNamesInAnotherCase) {
    folder.Write("SAVE/Cfg.sav", "old");
    // False because SAVE already answers to this name; a second folder would show up in the
    // listing below.
    EXPECT_FALSE(MakeFolder("save"));
    EXPECT_TRUE(ReplaceFile("save\\cfg.sav", kNew));
    EXPECT_TRUE(File().OpenWrite(ToCodePage("save\\表.txt"), true));
    EXPECT_THAT(folder.Files(), ElementsAre("SAVE/Cfg.sav", "SAVE/表.txt"));
    EXPECT_EQ(folder.ReadText("SAVE/Cfg.sav"), "new");
}

TEST_F(HostFiles, AnyFolderCanBeTheCurrentOne) {
    // These names hold characters that mean something in a Windows path, bytes that are not UTF-8,
    // or more length than the classic 260-character path limit. The form CurrentFolder returns
    // must lead back to the same bytes on disk.
    const std::string names[] = {"Spiel ü 😀", "a\\b:c*?|41", "\xFF\xFE", "¥〜",
                                 std::string(255, 'x') + '/' + std::string(255, 'y')};
    for (const std::string& name : names) {
        folder.Write(name + "/Data/a.txt", "found");
        fs::current_path(folder.Path(name));
        EXPECT_EQ(Content(FullPath("data\\a.txt")), "found") << name;
        EXPECT_EQ(ToDiskPath(CurrentFolder()), folder.Path(name));
    }
}

TEST_F(HostFiles, SomePathsNameNothing) {
    // In ASCII 2F is a slash, 2E a dot and 00 the null byte, so these bar sequences would smuggle
    // in a separator, a parent folder or an early end of the name. The last two lack digits.
    for (const std::string_view path : {"", "\\\\server\\share", "Q:\\a", "A:\\a", "a*", "a:b:c", "a|2Fb",
                                        "|2E|2E\\a", "a|00", "a|4", "a|"}) {
        EXPECT_EQ(ToDiskPath(path), "") << path;
    }
    // Going up from the root stays at the root, and a drive letter without a slash is relative to
    // the current folder.
    EXPECT_EQ(ToDiskPath("c:\\..\\.."), "/");
    EXPECT_EQ(ToDiskPath("C:a"), folder.Path("a"));
}

TEST_F(HostFiles, AFileMadeAfterAMissIsFound) {
    // At once, within one step of the file system's clock.
    for (int i = 0; i < 200; ++i) {
        const std::string number = std::to_string(i);
        // The miss has to come first, as it is what could leave a remembered list of names without
        // the new one.
        ASSERT_FALSE(FindEntry("new" + number));
        folder.Write("NEW" + number, "");
        ASSERT_TRUE(FindEntry("new" + number));
    }
    // And once the folder has been quiet for long enough that its names are remembered.
    const auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(80);
    while (std::chrono::steady_clock::now() < quiet) ASSERT_FALSE(FindEntry("late"));
    fs::rename("NEW0", "LATE");
    EXPECT_TRUE(FindEntry("late"));
    EXPECT_FALSE(FindEntry("new0"));
}

TEST_F(HostFiles, OnlyPlainFilesOpenAndAWriterIsAlone) {
    folder.Write("sub/a", "kept");
    // Opening a pipe for reading normally blocks until a writer appears. None does here, so
    // OpenRead has to refuse without waiting.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    File reader, other;
    EXPECT_FALSE(reader.OpenRead("sub"));
    EXPECT_FALSE(reader.OpenRead("pipe"));
    EXPECT_FALSE(reader.WasMissing());

    ASSERT_TRUE(reader.OpenRead("sub\\a"));
    // The refused writer must not have emptied the file either, which the next line confirms with
    // a second reader.
    EXPECT_FALSE(other.OpenWrite("sub\\a", true));
    EXPECT_EQ(Content("sub\\a"), "kept");
    reader.Close();
    ASSERT_TRUE(other.OpenWrite("sub\\a", true));
    EXPECT_FALSE(reader.OpenRead("sub\\a"));
}

TEST_F(HostFiles, AReplacementIsSyncedBeforeAndAfterItsRename) {
    std::vector<FileCall> calls;
    // With each call told to be short, the three bytes of kNew need two writes, so ReplaceFile
    // must carry on after a partial one. The first sync puts the data on disk before the name
    // points to it; the second, after the rename, does the same for the folder entry.
    const FileFaults shortWrites([&](FileCall call) {
        calls.push_back(call);
        return FileFault::Short;
    });
    ASSERT_TRUE(ReplaceFile("a", kNew));
    EXPECT_EQ(folder.ReadText("a"), "new");
    using enum FileCall;
    EXPECT_THAT(calls, ElementsAre(Open, Open, Write, Write, Sync, Close, Rename, Sync));
}

TEST_F(HostFiles, AReplacementKeepsLinksAndModes) {
    folder.Write("elsewhere/a", "old");
    fs::permissions("elsewhere/a", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("elsewhere/a", "a");
    // Renaming over "a" itself would turn the link into a plain file, so the file it points to has
    // to be replaced, and the new file must take over the old one's mode.
    ASSERT_TRUE(ReplaceFile("a", kNew));
    EXPECT_TRUE(fs::is_symlink("a"));
    EXPECT_EQ(folder.ReadText("elsewhere/a"), "new");
    EXPECT_EQ(fs::status("a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(HostFiles, AWriteProtectedFileIsNotReplaced) {
    folder.Write("a", "old");
    fs::permissions("a", fs::perms::owner_read);
    if (IsWritable("a")) GTEST_SKIP() << "nothing is protected from this user";
    test::TroubleCapture trouble;
    // A rename needs write permission on the folder only and would succeed over a read-only file,
    // so the refusal has to come from a check of the file itself.
    EXPECT_FALSE(ReplaceFile("a", kNew));
    EXPECT_EQ(folder.ReadText("a"), "old");
    EXPECT_THAT(folder.Files(), ElementsAre("a"));
}

TEST_F(HostFiles, AReplacementRemovesWhatAKilledWriterLeftButNotWhatALiveOneIsWriting) {
    // The child ends at its first sync, after writing and before renaming. _exit runs no
    // destructors, so its temporary file stays behind.
    const pid_t writer = fork();
    if (writer == 0) {
        const FileFaults killAtSync([](FileCall call) {
            if (call == FileCall::Sync) _exit(0);
            return FileFault::None;
        });
        ReplaceFile("a", kNew);
        _exit(1);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_THAT(folder.Files(), ElementsAre(testing::EndsWith(".tmp")));

    folder.Write("notes.tmp", "");
    // Replaces "b" while the finished temporary file of "a" still waits for its rename. If the
    // clean-up done for "b" removed that file, the rename of "a" would fail.
    const FileFaults writeAnotherMeanwhile([](FileCall call) {
        if (call == FileCall::Rename) {
            EXPECT_TRUE(ReplaceFile("b", kNew));
        }
        return FileFault::None;
    });
    EXPECT_TRUE(ReplaceFile("a", kNew));
    EXPECT_THAT(folder.Files(), ElementsAre("a", "b", "notes.tmp"));
}

TEST_F(HostFiles, AReadOnlyFolderGetsOneLineWithTheTrueReason) {
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec);
    // Runs in the child process of EXPECT_EXIT, so neither the changed user nor _exit touches the
    // test program. Exit code 0 means that none of the three paths was saved.
    const auto saveAll = [] {
        // Modes do not bind the superuser.
        constexpr uid_t kNobody = 65534;
        if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
        bool saved = false;
        for (const std::string_view path : {"save\\read\\a", "save\\b", "c"})
            saved |= ReplaceFile(path, kNew, MissingFolders::Make);
        _exit(saved);
    };
    EXPECT_EXIT(saveAll(), testing::ExitedWithCode(0),
                testing::Eq(std::string("miravune: save\\read\\a: cannot be saved: Permission denied "
                                        "(further cases are not listed)\n")));
    // Entries can be removed from the folder only once it is writable again.
    fs::permissions(".", fs::perms::owner_all);
}

TEST_F(HostFiles, AnImpossibleReplacementIsReportedAndLeavesNothing) {
    folder.Write("sub/a", "");
    test::TroubleCapture trouble;
    // In turn a folder, a file whose folder does not exist and is not asked to be made, an empty
    // name and a wildcard.
    for (const std::string_view path : {"sub", "missing\\a", "", "a*"}) {
        EXPECT_FALSE(ReplaceFile(path, kNew)) << path;
        EXPECT_THAT(trouble.Take(), ElementsAre(testing::HasSubstr(std::string(path) + ": cannot be saved")));
    }
    EXPECT_THAT(folder.Files(), ElementsAre("sub/a"));
}

}  // namespace
}  // namespace miravune::host
