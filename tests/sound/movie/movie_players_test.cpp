/*
 * Feeds the texture renderer by hand and plays movies through the two player classes, then reads
 * pixels back to see which frame arrived. The numbered movies paint each frame's number into its
 * picture and show it for 40 ms, so one pixel tells the frame and thereby the time. The player
 * fixtures share a movie of ten frames and a manual clock. The texture movie follows the clock as
 * its tests advance it; the other player's updates move it on to the next frame themselves.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "graphics/device/direct_draw_surface.h"
#include "graphics/surface/locked_canvas.h"
#include "graphics/surface/surface_handle.h"
#include "host/canvas/pixel_format.h"
#include "sound/movie/com_init_list.h"
#include "sound/movie/direct_show_movie.h"
#include "sound/movie/texture_movie.h"
#include "sound/movie/texture_renderer.h"
#include "support/graphics/pictures.h"
#include "support/host/manual_audio.h"
#include "support/host/manual_clock.h"
#include "support/host/temp_folder.h"
#include "support/platform/test_app.h"
#include "support/sound/movies.h"

namespace miravune::test {
namespace {

TEST(TextureRendererTest, ConvertsToEveryDepthWithTheSpareBitsSet) {
    host::Canvas frame({1, 1}, 24);
    frame.SetPixel({0, 0}, 0x302010);
    CTextureRenderer renderer;
    renderer.SetMediaType({1, 1});
    renderer.DoRenderSample(frame);
    // The renderer gives out the sample before the latest, so a frame has to come twice before it
    // is seen.
    renderer.DoRenderSample(frame);

    // Narrow channels keep their top bits: 0x30, 0x20 and 0x10 become 6, 8 and 2 at 16 bits, and
    // 6, 4 and 2 at 15. The bit left over at 15 and the top byte at 32 are set.
    const std::pair<int, uint32_t> cases[] = {
        {32, 0xFF302010}, {24, 0x302010}, {16, 6 << 11 | 8 << 5 | 2}, {15, 0x8000 | 6 << 10 | 4 << 5 | 2}};
    for (const auto& [bitCount, expected] : cases) {
        CSurface surface;
        surface.Create(1, 1, bitCount);
        renderer.CopyToSurface(&surface);
        uint32_t stored = 0;
        std::memcpy(&stored, CLockedCanvas(surface)->Row(0), (bitCount + 7) / 8);
        EXPECT_EQ(stored, expected) << bitCount;
    }
}

// Rows are copied in blocks of pixels at the usual depths, so widths around the block size are tried,
// with the frame narrower and wider than the surface.
TEST(TextureRendererTest, CopiesEveryPixelOfRowsOfAnyWidth) {
    constexpr SIZE kFrameSize = {9, 2};
    // Every byte of a pixel differs from its neighbours', so that a byte out of place shows.
    const auto color = [](int x, int y) { return (0x123456u * (x + 16 * y + 1) + 0x0A0B0C) & 0xFFFFFF; };
    host::Canvas frame(kFrameSize, 24);
    for (int y = 0; y < kFrameSize.cy; ++y) {
        for (int x = 0; x < kFrameSize.cx; ++x) frame.SetPixel({x, y}, color(x, y));
    }
    CTextureRenderer renderer;
    renderer.SetMediaType(kFrameSize);
    renderer.DoRenderSample(frame);
    renderer.DoRenderSample(frame);

    for (const int bitCount : {32, 24}) {
        for (const int width : {1, 3, 4, 5, 8, 9, 12}) {
            CSurface surface;
            surface.Create(width, 3, bitCount);
            renderer.CopyToSurface(&surface);
            CLockedCanvas pixels(surface);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    // The frame's 2 rows lie at the bottom of the 3, so row 0 and the columns from
                    // 9 on keep their zeros, spare byte included.
                    const bool inFrame = y > 0 && x < kFrameSize.cx;
                    const uint32_t spare = bitCount == 32 && inFrame ? 0xFF000000 : 0;
                    uint32_t stored = 0;
                    std::memcpy(&stored, pixels->Row(y) + x * bitCount / 8, bitCount / 8);
                    EXPECT_EQ(stored, (inFrame ? color(x, y - 1) : 0) | spare)
                        << bitCount << " bits, " << width << " wide, at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(TextureRendererTest, IgnoresSamplesThatDoNotFit) {
    CTextureRenderer renderer;
    renderer.SetMediaType({4, 4});
    renderer.DoRenderSample(host::Canvas({4, 4}, 24));
    renderer.DoRenderSample(host::Canvas({4, 3}, 24));
    renderer.DoRenderSample(host::Canvas({4, 4}, 32));
    renderer.DoRenderSample({});
    // Had one of the misfits counted as a sample, it would have pushed the first good one through
    // to the buffer, as the next good one does.
    EXPECT_TRUE(renderer.GetFrameBuffer().IsEmpty());
    renderer.DoRenderSample(host::Canvas({4, 4}, 24));
    EXPECT_EQ(renderer.GetFrameBuffer().Size(), (SIZE{4, 4}));
}

// The file is written once the clock, the folder and the app exist. A player in a derived class is
// built after these and destroyed before them.
class MoviePlayersTest : public testing::Test {
protected:
    MoviePlayersTest() { WriteMovie("mov\\film", NumberedMovie(10)); }

    ManualClock clock;
    TempFolder folder;
    TestApp app;
};

class TextureMovieTest : public MoviePlayersTest {
protected:
    int FrameAfter(uint32_t milliseconds) {
        clock.Advance(milliseconds);
        // On a new surface an earlier picture cannot pass for the present one. Drawing succeeds
        // even before there is a frame.
        CSurface surface;
        surface.Create(32, 16, 32);
        EXPECT_TRUE(movie.DrawFrame(&surface));
        return FrameNumberOf(surface.GetPixel(3, 3));
    }

    CTextureMovie movie;
};

// At 0 ms frame 0 has arrived but nothing is shown; at 40 ms frame 1 has arrived and 0 is shown;
// at 120 ms it is 2. The paused time does not count, so 40 ms after it frame 3 is shown.
TEST_F(TextureMovieTest, LagsOneFramePausesAndLoopsBySeekingAlone) {
    ASSERT_TRUE(movie.OpenToEnd("mov\\film"));
    EXPECT_TRUE(movie.IsStopped());
    EXPECT_EQ(FrameAfter(500), kNoFrame);
    movie.Run();
    EXPECT_EQ(FrameAfter(0), kNoFrame);
    EXPECT_EQ(FrameAfter(40), 0);
    EXPECT_EQ(FrameAfter(80), 2);

    movie.Pause();
    EXPECT_TRUE(movie.IsPaused());
    EXPECT_EQ(FrameAfter(500), 2);
    movie.Run();
    EXPECT_EQ(FrameAfter(40), 3);

    // The movie ends with frame 9 arrived and 8 shown. The seek alone sets it going again: frame 0
    // arrives and pushes 9 out.
    EXPECT_EQ(FrameAfter(500), 8);
    EXPECT_EQ(movie.GetPosition(), movie.GetDuration());
    movie.SetPosition(0);
    EXPECT_EQ(FrameAfter(0), 9);
    EXPECT_EQ(FrameAfter(40), 0);
}

TEST_F(TextureMovieTest, ThePictureIsUprightInTheBottomLeftCorner) {
    const auto paint = [](int, host::Canvas& picture) {
        for (int i = 0; i < 7 * 5; ++i) picture.SetPixel({i % 7, i / 7}, Gradient(i % 7, i / 7));
    };
    WriteMovie("odd",
               {.format = pack::MovieFormat::LosslessAvi, .size = {7, 5}, .frameCount = 2, .paint = paint});
    ASSERT_TRUE(movie.Open("odd") && movie.Run());
    clock.Advance(100);

    for (const SIZE size : {SIZE{9, 8}, SIZE{4, 3}}) {
        CSurface actual, expected;
        actual.Create(size.cx, size.cy, 24);
        expected.Create(size.cx, size.cy, 24);
        // On 8 rows the picture starts at row 3. On 3 rows top is -2, and the picture loses its
        // upper two rows.
        const int top = size.cy - 5;
        PaintPicture(expected, [&](int x, int y) { return x < 7 && y >= top ? Gradient(x, y - top) : 0; });
        movie.DrawFrame(&actual);
        EXPECT_TRUE(SamePicture(actual, expected));
    }
}

TEST_F(TextureMovieTest, AFailedOpenLeavesItClosed) {
    EXPECT_NE(CComInitList::GetInstance().Find(app.GetHWnd()), nullptr);
    ASSERT_TRUE(movie.Open("mov\\film") && movie.Run());
    EXPECT_FALSE(movie.Open("missing"));
    // Each call has to return false for the next to be made, so even DrawFrame is reached, with no
    // surface to draw on.
    EXPECT_FALSE(movie.IsOpen() || movie.HasRenderer() || movie.IsRunning() || movie.Run() ||
                 movie.SetPosition(0) || movie.SetRate(1) || movie.DrawFrame(nullptr));
    EXPECT_TRUE(movie.IsStopped());
    EXPECT_EQ(movie.GetDuration() + movie.GetPosition() + movie.GetRate(), 0);
}

class DirectShowMovieTest : public MoviePlayersTest {
protected:
    DirectShowMovieTest() {
        EXPECT_TRUE(movie.Open("mov\\film"));
        movie.Play();
    }

    int SampleFrame() {
        CDirectDrawSurface& sample = *movie.GetSampleSurface();
        const uint32_t pixel = sample.GetDC()->Pixel({3, 3});
        sample.ReleaseDC();
        return FrameNumberOf(pixel);
    }
    int NextFrame() { return movie.Update() ? SampleFrame() : kNoFrame; }
    void SetFocus(bool focused) {
        app.Desktop().SetFocus(focused);
        app.Pump();
    }

    ManualAudio audio;
    CDirectShowMovie movie;
};

TEST_F(DirectShowMovieTest, UpdatesGiveEveryFrameAtTheMoviesPace) {
    const uint32_t start = clock.Now();
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(NextFrame(), frame);
        // Nothing here advances the clock: Update itself waits until the frame is due, so the
        // tenth comes at 360 ms.
        EXPECT_EQ(clock.Now() - start, frame * 40u);
    }
    // The last frame does not end the movie; the update that finds no more does.
    EXPECT_TRUE(movie.IsPlaying());
    EXPECT_FALSE(movie.Update());
    EXPECT_FALSE(movie.IsPlaying());

    movie.Play();
    EXPECT_EQ(NextFrame(), 0);
}

TEST_F(DirectShowMovieTest, PausesWhileTheWindowIsInactive) {
    NextFrame();
    SetFocus(false);
    // The second spent inactive does not count, so the next frame is still 1.
    clock.Advance(1000);
    EXPECT_FALSE(movie.Update());
    EXPECT_TRUE(movie.IsPaused() && movie.IsPlaying());
    SetFocus(true);
    EXPECT_EQ(NextFrame(), 1);
}

// Were a pause kept through them, a movie played again would keep a still picture and play on behind an
// inactive window, and a stopped one would start to sound when the window came back.
TEST_F(DirectShowMovieTest, PlayAndStopEndAPause) {
    pack::MovieRecipe recipe = NumberedMovie(50);
    recipe.sound = Tone(440, pack::MovieRecipe::kSampleRate, pack::MovieRecipe::kSampleRate * 2, 2);
    WriteMovie("mov\\tune", recipe);
    ASSERT_TRUE(movie.Open("mov\\tune"));
    movie.Play();
    EXPECT_EQ(NextFrame(), 0);

    movie.Pause();
    // Play after a pause starts over from frame 0, whereas Resume goes on from where the movie
    // was.
    movie.Play();
    EXPECT_TRUE(movie.IsPlaying() && !movie.IsPaused());
    EXPECT_EQ(NextFrame(), 0);
    SetFocus(false);
    EXPECT_FALSE(movie.Update());
    SetFocus(true);
    EXPECT_EQ(NextFrame(), 1);

    movie.Pause();
    movie.Stop();
    EXPECT_FALSE(movie.IsPlaying() || movie.IsPaused());
    SetFocus(false);
    SetFocus(true);
    EXPECT_FALSE(movie.IsPlaying() || movie.IsPaused() || movie.Update());
    clock.Settle();
    // The first kReleaseFrames may still hold the end of the sound, so they are drawn off before
    // silence is demanded.
    audio.Pull(host::Mixer::kReleaseFrames);
    EXPECT_THAT(audio.Record(200).left, testing::Each(0));
}

TEST_F(DirectShowMovieTest, ALossKeepsThePlaceAndThePausedState) {
    NextFrame();
    host::LoseVideoMemory();
    // The update that meets the loss gives no frame, and the one after it gives the next in order,
    // not a later one.
    EXPECT_FALSE(movie.Update());
    EXPECT_EQ(NextFrame(), 1);

    movie.Pause();
    // A new colour depth calls for a new sample surface, which must hold frame 1 again although
    // the movie is paused.
    app.Desktop().SetBitCount(24);
    EXPECT_FALSE(movie.Update());
    EXPECT_TRUE(movie.IsPaused());
    EXPECT_EQ(movie.GetSampleSurface()->GetBitDepth(), 24);
    EXPECT_EQ(SampleFrame(), 1);
    movie.Resume();
    EXPECT_EQ(NextFrame(), 2);
}

TEST_F(DirectShowMovieTest, DrawsStretchedOntoSurfacesWithADeviceContextOnly) {
    for (const bool withDC : {false, true}) {
        CSurface surface;
        surface.SetUseVideoMemory(false);
        surface.Create(50, 40, 32, withDC);
        movie.DrawToSurface(&surface);
        // The far corner has the frame's number only if the picture was stretched over the whole
        // surface.
        EXPECT_EQ(FrameNumberOf(surface.GetPixel(49, 39)), withDC ? 0 : kNoFrame);
    }
}

TEST_F(DirectShowMovieTest, ReleasesOnlyADirectDrawObjectThatItMade) {
    const HWND window = app.GetHWnd();
    // The failed open closes the fixture's movie, and the DirectDraw object that it had made goes
    // with it.
    EXPECT_FALSE(movie.Open("missing"));
    EXPECT_EQ(CDirectDrawManager::Find(window), nullptr);

    ASSERT_TRUE(CDirectDrawManager::Initialize(window));
    ASSERT_TRUE(movie.Open("mov\\film"));
    movie.Close();
    EXPECT_NE(CDirectDrawManager::Find(window), nullptr);

    ASSERT_TRUE(movie.Open("mov\\film"));
    movie.Play();
    // The object is taken away under an open movie, which must then count as closed.
    CDirectDrawManager::Release(window);
    EXPECT_FALSE(movie.IsOpen() || movie.Update());
}

}  // namespace
}  // namespace miravune::test
