/*
 * Saves a game over an older one, while file calls are watched or made to fail, and compares the
 * result, the slot list in memory and the disk. ReadDisk opens the stores anew, so it sees what a
 * restart would see and nothing that CSaveSlots remembers. PrepareOverwrite gives old and new
 * state different values in day, thumbnail colour and last saved slot, so a mixture of the two
 * shows up. Further tests cover writing absent slot files and composing the thumbnail.
 */
#include "game/menus/save/save_slots.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/menus/save/save_thumbnail.h"
#include "graphics/surface/surface_handle.h"
#include "host/file/file_faults.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using host::FileCall;
using host::FileFault;

constexpr uint32_t kOldColor = 0x0000FF;
constexpr uint32_t kNewColor = 0xFF0000;
// Differs from both picture colours, so an absent or unreadable thumbnail cannot pass for the old
// or the new one.
constexpr uint32_t kNoPicture = 1;
// Slots count from 0 and files from 1, so slot 6 is save07.sav with image07.bmp.
constexpr int kSlot = 6;
constexpr int kOtherSlot = 19;

// What a program that started now would find.
struct DiskState {
    int day;
    std::string comment;
    uint32_t thumbnail;
    int lastSaved;
    int global;
};

// A store that does not load fails the test but is still returned, so the caller goes on to
// compare its values.
CSaveData ReadStore(std::string_view path, StoreShape shape) {
    CSaveData store;
    store.SetPath(path);
    store.SetValueCount(shape.valueCount);
    store.SetStringCount(shape.stringCount);
    EXPECT_TRUE(store.Load()) << path;
    return store;
}

DiskState ReadDisk() {
    const CSaveData slot = ReadStore("save\\save07.sav", kGameStoreShape);
    CSurface thumbnail;
    return {slot.GetValue(61), slot.GetString(50),
            thumbnail.Load("save\\image07.bmp") ? thumbnail.GetPixel(0, 0) & 0xFFFFFF : kNoPicture,
            ReadStore("save\\cfg.sav", kConfigStoreShape).GetValue(16),
            ReadStore("save\\global.sav", kGlobalStoreShape).GetValue(0)};
}

class SaveSlots : public testing::Test {
protected:
    // The pictures are written before the game starts. Each is one flat colour, so a single
    // thumbnail pixel tells which day was saved.
    SaveSlots() {
        test::WritePicture("obj\\small\\day1.bmp", {8, 6}, kOldColor);
        test::WritePicture("obj\\small\\day2.bmp", {8, 6}, kNewColor);
        game.Start();
    }

    // Day and StoryMenuOpen get the same number, which lets a test compare the global store with
    // the slot: after a save at day 2 both should hold 2.
    void PlayUntil(int day) {
        CGameApp& app = game.App();
        app.Var(GameVariable::Day) = app.Var(GlobalVariable::StoryMenuOpen) = day;
        app.Var(GameVariable::PictureShown) = 1;
        app.Var(GameString::PictureName) = "day" + std::to_string(day) + ".bmp";
    }

    // The slot holds day 1, another one was saved last, and the game stands at day 2.
    void PrepareOverwrite(CSaveSlots& slots) {
        PlayUntil(1);
        ASSERT_EQ(slots.Save(kSlot), SaveResult::Saved);
        ASSERT_EQ(slots.SetComment(kSlot, "mine"), SaveResult::Saved);
        // This moves the last saved slot to 19, so that the later save to slot 6 has to change it
        // visibly.
        ASSERT_EQ(slots.Save(kOtherSlot), SaveResult::Saved);
        PlayUntil(2);
    }

    // Declared before the game, so it is constructed first and destroyed last, and covers the
    // game's whole life.
    test::TroubleCapture trouble;
    test::TestGame game;
};

TEST_F(SaveSlots, AKillBeforeAnyFileCallLeavesTheOldGameOrTheNew) {
    CSaveSlots slots(game.App());
    PrepareOverwrite(slots);
    std::set<int> daysSeen;
    // The callback runs before a file call takes effect, so each look at the disk is what a kill
    // at that point would leave.
    const host::FileFaults watch([&](FileCall) {
        const DiskState disk = ReadDisk();
        daysSeen.insert(disk.day);
        EXPECT_EQ(disk.comment, "mine");
        // With day 2 in the slot and 1 still in the global store this fails, so the global store
        // has to be written before the slot.
        EXPECT_GE(disk.global, disk.day);
        // As long as the old day is on disk, its thumbnail and the last saved slot must be the old
        // ones too. Once day 2 is there, they may lag behind.
        if (disk.day == 1) {
            EXPECT_EQ(disk.thumbnail, kOldColor);
            EXPECT_EQ(disk.lastSaved, kOtherSlot);
        }
        return FileFault::None;
    });
    EXPECT_EQ(slots.Save(kSlot), SaveResult::Saved);
    // Both days must turn up, which proves that calls were watched before and after the slot was
    // replaced.
    EXPECT_THAT(daysSeen, testing::ElementsAre(1, 2));
}

TEST_F(SaveSlots, WhicheverFileCallFailsTheResultTellsWhatIsOnTheDisk) {
    CSaveSlots prepared(game.App());
    PrepareOverwrite(prepared);
    std::map<std::string, std::vector<uint8_t>> files;
    // A copy of the prepared folder, written back before each round so that rounds do not build on
    // each other's damage.
    for (const std::string& file : game.Folder().Files()) files[file] = game.Folder().Read(file);

    for (const bool lasting : {false, true}) {
        std::set<SaveResult> results;
        // Each round fails the next call in turn. The initial 1 only lets the first round in;
        // after that the count comes from the round itself. If a round with failing at 11 made 12
        // calls, it was the last, since 12 < 12 is false.
        for (int failing = 0, calls = 1; failing < calls; ++failing) {
            SCOPED_TRACE(testing::Message()
                         << "call " << failing << (lasting ? " and all later writes" : ""));
            for (const auto& [file, bytes] : files) game.Folder().Write(file, bytes);
            // A save that went through has changed this value in memory, which restoring the files
            // does not undo.
            game.App().Config(ConfigItem::LastSavedSlot) = kOtherSlot;
            CSaveSlots slots(game.App());
            calls = 0;
            SaveResult result;
            {
                // The faults end with this block, so ReadDisk below reads undisturbed.
                const host::FileFaults faults([&](FileCall call) {
                    const bool writes =
                        call == FileCall::Write || call == FileCall::Sync || call == FileCall::Rename;
                    const int number = calls++;
                    // With failing at 3 and lasting set, call 3 fails whatever its kind, and from
                    // call 4 on writes, syncs and renames fail while other calls still work.
                    return number == failing || (lasting && writes && number > failing) ? FileFault::Fail
                                                                                        : FileFault::None;
                });
                result = slots.Save(kSlot);
            }
            results.insert(result);

            const DiskState disk = ReadDisk();
            const bool failed = result == SaveResult::Failed;
            // Only Failed means that the old game is still there. Incomplete, like Saved, means
            // that day 2 is in the slot.
            EXPECT_EQ(disk.day, failed ? 1 : 2);
            EXPECT_EQ(disk.comment, "mine");
            EXPECT_EQ(ItemOf(slots[kSlot], GameVariable::Day), disk.day);
            EXPECT_EQ(game.App().Config(ConfigItem::LastSavedSlot), failed ? kOtherSlot : kSlot);
            // After an incomplete save the thumbnail may be absent, but the old one must not stand
            // beside the new game.
            EXPECT_EQ(disk.thumbnail == kOldColor, failed);
            if (result != SaveResult::Incomplete) {
                EXPECT_NE(disk.thumbnail, kNoPicture);
                EXPECT_EQ(disk.lastSaved, failed ? kOtherSlot : kSlot);
            }
            // Whatever is not a full success must have been reported. A full success may have
            // reported something as well.
            const bool told = !trouble.Take().empty();
            EXPECT_TRUE(told || result == SaveResult::Saved);
        }
        EXPECT_THAT(results, testing::IsSupersetOf({SaveResult::Failed, SaveResult::Incomplete}));
    }
    EXPECT_THAT(game.Folder().Files(), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
}

TEST_F(SaveSlots, OnlyFilesThatAreMissingAreWrittenOnLeaving) {
    const test::TempFolder& folder = game.Folder();
    {
        CSaveSlots earlier(game.App());
        PrepareOverwrite(earlier);
    }
    folder.Write("save/save01.sav", "damaged");
    std::filesystem::copy_file(folder.Path("save/global.sav"), folder.Path("save/save02.sav"));
    // A link to nowhere: a plain existence check follows it and finds no file, yet it must not be
    // replaced.
    std::filesystem::create_symlink("/no/such/drive/save03.sav", folder.Path("save/save03.sav"));
    const std::vector<uint8_t> good = folder.Read("save/save07.sav");

    std::optional<CSaveSlots> slots;
    {
        // The slots are read while every file call fails, so the good save07.sav looks unused in
        // memory although its file is there.
        const host::FileFaults unreadable([](FileCall) { return FileFault::Fail; });
        slots.emplace(game.App());
    }
    EXPECT_FALSE(slots->IsUsed(kSlot));
    // Slot 6 counts as worth keeping because it could not be read. Slot 4 has no file, so nothing
    // can be lost there.
    EXPECT_TRUE(slots->HasSomethingToLose(kSlot));
    EXPECT_FALSE(slots->HasSomethingToLose(4));
    // This file appears after the slots were read, so what was found then is not enough to decide
    // what to write now.
    folder.Write("save/save04.sav", "copied in meanwhile");
    slots->WriteMissingFiles();

    EXPECT_EQ(folder.ReadText("save/save01.sav"), "damaged");
    EXPECT_EQ(folder.Read("save/save02.sav"), folder.Read("save/global.sav"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("save/save03.sav")));
    EXPECT_EQ(folder.ReadText("save/save04.sav"), "copied in meanwhile");
    EXPECT_EQ(folder.Read("save/save07.sav"), good);
    // save05.sav did not exist, so it must now load as an empty game store.
    EXPECT_EQ(ReadStore("save\\save05.sav", kGameStoreShape).GetValue(150), 0);
    EXPECT_THAT(folder.Files(),
                testing::Contains(testing::MatchesRegex("save/save[0-9]+.sav")).Times(testing::Ge(19)));
    EXPECT_TRUE(CSaveSlots(game.App()).IsUsed(kSlot));
}

TEST_F(SaveSlots, TheThumbnailPlacesTheFiguresThatAreShown) {
    CGameApp& app = game.App();
    test::WritePicture("obj\\small\\bg.bmp", {103, 20}, 0x808080);
    const uint32_t colors[] = {0xFF0000, 0x00FFFF, 0x0000FF};
    for (int figure = 0; figure < 3; ++figure) {
        const std::string name = std::to_string(figure) + ".bmp";
        test::WritePicture("obj\\small\\" + name, {10, 10}, colors[figure]);
        app.Var(GameString::PictureName + 1 + figure) = name;
        app.Var(GameVariable::PictureShown + 1 + figure) = 1;
    }
    app.Var(GameString::PictureName) = "movie@mov\\unknown.avi@bg.bmp@true";
    app.Var(GameVariable::PictureShown) = 1;

    // Builds the expected picture by hand: figure n has colour n, is 10 wide and starts at the
    // top.
    const auto expectThumbnail = [&](bool stills, SIZE size, uint32_t back, std::vector<int> lefts) {
        host::Canvas expected(size, 32);
        expected.Fill(MakeRect(size), back);
        for (int figure = 0; const int left : lefts)
            expected.Fill({left, 0, left + 10, 10}, colors[figure++]);
        CSurface thumbnail;
        ComposeThumbnail(thumbnail, app.m_GameVars, stills);
        EXPECT_TRUE(test::SamePicture(test::Snapshot(thumbnail), expected));
    };
    // The lefts are the middle, then a quarter of the width to either side: (103 - 10) / 2 = 46,
    // and 103 / 4 = 25 gives 21 and 71.
    expectThumbnail(true, {103, 20}, 0x808080, {46, 21, 71});
    // Without stills the movie has no small picture here, so a black 145 by 109 ground is
    // expected: 67, and 36 to either side gives 31 and 103.
    expectThumbnail(false, {145, 109}, 0, {67, 31, 103});
    // Hides the back picture and the third figure, so the black ground must come even though
    // stills are allowed.
    app.Var(GameVariable::PictureShown) = app.Var(GameVariable::PictureShown + 3) = 0;
    expectThumbnail(true, {145, 109}, 0, {67, 31});
}

}  // namespace
}  // namespace miravune
