/*
 * Drives the extras galleries (pictures, replays, animations) in a test game and judges the
 * results from screen pixels. The base fixture writes artwork whose flat colours encode what was
 * drawn, so a single pixel can be read back as a button state, a caption, a tab or a picture
 * number. A test writes its list files first, then opens a gallery through a calling scene,
 * clicks, and lets frames run before it reads the screen. The derived fixture adds a small
 * scenario and flow, so that a gallery cell can start a replay and the return can be compared with
 * the earlier screen.
 */
#include "game/widgets/picture_names.h"
#include "graphics/draw/button.h"
#include "graphics/surface/surface_list.h"
#include "pack/archive_writer.h"
#include "pack/script_builder.h"
#include "platform/app/app_manager.h"
#include "support/game/gallery_pictures.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/sound/movies.h"

namespace miravune {
namespace {

using namespace test::extras;
using test::CellPoint;
using test::GalleryColor;
using test::GalleryPicture;

// State 0 gives 0x004000 and state 4 gives 0x004004, so subtracting the base from a pixel yields
// the state.
constexpr uint32_t kButtonColor = 0x004000;  // plus the state
constexpr uint32_t kWordsColor = 0xF0F0F0;
constexpr uint32_t kHeaderColor = 0x505000;  // plus the tab

class Extras : public testing::Test {
protected:
    Extras() {
        test::WriteGridPictures();
        test::WriteCharacters("obj\\e_005_", 7, {1, 1});
        test::WritePicture("obj\\c_000_000.bmp", {2400, 600}, 0);
        for (const std::string name :
             {"e_003_000", "e_003_001", "e_003_002", "e_003_003", "e_003_004", "e_003_005", "e_003_006",
              "e_003_007", "e_003_011", "e_003_012", "e_007_001", "d_003_008"}) {
            // The strip is five bands of ten rows, one per button state: y 0 to 9 gives state 0
            // and y 40 to 49 gives state 4. Looks() depends on this layout.
            test::WritePicture("obj\\" + name + ".bmp", {10, 50},
                               [](int, int y) { return kButtonColor + y / 10; });
        }
        for (const std::string name : {"e_000_000", "e_007_000", "e_006_001", "e_006_002", "e_007_002"})
            test::WritePicture("obj\\" + name + ".bmp", {1, 1}, kWordsColor);
        for (int tab = 0; tab < 5; ++tab)
            test::WritePicture(NumberedPicture("obj\\e_005_", tab), {1, 1}, kHeaderColor + tab);
        for (int number = 0; number < 20; ++number) test::WriteGalleryPicture(number);
        m_Game.Folder().Write("cfg.pak", pack::MakeFolderPak({{"other.txt", "text"}}));
    }

    // A row's number is also that of its picture.
    static std::string Group(std::initializer_list<int> numbers) {
        // Group({7}) gives a "#p" line, one row for picture 7 and the closing "##". An empty list
        // still gives both marker lines, which is how a group without pictures is written.
        std::string text = "#p\n";
        for (const int number : numbers) text += std::to_string(number) + ',' + GalleryPicture(number) + '\n';
        return text + "##\n";
    }

    // Row n has the number n, the picture n modulo 20 and the label 100 + n.
    static std::string ReplayRows(int count) {
        // Row 17 gets picture 17 and label 117, while row 30 wraps round to picture 10 and gets
        // label 130.
        std::string text;
        for (int n = 0; n < count; ++n)
            text += std::to_string(n) + ',' + GalleryPicture(n % 20) + ',' + std::to_string(100 + n) + '\n';
        return text;
    }

    // The scene is called from one that never acts, so that it has somewhere to return to.
    void Open(SceneId::Value scene, ConfigItem flags = {}, std::initializer_list<int> unlocked = {}) {
        m_Game.Start(kCaller);
        // The flags are set before the gallery is requested, so that it already finds them when it
        // opens.
        for (const int number : unlocked) App().Config(flags + number) = 1;
        m_Game.RunFrames();
        App().m_pSceneManager->RequestCall(scene);
        Settle();
    }

    // Fifty frames outlast the hold on the buttons after a change of gallery, under which a click
    // at 47 frames is still ignored and one at 48 is taken.
    void Settle() { m_Game.RunFrames(50); }

    // The pointer is moved away after the click, so that a later reading shows the button's
    // resting look and not its hover state.
    void Press(POINT button) {
        m_Game.Click(button);
        m_Game.MoveTo(kNowhere);
        Settle();
    }

    CGameApp& App() { return m_Game.App(); }
    std::string Cells() { return test::ReadCells(m_Pixel); }

    // One letter for each: normal, hover, pressed, disabled, or a blank for a button that is not seen.
    std::string Looks(std::initializer_list<POINT> buttons) {
        std::string looks;
        for (const POINT button : buttons) {
            // The subtraction is unsigned, so a pixel darker than the base wraps to a huge number
            // and fails the range check just as a brighter one does. States 2 and 3 both read as
            // pressed.
            const uint32_t state = m_Pixel(button) - kButtonColor;
            looks += state < kButtonStateCount ? "nhppd"[state] : ' ';
        }
        return looks;
    }
    std::string Pages() { return Looks({PageButton(0), PageButton(1), PageButton(2)}); }
    std::string Modes() { return Looks({kPicturesButton, kReplaysButton, kAnimationsButton}); }

    std::string Percent() {
        std::string text;
        // Three digit places ten pixels apart, then the percent sign. A place where nothing is
        // drawn reads as a blank, so 42 comes back as " 42%".
        for (const POINT at : {POINT{146, 563}, {156, 563}, {166, 563}, {177, 562}})
            text += test::CharacterOf(m_Pixel(at), '%');
        return text;
    }

    static constexpr SceneId::Value kCaller = SceneId::ConfigFromTitle;

    test::TestGame m_Game;
    // Reads the screen at the moment of the call, so one reader serves the whole test and results
    // change as frames run.
    test::PixelReader m_Pixel = [this](POINT at) { return m_Game.Pixel(at); };
};

TEST_F(Extras, ATabOffersAPageForEveryFifteenCellsUpToThree) {
    // 15 rows fill one page, 16 need a second, none still leaves one page, and 46 would need a
    // fourth page but stop at three.
    const int kCounts[] = {15, 16, 0, 46};
    for (int tab = 0; tab < 4; ++tab)
        m_Game.Folder().Write("pt/animeview" + std::to_string(tab + 1) + ".txt", ReplayRows(kCounts[tab]));
    Open(SceneId::AnimationGallery);
    EXPECT_EQ(Pages(), "p  ");
    // The second page has no button here, so the click must leave the first page in place.
    Press(PageButton(1));
    EXPECT_EQ(Cells(), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    EXPECT_EQ(Percent(), "    ");
    EXPECT_EQ(m_Pixel({24, 546}), 0u);

    Press(TabButton(1));
    Press(PageButton(1));
    EXPECT_EQ(Pages(), "np ");
    EXPECT_EQ(Cells(), "15 . . . . . . . . . . . . . .");

    Press(TabButton(2));
    EXPECT_EQ(Pages(), "p  ");
    // A tab with an empty list reads as "_" in its cells, unlike the "." of cells left over after
    // the last row.
    EXPECT_EQ(Cells(), "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _");

    Press(TabButton(3));
    Press(PageButton(2));
    EXPECT_EQ(Pages(), "nnp");
    // The third page holds rows 30 to 44, whose pictures modulo 20 run from 10 to 19 and then 0 to
    // 4. Row 45 is out of reach.
    EXPECT_EQ(Cells(), "10 11 12 13 14 15 16 17 18 19 0 1 2 3 4");
    EXPECT_EQ(Looks({TabButton(0), TabButton(1), TabButton(2), TabButton(3), TabButton(4)}), "nnnpn");
}

TEST_F(Extras, AnotherGalleryKeepsTheTabAndHoldsTheButtonsUntilTheOldOneHasLeft) {
    m_Game.Folder().Write("cfg/cgview2.txt", Group({7}));
    m_Game.Folder().Write("pt/animeview2.txt", ReplayRows(17));
    Open(SceneId::AnimationGallery);
    Press(TabButton(1));
    Press(PageButton(1));
    EXPECT_EQ(m_Pixel({184, 22}), kWordsColor);

    m_Game.Click(kPicturesButton);
    m_Game.RunFrames(44);
    m_Game.Click(TabButton(0));  // Pressed 47 frames after the mode button.
    Settle();
    EXPECT_EQ(Modes(), "pnn");
    EXPECT_EQ(Pages(), "p  ");
    // Picture 7 comes from the second tab's list, so the early click on the first tab had no
    // effect. The page did go back to the first.
    EXPECT_EQ(Cells(), "7 . . . . . . . . . . . . . .");
    EXPECT_EQ(m_Pixel({24, 546}), kHeaderColor + 1);
    EXPECT_EQ(m_Pixel({184, 22}), 0u);
    EXPECT_EQ(m_Pixel({278, 23}), kWordsColor);

    m_Game.Click(kReplaysButton);
    // One frame more than in the first half is enough for the tab click to count, which pins the
    // exact length of the hold.
    m_Game.RunFrames(45);
    Press(TabButton(0));  // 48 frames.
    EXPECT_EQ(m_Pixel({24, 546}), kHeaderColor + 0);
}

TEST_F(Extras, CaptionsNameTheButtonsAndTheReturnButtonLeaves) {
    Open(SceneId::PictureGallery);
    const std::pair<POINT, POINT> kCaptions[] = {
        {kReplaysButton, {224, 512}}, {kAnimationsButton, {160, 512}}, {kReturnButton, {290, 512}}};
    for (const auto& [button, caption] : kCaptions) {
        m_Game.MoveTo(button);
        m_Game.RunFrames(6);
        for (const auto& other : kCaptions)
            EXPECT_EQ(m_Pixel(other.second), other.second == caption ? kWordsColor : 0);
    }
    m_Game.Click(kReturnButton);
    // The click does not change the scene at once; the caller is back some frames later.
    EXPECT_EQ(m_Game.GetSceneId(), SceneId::PictureGallery);
    EXPECT_TRUE(m_Game.RunUntilScene(kCaller, 30));
}

TEST_F(Extras, WithoutTheConfigurationArchiveOnlyAnimationsCanBeChosen) {
    m_Game.Folder().Remove("cfg.pak");
    Open(SceneId::PictureGallery);
    // The gallery opens in picture mode although that mode is disabled, so no button looks pressed
    // until animations are chosen.
    EXPECT_EQ(Modes(), "ddn");
    Press(kAnimationsButton);
    EXPECT_EQ(Modes(), "ddp");
    Press(kPicturesButton);
    Press(kReplaysButton);
    EXPECT_EQ(Modes(), "ddp");
}

TEST_F(Extras, TheViewerStepsThroughTheSeenPicturesOfItsOwnGroup) {
    // The empty group takes no cell. The last group is represented by 6, its first seen picture in
    // list order, and counts 2 of 4. Overall 3 of 7 pictures are seen, 42.86 percent, shown
    // rounded down as 42.
    m_Game.Folder().Write("cfg/cgview1.txt", Group({}) + Group({0, 1}) + Group({2}) + Group({3, 6, 4, 5}));
    // At full screen size the picture also covers the return button's place, where its colour is
    // read below.
    test::WriteGalleryPicture(6, {800, 600});
    Open(SceneId::PictureGallery, ConfigItem::PictureSeen, {2, 5, 6});
    EXPECT_EQ(Cells(), "0 2 6 . . . . . . . . . . . .");
    EXPECT_EQ(test::ReadCount(m_Pixel, 0), "     ");
    EXPECT_EQ(test::ReadCount(m_Pixel, 2), "02/04");
    EXPECT_EQ(Percent(), " 42%");
    const host::Canvas grid = m_Game.Screen();

    Press(CellPoint(0));
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), grid)) << "a locked cell";

    Press(CellPoint(2));
    EXPECT_EQ(m_Pixel(kReturnButton), GalleryColor(6));
    // While the viewer is open, clicks on the places of the grid's buttons step through the group
    // instead. Unseen 3 and 4 are skipped, so the steps go from 6 to 5 and back to 6.
    Press(kReturnButton);
    EXPECT_EQ(m_Pixel({0, 0}), GalleryColor(5));
    Press(TabButton(1));
    EXPECT_EQ(m_Pixel({0, 0}), GalleryColor(6));

    m_Game.Click(kNowhere, VK_RBUTTON);
    m_Game.RunFade();
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), grid));
    m_Game.TapKey(VK_ESCAPE);
    EXPECT_EQ(m_Game.GetSceneId(), kCaller);
}

TEST_F(Extras, TheViewerShowsTheStillOfAMovie) {
    m_Game.Folder().Write("cfg/cgview1.txt", "#p\n0,movie@mov\\k-004.avi@high\\ev\\p9.bmp@true\n");
    // The cell's small picture has its own colour, 99, so it cannot be mistaken for the still, 9,
    // that the viewer shows.
    test::WritePicture("obj\\small\\movie\\mo_002_003_000.bmp", {144, 108}, GalleryColor(99));
    Open(SceneId::PictureGallery, ConfigItem::PictureSeen, {0});
    EXPECT_EQ(m_Pixel(CellPoint(0)), GalleryColor(99));
    EXPECT_EQ(Percent(), "100%");
    Press(CellPoint(0));
    EXPECT_EQ(m_Pixel({0, 0}), GalleryColor(9));
}

TEST_F(Extras, CompanionFilesWeighInThePercentageOfReplays) {
    m_Game.Folder().Write("here", "");
    // The comments beside the rows add up to 4 of 8, hence 50 percent. Counting rows alone would
    // give 3 of 5, or 60.
    m_Game.Folder().Write("cfg/playview1.txt",
                          "0,a,0,here,here\n"    // 2 of 2
                          "1,a,0,here,absent\n"  // 1 of 2
                          "2,a,0,absent\n"       // 1 of 1
                          "3,a,0,here,here\n"    // 0 of 2
                          "99999,a,0\n");        // 0 of 1
    Open(SceneId::ReplayGallery, ConfigItem::ReplaySeen, {0, 1, 2});
    EXPECT_EQ(Percent(), " 50%");
    // No list is written for this tab, so there is nothing to divide by, and the expected reading
    // is 0 percent and not a blank.
    Press(TabButton(1));
    EXPECT_EQ(Percent(), "  0%");
}

class Replays : public Extras {
protected:
    // Row 17 of the fourth tab replays a movie for a second.
    Replays() {
        m_Game.Folder().Write("cfg/playview4.txt", ReplayRows(18));
        m_Game.Folder().Write("pt/animeview4.txt", ReplayRows(18));
        // Enlarged to the full screen so that the pixel Replay() samples near the bottom left
        // corner belongs to the still.
        test::WriteGalleryPicture(19, {800, 600});
        test::WriteMovie("mov\\m.avi", test::NumberedMovie(4));

        pack::ScenarioBuilder scenario;
        scenario.Movie("mov\\m.avi", GalleryPicture(19));
        scenario.Transition();
        // Keeps the last image up for a second, long enough for Replay() to sample it before the
        // replay ends.
        scenario.Wait(1000);
        scenario.Nop();
        scenario.Save("scr\\s.txt");
        pack::FlowBuilder flow;
        // Tab index 3 and label 117 match row 17 of the lists above; no other label has a replay
        // point.
        flow.ReplayPoint(3, 117);
        flow.Scenario("scr\\s.txt");
        flow.ReplayEnd();
        flow.Save("cfg\\flow\\0.txt");
    }

    // Leaves the second page of the fourth tab open, where cells 0 to 2 are rows 15 to 17.
    // Replay() relies on this, as it clicks cell 2.
    void GoToTheReplaysPage() {
        App().Config(ConfigItem::StillsForMovies) = 1;
        Press(TabButton(3));
        Press(PageButton(1));
    }

    // Gives a pixel of what the replay showed.
    uint32_t Replay(SceneId::Value gallery) {
        // Taken with the pointer away from the cells; the pointer is moved off again after the
        // click, so that a hover look cannot spoil the comparison on return.
        const host::Canvas before = m_Game.Screen();
        m_Game.Click(CellPoint(2));
        m_Game.MoveTo(kNowhere);
        EXPECT_TRUE(m_Game.RunUntilScene(SceneId::Game, 100));
        EXPECT_TRUE(App().IsReplaying());
        const uint32_t shown = m_Pixel({2, 598});

        // The gallery waits underneath, and must not miss a display change.
        CSurfaceList::GetInstance().RestoreAll(CAppManager::GetHWnd());
        App().m_pSceneManager->Refresh();

        EXPECT_TRUE(m_Game.RunUntilScene(gallery, 200));
        EXPECT_FALSE(App().IsReplaying());
        EXPECT_TRUE(test::SamePicture(m_Game.Screen(), before));
        return shown;
    }
};

TEST_F(Replays, AnOpenSceneIsPlayedFromAClearedStoreAndComesBackToItsPage) {
    Open(SceneId::ReplayGallery, ConfigItem::ReplaySeen, {17});
    GoToTheReplaysPage();
    App().Var(GameVariable::Day) = 2;
    // Cell 1 is row 16, which is not unlocked, so neither the click nor the space key afterwards
    // may start a replay.
    Press(CellPoint(1));
    m_Game.MoveTo({1010, 1010});
    m_Game.TapKey(VK_SPACE);
    ASSERT_EQ(m_Game.GetSceneId(), SceneId::ReplayGallery) << "a locked cell is nowhere";

    EXPECT_EQ(Replay(SceneId::ReplayGallery), GalleryColor(19));
    EXPECT_EQ(App().Config(ConfigItem::ReplayTab), 3);
    EXPECT_EQ(App().Config(ConfigItem::ReplayLabel), 117);
    // The 2 stored before the replay is gone, which shows that the game variables were cleared.
    EXPECT_EQ(App().Var(GameVariable::Day), 0);
}

TEST_F(Replays, AnimationsAreAllOpenAndOverrideStillsOnlyInTheirOwnGallery) {
    Open(SceneId::AnimationGallery);
    GoToTheReplaysPage();
    const uint32_t shown = Replay(SceneId::AnimationGallery);
    // The movie itself is seen here although stills were asked for, and no replay flag was set to
    // open the row.
    EXPECT_NE(shown, GalleryColor(19));
    EXPECT_NE(shown, 0u);

    App().Config(ConfigItem::ReplaySeen + 17) = 1;
    Press(kReplaysButton);
    Press(PageButton(1));
    // Switching mode does not change the scene, so the id is still the one the gallery was opened
    // with, while the still now replaces the movie.
    EXPECT_EQ(Replay(SceneId::AnimationGallery), GalleryColor(19));
}

TEST_F(Replays, ALabelThatNoFlowHasLeadsBackToTheGallery) {
    Open(SceneId::AnimationGallery);
    GoToTheReplaysPage();
    const host::Canvas before = m_Game.Screen();
    // Cell 0 is row 15 with label 115, for which the flow has no replay point.
    Press(CellPoint(0));
    EXPECT_TRUE(m_Game.RunUntilScene(SceneId::AnimationGallery, 100));
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), before));
}

}  // namespace
}  // namespace miravune
