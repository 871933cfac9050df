/*
 * Times the opening and closing of a movie, the drawing of its current frame, and decoding. Each
 * case first makes a Film, which writes the sample movie and holds the clock and folder, and keeps
 * it until the case ends. A trial opening comes before the timing, so a movie that does not open
 * fails the case instead of showing a time.
 */
#include "host/video/movie.h"

#include "areas.h"
#include "game/app/screen.h"
#include "graphics/surface/surface_handle.h"
#include "measure.h"
#include "sound/movie/texture_movie.h"
#include "support/graphics/pictures.h"
#include "support/host/manual_clock.h"
#include "support/host/temp_folder.h"
#include "support/sound/movies.h"

namespace miravune::bench {
namespace {

// Two seconds of a picture that fills the screen and scrolls.
struct Film {
    static constexpr char kPath[] = "film";

    Film() {
        const auto paint = [](int frame, host::Canvas& picture) {
            for (int y = 0; y < kScreenSize.cy; ++y) {
                // The gradient moves one step every 8 pixels and every frame, so frame 1 shows at
                // x = 0 what frame 0 shows at x = 8: the picture scrolls left.
                for (int x = 0; x < kScreenSize.cx; ++x)
                    picture.SetPixel({x, y}, test::Gradient(x / 8 + frame, y / 8));
            }
        };
        test::WriteMovie(kPath, {.size = kScreenSize, .frameCount = 60, .paint = paint});
    }

    test::ManualClock clock;
    test::TempFolder folder;
};

void OpenAndClose(State& state) {
    const Film film;
    if (!CTextureMovie().Open(Film::kPath)) return Fail(state, "the movie did not open");
    Time(state, [] { CTextureMovie().Open(Film::kPath); });
}

void DrawFrame(State& state) {
    Film film;
    CTextureMovie movie;
    if (!movie.Open(Film::kPath) || !movie.Run()) return Fail(state, "the movie did not open");
    // The clock moves on once, before the timing, so the repeated draws all fall at the same
    // moment of the film.
    film.clock.Advance(100);
    CSurface screen;
    screen.Create(kScreenSize.cx, kScreenSize.cy, 32);
    Time(state, [&] { movie.DrawFrame(&screen); });
}

// The movie's own thread does this work, so only `copies` and the wall time show it.
void DecodeFrame(State& state) {
    const Film film;
    const auto movie = host::Movie::Open(Film::kPath, [](const host::Canvas&) {});
    if (!movie) return Fail(state, "the movie did not open");
    movie->SetRunning(true);
    // One repetition lasts until a frame arrives. When none does, the movie goes back to its
    // start, so the timing can outlast the 60 frames.
    Time(state, [&] {
        while (!movie->WaitForFrame()) movie->SetPosition(0);
    });
}

}  // namespace

void AddMovie() {
    Add("movie/open_and_close", OpenAndClose);
    Add("movie/draw_frame", DrawFrame);
    Add("movie/decode_frame", DecodeFrame);
}

}  // namespace miravune::bench
