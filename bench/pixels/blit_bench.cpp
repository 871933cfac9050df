/*
 * Registers cases that time blending, stretching and plain copying of frames, with the project's
 * own surfaces beside pixman and SDL. Registration happens while static objects are initialized,
 * through g_bAdded, so there is no function to call. Each case builds its frames and sets their
 * options first, and only the blit itself goes to TimeFrames.
 */
#include <cstring>

#include "frames.h"

namespace miravune::bench {
namespace {

constexpr SIZE kHalfScreen{kScreen.cx / 2, kScreen.cy / 2};

void AddBlend(const std::string& name, TransparencyKind kind, uint8_t opacity) {
    // The cases capture by value, so they do not need the arguments of AddBlend to be alive when
    // they run.
    AddPixelCase(name + "/ours", [=](benchmark::State& state) {
        Frame dest(1), source(2, kScreen, kind);
        TimeFrames(state, [&] { dest.Ours()->Blt(source.Ours(), 0, 0, opacity); });
    });
    AddPixelCase(name + "/pixman", [=](benchmark::State& state) {
        Frame dest(1), source(2, kScreen, kind);
        // Pixman takes an overall opacity as a mask, which it multiplies with the source's own
        // alpha.
        const PixmanImage mask = SolidMask(opacity);
        TimeFrames(state, [&] { dest.Composite(PIXMAN_OP_OVER, source.Pixman(), mask.get()); });
    });
    AddPixelCase(name + "/sdl", [=](benchmark::State& state) {
        Frame dest(1), source(2, kScreen, kind);
        SDL_SetSurfaceBlendMode(source.Sdl(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(source.Sdl(), opacity);
        TimeFrames(state, [&] { SDL_BlitSurface(source.Sdl(), nullptr, dest.Sdl(), nullptr); });
    });
}

void AddStretch(const std::string& name, bool smooth) {
    AddPixelCase(name + "/ours", [=](benchmark::State& state) {
        Frame dest(1), source(2, kHalfScreen);
        source.Ours()->SetSmoothStretch(smooth);
        TimeFrames(state, [&] { dest.Ours()->Blt(source.Ours(), kWholeScreen, kAlphaOpaque); });
    });
    AddPixelCase(name + "/pixman", [=](benchmark::State& state) {
        Frame dest(1), source(2, kHalfScreen);
        pixman_transform_t half;
        // The transform leads from destination to source, so a scale of one half doubles the
        // picture: x = 400 on the screen reads x = 200.
        pixman_transform_init_scale(&half, pixman_fixed_1 / 2, pixman_fixed_1 / 2);
        pixman_image_set_transform(source.Pixman(), &half);
        pixman_image_set_filter(source.Pixman(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                nullptr, 0);
        // Bilinear samples just past the border take the edge pixels, not transparent black.
        pixman_image_set_repeat(source.Pixman(), PIXMAN_REPEAT_PAD);
        TimeFrames(state, [&] { dest.Composite(PIXMAN_OP_SRC, source.Pixman(), nullptr); });
    });
    AddPixelCase(name + "/sdl", [=](benchmark::State& state) {
        Frame dest(1), source(2, kHalfScreen);
        const auto stretch = smooth ? SDL_SoftStretchLinear : SDL_SoftStretch;
        TimeFrames(state, [&] { stretch(source.Sdl(), nullptr, dest.Sdl(), nullptr); });
    });
}

// The variable exists for its initializer, which does the registering.
const bool g_bAdded = [] {
    AddPixelCase("memcpy", [](benchmark::State& state) {
        Frame dest(1), source(2);
        // Counts whole rows by their pitch, with any padding.
        const size_t bytes = dest.Ours()->GetPitch() * kScreen.cy;
        TimeFrames(state, [&] { std::memcpy(dest.Ours()->GetBits(), source.Ours()->GetBits(), bytes); });
    });
    // Opacity alone mixes the opaque source, at 100 of 255. The next case combines an opacity of
    // 200 with alpha that differs by pixel.
    AddBlend("blend", TransparencyKind::Opaque, 100);
    AddBlend("alpha", TransparencyKind::AlphaPlane, 200);
    AddStretch("bilinear", true);
    AddStretch("nearest", false);
    return true;
}();

}  // namespace
}  // namespace miravune::bench
