/*
 * Drives the save and load screen with clicks, keys and typed text, then checks its state, its
 * pixels and the files on disk. One base fixture fixes the clock and holds the steps that the
 * tests share. On it stands a made-up game of two lines, whose plain colours let slot numbers,
 * dates and thumbnails be read back from the screen, and a second fixture with the sample data.
 * Pages hold four rows, so row r of page p is slot 4p + r, counted from zero, and its file is
 * numbered one higher.
 */
#include "game/menus/save/save_load_scene.h"

#include <gmock/gmock.h>

#include <climits>

#include "game/widgets/picture_names.h"
#include "host/code_page.h"
#include "host/file/file_faults.h"
#include "host/system/calendar.h"
#include "pack/script_builder.h"
#include "support/game/screen_places.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using State = CSaveLoadScene::State;
using test::kDialogNo;
using test::kDialogYes;
using test::SlotRow;

constexpr POINT kSaveButton{750, 450};
constexpr POINT kLoadButton{750, 495};
constexpr POINT kReturnButton{750, 560};
// Lies on no control of the screen. In the game a click here moves the story on, and the pixel
// shows the background picture.
constexpr POINT kNowhere{20, 300};

constexpr POINT CommentButton(int row) { return {620, 140 + 126 * row}; }
constexpr POINT Tab(int page) { return {740, 80 + 34 * page}; }

constexpr uint32_t kPanelColor = 0x202020;
// Digits differ in blue alone, in steps of 4 from 0x70 for 0 to 0x94 for 9. The values are even,
// as PanelPixel requires.
constexpr uint32_t kDigitZeroColor = 0x000070;
constexpr uint32_t kDigitColorStep = 4;
constexpr uint32_t kBadgeColor = 0xF0F000;
constexpr uint32_t kTabColor = 0x00FFFF;
constexpr uint32_t kQuayColor = 0x4080C0;
constexpr uint32_t kHillColor = 0xC08040;

class SaveScreenTest : public testing::Test {
protected:
    explicit SaveScreenTest(test::GameData data) : game(data) {
        host::FixLocalDateTime(host::DateTime{2031, 7, 24, 18, 5, 59});
    }
    // The fixed time is shared by the whole process, so it has to be released or later tests would
    // see it.
    ~SaveScreenTest() override { host::FixLocalDateTime(std::nullopt); }

    // The cast to a reference throws if another scene is current, so the screen must be open
    // before this is used.
    CSaveLoadScene& Scene() { return dynamic_cast<CSaveLoadScene&>(*game.App().m_pSceneManager->GetScene()); }

    void Open(SceneId::Value scene) {
        game.App().m_pSceneManager->RequestCallKeep(scene);
        ASSERT_TRUE(game.RunUntilScene(scene));
    }

    void Type(std::string_view text) {
        game.Desktop().Type(text);
        game.RunFrames(2);
    }

    // For an empty slot only: a used one asks before it is overwritten and does not come to the
    // comment. A failed ASSERT leaves just this helper, not the test that called it.
    void SaveNew(int row, std::string_view comment) {
        game.Click(SlotRow(row));
        ASSERT_EQ(Scene().GetState(), State::Comment);
        Type(comment);
        game.TapKey(VK_RETURN);
        ASSERT_EQ(Scene().GetState(), State::Choose);
    }

    void Answer(POINT button) {
        ASSERT_EQ(Scene().GetState(), State::ConfirmOverwrite);
        // The dialog gets 25 frames to appear before it is clicked. The wait for Choose does not
        // suit an unreadable slot, where Yes leads on to the comment.
        game.RunFrames(25);
        game.Click(button);
        ASSERT_TRUE(game.RunUntil([&] { return Scene().GetState() == State::Choose; }));
    }

    void PressModeButton(POINT button) {
        game.Click(button);
        game.RunFrames(8);
        game.RunFade();
    }

    // Until the highlight has faded.
    void MoveAway() {
        game.MoveTo(kNowhere);
        game.RunFrames(50);
    }

    // Builds the slots anew on each call, so that the result comes from the files and not from
    // what the open scene remembers.
    CSaveData OnDisk(int slot) { return CSaveSlots(game.App())[slot]; }

    // Saves the live store as it is, whatever its date says.
    void Plant(const std::string& file) {
        // Works on a copy, so the live store keeps its own path. Value 150 is set to 1, as it also
        // is in a slot saved through the screen.
        CSaveData store = game.App().m_GameVars;
        store.GetValueRef(150) = 1;
        store.SetPath(file);
        ASSERT_TRUE(store.Save());
    }

    // Declared before the game, so that it is there while the game is built and until it is gone.
    test::TroubleCapture trouble;
    test::TestGame game;
};

// A story of two lines, and pictures of plain colours from which the screen can be read back.
class SaveScreen : public SaveScreenTest {
protected:
    SaveScreen() : SaveScreenTest(test::GameData::None) {
        using test::WritePicture;
        WritePicture("obj\\d_006_000.bmp", {720, 590}, kPanelColor);
        WritePicture("obj\\d_004_000.bmp", {4, 4}, kBadgeColor);
        for (int digit = 0; digit <= 9; ++digit) {
            // The picture of a digit is numbered two higher than the digit, from 2 for 0 to 11 for
            // 9.
            WritePicture(NumberedPicture("obj\\d_002_", 2 + digit), {12, 20},
                         kDigitZeroColor + digit * kDigitColorStep);
        }
        WritePicture("obj\\d_003_000.bmp", {60, 30 * 5}, 0x808080);
        for (int tab = 1; tab <= 5; ++tab)
            WritePicture(NumberedPicture("obj\\d_003_", tab), {80, 30 * 5}, kTabColor);
        for (const char* button : {"d_003_006", "d_003_007", "d_003_008", "d_009_000", "d_009_001"}) {
            WritePicture("obj\\" + std::string(button) + ".bmp", {40, 40 * 5}, 0x808080);
        }
        WritePicture("obj\\d_007_001.bmp", {304, 120}, 0x808080);
        WritePicture("obj\\d_007_002.bmp", {304, 120}, 0x404040);
        // Each place has the same colour in full size and as a thumbnail, so one constant serves
        // for the stage and for the slot.
        for (const auto& [name, color] : {std::pair{"quay.bmp", kQuayColor}, {"hill.bmp", kHillColor}}) {
            WritePicture(name, {800, 600}, color);
            WritePicture(std::string("obj\\small\\") + name, {145, 109}, color);
        }

        pack::ScenarioBuilder story;
        for (const char* place : {"quay.bmp", "hill.bmp"}) {
            story.Background(place);
            story.Transition();
            lines.push_back(story.Text("", place));
        }
        story.Save("scr\\a.txt");
        pack::FlowBuilder flow;
        flow.Scenario("scr\\a.txt");
        flow.Save("cfg\\flow\\0.txt");

        game.Start(SceneId::Game);
        // GoogleTest's ASSERT macros cannot be used in a constructor, so this is an EXPECT.
        EXPECT_TRUE(game.RunUntil([&] { return IsAtLine(0); }));
        game.RunFrames(2);
    }

    bool IsAtLine(int line) { return game.App().Var(GameVariable::ScenarioCommand) == lines[line]; }

    // Blending by an alpha plane may take one from each channel; all colours on the panel are even.
    uint32_t PanelPixel(POINT at) {
        const uint32_t color = game.Pixel(at);
        // An odd channel has lost one and gets it back: 0x1F1F1F becomes 0x202020, while even
        // channels stay as they are.
        return color + (color & 0x010101);
    }

    // The digits at these places of a row's line, and '_' where the bare panel shows.
    std::string Read(int row, std::initializer_list<int> columns, int line = 0) {
        std::string text;
        for (const int x : columns) {
            const uint32_t color = PanelPixel({x, 88 + 126 * row + 40 * line});
            // A pixel of 0x7C gives (0x7C - 0x70) / 4 = 3. A colour below the first digit's wraps
            // round to a huge unsigned number and so ends as '?', like other colours that are not
            // digits.
            const uint32_t digit = (color - kDigitZeroColor) / kDigitColorStep;
            text += color == kPanelColor ? '_' : digit <= 9 ? "0123456789"[digit] : '?';
        }
        return text;
    }
    std::string SlotNumber(int row) { return Read(row, {264, 276}); }
    std::string Date(int row) {
        // The columns at 430 and 550 lie in the gaps after the year and after the day, so a shown
        // date reads as 2031_0724_1805.
        return Read(row, {378, 390, 402, 414, 430, 462, 474, 522, 534, 550, 582, 594, 642, 654});
    }
    std::string Day(int row) { return Read(row, {265, 277}, 1); }
    // The badge is 4 pixels square and covers (96, 72), so a thumbnail read at (104, 78) is clear
    // of it.
    uint32_t Thumbnail(int row) { return PanelPixel({104, 78 + 126 * row}); }
    bool HasBadge(int row) { return PanelPixel({96, 72 + 126 * row}) == kBadgeColor; }

    std::vector<AdvCommandId> lines;
};

TEST_F(SaveScreen, ASavedGameIsShownAndLoadsToItsLineAndPicture) {
    game.App().Var(GameVariable::Day) = 3;
    Open(SceneId::SaveInGame);
    EXPECT_EQ(game.Pixel({790, 300}), 0x204060u) << "the stage at half brightness";
    // The third page holds slots 09 to 12. Its row 1 is slot index 9, shown as 10.
    game.Click(Tab(2));
    SaveNew(1, "by the 灯台");
    MoveAway();
    EXPECT_EQ(SlotNumber(0) + SlotNumber(1) + SlotNumber(3), "091012");
    EXPECT_EQ(Date(1) + ' ' + Day(1), "2031_0724_1805 03");
    EXPECT_EQ(Date(0) + ' ' + Day(0), "______________ __");
    EXPECT_EQ(Thumbnail(1), kQuayColor);
    EXPECT_TRUE(HasBadge(1));
    EXPECT_EQ(OnDisk(9).GetString(50), host::ToCodePage("by the 灯台"));
    // The fixed clock's 59 seconds are stored, though the date on the screen leaves them out.
    EXPECT_EQ(OnDisk(9).GetValue(156), 59);
    EXPECT_EQ(game.App().Var(GameVariable::IsSavedGame), 0);

    game.Click(kReturnButton);
    ASSERT_TRUE(game.RunUntilScene(SceneId::Game));
    // Only slot 10 was saved, yet the files of the first and the last slot exist after the visit
    // as well.
    EXPECT_TRUE(game.Folder().Exists("save/save01.sav") && game.Folder().Exists("save/save20.sav"));
    for (int click = 0; click < 10 && !IsAtLine(1); ++click) game.Click(kNowhere);
    game.RunFrames(2);
    ASSERT_EQ(game.Pixel(kNowhere), kHillColor);

    Open(SceneId::LoadInGame);
    // The screen opens on the page of the slot saved last.
    EXPECT_EQ(Scene().GetPage(), 2);
    game.Click(SlotRow(0));
    EXPECT_EQ(Scene().GetState(), State::Choose) << "an empty slot cannot be loaded";
    game.Click(SlotRow(1));
    ASSERT_TRUE(game.RunUntil([&] { return !game.App().m_Transition.IsActive(); }));
    // Loading first wipes to black, and only then does the game scene come back.
    EXPECT_EQ(game.Pixel(SlotRow(1)), 0u);
    ASSERT_TRUE(game.RunUntilScene(SceneId::Game));
    EXPECT_TRUE(IsAtLine(0));
    EXPECT_EQ(game.Pixel(kNowhere), kQuayColor);
    // Loading takes over the slot's contents but not its path, so the live store does not become
    // tied to the slot's file.
    EXPECT_EQ(game.App().m_GameVars.GetPath(), "save\\save00.sav");
}

TEST_F(SaveScreen, OverwritingAsksAndKeepsTheComment) {
    // Refers to the live store, so each new value is what the next save writes. On disk the day is
    // value 61.
    int32_t& day = game.App().Var(GameVariable::Day);
    Open(SceneId::SaveInGame);
    SaveNew(2, "kept");

    day = 1;
    game.Click(SlotRow(2));
    Answer(kDialogNo);
    EXPECT_EQ(OnDisk(2).GetValue(61), 0);
    game.Click(SlotRow(2));
    Answer(kDialogYes);
    EXPECT_EQ(OnDisk(2).GetValue(61), 1);

    // Without the dialog's pictures the question is asked all the same.
    day = 2;
    game.Folder().Remove("obj/d_007_002.bmp");
    for (const auto answer : {host::MessageAnswer::No, host::MessageAnswer::Yes}) {
        // The answer is set before the click, because the message box is asked and answered within
        // it.
        game.Desktop().AnswerNextBox(answer);
        game.Click(SlotRow(2));
        EXPECT_EQ(OnDisk(2).GetValue(61), answer == host::MessageAnswer::Yes ? 2 : 1);
    }

    day = 3;
    // With confirmations off, one click overwrites at once, and the comment is still carried over.
    game.App().Config(ConfigItem::Confirmations) = 0;
    game.Click(SlotRow(2));
    EXPECT_EQ(Scene().GetState(), State::Choose);
    EXPECT_EQ(OnDisk(2).GetValue(61), 3);
    EXPECT_EQ(OnDisk(2).GetString(50), "kept");
}

TEST_F(SaveScreen, ACommentIsEditedWithoutSavingOrLoading) {
    Open(SceneId::SaveInGame);
    SaveNew(3, "dusk");
    game.App().Var(GameVariable::Day) = 7;
    PressModeButton(kLoadButton);
    game.Click(CommentButton(0));
    EXPECT_EQ(Scene().GetState(), State::Choose) << "an empty slot has no comment";

    game.Click(CommentButton(3));
    // While the composition is unfinished, neither the click on another row nor the return key may
    // end the comment. The composed text counts only once it is typed.
    game.Desktop().Compose("あか");
    game.RunFrames();
    game.Click(SlotRow(0));
    game.Desktop().PressKey(VK_RETURN);
    Type("赤");
    game.Desktop().ReleaseKey(VK_RETURN);
    game.TapKey(VK_SPACE);
    ASSERT_EQ(Scene().GetState(), State::Comment);
    Type(std::string(31, 'x'));
    // A click on a row ends the comment and does nothing else: in load mode it would otherwise
    // have loaded the slot and set the live day back to 0.
    game.Click(SlotRow(3));
    game.RunFrames(5);

    EXPECT_EQ(Scene().GetState(), State::Choose);
    // New text goes in before the old. Of "dusk" only three letters still fit, after one character
    // and 31 more.
    EXPECT_EQ(OnDisk(3).GetString(50), host::ToCodePage("赤" + std::string(31, 'x') + "dus"));
    EXPECT_EQ(OnDisk(3).GetValue(61), 0);
    EXPECT_EQ(game.App().Var(GameVariable::Day), 7);
    EXPECT_FALSE(game.Desktop().GetWindowState().textInput);
}

TEST_F(SaveScreen, AFailedWriteIsToldAndNotShownAsSaved) {
    game.App().Config(ConfigItem::Confirmations) = 0;
    Open(SceneId::SaveInGame);
    SaveNew(0, "old");
    SaveNew(1, "last");
    MoveAway();
    const host::Canvas before = game.Screen();
    const std::vector<std::string> files = game.Folder().Files();
    // The day and the picture change after the screen was captured, so a slot wrongly shown as
    // saved would look different.
    game.App().Var(GameVariable::Day) = 9;
    game.App().Var(GameString::PictureName) = "hill.bmp";

    const host::FileFaults fullDisk([](host::FileCall call) {
        return call == host::FileCall::Write ? host::FileFault::Fail : host::FileFault::None;
    });
    // Row 0 is in use and row 2 is empty; both saves must fail with a message. The comment below
    // makes the third.
    for (const int row : {0, 2}) {
        game.Desktop().AnswerNextBox(host::MessageAnswer::Ok);
        game.Click(SlotRow(row));
        EXPECT_EQ(Scene().GetState(), State::Choose);
    }
    game.Click(CommentButton(0));
    Type("new");
    game.Desktop().AnswerNextBox(host::MessageAnswer::Ok);
    game.TapKey(VK_RETURN);

    EXPECT_THAT(game.Desktop().GetQuestions(),
                testing::Contains(testing::Field(&host::Question::text, testing::HasSubstr("Could not save")))
                    .Times(3));
    // Going to another page and back has the rows drawn afresh, so the comparison also covers what
    // the scene remembers of its slots.
    game.Click(Tab(1));
    game.Click(Tab(0));
    MoveAway();
    EXPECT_TRUE(test::SamePicture(game.Screen(), before));
    EXPECT_EQ(game.Folder().Files(), files);
    EXPECT_EQ(OnDisk(0).GetString(50), "old");
}

TEST_F(SaveScreen, AnUnreadableSlotOutlastsAVisitAndIsOnlySavedOverOnRequest) {
    game.Folder().Write("save/save02.sav", "half a save");
    Open(SceneId::SaveInGame);
    // An unreadable file is treated as a used slot: the screen asks before it saves over it.
    game.Click(SlotRow(1));
    Answer(kDialogNo);
    game.Click(kNowhere, VK_RBUTTON);
    ASSERT_TRUE(game.RunUntilScene(SceneId::Game));
    // As the first test shows, a visit can leave files for slots that nobody saved. The unreadable
    // file must not be replaced by one of those.
    EXPECT_EQ(game.Folder().ReadText("save/save02.sav"), "half a save");

    Open(SceneId::SaveInGame);
    game.Click(SlotRow(1));
    game.RunFrames(25);
    game.Click(kDialogYes);
    ASSERT_TRUE(game.RunUntil([&] { return Scene().GetState() == State::Comment; }));
    // The slot is already on disk while the comment is still being asked for.
    EXPECT_EQ(OnDisk(1).GetValue(150), 1);
}

TEST_F(SaveScreen, ARowTakesNoClickWhileTheModeIsAboutToChange) {
    Open(SceneId::SaveInGame);
    game.Click(kLoadButton);
    // The mode button has been pressed but the change is not finished, so this click must neither
    // save nor open a comment.
    game.Click(SlotRow(2));
    game.RunFrames(40);
    EXPECT_FALSE(game.Folder().Exists("save/save03.sav"));
    PressModeButton(kSaveButton);
    // Saving to the same row now works, so it was the pending change that held back the earlier
    // click.
    SaveNew(2, "");
}

TEST_F(SaveScreen, TabsSlideOutFromUnderTheirSheets) {
    // Returns the first x in the tab's colour and the one after the last, along the tab's middle
    // line. At least one such pixel must be there.
    const auto reach = [&](int page) {
        std::vector<int> xs;
        for (int x = 690; x < 800; ++x) {
            if (game.Pixel({x, Tab(page).y}) == kTabColor) xs.push_back(x);
        }
        return std::pair(xs.front(), xs.back() + 1);
    };
    Open(SceneId::SaveInGame);
    game.MoveTo(Tab(3));
    game.RunFrames(10);
    // The chosen tab shows its full 80 pixels. One at rest ends 8 pixels earlier, at 776, and the
    // sheet covers its left part; under the pointer it moves out to 784 but stays partly covered.
    EXPECT_EQ(reach(0), std::pair(704, 784));
    EXPECT_EQ(reach(1), std::pair(713, 776));
    EXPECT_EQ(reach(3), std::pair(717, 784));
    game.Click(Tab(3));
    game.RunFrames(10);
    EXPECT_EQ(reach(0), std::pair(711, 776));
    EXPECT_EQ(reach(3), std::pair(704, 784));
}

TEST_F(SaveScreen, HostileStoresStayInsideTheirRows) {
    CGameApp& app = game.App();
    // The live store is filled with extreme values to make the files, and then put back before the
    // screen opens over the game.
    const CSaveData sound = app.m_GameVars;
    for (const auto& [file, value] :
         {std::pair{"save\\save01.sav", INT_MIN}, {"save\\save20.sav", INT_MAX}}) {
        for (int item = 0; item < 1000; ++item) app.m_GameVars.GetValueRef(item) = value;
        for (int item = 0; item < 100; ++item)
            app.m_GameVars.GetString(item) = std::string(5001, '\x81') + "\n\t..\\";
        Plant(file);
    }
    app.m_GameVars = sound;
    // One thumbnail file is larger than the screen and must still be shown; the other breaks off
    // after two letters and leaves black.
    test::WritePicture("save\\image20.bmp", {900, 700}, kHillColor);
    game.Folder().Write("save/image01.bmp", "BM");

    // A last slot far out of range opens the first or the last page, where row 0 is slot 01 and
    // row 3 is slot 20. Numbers are held to what their digits can show: negative ones become 0,
    // huge ones all nines.
    for (const auto& [lastSaved, row] : {std::pair{INT_MIN, 0}, {INT_MAX, 3}}) {
        app.Config(ConfigItem::LastSavedSlot) = lastSaved;
        game.MoveTo(kNowhere);
        Open(SceneId::LoadInGame);
        EXPECT_EQ(SlotNumber(row) + ' ' + Date(row) + ' ' + Day(row),
                  row == 0 ? "01 0000_0000_0000 00" : "20 9999_9999_9999 99");
        EXPECT_EQ(Thumbnail(row), row == 0 ? 0 : kHillColor);
        EXPECT_FALSE(HasBadge(row));
        game.Click(CommentButton(row));
        Type("x");
        game.TapKey(VK_RETURN);

        game.Click(SlotRow(row));
        // Waits for the id alone, then lets the loaded values act for 40 frames; the game must
        // still have a scene.
        ASSERT_TRUE(game.RunUntil([&] { return game.GetSceneId() == SceneId::Game; }));
        game.RunFrames(40);
        EXPECT_TRUE(app.m_pSceneManager->HasScene());
    }
}

TEST_F(SaveScreen, FromTheTitleTheModeCannotBeChanged) {
    // Gives row 0 a used slot, without which its comment could not be opened.
    Plant("save\\save01.sav");
    Open(SceneId::LoadFromTitle);
    // Ending a comment enables all buttons again.
    game.Click(CommentButton(0));
    game.TapKey(VK_ESCAPE);
    PressModeButton(kSaveButton);
    // The two points are level and the second lies beside the button, so equal colours mean that
    // no save button is drawn.
    EXPECT_EQ(game.Pixel(kSaveButton), game.Pixel({790, 450}));
    game.Click(SlotRow(1));
    // In save mode a click on this empty row would have opened a comment, so the screen is still
    // in load mode.
    EXPECT_EQ(Scene().GetState(), State::Choose);
    EXPECT_FALSE(game.Folder().Exists("save/save02.sav"));
}

TEST_F(SaveScreen, ADisplayChangeKeepsTheScreenAndWhatIsBeingTyped) {
    // Through a translucent panel, digits drawn earlier would show under later ones.
    test::WritePicture("obj\\d_006_000.bmp", {720, 590}, test::Gradient,
                       [](int, int) -> uint8_t { return 128; });
    Open(SceneId::SaveInGame);
    SaveNew(0, "first");
    MoveAway();
    const host::Canvas first = game.Screen();
    game.Click(Tab(4));
    MoveAway();
    const host::Canvas empty = game.Screen();

    const auto changeDisplay = [&] {
        // Ends at 32 bits again, so that the screen can be compared with the earlier pictures.
        for (const int depth : {16, 32}) {
            game.Desktop().SetBitCount(depth);
            game.RunFrames(3);
        }
    };
    game.Click(Tab(0));
    // The display changes while the first page is showing, and the last page is opened only
    // afterwards; both have to come back right.
    changeDisplay();
    MoveAway();
    EXPECT_TRUE(test::SamePicture(game.Screen(), first, 1));
    game.Click(Tab(4));
    MoveAway();
    EXPECT_TRUE(test::SamePicture(game.Screen(), empty, 1));

    game.Click(SlotRow(1));
    Type("half");
    changeDisplay();
    Type(" done");
    game.TapKey(VK_RETURN);
    // Row 1 of the fifth page is slot 4 * 4 + 1 = 17. What was typed before and after the change
    // arrives as one comment.
    EXPECT_EQ(OnDisk(17).GetString(50), "half done");
}

class SampleSaveScreen : public SaveScreenTest {
protected:
    SampleSaveScreen() : SaveScreenTest(test::GameData::BaseSample) {}
};

TEST_F(SampleSaveScreen, EveryButtonHasItsPictureWhereItIsClicked) {
    game.Start(SceneId::Game);
    for (int click = 0; click < 12; ++click) {
        game.RunFrames(20);
        game.Click(kNowhere);
    }
    Open(SceneId::SaveInGame);
    SaveNew(0, "Before the ferry leaves, with Ruika");
    game.App().Var(GameVariable::DayCardVariant) = 1;
    game.Click(SlotRow(1));
    Type("灯台の ");
    // Left unfinished for the dump, so that the picture shows text in composition; the typed text
    // then takes its place.
    game.Desktop().Compose("あかり");
    game.RunFrames(2);
    game.Dump("save-comment");
    Type("灯り");
    game.TapKey(VK_RETURN);
    game.Click(SlotRow(0));
    game.RunFrames(25);
    game.Dump("save-overwrite");
    Answer(kDialogNo);

    // Counts down so that it ends on the first page, where the slots saved above are needed again.
    for (int page = 4; page >= 0; --page) {
        game.Click(Tab(page));
        EXPECT_EQ(Scene().GetPage(), page);
    }
    PressModeButton(kLoadButton);
    game.Dump("load");
    game.Click(CommentButton(1));
    EXPECT_EQ(Scene().GetState(), State::Comment);
    game.TapKey(VK_RETURN);
    PressModeButton(kSaveButton);
    SaveNew(3, "");
    game.Click(kReturnButton);
    ASSERT_TRUE(game.RunUntilScene(SceneId::Game));

    game.Start(SceneId::LoadFromTitle);
    game.MoveTo(SlotRow(1));
    game.RunFrames(30);
    game.Dump("load-from-title");
    game.Start(SceneId::SaveFromTitle);
    ASSERT_TRUE(game.RunUntilScene(SceneId::SaveFromTitle));
    SaveNew(2, "");
    // With the real pictures, nothing in the whole run may have been reported as trouble.
    EXPECT_THAT(trouble.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace miravune
