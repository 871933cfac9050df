/*
 * Tests the gallery's page of fifteen cells by drawing it on a surface and reading pixels back as
 * text. The fixture lays the grid over a black background in a layer manager. Entries are added
 * first, a page swap then starts the slide that brings them in, and updates move it on. Each
 * gallery picture has its own plain colour, so one pixel tells which cell stands there; '_' stands
 * for bare background. The last test draws a single cell without the grid.
 */
#include "game/menus/gallery/gallery_grid.h"

#include <map>

#include "graphics/surface/surface_list.h"
#include "support/game/gallery_pictures.h"
#include "support/graphics/pictures.h"
#include "support/host/temp_folder.h"

namespace miravune {
namespace {

constexpr std::string_view kNoCells = "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _";

std::string Small(int number) { return "obj\\small\\" + test::GalleryPicture(number); }

class GalleryGrid : public testing::Test {
protected:
    // The pictures are written before anything loads them. The layer manager holds plain pointers
    // to the sprite and the grid; being declared after both, it is destroyed before them.
    GalleryGrid() {
        test::WriteGridPictures();
        test::WritePicture("background.bmp", {800, 600}, 0);
        for (int number = 0; number < 15; ++number) test::WriteGalleryPicture(number);
        m_Screen.Create(800, 600, 32);
        m_Background.Load("background.bmp");
        m_pGrid = std::make_unique<CGalleryGrid>();
        m_Layer.AddOnTop(&m_Background);
        m_Layer.AddOnTop(m_pGrid.get());
    }

    void ShowPictures(int first, int count) {
        // Only pictures 0 to 14 exist, so numbers wrap round: a sixteenth entry after 0 to 14
        // names picture 0 again.
        for (int index = 0; index < count; ++index) m_pGrid->AddEntry(Small((first + index) % 15), false);
        m_pGrid->SwapPages();
    }

    // Only what has changed is drawn, as in a scene.
    void Run(int updates) {
        for (int update = 0; update < updates; ++update) m_Layer.Update();
        m_Layer.DrawDirty(&m_Screen);
    }

    void LoseSurfaces() {
        // Run(0) at the end draws without an update, so the slide stands where it was and readings
        // from before and after can be compared.
        CSurfaceList::GetInstance().RestoreAll(m_Screen.GetOwner());
        m_Layer.Refresh();
        m_Layer.Invalidate();
        Run(0);
    }

    // Halfway through a third of a slide, each line has three cells on either side of the screen's middle.
    std::string ReadLines() {
        std::string lines;
        for (const int y : {100, 252, 404}) {
            for (const int x : {40, 200, 360, 440, 600, 760})
                lines += test::NameOfCellColor(m_Pixel({x, y})) + ' ';
            lines += y == 404 ? "|" : "| ";
        }
        return lines;
    }

    // The slide has just begun.
    void ExpectSlide(const std::map<int, std::string>& linesByUpdate) {
        // Counting starts at 1, so 47 calls of Run end the slide, and a reading listed under 8
        // follows seven of them.
        for (int update = 1; update < 48; ++update) {
            EXPECT_TRUE(m_pGrid->IsSliding()) << update;
            if (linesByUpdate.contains(update)) {
                EXPECT_EQ(ReadLines(), linesByUpdate.at(update));
                LoseSurfaces();
                EXPECT_EQ(ReadLines(), linesByUpdate.at(update)) << "after a refresh";
            }
            Run(1);
        }
        EXPECT_FALSE(m_pGrid->IsSliding());
    }

    test::TempFolder m_Folder;
    CSurface m_Screen;
    CSprite m_Background;
    std::unique_ptr<CGalleryGrid> m_pGrid;
    CLayerManager m_Layer;
    test::PixelReader m_Pixel = [this](POINT at) { return m_Screen.GetPixel(at.x, at.y) & 0xFFFFFF; };
};

// Updates 8, 24 and 40 are the middles of three passes of 16. Cells come in at the lower right and
// leave at the upper left. At 24 the row 0 to 4 is changing lines: 2 3 4 are still on the lowest,
// while 2 1 0 already run the other way on the middle one.
TEST_F(GalleryGrid, RowsWindInAndOutInFortyEightUpdatesWhateverIsRefreshed) {
    ShowPictures(0, 16);  // One too many.
    ExpectSlide({{8, "_ _ _ _ _ _ | _ _ _ _ _ _ | _ _ _ 0 1 2 |"},
                 {24, "_ _ _ _ _ _ | 2 1 0 _ _ _ | 2 3 4 9 8 7 |"},
                 {40, "_ _ _ 0 1 2 | 7 8 9 4 3 2 | 7 6 5 10 11 12 |"}});
    EXPECT_EQ(test::ReadCells(m_Pixel), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14");
    LoseSurfaces();
    EXPECT_EQ(test::ReadCells(m_Pixel), "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14");

    m_pGrid->SwapPages();
    ExpectSlide({{8, "2 3 4 9 8 7 | 12 11 10 5 6 7 | 12 13 14 _ _ _ |"},
                 {24, "7 6 5 10 11 12 | _ _ _ 14 13 12 | _ _ _ _ _ _ |"},
                 {40, "12 13 14 _ _ _ | _ _ _ _ _ _ | _ _ _ _ _ _ |"}});
    EXPECT_EQ(test::ReadCells(m_Pixel), kNoCells);

    // What has left does not come back when nothing follows nothing.
    m_pGrid->SwapPages();
    LoseSurfaces();
    EXPECT_EQ(test::ReadCells(m_Pixel), kNoCells);
}

TEST_F(GalleryGrid, APageThatIsRefilledWhileItLeavesKeepsNothingOfItsOldCells) {
    ShowPictures(0, 15);
    Run(47);
    ShowPictures(5, 2);
    Run(10);
    // Ten updates into the slide, the first page is still leaving. The entries for the next swap
    // go into that page, which must lose all of 0 to 14.
    m_pGrid->AddEntry("obj\\small\\missing.bmp", false);
    ShowPictures(9, 3);
    Run(47);
    EXPECT_FALSE(m_pGrid->IsSliding());
    // A cell whose picture is missing keeps its place and reads '.', as do the cells after the
    // last entry.
    EXPECT_EQ(test::ReadCells(m_Pixel), ". 9 10 11 . . . . . . . . . . .");
}

TEST_F(GalleryGrid, OpenCellsShowTheirCountAndLockedOnesAMosaic) {
    test::WritePicture("fine.bmp", {144, 108}, test::Gradient);
    m_pGrid->AddEntryEx("fine.bmp", false, 3, 12);
    m_pGrid->AddEntryEx("fine.bmp", true, 3, 12);
    // Counts have two digits each, so 100 of 1234 is shown as 99/99.
    m_pGrid->AddEntryEx(Small(2), false, 100, 1234);
    m_pGrid->AddEntry(Small(3), false);
    m_pGrid->SwapPages();
    Run(47);

    EXPECT_EQ(test::ReadCount(m_Pixel, 0), "03/12");
    EXPECT_EQ(test::ReadCount(m_Pixel, 1), "     ");
    EXPECT_EQ(test::ReadCount(m_Pixel, 2), "99/99");
    EXPECT_EQ(test::ReadCount(m_Pixel, 3), "     ");

    EXPECT_EQ(m_Pixel({8 + 5, 82 + 7}), test::Gradient(5, 7));
    int blockEdges = 0;
    // Counts colour changes between neighbours along one line of the second thumbnail, which
    // starts at x = 168. Blocks 8 pixels wide make 18 across 144 pixels, with 17 edges between
    // them, hence the tolerance of 1.
    for (int x = 1; x < 144; ++x) blockEdges += m_Pixel({168 + x, 100}) != m_Pixel({167 + x, 100});
    EXPECT_NEAR(blockEdges, 144 / 8, 1);
}

TEST_F(GalleryGrid, ACellIsHitOnlyOnAnOpenThumbnail) {
    CSurface frame;
    frame.Load("obj\\e_001_000.bmp");
    CGalleryCell cell;
    cell.MoveTo(100, 200);
    cell.SetAlpha(kAlphaOpaque);
    cell.SetFrame(&frame);
    cell.SetThumbnail(Small(4), false);
    cell.Draw(&m_Screen, m_Screen.GetBounds());
    // The thumbnail starts 8 right of and 18 below the cell's corner at (100, 200). It is 108
    // high, so y = 326 is the first line below it.
    EXPECT_EQ(m_Pixel({108, 218}), test::GalleryColor(4));
    EXPECT_TRUE(cell.HitTest({108, 218}));
    EXPECT_FALSE(cell.HitTest({107, 218}));
    EXPECT_FALSE(cell.HitTest({108, 326}));
    cell.SetThumbnail(Small(4), true);
    EXPECT_FALSE(cell.HitTest({108, 218}));
}

}  // namespace
}  // namespace miravune
