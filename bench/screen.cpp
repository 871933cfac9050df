// Loading and presenting whole frames. Read the times as multiples of `pixels/memcpy` from the same run.

#include <benchmark/benchmark.h>

#include "graphics/display/gdi_screen.h"
#include "support/graphics/pictures.h"
#include "support/host/temp_folder.h"
#include "support/platform/test_app.h"

namespace miravune::bench {
namespace {

void LoadPicture(benchmark::State& state, int bitCount, bool withAlpha) {
    test::TempFolder folder;
    test::WritePicture("bg.bmp", {800, 600}, test::Gradient, withAlpha ? test::Gradient : test::AlphaAt());
    CSurface surface;
    for (auto _ : state) {
        if (!surface.Load("bg.bmp", bitCount)) return state.SkipWithError("the picture did not load");
    }
}

// Up to the desktop's own buffer; what the display server then does with it is not timed.
void Present(benchmark::State& state, int bitCount, RECT changed) {
    test::TestApp app;
    app.Desktop().SetBitCount(bitCount);
    CGdiScreen screen;
    for (auto _ : state) {
        screen.GetDirtyRectList()->AddRect(changed);
        if (screen.Update() != PresentResult::Presented) return state.SkipWithError("the frame was lost");
    }
    state.counters["pixels"] = {double(app.Desktop().TakePresentedPixels()),
                                benchmark::Counter::kAvgIterations};
}

const bool g_bAdded = [] {
    const auto add = [](const char* name, auto... arguments) {
        benchmark::RegisterBenchmark(name, arguments...)->Unit(benchmark::kMicrosecond);
    };
    add("screen/load_bmp", LoadPicture, 32, false);
    add("screen/load_bmp_with_alpha", LoadPicture, 32, true);
    add("screen/load_bmp_16", LoadPicture, 16, false);
    add("screen/present_whole", Present, 32, RECT{0, 0, 800, 600});
    add("screen/present_whole_16", Present, 16, RECT{0, 0, 800, 600});
    add("screen/present_unchanged", Present, 32, RECT{});
    return true;
}();

}  // namespace
}  // namespace miravune::bench
