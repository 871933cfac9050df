/*
 * Plays through the galleries with the sample data of two editions, comparing the cells on the
 * screen with the thumbnails that the tables name. Each test opens a gallery with its pictures and
 * replays marked as seen, then goes through the tabs by clicking. Scenes started from a cell are
 * tapped through until the gallery returns, and the screen must then look as it did before. Any
 * trouble reported on the way fails the test when it is torn down.
 */
#include "game/menus/common/small_image_name.h"
#include "game/records/gallery_tables.h"
#include "support/game/gallery_pictures.h"
#include "support/game/test_game.h"
#include "support/graphics/pictures.h"
#include "support/host/trouble_capture.h"

namespace miravune {
namespace {

using namespace test::extras;
using test::CellPoint;
using test::GameData;

class SampleGalleries : public testing::TestWithParam<GameData> {
protected:
    void Open(SceneId::Value scene) {
        m_Game.Start(scene);
        for (int number = 0; number < 100; ++number) {
            m_Game.App().Config(ConfigItem::PictureSeen + number) = 1;
            m_Game.App().Config(ConfigItem::ReplaySeen + number) = 1;
        }
        m_Game.RunFrames(50);
    }

    void Press(POINT button) {
        // Clicks a little inside the corner and then takes the pointer away, so that it rests on
        // no button when pixels are read. The fifty frames let a new page settle.
        m_Game.Click(button + POINT{8, 8});
        m_Game.MoveTo(kNowhere);
        m_Game.RunFrames(50);
    }

    // The cell's thumbnail is on the screen, where no count covers it.
    void ExpectCell(int cell, const std::string& picture) {
        CSurface small;
        ASSERT_TRUE(small.Load(GetSmallImageName(picture, false))) << picture;
        EXPECT_EQ(m_Game.Pixel(CellPoint(cell)), small.GetPixel(32, 18) & 0xFFFFFF) << picture;
    }

    // Shows each tab, and plays the first scene that it finds.
    void BrowseAndReplay(SceneId::Value gallery, std::vector<CViewEntry> (*readTable)(int tab)) {
        Open(gallery);
        bool played = false;
        for (int tab = 0; tab < kGalleryTabCount; ++tab) {
            const std::vector<CViewEntry> rows = readTable(tab);
            if (rows.empty()) continue;
            Press(TabButton(tab));
            // No page is turned here, so a tab's table must fit into the fifteen cells of one
            // page.
            for (int cell = 0; cell < std::ssize(rows); ++cell) ExpectCell(cell, rows[cell].thumbnail);
            // The exchange returns the old value, so only the first tab with rows starts a replay.
            if (!std::exchange(played, true)) Replay(gallery);
        }
        // Replays exist in both editions, animations only in the animation sample; in the base
        // sample each animation tab is empty.
        EXPECT_EQ(played, gallery == SceneId::ReplayGallery || GetParam() == GameData::AnimationSample);
    }

    void Replay(SceneId::Value gallery) {
        const host::Canvas before = m_Game.Screen();
        m_Game.Dump("gallery_" + std::to_string(gallery));
        Press(CellPoint(0));
        ASSERT_TRUE(m_Game.RunUntilScene(SceneId::Game));
        // The limit of 1000 taps ends the loop if the scene never finishes; the wait for the
        // gallery below then fails.
        for (int tap = 0; tap < 1000 && m_Game.GetSceneId() == SceneId::Game; ++tap) m_Game.TapKey(VK_SPACE);
        ASSERT_TRUE(m_Game.RunUntilScene(gallery, 60));
        EXPECT_TRUE(test::SamePicture(m_Game.Screen(), before));
    }

    void TearDown() override { EXPECT_EQ(m_Trouble.Take(), std::vector<std::string>{}); }

    test::TroubleCapture m_Trouble;
    test::TestGame m_Game{GetParam()};
};

TEST_P(SampleGalleries, EveryGroupHasACellAndOneOfTheSecondPageOpens) {
    Open(SceneId::PictureGallery);
    std::vector<CgGroup> groups;
    for (int tab = 0; tab < kGalleryTabCount; ++tab) {
        groups = ReadCgTable(tab);
        ASSERT_FALSE(groups.empty());
        Press(TabButton(tab));
        for (int index = 0; index < std::ssize(groups); ++index) {
            // The second page is opened once, so index 16 is looked for in its cell 1. This holds
            // for tables of up to 30 groups.
            if (index == 15) Press(PageButton(1));
            ExpectCell(index % 15, groups[index].at(0).name);
        }
    }
    // The groups are still those of the last tab, whose second page is on show. Its cell 0 is
    // therefore group 15, which must exist.
    ASSERT_GT(groups.size(), 15u);
    m_Game.Dump("gallery_pictures");

    Press(CellPoint(0));
    CSurface picture;
    ASSERT_TRUE(picture.Load(groups[15][0].name));
    EXPECT_TRUE(test::SamePicture(m_Game.Screen(), test::Snapshot(picture)));
}

TEST_P(SampleGalleries, AReplayComesBackToTheReplayGallery) {
    BrowseAndReplay(SceneId::ReplayGallery, ReadReplayTable);
}

TEST_P(SampleGalleries, AnAnimationComesBackToTheAnimationGallery) {
    BrowseAndReplay(SceneId::AnimationGallery, ReadAnimationTable);
}

// Each edition needs a name of its own here, as GoogleTest does not accept duplicates; a third
// value would need a third name.
INSTANTIATE_TEST_SUITE_P(Editions, SampleGalleries,
                         testing::Values(GameData::BaseSample, GameData::AnimationSample),
                         [](const auto& edition) { return edition.index == 0 ? "Base" : "Animation"; });

}  // namespace
}  // namespace miravune
