/*
 * Checks how a file is found and read: on the disk, in archives, or on the discs in the optical
 * drives. The first tests place files of one name in several places and remove them one by one, so
 * that the text tells which place answered. Others compare reading from disk and archive, and make
 * host calls fail on purpose to test repeats and reports. The last part covers wildcards, the file
 * and folder lists, and the reader that splits lines into fields.
 */
#include "support/platform/file_test.h"

#include "host/file/file_faults.h"
#include "host/file/paths.h"
#include "pack/archive_writer.h"
#include "platform/archive/pak_archive.h"
#include "platform/file/disk_file.h"
#include "platform/file/file.h"
#include "platform/file/find_file.h"
#include "platform/file/text_reader.h"
#include "platform/util/path_util.h"
#include "support/host/mutation.h"

namespace miravune {
namespace {

using host::FileCall;
using host::FileFault;
using testing::ElementsAre;
using testing::IsEmpty;
using Files = test::FileTest;

const auto Load = test::LoadText<CFile>;

TEST_F(Files, TheDiskComesFirstThenTheSingleArchiveThenTheNearestFolderArchive) {
    folder.Write("scr/a.txt", "disk");
    folder.Write("scr/a116120116.pak", pack::MakeSinglePak({"A.TXT", "single"}));
    folder.Write("scr.pak", pack::MakeFolderPak({{"a.txt", "near"}}));
    folder.Write("../game.pak", pack::MakeFolderPak({{"scr\\a.txt", "far"}, {"scr\\b.txt", "far"}}));

    EXPECT_EQ(Load("scr\\a.txt"), "disk");
    folder.Remove("scr/a.txt");
    EXPECT_EQ(Load("scr\\a.txt"), "single");
    const std::vector<uint8_t> single = pack::MakeSinglePak({"a.txt", "single"});
    folder.Write("scr/a116120116.pak", std::span(single).first(kPakHeaderSize + 5));
    EXPECT_EQ(Load("scr\\a.txt"), "(0)") << "an archive made for the file answers for it, even cut short";
    ExpectOneLineAbout("a116120116.pak");
    // An archive with the right file name but another entry does not answer, so the search moves
    // on to the folder's archive.
    folder.Write("scr/a116120116.pak", pack::MakeSinglePak({"other.txt", "single"}));
    EXPECT_EQ(Load("scr\\a.txt"), "near");
    // The nearest folder archive ends the search even without the entry, so the text in
    // "../game.pak" is not reached.
    EXPECT_EQ(Load("scr\\b.txt"), "(0)");
    folder.Remove("scr.pak");
    EXPECT_EQ(Load("scr\\a.txt"), "far");
    EXPECT_EQ(Load(""), "(0)");
}

TEST_F(Files, AMissingRelativePathIsLookedForOnTheDiscs) {
    folder.Write("d/data/gamedata/both", "d");
    folder.Write("d/data/gamedata/first", "d");
    folder.Write("d/data/gamedata/scr/a", "d");
    folder.Write("f/DATA/GAMEDATA/BOTH", "f");
    folder.Write("f/DATA/GAMEDATA/BG.PAK", pack::MakeFolderPak({{"a", "f"}}));
    // The drive in the middle has no such folder and must be passed over.
    host::SetOpticalDrives({folder.Path("d"), folder.Path("empty"), folder.Path("f")});

    // Found on f, which is where the next search begins. That one gives "f" for "both"; "first"
    // exists only on d and moves the start there, so "both" then gives "d".
    EXPECT_EQ(Load("bg/a"), "f");
    EXPECT_EQ(Load("both"), "f") << "the search begins where the last one ended";
    EXPECT_EQ(Load("first"), "d");
    EXPECT_EQ(Load("both"), "d");
    // A full path is not looked for on the discs.
    EXPECT_EQ(Load(GetFullPath("both")), "(0)");

    EXPECT_EQ(Load("scr\\a"), "d");
    folder.Write("scr.pak", pack::MakeFolderPak({}));
    EXPECT_EQ(Load("scr\\a"), "(0)") << "an archive without the entry ends the search";

    g_CdRomFallbackEnabled = false;
    EXPECT_EQ(Load("both"), "(0)");
    // The switch and the drives are global, so both are put back for the tests that follow.
    g_CdRomFallbackEnabled = true;
    host::SetOpticalDrives({});
}

TEST_F(Files, EveryBackEndReadsAndSeeksAlike) {
    const std::string text = "0123456789abcdefghijklmnop";
    folder.Write("disk", text);
    folder.Write("packed.pak", pack::MakeSinglePak({"packed", text}));
    for (const char* path : {"disk", "packed"}) {
        SCOPED_TRACE(path);
        CFile file;
        ASSERT_EQ(file.Load(path), 1);
        // Room for the 40 bytes asked for below and a closing zero.
        char buffer[41] = {};
        EXPECT_EQ(file.Read(buffer, 2, 2), 2u);
        // After four bytes 22 are left, which is five whole items of four. The two bytes of the
        // broken item are copied too, and the position moves to 26.
        EXPECT_EQ(file.Read(buffer, 4, 10), 5u);
        EXPECT_EQ(buffer, text.substr(4));
        EXPECT_EQ(file.Tell(), 26u);
        EXPECT_EQ(file.Read(buffer, 1, 1), 0u);

        // From 26 this goes to 25 and then to 20. The unknown origin below must not move it.
        EXPECT_TRUE(file.Seek(-1, SeekOrigin::End) && file.Seek(-5, SeekOrigin::Current));
        EXPECT_FALSE(file.Seek(0, SeekOrigin{3}));
        EXPECT_EQ(file.Tell(), 20u);
        EXPECT_EQ(file.Read(buffer, 0, 1), 0u);
        // 2 * (SIZE_MAX / 2 + 2) wraps to 2, which would read one item. The six bytes left hold
        // three.
        EXPECT_EQ(file.Read(buffer, 2, SIZE_MAX / 2 + 2), 3u) << "the product must not wrap";
        EXPECT_TRUE(file.Seek(100, SeekOrigin::Begin));
        EXPECT_EQ(file.Read(buffer, 1, 1), 0u);
        EXPECT_EQ(file.Write(buffer, 1, 1), 0u);

        // A failed load also closes the file that was open before.
        EXPECT_EQ(file.Load("missing"), 0);
        EXPECT_EQ(file.GetSize(), 0u);
        EXPECT_FALSE(file.Seek(0, SeekOrigin::Begin));
    }
}

TEST_F(Files, CreateAppendsOrTruncates) {
    folder.Write("a", "old");
    CFile file;
    ASSERT_TRUE(file.Create("a", false));
    EXPECT_EQ(file.Write("1234", 2, 2), 2u);
    // The file is still open, so what was written must already be on the disk.
    EXPECT_EQ(folder.ReadText("a"), "old1234");
    ASSERT_TRUE(file.Create("a", true));
    EXPECT_EQ(folder.ReadText("a"), "");
    EXPECT_FALSE(file.Create("missing\\a", true));

    CWin32File writer;
    ASSERT_TRUE(writer.OpenWrite("a", true) && writer.Write("abcd", 4) && writer.Seek(2, SeekOrigin::Begin));
    // SeekEnd ends the file at the current position, so of "abcd" only the first two bytes remain.
    EXPECT_TRUE(writer.SeekEnd());
    EXPECT_EQ(folder.ReadText("a"), "ab");
}

TEST_F(Files, ATransferIsTriedFiveTimesFromItsStart) {
    CWin32File file;
    // One byte goes first, so that the transfer does not start at 0 and a repeat from the file's
    // beginning would show.
    ASSERT_TRUE(file.OpenWrite("a", true) && file.Write("<", 1));
    int failuresLeft = 0;
    bool halfway = false;
    // Each attempt first moves a part and then fails, so a repeat that went on from the middle
    // would leave doubled or missing bytes.
    const host::FileFaults faults([&](FileCall) {
        if (failuresLeft == 0) return FileFault::None;
        halfway = !halfway;
        if (halfway) return FileFault::Short;
        --failuresLeft;
        return FileFault::Fail;
    });

    char buffer[5] = {};
    // Five failures use up all attempts, and the position returns to 1. After four the fifth
    // attempt succeeds and ends at 1 + 4 = 5.
    for (const int failures : {5, 4}) {
        failuresLeft = failures;
        EXPECT_EQ(file.Write("abcd", 4), failures == 4);
        EXPECT_EQ(file.Tell(), failures == 4 ? 5u : 1u);
    }
    file.Seek(1, SeekOrigin::Begin);
    for (const int failures : {5, 4}) {
        failuresLeft = failures;
        EXPECT_EQ(file.Read(buffer, 4), failures == 4);
    }
    EXPECT_STREQ(buffer, "abcd");
}

TEST_F(Files, OnlyAFileThatIsThereAndUnreadableIsReported) {
    folder.Write("a", "text");
    // "a" is a file, so nothing can exist below it. That counts as missing and is not reported.
    EXPECT_FALSE(ReadDataFile("a\\missing"));
    EXPECT_THAT(trouble.Take(), IsEmpty());
    for (const FileCall failing : {FileCall::Open, FileCall::Read}) {
        const host::FileFaults faults(
            [&](FileCall call) { return call == failing ? FileFault::Fail : FileFault::None; });
        EXPECT_FALSE(ReadDataFile("a"));
        ExpectOneLineAbout("a");
    }
}

std::vector<std::string> Items(const CNameList& list) {
    std::vector<std::string> items;
    while (items.size() < list.GetCount()) items.push_back(list.GetItem(items.size()));
    return items;
}

TEST_F(Files, WildcardsAndListers) {
    for (const char* name : {"a.BMP", "b.bmp.txt", "plain", "sub/c.bmp", "x.bmp/d.bmp", "表/表.ogg"}) {
        folder.Write(name, "");
    }
    // A folder counts as existing too, and case does not matter.
    EXPECT_TRUE(FileExists("SUB"));
    EXPECT_TRUE(FileExists("sub\\?.b*p"));
    // A question mark stands for one whole character, here one of two bytes, and not for a single
    // byte.
    EXPECT_TRUE(FileExists(host::ToCodePage("表\\?.ogg")));
    EXPECT_FALSE(FileExists("sub\\??.bmp"));
    // Wildcards are allowed only in the last part of a path.
    EXPECT_FALSE(FileExists("s*\\c.bmp"));

    CFileList files;
    files.Search("", "*.*", false);
    // "*.*" also matches a name without a dot.
    EXPECT_THAT(Items(files), ElementsAre("a.BMP", "b.bmp.txt", "plain"));
    files.Search("./", "*.bmp", true);
    // The pattern applies to folders as well: "x.bmp" is entered, but "sub" is not, so "sub\c.bmp"
    // is missing.
    EXPECT_THAT(Items(files), ElementsAre(".\\a.BMP", ".\\x.bmp\\d.bmp"));
    EXPECT_THROW(files.GetItem(2), std::out_of_range);

    CFolderList folders;
    folders.List(".");
    EXPECT_THAT(Items(folders), ElementsAre("sub", "x.bmp", host::ToCodePage("表")));
}

// Three fields a line, each ended by "|", and each line by ";".
std::string Table(std::string_view text, CTextReader::Options options = {}) {
    CTextReader reader;
    reader.SetOptions(options);
    reader.OpenText(text);
    std::string table, fields[3];
    while (reader.ReadLine(fields)) table += fields[0] + '|' + fields[1] + '|' + fields[2] + "|;";
    return table;
}

TEST(TextReader, SplitsLinesIntoFields) {
    // A fourth field is dropped, and lines that are empty or only a comment are skipped, while a
    // line of blanks still counts. The byte 0x95 begins a two-byte character, so the comma or
    // slash after it belongs to that character and neither splits the line nor begins a comment.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"12, bg01  bg02", "12||bg01|;"},
        {"a,,b", "a||b|;"},
        {"a \t b//c,d", "a|b||;"},
        {"// comment\n\r\n\nx // y", "x|||;"},
        {"   ", "|||;"},
        {"  a", "a|||;"},
        {"\ta", "|a||;"},
        {"a\r\nb/c", "a|||;b/c|||;"},
        {"\x95,\x95//x,b", "\x95,\x95//x|b||;"},
        {"", ""},
    };
    for (const auto& [text, table] : cases) EXPECT_EQ(Table(text), table) << text;
    EXPECT_EQ(Table("a,,,b", {.collapseCommas = true}), "a|b||;");
    // Each blank now ends a field, so the first one leaves an empty field in front of "a".
    EXPECT_EQ(Table(" a  b", {.collapseBlanks = false}), "|a||;");
    EXPECT_EQ(Table("a  b,c", {.splitAtBlank = false}), "a b|c||;");
    EXPECT_EQ(Table("a,b c", {.splitAtComma = false}), "a,b|c||;");
}

TEST_F(Files, TheTextReaderSkipsLinesAndOutlastsAFailedOpen) {
    folder.Write("cfg.pak", pack::MakeFolderPak({{"t.txt", "one,1\n\ntwo,2\nthree,3"}}));
    CTextReader reader;
    EXPECT_TRUE(reader.IsEnd());
    ASSERT_TRUE(reader.Open("cfg\\t.txt"));
    // Only three lines count, as the empty one is passed over, so skipping four is refused. The
    // smaller skip after it still works.
    EXPECT_FALSE(reader.SkipLines(4));
    EXPECT_TRUE(reader.SkipLines(2));
    // A failed open keeps the earlier text and the place in it.
    EXPECT_FALSE(reader.Open("missing"));

    std::string fields[1];
    EXPECT_TRUE(reader.ReadLine(fields));
    EXPECT_EQ(fields[0], "three");
    EXPECT_EQ(reader.GetLineCount(), 3);
    EXPECT_TRUE(reader.IsEnd());
    EXPECT_FALSE(reader.ReadLine(fields));
    // A read past the end clears the fields, so no old value remains.
    EXPECT_EQ(fields[0], "");
}

TEST(TextReader, SurvivesAnyBytes) {
    // The text ends with the first half of a two-byte character, where the reader must not look
    // for the second. The tables are not compared, since changed bytes have no expected result.
    test::ForEachMutation(AsBytes("a,b  c // d\r\n\x95\x5C,\t\x82\xA0\n\n\x95"),
                          [](auto bytes) { Table(AsText(bytes)); });
}

}  // namespace
}  // namespace miravune
