// Loading and presenting whole frames.

#include "game/app/screen.h"
#include "areas.h"
#include "graphics/display/gdi_screen.h"
#include "measure.h"
#include "support/graphics/pictures.h"
#include "support/host/temp_folder.h"
#include "support/platform/test_app.h"

namespace miravune::bench {
namespace {

void LoadPicture(State& state, int bitCount, bool withAlpha) {
    test::TempFolder folder;
    test::WritePicture("bg.bmp", kScreenSize, test::Gradient, withAlpha ? test::Gradient : test::AlphaAt());
    CSurface surface;
    // This untimed load finds a failure early, since the timed loads ignore their result.
    if (!surface.Load("bg.bmp", bitCount)) return Fail(state, "the picture did not load");
    Time(state, [&] { surface.Load("bg.bmp", bitCount); });
}

// Up to the desktop's own buffer; what the display server then does with it is not timed.
void Present(State& state, int bitCount, RECT changed) {
    test::TestApp app;
    // The depth is set before the screen is created and first updated, so that no frame is
    // presented at another one.
    app.Desktop().SetBitCount(bitCount);
    CGdiScreen screen;
    if (screen.Update() != PresentResult::Presented) return Fail(state, "the frame was lost");
    // The result is dropped: it belongs to the first, untimed frame, and the count shown at the
    // end is meant for the timed ones.
    app.Desktop().TakePresentedPixels();
    Time(state, [&] {
        // Added again for each frame, so that every Update has the same change to present.
        screen.GetDirtyRectList()->AddRect(changed);
        screen.Update();
    });
    ShowPixels(state, app.Desktop().TakePresentedPixels());
}

}  // namespace

void AddScreen() {
    Add("screen/load_bmp", [](State& state) { LoadPicture(state, 32, false); });
    Add("screen/load_bmp_with_alpha", [](State& state) { LoadPicture(state, 32, true); });
    Add("screen/load_bmp_16", [](State& state) { LoadPicture(state, 16, false); });
    Add("screen/present_whole", [](State& state) { Present(state, 32, kScreenRect); });
    Add("screen/present_whole_16", [](State& state) { Present(state, 16, kScreenRect); });
    // The empty rectangle still goes through AddRect, and the limit expects that it presents
    // nothing.
    Add(
        "screen/present_unchanged", [](State& state) { Present(state, 32, {}); }, "0 pixels");
}

}  // namespace miravune::bench
