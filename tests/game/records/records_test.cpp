/*
 * Checks the records of lines read and choices made, and the tables that list gallery items. The
 * tests use folders of their own, fill them through a record or with raw text, and compare the
 * files or the parsed rows with exact values. The expected strings pin the file layout byte by
 * byte, so a change of format fails here. The last test runs a whole game to see which
 * configuration values the names and labels of table rows set.
 */
#include <gmock/gmock.h>

#include "game/records/gallery_tables.h"
#include "game/records/read_record.h"
#include "game/records/select_record.h"
#include "host/file/file_faults.h"
#include "support/game/test_game.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(ReadRecord, KeepsEachIdOnceInTheOrderOfReading) {
    const test::TempFolder folder;
    CReadRecord record;
    record.Open("scr//a.txt");
    for (const int id : {5, 0x102, 5, 9, 0}) record.SetRead(id, true);
    record.SetRead(9, false);
    // No Save is called, so the first file must be written by the time another path is open.
    record.Open("scr\\b.txt");
    EXPECT_FALSE(record.IsRead(5));
    // A count of 3, then 5, 0x102 and 0 as little-endian 32-bit numbers. The second 5 adds
    // nothing, 9 was taken out again, and 0 is an id like others.
    EXPECT_EQ(folder.ReadText("save/read/scr/a.txt"), "\3\0\0\0\5\0\0\0\2\1\0\0\0\0\0\0"s);
    // Spelled differently from the first time, yet it must lead to the same file.
    record.Open("scr\\a.txt");
    EXPECT_TRUE(record.IsRead(0x102));
    EXPECT_FALSE(record.IsRead(9));
}

TEST(ReadRecord, NoPathLeadsOutOfItsFolder) {
    const test::TempFolder folder;
    // Lies one level above the folder of the records, just where "..\cfg.sav" would lead.
    folder.Write("save/cfg.sav", "precious");
    const std::string absolute = folder.Path("save/cfg.sav");
    for (const std::string& path :
         {""s, "..\\cfg.sav"s, "../cfg.sav"s, "a\\..\\..\\cfg.sav"s, ".\\..\\cfg.sav"s,
          "a\\\\..\\..\\cfg.sav"s, "..\\read\\..\\cfg.sav"s, "C:\\x"s, "\\x"s, absolute, ".."s}) {
        CReadRecord record;
        record.Open(path);
        record.SetRead(2, true);
        EXPECT_FALSE(record.Save()) << path;
    }
    EXPECT_THAT(folder.Files(), ElementsAre("save/cfg.sav"));
    EXPECT_EQ(folder.ReadText("save/cfg.sav"), "precious");
}

TEST(SelectRecord, StoresAChoiceOnceForEachSet) {
    const test::TempFolder folder;
    {
        // The file is read only after this scope, so that the record's destructor has run.
        CSelectRecord record;
        record.Add(3, "ab");
        record.Add(3, "ab");
        record.Add(-1, "ab");
    }
    // Each entry is the set, the length including the closing zero, and the text, so "ab" has
    // length 3. No count of entries comes first.
    EXPECT_EQ(folder.ReadText("save/read/selection.sav"),
              "\3\0\0\0\3\0\0\0ab\0\xFF\xFF\xFF\xFF\3\0\0\0ab\0"s);
    const CSelectRecord record;
    EXPECT_TRUE(record.Has(-1, "ab"));
    EXPECT_FALSE(record.Has(3, "AB"));
    EXPECT_FALSE(record.Has(4, "ab"));
}

TEST(Records, EndWithTheirFileWhateverACountClaims) {
    const test::TempFolder folder;
    test::TroubleCapture trouble;
    // Claims 0xFFFFFFFF ids but holds only 7 and half of another, which must be read neither as 6
    // nor as 0.
    folder.Write("save/read/a", "\xFF\xFF\xFF\xFF\7\0\0\0\6\0"s);
    CReadRecord lines;
    lines.Open("a");
    EXPECT_TRUE(lines.IsRead(7));
    EXPECT_FALSE(lines.IsRead(6) || lines.IsRead(0));

    // The entry of set 2 claims a length far beyond the end of the file, so it is dropped whole,
    // while the one before it stays.
    folder.Write("save/read/selection.sav", "\1\0\0\0\2\0\0\0x\0\2\0\0\0\xFF\xFF\xFF\xFFy\0"s);
    const CSelectRecord choices;
    EXPECT_TRUE(choices.Has(1, "x"));
    EXPECT_FALSE(choices.Has(2, "y") || choices.Has(2, ""));
    EXPECT_EQ(trouble.Take().size(), 2u);
}

TEST(Records, AFailedWriteLeavesTheOldFile) {
    const test::TempFolder folder;
    const test::TroubleCapture trouble;
    CReadRecord lines;
    CSelectRecord choices;
    lines.Open("a");
    choices.Add(1, "x");
    ASSERT_TRUE(lines.Save() && choices.Save());
    const auto before = std::pair(folder.Read("save/read/a"), folder.Read("save/read/selection.sav"));

    lines.SetRead(2, true);
    choices.Add(2, "y");
    // Made only after a good save, so that there are old files to compare with.
    const host::FileFaults faults([](host::FileCall call) {
        return call == host::FileCall::Write ? host::FileFault::Fail : host::FileFault::None;
    });
    // Both saves are tried, since the second runs only if the first returns false, as it should.
    EXPECT_FALSE(lines.Save() || choices.Save());
    EXPECT_EQ(std::pair(folder.Read("save/read/a"), folder.Read("save/read/selection.sav")), before);
}

TEST(GalleryTables, ReadGroupsAndRowsAsWritten) {
    const test::TempFolder folder;
    // Rows outside a group are dropped, and so are blank lines, comments and further columns. The
    // last row lacks both a number, which reads as 0, and a line end.
    folder.Write("cfg/cgview2.txt",
                 "1,outside\r\n#p rest\n2,a // note\n\n3 \t b,more\n##\n4,outside\n#p\n##\n#p\n,c");
    EXPECT_THAT(ReadCgTable(1), ElementsAre(ElementsAre(CIdName{2, "a"}, CIdName{3, "b"}), IsEmpty(),
                                            ElementsAre(CIdName{0, "c"})));
    // Arguments count from 0 and file names from 1, so this asks for cgview1.txt, which does not
    // exist.
    EXPECT_THAT(ReadCgTable(0), IsEmpty());

    folder.Write("cfg/playview1.txt", "1,thumb,7,x,y\n2, 8\n");
    EXPECT_THAT(ReadReplayTable(0), ElementsAre(FieldsAre(1, "thumb", 7, ElementsAre("x", "y")),
                                                FieldsAre(2, "", 8, ElementsAre("", ""))));
    folder.Write("pt/animeview5.txt", "0,thumb,9\n");
    EXPECT_EQ(ReadAnimationTable(4).at(0).label, 9);
    folder.Write("cfg/soundview.txt", "3,bgm\\a.ogg,label,ticker\n");
    EXPECT_THAT(ReadMusicTable(), ElementsAre(FieldsAre(3, "bgm\\a.ogg", "label", "ticker")));
}

TEST(GalleryTables, OnlyTheFirstMatchingRowUnlocksAndOnlyAnItemOfItsOwn) {
    test::TestGame game;
    game.Folder().Write("cfg/cgview1.txt",
                        "#p\n4,a\n-548,negative\n1449,last\n1450,beyond\n2147483647,huge\n");
    game.Folder().Write("cfg/cgview2.txt", "#p\n5,a\n6,B\n");
    game.Folder().Write("cfg/soundview.txt", "25,m\n-25,negative\n");
    game.Folder().Write("cfg/playview2.txt", "8,t,3\n9,t,3\n10,t,4\n");
    game.Start();
    CGameApp& app = game.App();
    app.m_Config.Clear();
    for (const std::string name : {"a", "b", "negative", "last", "beyond", "huge"}) app.SetCGViewSeen(name);
    for (const std::string name : {"m", "negative"}) app.SetSoundViewSeen(name);
    app.SetPlayViewSeen(1, 3);
    app.SetPlayViewSeen(0, 4);

    std::vector<int> set;
    for (int item = 0; item < app.m_Config.GetValueCount(); ++item) {
        if (app.m_Config.GetValue(item) != 0) set.push_back(item);
    }
    // Pictures start at value 550: "a" sets 554 by its row in the first table, not 555, and "last"
    // sets 1999. Music 25 sets 55, and replay 8 sets 58 while row 9 with the same label sets
    // nothing. "b" does not match "B".
    EXPECT_THAT(set, ElementsAre(55, 58, 554, 1999));
    // Replay 5 shares value 55 with music 25, which set it.
    EXPECT_TRUE(app.IsUnlocked(ConfigItem::ReplaySeen, 5));
    // Value 58 is set, but the index of -492 that leads there is no picture.
    EXPECT_FALSE(app.IsUnlocked(ConfigItem::PictureSeen, 58 - 550));
    // Picture 1450 would be value 2000, one past the last, and must stay locked even when that
    // value is set.
    app.m_Config.GetValueRef(2000) = 1;
    EXPECT_FALSE(app.IsUnlocked(ConfigItem::PictureSeen, 1450));
}

}  // namespace
}  // namespace miravune
