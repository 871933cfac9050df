/*
 * Tests the stage effects on small surfaces, mostly by painting a picture whose pixels hold their
 * own coordinates. After an effect has drawn, a pixel of the target tells where it was taken from,
 * and so how far it was moved. The quake tests step a layer frame by frame, the grain test watches
 * a large picture jump about, and the ripple tests measure how rings pull their pixels. A last
 * test covers the parsing of movie names.
 */
#include <climits>

#include "game/stage/noise_layer.h"
#include "game/stage/quake_layer.h"
#include "game/stage/ripple.h"
#include "game/widgets/picture_names.h"
#include "graphics/draw/color_box.h"
#include "support/game/story_test.h"
#include "support/graphics/pictures.h"
#include "support/platform/test_app.h"

namespace miravune {
namespace {

using testing::FieldsAre;
using testing::Optional;

// Each pixel tells where it is from.
uint32_t Coordinates(int x, int y) { return x << 12 | y; }
// Takes x from the upper 12 and y from the lower 12 of 24 bits: 0x032030 is (50, 48). Coordinates
// must stay below 4096, and the surface needs at least 24 bits per pixel to keep them.
POINT OriginOf(uint32_t pixel) {
    return {static_cast<int>(pixel >> 12 & 0xFFF), static_cast<int>(pixel & 0xFFF)};
}

class StageEffect : public testing::Test {
protected:
    test::TempFolder folder;
    test::ManualClock clock;
    test::TestApp app;
    CSurface target;
};

// Nests a picture in a layer and the layer in the quake, all 100 by 100, so that a shift uncovers
// a strip at the edge of the target.
class Quake : public StageEffect {
protected:
    Quake() {
        target.Create(100, 100);
        picture.Create(100, 100);
        test::PaintPicture(*picture.GetSurface(), Coordinates);
        layer.AddOnTop(&picture);
        quake.SetChild(&layer);
        quake.SetSize(100, 100);
    }

    // How far the next frame is shifted.
    POINT Step() {
        quake.Update();
        quake.DrawChild(&target);
        // A pixel at (50, 50) that came from (38, 50) means a shift of 12 to the right. This works
        // while the shift stays within the picture, and the widest here is 32.
        return POINT{50, 50} - OriginOf(target.GetPixel(50, 50));
    }

    // Members are destroyed from the last to the first, so the quake goes before the layer it
    // points to, and the layer before the picture.
    CSprite picture;
    CLayerManager layer;
    CQuakeLayer quake;
};

TEST_F(Quake, MovesEverySecondFrameByItsType) {
    // Types 0 and 1 jump between 2 and -2. Types 2 and 3 follow 32 times a sine in 16 moves,
    // rounded down: the second move is 12.2 and gives 12, the tenth is -12.2 and gives -13. Type 4
    // stays where it is.
    const struct {
        int type;
        POINT axis;
        std::vector<int> moves;
    } kCases[] = {
        {0, {1, 0}, {2, -2, 2, -2}},
        {1, {0, 1}, {2, -2, 2}},
        {2, {1, 0}, {0, 12, 22, 29, 32, 29, 22, 12, 0, -13, -23, -30, -32, -30, -23, -13, 0, 12}},
        {3, {0, 1}, {0, 12, 22}},
        {4, {1, 1}, {0, 0}},
    };
    for (const auto& [type, axis, moves] : kCases) {
        quake.Start(static_cast<QuakeType>(type));
        // The first frame after the start is passed over. From the second on, each move lasts two
        // frames.
        Step();
        for (const int move : moves) {
            for (int frame = 0; frame < 2; ++frame)
                EXPECT_EQ(Step(), (POINT{axis.x * move, axis.y * move})) << type;
        }
    }
}

TEST_F(Quake, StopsAtTheEndOfItsCycleWithThePictureAtRest) {
    quake.Start(QuakeType::SwaySideways);
    for (int frame = 1; frame < 32; ++frame) {
        Step();
        // The stop is asked for early, yet the quake has to go on until its cycle of 32 frames is
        // through.
        if (frame == 2) quake.RequestStop();
        ASSERT_TRUE(quake.IsShaking());
    }
    // Frame 31 shows the fifteenth move, -23. The picture has gone left and leaves column 99
    // black.
    EXPECT_EQ(target.GetPixel(99, 50), 0u);
    Step();
    EXPECT_FALSE(quake.IsShaking());
    EXPECT_TRUE(test::SamePicture(target, *picture.GetSurface()));
}

TEST_F(Quake, AChangeBetweenTwoMovesShowsAtItsShiftedPlace) {
    quake.Start(QuakeType::SwaySideways);
    // The tenth frame brings the shift to 32 and the eleventh keeps it, so the box is added
    // between two moves and must still appear at once.
    for (int frame = 0; frame < 10; ++frame) Step();
    CColorBox box;
    box.SetRect({10, 10, 20, 20});
    box.SetColor(RGB(255, 255, 255));
    layer.AddOnTop(&box);
    Step();
    EXPECT_EQ(target.GetPixel(10 + 32, 10), 0xFFFFFFu);
    EXPECT_EQ(target.GetPixel(10, 10), 0u);
}

// The lid lies above the quake and does not change. If the quake drew outside the area being
// redrawn, it would paint over the lid, and nothing would put the lid back.
TEST_F(Quake, InALayerDrawsOnlyTheAreaBeingRedrawn) {
    constexpr RECT kLid{60, 60, 90, 90};
    constexpr RECT kBlinker{5, 5, 15, 15};
    CColorBox lid;
    lid.SetRect(kLid);
    lid.SetColor(RGB(255, 255, 255));
    CColorBox blinker;
    blinker.SetRect(kBlinker);
    CLayerManager scene;
    scene.AddOnTop(&quake);
    scene.AddOnTop(&lid);
    scene.AddOnTop(&blinker);
    quake.Start(QuakeType::TrembleSideways);
    for (int frame = 0; frame < 2; ++frame) {
        scene.Update();
        scene.DrawDirty(&target);
    }
    // A frame without a move, in which only the blinker changes, and an empty one.
    scene.Update();
    blinker.SetColor(RGB(0x80, 0x80, 0x80));
    scene.DrawDirty(&target);
    scene.DrawDirty(&target);

    // The differing pixels are counted, so that a fault gives one message instead of up to 10000.
    int wrong = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            uint32_t expected = x < 2 ? 0 : Coordinates(x - 2, y);
            if (kLid.Contains({x, y})) expected = 0xFFFFFF;
            if (kBlinker.Contains({x, y})) expected = 0x808080;
            wrong += target.GetPixel(x, y) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(StageEffect, GrainJumpsEveryThirdFrameAndAlwaysCoversTheScreen) {
    test::WritePicture("obj\\noise2.bmp", {1600, 1200}, Coordinates);
    target.Create(800, 600);
    CNoiseLayer noise;
    noise.Start();
    POINT before;
    for (int frame = 1; frame <= 12; ++frame) {
        clock.Advance(17);
        noise.Update();
        noise.Draw(&target, kScreenRect);
        const POINT at = OriginOf(target.GetPixel(0, 0));
        // The exchange compares with the place of the frame before and stores the new one in the
        // same step. The place has to change at frames 3, 6, 9 and 12 and at no other.
        EXPECT_EQ(at != std::exchange(before, at), frame % 3 == 0);
        // The opposite corner has to come from the same place plus (799, 599), so the picture
        // covers the screen in one piece.
        EXPECT_EQ(OriginOf(target.GetPixel(799, 599)), (at + POINT{799, 599}));
    }
    noise.Stop();
    target.Fill(0);
    noise.Draw(&target, kScreenRect);
    EXPECT_EQ(target.GetPixel(799, 599), 0u);
}

class Ripple : public StageEffect {
protected:
    void Create(int bitCount) {
        source.Create(kSize.cx, kSize.cy, bitCount);
        target.Create(kSize.cx, kSize.cy, bitCount);
        // Coordinates do not fit into 15 or 16 bits, so those depths get a gradient, which can be
        // compared but not traced back.
        test::PaintPicture(source, bitCount >= 24 ? Coordinates : test::Gradient);
    }

    void Draw(int radius) {
        // White marks the pixels that the ripple leaves undrawn.
        target.Fill(RGB(255, 255, 255));
        RippleBlt(&target, {0, 20}, {}, &source, MakeRect(kSize), MakeRect(kSize), kAlphaOpaque, radius);
    }

    // How far from its own place a pixel was fetched; (0, 0) means that it was simply copied.
    POINT PullAt(POINT fromCentre) {
        const POINT at = kCentre + fromCentre;
        return OriginOf(target.GetPixel(at.x, at.y)) - at;
    }

    static constexpr SIZE kSize{300, 280};
    // The middle of the 300 by 280 picture, moved by the (0, 20) that Draw passes.
    static constexpr POINT kCentre{150, 160};
    CSurface source;
};

TEST_F(Ripple, PullsThePixelsOfABandOfRingsTwiceAsWideAsHigh) {
    Create(32);
    Draw(110);
    // By how far a ring lies behind the front.
    for (const auto& [behind, pull] :
         {std::pair{-1, 0}, {0, 0}, {8, 6}, {16, 0}, {24, -5}, {40, 4}, {88, -1}, {104, 0}}) {
        EXPECT_EQ(PullAt({0, 110 - behind}), (POINT{0, pull})) << behind;
        EXPECT_EQ(PullAt({0, behind - 110}), (POINT{0, -pull})) << behind;
    }
    // Sideways a ring is twice as wide, so 140 columns out lies ring 70. That is 40 behind the
    // front, where the pull is 4, and sideways the pull doubles too.
    EXPECT_EQ(PullAt({2 * 70, 0}), (POINT{2 * 4, 0}));
    // Ring 70 again: 112 * 4 / 70 and -42 * 4 / 70, rounded down.
    EXPECT_EQ(PullAt({112, -42}), (POINT{6, -3}));

    // The last row would take its pixel from below the picture.
    Draw(119 + 8);
    // Row 279 is 119 below the centre and so 8 behind the front, where the pull is 6. It would
    // need row 285 of a picture with 280 rows, and stays white.
    EXPECT_EQ(target.GetPixel(kCentre.x, kSize.cy - 1), 0xFFFFFFu);
}

TEST_F(Ripple, IsAPlainCopyAtFirstAndMovesWholePixelsAtEveryDepth) {
    for (const int bitCount : {15, 16, 24, 32}) {
        Create(bitCount);
        for (const int radius : {-1, 0, 1}) {
            Draw(radius);
            EXPECT_TRUE(test::SamePicture(target, source));
        }
        Draw(58);
        // Ring 50 is 8 behind a front at 58, so its pixel comes from 6 further out.
        EXPECT_EQ(target.GetPixel(kCentre.x, kCentre.y + 50), source.GetPixel(kCentre.x, kCentre.y + 56));
    }
}

TEST_F(Ripple, KeepsToItsClipAndToSurfacesOfOneDepth) {
    Create(32);
    target.Fill(0);
    RippleBlt(&target, {5000, 0}, {-20, 250}, &source, {10, 10, 900, 900}, {0, 0, 50, 900}, kAlphaOpaque,
              INT_MAX);
    // The copy starts at (-20, 250) and reads from (10, 10), so (49, 279) comes from (49 + 20 +
    // 10, 279 - 250 + 10). Column 50 is outside the clip and row 249 above the copy.
    EXPECT_EQ(OriginOf(target.GetPixel(49, 279)), (POINT{79, 39}));
    EXPECT_EQ(target.GetPixel(50, 279) | target.GetPixel(49, 249), 0u);

    target.Create(kSize.cx, kSize.cy, 16);
    Draw(50);
    // The source still has 32 bits, so nothing may be drawn. Both corners keep the fill, while a
    // copy would have made them differ.
    EXPECT_EQ(target.GetPixel(0, 0), target.GetPixel(299, 279));
}

TEST(PictureNames, AMovieNameMayLackFields) {
    // The third field counts as true if it is exactly that word; a further separator after it
    // makes it false. The first field may be empty if another follows, but a name that ends right
    // after its first separator is refused.
    EXPECT_THAT(MovieRequest::Parse("movie@a@b@true"), Optional(FieldsAre("a", "b", true)));
    EXPECT_THAT(MovieRequest::Parse("movie@a@b@true@"), Optional(FieldsAre("a", "b", false)));
    EXPECT_THAT(MovieRequest::Parse("movie@a"), Optional(FieldsAre("a", "", false)));
    EXPECT_THAT(MovieRequest::Parse("movie@@b"), Optional(FieldsAre("", "b", false)));
    EXPECT_FALSE(MovieRequest::Parse("movie@"));
    EXPECT_EQ(WithoutHighFolder("event\\high\\a"), "\\high\\a");
}

}  // namespace
}  // namespace miravune
