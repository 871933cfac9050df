// What the application thread spends on a scene's frame. Read the times as multiples of `pixels/memcpy` from
// the same run.

#include <benchmark/benchmark.h>

#include <array>

#include "graphics/draw/picture_stage.h"
#include "graphics/surface/dirty_surface.h"
#include "host/video/movie.h"
#include "sound/movie/texture_movie.h"
#include "support/graphics/pictures.h"
#include "support/host/manual_clock.h"
#include "support/host/temp_folder.h"
#include "support/sound/movies.h"

namespace miravune::bench {
namespace {

constexpr SIZE kScreenSize{800, 600};

// A stage under as many small sprites as a full message has glyphs.
struct Scene {
    Scene() {
        screen.Create(kScreenSize.cx, kScreenSize.cy, 32);
        stage.Create(kScreenSize.cx, kScreenSize.cy);
        layers.AddOnTop(&stage);
        for (int i = 0; CSprite & glyph : glyphs) {
            glyph.Create(24, 24);
            glyph.MoveTo(40 + i % 30 * 24, 460 + i / 30 * 28);
            layers.AddOnTop(&glyph);
            ++i;
        }
        layers.DrawDirty(&screen);
    }

    CDirtySurface screen;
    CPictureStage stage;
    std::array<CSprite, 120> glyphs;
    CLayerManager layers;
};

void SceneFrame(benchmark::State& state, void (*change)(Scene&)) {
    Scene scene;
    int64_t pixels = 0;
    for (auto _ : state) {
        scene.screen.GetDirtyRectList()->Clear();
        change(scene);
        scene.layers.Update();
        scene.layers.DrawDirty(&scene.screen);
        for (const RECT& rect : *scene.screen.GetDirtyRectList()) pixels += rect.Width() * rect.Height();
    }
    state.counters["pixels"] = {static_cast<double>(pixels), benchmark::Counter::kAvgIterations};
}

// Two seconds of a picture that fills the screen and scrolls.
void WriteFilm() {
    const auto paint = [](int frame, host::Canvas& picture) {
        for (int y = 0; y < kScreenSize.cy; ++y) {
            for (int x = 0; x < kScreenSize.cx; ++x)
                picture.SetPixel({x, y}, test::Gradient(x / 8 + frame, y / 8));
        }
    };
    test::WriteMovie("film", {.size = kScreenSize, .frameCount = 60, .paint = paint});
}

void OpenMovie(benchmark::State& state) {
    const test::TempFolder folder;
    WriteFilm();
    for (auto _ : state) {
        CTextureMovie movie;
        movie.Open("film");
        // Closing waits for the movie's thread.
        state.PauseTiming();
        movie.Close();
        state.ResumeTiming();
    }
}

void DrawMovieFrame(benchmark::State& state) {
    test::ManualClock clock;
    const test::TempFolder folder;
    WriteFilm();
    CTextureMovie movie;
    if (!movie.Open("film") || !movie.Run()) return state.SkipWithError("the movie did not open");
    clock.Advance(100);
    CSurface screen;
    screen.Create(kScreenSize.cx, kScreenSize.cy, 32);
    for (auto _ : state) movie.DrawFrame(&screen);
}

// This is the work of the movie's own thread.
void DecodeMovieFrame(benchmark::State& state) {
    const test::ManualClock clock;
    const test::TempFolder folder;
    WriteFilm();
    const auto movie = host::Movie::Open("film", [](const host::Canvas&) {});
    movie->SetRunning(true);
    for (auto _ : state) {
        while (!movie->WaitForFrame()) movie->SetPosition(0);
    }
}

const bool g_bAdded = [] {
    const auto add = [](const char* name, auto... arguments) {
        benchmark::RegisterBenchmark(name, arguments...)->Unit(benchmark::kMicrosecond)->UseRealTime();
    };
    add(
        "scene/unchanged", SceneFrame, +[](Scene&) {});
    add(
        "scene/one_glyph", SceneFrame, +[](Scene& scene) { scene.glyphs[50].Invalidate(); });
    add(
        "scene/whole", SceneFrame, +[](Scene& scene) { scene.layers.Invalidate(); });
    add(
        "scene/commit", SceneFrame, +[](Scene& scene) { scene.stage.Commit(TransitionMode::CrossFade, 30); });
    add(
        "scene/cut", SceneFrame, +[](Scene& scene) { scene.stage.Commit(TransitionMode::None, 0); });
    add("movie/open", OpenMovie);
    add("movie/draw_frame", DrawMovieFrame);
    add("movie/decode_frame", DecodeMovieFrame);
    return true;
}();

}  // namespace
}  // namespace miravune::bench
