/*
 * Checks how a screen carries a surface to the window, in two kinds: one presents during Update,
 * the other when the window is painted. A frame is drawn to the surface, sent off by Update and
 * completed by pumping messages; the number of pixels presented shows how much was sent. When
 * Update reports Lost, the surfaces have been rebuilt and the caller has to draw again.
 */
#include <gmock/gmock.h>

#include "graphics/display/gdi_screen.h"
#include "platform/app/app_manager.h"
#include "support/graphics/pictures.h"
#include "support/host/temp_folder.h"
#include "support/platform/test_app.h"

namespace miravune::test {
namespace {

using enum PresentResult;

constexpr uint32_t kBackground = 0x203040;
constexpr SIZE kCursorSize{4, 3};

// Three frames in eleven rows, which do not divide evenly. Column 0 is the key; the blue is the row.
void WriteCursorStrip() {
    WritePicture("cursor.bmp", {4, 11},
                 [](int x, int y) { return x == 0 ? kDefaultColorKey : 0xFF0000 + y; });
}

template <class Screen>
class BasicScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // Fill expects red in the low byte. Presenting this first frame leaves nothing dirty, so
        // the tests count only their own pixels.
        surface.Fill(SwapRedBlue(kBackground));
        Frame();
    }

    // Returns how many pixels were presented.
    int64_t Frame() {
        // Accepts only Presented, so tests that expect Lost or Failed call Update themselves.
        EXPECT_EQ(screen.Update(), Presented);
        app.Pump();
        // Taking the count also clears it, so each call covers only the pixels since the last one.
        return desktop.TakePresentedPixels();
    }

    void MoveTo(POINT at) {
        desktop.MoveTo(at);
        app.Pump();
    }

    testing::AssertionResult WindowShowsTheSurface() {
        return SamePicture(desktop.Screenshot(), Snapshot(surface));
    }

    TempFolder folder;
    TestApp app;
    ManualDesktop& desktop = app.Desktop();
    Screen screen;
    // Stays usable after a rebuild, which renews what is behind the reference and not the object
    // itself.
    ISurface& surface = *screen.GetSurface();
    CSoftwareCursor& cursor = *screen.GetCursor();
};

using ScreenTest = BasicScreenTest<CGdiScreen>;
using PaintScreenTest = BasicScreenTest<CGdiPaintScreen>;

TEST_F(ScreenTest, OnlyWhatChangedReachesTheWindow) {
    EXPECT_TRUE(WindowShowsTheSurface());
    EXPECT_EQ(Frame(), 0);

    surface.Fill(RGB(0xFF, 0, 0), 10, 10, 20, 15);
    // Clipped to the 10 by 2 pixels inside the surface before it is counted.
    surface.Fill(RGB(0, 0, 0xFF), 790, 598, 900, 900);
    // A single pixel is not marked dirty, so it stays unseen until PresentAll.
    surface.SetPixel(400, 300, 0xFFFFFF);
    EXPECT_EQ(Frame(), 10 * 5 + 10 * 2);
    EXPECT_EQ(desktop.Pixel({19, 14}), 0xFF0000u);
    EXPECT_EQ(desktop.Pixel({799, 599}), 0x0000FFu);
    EXPECT_EQ(desktop.Pixel({400, 300}), kBackground);
    EXPECT_EQ(Frame(), 0);

    EXPECT_EQ(CAppManager::GetBackBuffer()->PresentAll(), Presented);
    EXPECT_TRUE(WindowShowsTheSurface());
}

TEST_F(ScreenTest, AChangeOfDepthRebuildsEverySurfaceAndTheRedrawIsPresented) {
    WritePicture("bg.bmp", {800, 600}, Gradient);
    CSurface picture;
    ASSERT_TRUE(picture.Load("bg.bmp"));

    // The mask holds the bits that survive: five, six and five at 16 bits, all of them otherwise.
    for (const auto& [bitCount, kept] : {std::pair{16, 0xF8FCF8}, {24, 0xFFFFFF}, {32, 0xFFFFFF}}) {
        desktop.SetBitCount(bitCount);
        // With nothing dirty no blit is tried, so the new depth goes unnoticed until the next line
        // marks a pixel.
        EXPECT_EQ(Frame(), 0);
        surface.Fill(0, 0, 0, 1, 1);
        EXPECT_EQ(screen.Update(), Lost);
        EXPECT_EQ(desktop.TakePresentedPixels(), 0);
        EXPECT_EQ(surface.GetBitCount(), bitCount);
        EXPECT_EQ(picture.GetBitCount(), bitCount);

        surface.Blt(&picture, 0, 0, kAlphaOpaque);
        EXPECT_EQ(Frame(), 800 * 600);
        EXPECT_EQ(desktop.Pixel({798, 597}), Gradient(798, 597) & kept);
        EXPECT_TRUE(WindowShowsTheSurface());
    }
}

TEST_F(ScreenTest, APaintShowsItsAreaAndItsFailureIsReportedByTheNextUpdate) {
    surface.SetPixel(5, 5, 0xFFFFFF);
    // The pixel was never marked dirty; it shows only because the paint copies its whole area from
    // the surface.
    app.GetHWnd()->Invalidate({0, 0, 8, 8});
    app.Pump();
    EXPECT_EQ(desktop.Pixel({5, 5}), 0xFFFFFFu);

    desktop.SetBitCount(16);
    app.GetHWnd()->Invalidate({0, 0, 8, 8});
    app.Pump();
    desktop.TakePresentedPixels();
    // Nothing is dirty here, so Lost can only come from the paint that failed. After the rebuild
    // everything counts as dirty, which makes the next frame a full one.
    EXPECT_EQ(screen.Update(), Lost);
    EXPECT_EQ(desktop.TakePresentedPixels(), 0);
    EXPECT_EQ(Frame(), 800 * 600);
}

TEST_F(ScreenTest, ALostBackBufferComesBackAtTheWindowsPresentSize) {
    ASSERT_TRUE(app.GetWindow()->SetClientSize(900, 700));
    Frame();
    screen.GetBackBuffer()->ReleaseSurface();
    // Gives Update something to present, without which it would not notice that the buffer is
    // gone.
    screen.GetDirtyRectList()->AddRect(0, 0, 1, 1);
    EXPECT_EQ(screen.Update(), Lost);
    EXPECT_EQ(screen.GetDirtyRectList()->GetRect(0), (RECT{0, 0, 900, 700}));
}

TEST_F(ScreenTest, WithoutItsWindowItFails) {
    app.GetWindow()->Destroy();
    surface.Fill(0);
    EXPECT_EQ(screen.Update(), Failed);
    EXPECT_EQ(screen.GetBackBuffer()->PresentAll(), Failed);
}

TEST_F(ScreenTest, TheCursorIsShownButNeverStaysInTheFrame) {
    WriteCursorStrip();
    const host::Canvas before = Snapshot(surface);
    ASSERT_TRUE(cursor.Load("cursor.bmp", 3));
    EXPECT_EQ(cursor.GetSizeValue(), kCursorSize);
    // Frames are cut at 0, 11 / 3 = 3, 22 / 3 = 7 and 11, so this one is 4 high while the cursor
    // size is 3.
    EXPECT_EQ(cursor.GetFrameRect(1), (RECT{0, 3, 4, 7}));
    cursor.SetFrame(1);

    MoveTo({100, 50});
    Frame();
    EXPECT_EQ(desktop.Pixel({100, 50}), kBackground);
    EXPECT_EQ(desktop.Pixel({101, 50}), 0xFF0003u);
    EXPECT_EQ(desktop.Pixel({103, 52}), 0xFF0005u);
    // The cursor's 4 * 3 pixels are sent again in each frame, even when nothing has moved.
    EXPECT_EQ(Frame(), 12);

    MoveTo({798, 599});
    // 12 wipe the old place, and only two columns of one row fit into the corner.
    EXPECT_EQ(Frame(), 12 + 2);
    EXPECT_EQ(desktop.Pixel({101, 50}), kBackground);
    EXPECT_EQ(desktop.Pixel({799, 599}), 0xFF0003u);

    cursor.Draw(&surface, -2, -1);
    // Shifted by (-2, -1), the corner shows column 2 of the frame's second row, which is row 3 + 1
    // of the strip.
    EXPECT_EQ(surface.GetPixel(0, 0), 0xFF0004u);
    // Puts back the pixels that Draw covered, so the pair must leave the surface as it was.
    cursor.Restore(&surface);
    EXPECT_TRUE(SamePicture(Snapshot(surface), before));

    cursor.ClearFrame();
    Frame();
    EXPECT_TRUE(WindowShowsTheSurface());
}

TEST_F(ScreenTest, TheCursorReplacesTheSystemsOnlyOverTheActiveWindow) {
    WriteCursorStrip();
    const auto isOurs = [&] {
        app.Pump();
        const bool ours = !desktop.GetWindowState().pointerShown;
        EXPECT_EQ(cursor.GetSizeValue(), ours ? kCursorSize : SIZE{});
        return ours;
    };
    // Twelve frames are too many for eleven rows, as a frame would have no height.
    for (const int frameCount : {0, -1, 12}) EXPECT_FALSE(cursor.Load("cursor.bmp", frameCount));
    MoveTo({1, 1});
    EXPECT_FALSE(isOurs());

    ASSERT_TRUE(cursor.Load("cursor.bmp", 3));
    EXPECT_TRUE(isOurs());
    desktop.LeaveWindow();
    EXPECT_FALSE(isOurs());
    MoveTo({2, 2});
    EXPECT_TRUE(isOurs());
    desktop.SetFocus(false);
    MoveTo({3, 3});
    EXPECT_FALSE(isOurs());
    // Getting the focus back is enough; no movement of the mouse is needed.
    desktop.SetFocus(true);
    EXPECT_TRUE(isOurs());
    // A failed load drops the old cursor too, and the system's pointer returns.
    EXPECT_FALSE(cursor.Load("missing.bmp", 3));
    EXPECT_FALSE(isOurs());
}

TEST_F(PaintScreenTest, PixelsArriveWithThePaintAndAFailedOneRebuilds) {
    surface.Fill(0xFFFFFF, 10, 10, 20, 20);
    // Only asks for a paint: the dirty list is already empty while the window still shows the old
    // pixels until messages are pumped.
    EXPECT_EQ(screen.Update(), Presented);
    EXPECT_EQ(screen.GetDirtyRectList()->GetCount(), 0);
    EXPECT_EQ(desktop.Pixel({10, 10}), kBackground);
    app.Pump();
    EXPECT_TRUE(WindowShowsTheSurface());

    desktop.SetBitCount(16);
    surface.Fill(0);
    // Update still succeeds here and the paint that follows fails, so the loss is reported one
    // call later.
    Frame();
    EXPECT_EQ(screen.Update(), Lost);
    EXPECT_EQ(surface.GetBitCount(), 16);
    EXPECT_EQ(Frame(), 800 * 600);
}

TEST_F(PaintScreenTest, TheCursorFollowsTheMouseAtOnceAndItsTrailIsWiped) {
    WriteCursorStrip();
    ASSERT_TRUE(cursor.Load("cursor.bmp", 3));
    MoveTo({100, 50});
    // No Update was needed, since moving the mouse alone causes the paint.
    EXPECT_EQ(desktop.Pixel({101, 50}), 0xFF0000u);
    MoveTo({200, 50});
    Frame();
    EXPECT_EQ(desktop.Pixel({101, 50}), kBackground);
    EXPECT_EQ(desktop.Pixel({201, 50}), 0xFF0000u);
}

}  // namespace
}  // namespace miravune::test
