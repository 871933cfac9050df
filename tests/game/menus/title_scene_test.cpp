/*
 * Opens the title menu under different sets of installed files and checks which buttons it shows
 * and where they lead. The fixture gives each button picture its own flat colour, so Menu can read
 * the buttons back from the screen by row. Open restarts the game with the wanted files, Choose
 * clicks a row, and OpenSubMenu also waits until the new menu has slid in. SampleTitle takes the
 * sample games from the logos to the music gallery.
 */
#include "game/widgets/picture_names.h"
#include "support/game/screen_places.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"

namespace miravune {
namespace {

using test::TitleRow;

constexpr int kMenuFrames = 24;  // until a sub-menu takes clicks
constexpr int kClickFrames = 6;
constexpr uint32_t kBackground = 0;

constexpr int kStartRow = 0;
constexpr int kExtrasRow = 2;
constexpr int kQuitRow = 4;

// Every picture is one flat colour that tells which it is.
constexpr uint32_t ButtonColor(int button) { return 0x100000 * (button + 1) + 0x80; }
// Its picture comes from another series than those of buttons 0 to 9, so it is written separately.
constexpr int kAnimationsButton = 10;

// BaseWithoutTables matches none of the conditions in Open, so all three files are absent.
enum class Install { Base, Animation, AddOnAlone, AnimationAlone, BaseWithoutTables };

class TitleScene : public testing::Test {
protected:
    TitleScene() {
        test::WritePicture("obj\\c_000_000.bmp", {2400, 600}, kBackground);
        for (int button = 0; button < kAnimationsButton; ++button)
            test::WritePicture(NumberedPicture("obj\\c_002_", button), {140, 150}, ButtonColor(button));
        test::WritePicture("obj\\c_003_004.bmp", {140, 150}, ButtonColor(kAnimationsButton));
    }

    void Open(Install install = Install::Base) {
        // The game must be down before the files change, so that the next start finds the new set.
        game.Quit();
        _Provide("cfg.pak", install == Install::Base || install == Install::Animation);
        _Provide("pt/anm_part", install == Install::Animation || install == Install::AddOnAlone);
        _Provide("pt/anm_full", install == Install::AnimationAlone);
        game.Start(SceneId::Title);
        game.RunFrames(kMenuFrames);
    }

    void Choose(int row) {
        game.Click(TitleRow(row));
        game.RunFrames(kClickFrames);
    }
    void OpenSubMenu(int row) {
        Choose(row);
        game.RunFrames(kMenuFrames);
    }

    // The buttons in the rows, from the top.
    std::vector<int> Menu() {
        std::vector<int> buttons;
        for (int row = 0; row <= kQuitRow; ++row) {
            // A black row has no button and is skipped. Adding half a step rounds to the nearest
            // colour: 0x2F0080, a little darker than 0x300080, still gives 3 and so button 2.
            if (const uint32_t color = game.Pixel(TitleRow(row)))
                buttons.push_back(((color + 0x80000) >> 20) - 1);
        }
        return buttons;
    }

    test::TestGame game;

private:
    void _Provide(std::string_view file, bool present) {
        // Written first in either case, so that Remove has a file to remove.
        game.Folder().Write(file, "-");
        if (!present) game.Folder().Remove(file);
    }
};

TEST_F(TitleScene, EachButtonLeadsToItsScene) {
    struct Case {
        Install install;
        bool inExtras;
        int row;
        SceneId::Value scene;
    };
    // Rows are places on the screen, so the same row can lead elsewhere: in the extras, row 2 is
    // the music with the base game and the animations once those are installed.
    for (const auto& [install, inExtras, row, scene] : {
             Case{Install::Base, false, 0, SceneId::GameStart},
             Case{Install::Base, false, 1, SceneId::LoadFromTitle},
             Case{Install::Base, false, 3, SceneId::ConfigFromTitle},
             Case{Install::Base, true, 0, SceneId::PictureGallery},
             Case{Install::Base, true, 1, SceneId::ReplayGallery},
             Case{Install::Base, true, 2, SceneId::SoundGallery},
             Case{Install::Base, true, 3, SceneId::Title},
             Case{Install::Animation, true, 2, SceneId::AnimationGallery},
             Case{Install::Animation, true, 3, SceneId::SoundGallery},
             Case{Install::AddOnAlone, false, 0, SceneId::AnimationGallery},
             Case{Install::AddOnAlone, false, 1, SceneId::ConfigFromTitle},
             Case{Install::BaseWithoutTables, false, 0, SceneId::AnimationGallery},
         }) {
        Open(install);
        if (inExtras) OpenSubMenu(kExtrasRow);
        Choose(row);
        EXPECT_EQ(game.GetSceneId(), scene) << "install " << int(install) << ", row " << row;
    }
}

TEST_F(TitleScene, TheEditionDecidesLogoStripAndButtons) {
    constexpr uint32_t kRed = 0x800000, kGreen = 0x008000, kBlue = 0x000080;
    // The first three are logos and the last three are strips, in the same order of colours. The
    // animation edition on its own mixes them, with a blue logo over a green strip.
    const std::pair<const char*, uint32_t> pictures[] = {{"1_000", kRed},   {"3_000", kGreen},
                                                         {"3_001", kBlue},  {"1_001", kRed},
                                                         {"3_002", kGreen}, {"3_003", kBlue}};
    for (const auto& [name, color] : pictures)
        test::WritePicture("obj\\c_00" + std::string(name) + ".bmp", {8, 8}, color);
    // Dimmed, a picture still lights the same channel.
    const auto hue = [&](POINT at) { return (game.Pixel(at) & 0x202020) << 2; };

    struct Case {
        Install install;
        uint32_t logo;
        uint32_t strip;
        std::vector<int> main;
        std::vector<int> extras;
    };
    for (const auto& [install, logo, strip, main, extras] : {
             Case{Install::Base, kRed, kRed, {0, 3, 4, 8, 9}, {5, 6, 7}},
             Case{Install::Animation, kBlue, kBlue, {0, 3, 4, 8, 9}, {5, 6, 10, 7}},
             Case{Install::AddOnAlone, kGreen, kGreen, {10, 8, 9}, {}},
             Case{Install::AnimationAlone, kBlue, kGreen, {10, 8, 9}, {}},
         }) {
        SCOPED_TRACE(int(install));
        Open(install);
        EXPECT_EQ(hue({312, 24}), logo);
        EXPECT_EQ(hue({0, 568}), strip);
        EXPECT_EQ(Menu(), main);
        // These installs show the animations in the main menu and have no extras to open.
        if (extras.empty()) continue;

        OpenSubMenu(kExtrasRow);
        EXPECT_EQ(Menu(), extras);
        // A button without a place would stand in the corner.
        EXPECT_EQ(game.Pixel({4, 4}), kBackground);
        game.Click({4, 4});
        game.RunFrames(kClickFrames);
        EXPECT_EQ(game.GetSceneId(), SceneId::Title);
    }
}

TEST_F(TitleScene, TheDimmedLogoKeepsItsOutlineThroughADisplayChange) {
    test::WritePicture("obj\\c_000_000.bmp", {2400, 600}, 0x0000FF);
    // The second function makes the left four columns opaque and leaves the rest clear, so the
    // logo has an outline to lose.
    test::WritePicture(
        "obj\\c_001_000.bmp", {8, 8}, [](int, int) { return 0xFF0000; },
        [](int x, int) { return x < 4 ? 255 : 0; });
    Open();
    const host::Canvas before = game.Screen();
    EXPECT_NEAR(game.Pixel({312, 24}) >> 16, 75, 1);
    // Behind the clear part the background must look the same as well outside the logo, so the
    // dimming may not show as a box.
    EXPECT_EQ(game.Pixel({318, 24}), game.Pixel({330, 24}));

    game.Desktop().SetBitCount(16);
    game.RunFrames(3);
    EXPECT_TRUE(test::SamePicture(game.Screen(), before, 8));
}

TEST_F(TitleScene, StartOffersASecondBeginningOnceTheStoryAllowsIt) {
    for (const int row : {0, 1}) {
        Open();
        game.App().Var(GlobalVariable::StoryMenuOpen) = 1;
        // A day left over from an earlier game; starting from either button must set it back to 0.
        game.App().Var(GameVariable::Day) = 3;
        OpenSubMenu(kStartRow);
        // With the story open, the start button leads to two choices instead of straight into the
        // game. The row chosen ends up in SecondStart.
        EXPECT_EQ(Menu(), (std::vector{1, 2}));
        Choose(row);
        EXPECT_EQ(game.GetSceneId(), SceneId::GameStart);
        EXPECT_EQ(game.App().Var(GameVariable::Day), 0);
        EXPECT_EQ(game.App().Var(GameVariable::SecondStart), row);
    }
}

TEST_F(TitleScene, SubMenusSlideInTakeNoInputMeanwhileAndLeaveOnCancel) {
    Open();
    // Cancel has nothing to leave in the main menu, so the click that follows must still open the
    // extras.
    game.TapKey(VK_ESCAPE);
    Choose(kExtrasRow);
    // Half way in time, the pictures button has covered three quarters of its way from 272 to 156.
    game.RunFrames(9);
    // Three quarters of the 116 pixels are 87, so the button's top edge is at 272 - 87 = 185,
    // between the two points read.
    EXPECT_EQ(game.Pixel({472, 184}), kBackground);
    EXPECT_NE(game.Pixel({472, 186}), kBackground);
    // Both inputs come while the menu is still sliding and must be dropped: the extras stay open
    // and no gallery starts.
    game.TapKey(VK_ESCAPE);
    Choose(1);
    game.RunFrames(kMenuFrames);
    EXPECT_EQ(Menu(), (std::vector{5, 6, 7}));

    game.TapKey(VK_ESCAPE);
    // This click falls into the slide back and must not count either. The same click works once
    // the main menu stands.
    Choose(1);
    game.RunFrames(kMenuFrames);
    EXPECT_EQ(game.GetSceneId(), SceneId::Title);
    EXPECT_EQ(Menu(), (std::vector{0, 3, 4, 8, 9}));
    Choose(1);
    EXPECT_EQ(game.GetSceneId(), SceneId::LoadFromTitle);
}

TEST_F(TitleScene, QuitAsksOnceAndNoLeavesTheMenuWorking) {
    Open();
    game.App().Config(ConfigItem::Confirmations) = 1;
    for (const host::MessageAnswer answer : {host::MessageAnswer::No, host::MessageAnswer::Yes}) {
        ASSERT_TRUE(game.IsRunning());
        // The answer is set up before the click, since the question comes up while the click is
        // handled.
        game.Desktop().AnswerNextBox(answer);
        Choose(kQuitRow);
        game.RunFrames(2);
    }
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Desktop().GetQuestions().size(), 2u);
}

class SampleTitle : public testing::TestWithParam<test::GameData> {
protected:
    void Dump(const std::string& name) {
        // The edition goes into the name so that the two runs do not overwrite each other's
        // pictures.
        game.Dump(name + (GetParam() == test::GameData::BaseSample ? "_base" : "_animation"));
    }

    test::TestGame game{GetParam()};
};

TEST_P(SampleTitle, LeadsFromTheLogosToTheExtras) {
    game.Start();
    for (const SceneId::Value logo : {SceneId::LogoA, SceneId::LogoB}) {
        ASSERT_TRUE(game.RunUntilScene(logo));
        // Gives the logo time to fade in before its centre is read; the key then skips the rest.
        game.RunFrames(45);
        EXPECT_NE(game.Pixel({400, 260}), 0u);
        Dump("logo" + std::to_string(logo));
        game.TapKey(VK_SPACE);
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.GetSceneId() == SceneId::Start; }));
    game.TapKey(VK_SPACE);
    game.RunFrames(kMenuFrames);
    Dump("start");
    game.TapKey(VK_SPACE);
    ASSERT_TRUE(game.RunUntilScene(SceneId::Title));
    game.MoveTo(TitleRow(kStartRow));
    game.RunFrames(12);
    Dump("title");

    game.Click(TitleRow(kExtrasRow));
    game.RunFrames(kClickFrames + kMenuFrames + 12);
    Dump("title_extras");
    // The animations button takes row 2 in the animation edition and moves the music down to row
    // 3.
    game.Click(TitleRow(GetParam() == test::GameData::BaseSample ? 2 : 3));
    game.RunFrames(kClickFrames);
    EXPECT_EQ(game.GetSceneId(), SceneId::SoundGallery);
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleTitle,
                         testing::Values(test::GameData::BaseSample, test::GameData::AnimationSample));

}  // namespace
}  // namespace miravune
