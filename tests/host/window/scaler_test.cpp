/*
 * Checks how a picture is fitted into a frame and scaled. Letterbox works out the centred area and
 * converts points both ways; Scaler draws a changed part of the picture into that area.
 */
#include "host/window/present/scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace miravune::host {
namespace {

constexpr SIZE kPicture{800, 600};

TEST(Letterbox, CentresTheLargestPictureThatFits) {
    // For 1920 x 1080 the height allows a factor of 1.8, so the picture is 1440 wide and 240
    // remain on either side. An empty frame gives the picture's own size.
    const std::pair<SIZE, RECT> cases[] = {
        {{800, 600}, {0, 0, 800, 600}},
        {{1920, 1080}, {240, 0, 1680, 1080}},
        {{1280, 1024}, {0, 32, 1280, 992}},
        {{640, 480}, {0, 0, 640, 480}},
        {{1, 1}, {0, 0, 1, 1}},
        {{0, 0}, {0, 0, 800, 600}},
    };
    for (const auto& [frame, area] : cases) EXPECT_EQ(Letterbox(kPicture, frame).GetArea(), area) << frame.cx;
}

TEST(Letterbox, APointSurvivesTheRoundTripAndOutsideStaysOutside) {
    for (const SIZE frame : {SIZE{1920, 1080}, SIZE{1366, 768}, SIZE{801, 1000}}) {
        const Letterbox letterbox(kPicture, frame);
        for (int x = 0; x < kPicture.cx; ++x) {
            const POINT at{x, x % kPicture.cy};
            // Holds because these frames scale by at least 1, so no two picture pixels share a
            // frame pixel.
            ASSERT_EQ(letterbox.ToPicture(letterbox.ToFrame(at)), at);
        }
        const RECT area = letterbox.GetArea();
        // Rounding towards zero would turn this point into (0, 0), inside the picture, so the
        // division has to round down.
        EXPECT_EQ(letterbox.ToPicture(area.TopLeft() - POINT{1, 1}), (POINT{-1, -1}));
        EXPECT_EQ(letterbox.ToPicture({area.right, area.bottom}), (POINT{800, 600}));
    }
}

TEST(Scaler, KeepsFlatColoursAndSoftensAnEdgeEvenly) {
    Canvas picture({2, 1}, 32);
    picture.SetPixel({1, 0}, 0xFF8040);
    Canvas frame({7, 3}, 32);
    // The factor is the smaller of 3.5 and 3, so the picture covers six columns and the seventh
    // stays black.
    Scaler({picture.Size(), {7, 3}}).Draw(frame, picture, picture.Bounds());
    // Three times the size: a seam of 1.3 pixels gives each side 0.15 / 1.3 of the other.
    const uint32_t expected[] = {0, 0, 0x1E0F08, 0xE17139, 0xFF8040, 0xFF8040, 0};
    for (int x = 0; x < 7; ++x) EXPECT_EQ(frame.Pixel({x, 2}), expected[x]) << x;
}

TEST(Scaler, DrawingOnlyWhatChangedEqualsDrawingEverything) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (const SIZE size :
         {SIZE{192, 108}, SIZE{81, 200}, SIZE{100, 60}, SIZE{47, 31}, SIZE{13, 9}, SIZE{403, 301}}) {
        Canvas picture({80, 60}, 32);
        Canvas inParts(size, 32);
        Canvas whole(size, 32);
        Scaler scaler({picture.Size(), size});
        for (int step = 0; step < 40; ++step) {
            // May start up to 10 pixels outside, but is at least 11 wide and high and starts
            // before the far edges, so the clipped area is never empty.
            const RECT area =
                Intersection(MakeRect({below(90) - 10, below(70) - 10}, {11 + below(20), 11 + below(20)}),
                             picture.Bounds());
            picture.Fill(area, random() & 0xFFFFFF);
            // An edge is blended from both its sides, so a change can also alter frame pixels just
            // beyond its own area. Leaving those out would make the two canvases differ.
            scaler.Draw(inParts, picture, area);
        }
        scaler.Draw(whole, picture, picture.Bounds());
        EXPECT_EQ(std::memcmp(inParts.Row(0), whole.Row(0), static_cast<size_t>(whole.Pitch()) * size.cy), 0)
            << size.cx;
    }
}

}  // namespace
}  // namespace miravune::host
