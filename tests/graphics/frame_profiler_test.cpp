/*
 * Compares the profiler's overlay with the same text drawn by a CFont on a blank canvas. RunFrames
 * plays whole frames through the four phases and moves a hand-driven clock in each, so the
 * expected figures can be worked out beforehand. One surface serves all the frames of a test, and
 * Shows compares the whole of it.
 */
#include "graphics/frame_profiler.h"

#include <gtest/gtest.h>

#include "graphics/surface/surface_handle.h"
#include "graphics/text/font.h"
#include "platform/time/frame_rate.h"
#include "support/graphics/pictures.h"
#include "support/host/manual_clock.h"
#include "surface/dirty_rect_list.h"

namespace miravune {
namespace {

class FrameProfiler : public testing::Test {
protected:
    FrameProfiler() {
        surface.Create(300, 120, 32, true);
        profiler.SetFrameRate(&regulator);
    }

    // Each phase takes a multiple of `unit` milliseconds: ten in all.
    void RunFrames(int count, uint32_t unit) {
        for (int i = 0; i < count; ++i) {
            profiler.BeginMessage();
            clock.Advance(unit);
            profiler.EndMessage();
            profiler.BeginMove();
            clock.Advance(2 * unit);
            profiler.EndMove();
            profiler.BeginDraw();
            clock.Advance(3 * unit);
            profiler.EndDraw();
            profiler.BeginSleep();
            clock.Advance(4 * unit);
            profiler.EndSleep();
            // The surface is not cleared between frames, so once the figures change Shows can only
            // succeed if drawing also removes the earlier text.
            profiler.Draw(&surface);
        }
    }

    testing::AssertionResult Shows(const std::string& text) {
        host::Canvas expected(surface.GetSizeValue(), 32);
        CFont font;
        font.SetSize(10, 0);
        font.SetTextColor(RGB(255, 255, 255));
        font.SetTransparent(true);
        font.DrawText(&expected, 0, 0, text);
        return test::SamePicture(test::Snapshot(surface), expected);
    }

    static constexpr const char* kNoTime =
        "FPS :  0 / 60\nMSG   :     0mSec\nMOVE  :     0mSec\nDRAW  :     0mSec\nSLEEP :     0mSec\n"
        "FRAME :     0mSec";

    test::ManualClock clock;
    CFrameRateSkip regulator;
    CFrameProfiler profiler;
    CSurface surface;
};

TEST_F(FrameProfiler, AveragesGroupsOfSixteenFrames) {
    RunFrames(16, 0);
    RunFrames(15, 4);
    EXPECT_TRUE(Shows(kNoTime));
    // The sixteenth frame completes the group and replaces the zeros: ten units of 4 ms are 40 ms
    // a frame, and 1000 / 40 gives 25 FPS.
    RunFrames(1, 4);
    EXPECT_TRUE(
        Shows("FPS : 25 / 60\nMSG   :     4mSec\nMOVE  :     8mSec\nDRAW  :    12mSec\n"
              "SLEEP :    16mSec\nFRAME :    40mSec"));
    // Frames of 10 ms would make 100 FPS, yet the figure stops at the regulator's 60.
    RunFrames(16, 1);
    EXPECT_TRUE(
        Shows("FPS : 60 / 60\nMSG   :     1mSec\nMOVE  :     2mSec\nDRAW  :     3mSec\n"
              "SLEEP :     4mSec\nFRAME :    10mSec"));
}

TEST_F(FrameProfiler, ListsTheDirtyRectanglesAndAddsItsOwn) {
    CDirtyRectList dirty;
    dirty.AddRect(400, 5, 410, 20);
    profiler.SetDirtyRectList(&dirty);
    profiler.SetShowDirtyRects(true);
    profiler.SetEnabled(false);
    RunFrames(1, 0);
    EXPECT_TRUE(Shows(""));

    profiler.SetEnabled(true);
    RunFrames(1, 0);
    std::string text = std::string(kNoTime) + "\nDIRTY_RECT : Left=400 Top=  5 Right=410 Botton= 20";
    for (int i = 0; i < 4; ++i) text += "\nDIRTY_RECT : Left=  0 Top=  0 Right=  0 Botton=  0";
    EXPECT_TRUE(Shows(text));
    // The widest line has 50 characters of 5 pixels, and six lines of figures plus five of
    // rectangles make 11 rows of 10. The text above still shows this slot as zeros, so the
    // profiler adds its own rectangle after it has read the list.
    EXPECT_EQ(dirty.GetRect(1), (RECT{0, 0, 50 * 5, 11 * 10}));
}

}  // namespace
}  // namespace miravune
