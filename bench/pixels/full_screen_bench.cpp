/*
 * Registers two cases that stretch noise from the same seed to 1440 x 1080, one through
 * host::Scaler and the other through SDL_SoftStretchLinear.
 */
#include "frames.h"
#include "host/window/present/scaler.h"

// Scaling a whole picture to a 1920 x 1080 screen, against SDL's bilinear scaling.

namespace miravune::bench {
namespace {

// The widest 4:3 picture that fits a height of 1080: 1080 * 4 / 3 = 1440.
constexpr SIZE kShown{1440, 1080};

void Ours(benchmark::State& state) {
    Frame noise(1);
    const host::Canvas picture(static_cast<uint8_t*>(noise.Sdl()->pixels), noise.Sdl()->pitch, kScreen, 32);
    host::Canvas frame(kShown, 32);
    host::Scaler scaler({kScreen, kShown});
    TimeFrames(state, [&] { scaler.Draw(frame, picture, kWholeScreen); });
}

void Sdl(benchmark::State& state) {
    Frame picture(1);
    Frame frame(2, kShown);
    TimeFrames(state, [&] { SDL_SoftStretchLinear(picture.Sdl(), nullptr, frame.Sdl(), nullptr); });
}

const bool g_bAdded = [] {
    AddPixelCase("full_screen/ours", Ours);
    AddPixelCase("full_screen/sdl", Sdl);
    return true;
}();

}  // namespace
}  // namespace miravune::bench
