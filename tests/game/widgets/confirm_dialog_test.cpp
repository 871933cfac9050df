/*
 * Asks a yes/no question over a running story and checks both the picture on screen and the value
 * the caller receives. The fixture writes the pictures first and then plays a two-line story. Ask
 * starts a question inside the application, and the tests step frames and send input until answer
 * is filled.
 */
#include "game/widgets/confirm_dialog.h"

#include "support/game/story_test.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

class ConfirmDialog : public test::StoryTest {
protected:
    ConfirmDialog() {
        test::WritePicture("bg.bmp", {800, 600}, kRed);
        test::WritePicture("obj\\d_007_004.bmp", {304, 120}, kGreen);
        test::WritePicture("obj\\d_007_000.bmp", {304, 120}, kBlue);
        // Runs from 0 in the left column to 255 in the right one (303 * 255 / 303), so halfway
        // through a wipe the two edges of the dialog differ.
        test::WritePicture("obj\\d_007_001.bmp", {304, 120}, [](int x, int) { return x * 255 / 303; });
        for (const char* button : {"obj\\d_009_000.bmp", "obj\\d_009_001.bmp"}) {
            test::WritePicture(button, {20, 100},
                               [](int x, int y) { return x == 19 ? kDefaultColorKey : CellColor(y / 20); });
        }
        scenario.Background("bg.bmp");
        scenario.Transition();
        scenario.Text("", "one");
        scenario.Text("", "two");
        Play();
    }

    void Ask(bool (CGameApp::*question)()) {
        // Emptied first, because an empty answer is how the tests see that the question has not
        // returned yet.
        answer.reset();
        Call([=, this] { answer = (App().*question)(); });
    }

    static constexpr POINT kOnQuestion{248, 213};
    static constexpr POINT kYes{328, 276};
    static constexpr POINT kNo{408, 276};
    std::optional<bool> answer;
};

TEST_F(ConfirmDialog, WipesInOverTheDimmedSceneAndOutWithTheAnswer) {
    Ask(&CGameApp::DoConfirmDialog);
    // Comes while the dialog is still wiping in and must not count: answer is still empty far
    // below.
    Click(kYes);
    MoveTo(kOnStage);
    RunFrames(10);
    EXPECT_NE(Pixel(kOnQuestion), Pixel({551, 213}));
    RunFrames(7);
    EXPECT_THAT(Pixel(kOnStage), test::NearColor(0x780000));
    EXPECT_EQ(Pixel(kOnQuestion), kGreen);
    EXPECT_THAT(Pixel(kNo), test::NearColor(CellColor(0)));
    EXPECT_EQ(Pixel(kNo + POINT{19, 0}), kGreen);
    TapKey(VK_ESCAPE);
    RunFrames(30);
    ASSERT_FALSE(answer);

    // The button springs back in the sixth frame of its press, and the wipe takes 16.
    Click(kNo);
    // The press on No came first, so this second click must not change the result.
    Click(kYes);
    EXPECT_EQ(FramesUntil([&] { return answer.has_value(); }), 1 + 16);
    EXPECT_EQ(answer, false);
    RunFade();
    EXPECT_EQ(Pixel(kOnQuestion), kRed);
    EXPECT_EQ(Line(), "one");

    Ask(&CGameApp::DoConfirmDialog2);
    RunFrames(21);
    EXPECT_EQ(Pixel(kOnQuestion), kBlue);
    Click(kYes);
    EXPECT_TRUE(RunUntil([&] { return answer == true; }));
}

TEST_F(ConfirmDialog, OutlastsAChangeOfDepthAndEndsWithTheApplication) {
    Ask(&CGameApp::DoConfirmDialog);
    RunFrames(21);
    const host::Canvas before = Screen();
    Desktop().SetBitCount(16);
    RunFrames(3);
    // 16 bits keep five or six bits of a channel, so up to 7 of 255 can be lost.
    EXPECT_TRUE(test::SamePicture(Screen(), before, 8));
    Quit();
    EXPECT_EQ(answer, true);
}

TEST_F(ConfirmDialog, WithoutItsPicturesAMessageBoxAsksAndWithConfirmationsOffNobody) {
    // One missing button picture is enough to bring up the message box instead.
    Folder().Remove("obj/d_009_001.bmp");
    for (const bool yes : {true, false}) {
        Desktop().AnswerNextBox(yes ? host::MessageAnswer::Yes : host::MessageAnswer::No);
        Ask(&CGameApp::DoConfirmDialog);
        EXPECT_EQ(answer, yes);
    }
    App().Config(ConfigItem::Confirmations) = 0;
    Ask(&CGameApp::DoConfirmDialog2);
    EXPECT_EQ(answer, true);
}

}  // namespace
}  // namespace miravune
