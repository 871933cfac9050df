// Ours goes through the public entry point, and each peer does its nearest equivalent.

#include "areas.h"
#include "host/window/present/scaler.h"
#include "measure.h"
#include "pixels/frame.h"

namespace miravune::bench {
namespace {

// A source of this size has to double both ways to fill the screen.
constexpr SIZE kHalfScreen{kScreenSize.cx / 2, kScreenSize.cy / 2};

// Only our own case carries the limit; pixman and SDL are there to compare with.
void AddBlend(const std::string& name, TransparencyKind kind, uint8_t opacity, const std::string& limit) {
    Add(
        name + "/ours",
        [=](State& state) {
            // Different seeds give the two frames different noise. Building them stays outside the
            // timing.
            Frame dest(1), source(2, kScreenSize, kind);
            Time(state, [&] { dest.Ours()->Blt(source.Ours(), 0, 0, opacity); });
        },
        limit);
    Add(name + "/pixman", [=](State& state) {
        Frame dest(1), source(2, kScreenSize, kind);
        // The mask is made once, ahead of the timing, and stands for the opacity that Blt takes as
        // an argument.
        const PixmanImage mask = SolidMask(opacity);
        Time(state, [&] { dest.Composite(PIXMAN_OP_OVER, source.Pixman(), mask.get()); });
    });
    Add(name + "/sdl", [=](State& state) {
        Frame dest(1), source(2, kScreenSize, kind);
        // SDL keeps the blend mode and opacity with the source surface, so setting them once holds
        // for all repetitions.
        SDL_SetSurfaceBlendMode(source.Sdl(), SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(source.Sdl(), opacity);
        Time(state, [&] { SDL_BlitSurface(source.Sdl(), nullptr, dest.Sdl(), nullptr); });
    });
}

void AddStretch(const std::string& name, bool smooth, const std::string& limit) {
    Add(
        name + "/ours",
        [=](State& state) {
            Frame dest(1), source(2, kHalfScreen);
            // Smoothing is set on the source, not on the destination that is drawn to.
            source.Ours()->SetSmoothStretch(smooth);
            Time(state, [&] { dest.Ours()->Blt(source.Ours(), kScreenRect, kAlphaOpaque); });
        },
        limit);
    Add(name + "/pixman", [=](State& state) {
        Frame dest(1), source(2, kHalfScreen);
        pixman_transform_t half;
        // Pixman asks where each destination pixel comes from, hence one half for a picture that
        // grows to twice its size.
        pixman_transform_init_scale(&half, pixman_fixed_1 / 2, pixman_fixed_1 / 2);
        pixman_image_set_transform(source.Pixman(), &half);
        pixman_image_set_filter(source.Pixman(), smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                nullptr, 0);
        // Without this, smoothing at the right and bottom edges would mix in transparent pixels
        // from outside the source.
        pixman_image_set_repeat(source.Pixman(), PIXMAN_REPEAT_PAD);
        // SRC replaces the destination without blending, as befits an opaque stretch.
        Time(state, [&] { dest.Composite(PIXMAN_OP_SRC, source.Pixman(), nullptr); });
    });
    Add(name + "/sdl", [=](State& state) {
        Frame dest(1), source(2, kHalfScreen);
        // Both functions have the same signature, so one call serves either filter.
        const auto stretch = smooth ? SDL_SoftStretchLinear : SDL_SoftStretch;
        Time(state, [&] { stretch(source.Sdl(), nullptr, dest.Sdl(), nullptr); });
    });
}

// A whole picture, scaled for a screen of 1920 x 1080.
void AddFullScreen() {
    // The widest 4:3 picture that a height of 1080 holds: 1080 * 4 / 3 = 1440.
    static constexpr SIZE kShown{1440, 1080};
    Add("pixels/full_screen/ours", [](State& state) {
        Frame noise(1);
        // The canvas is built on the frame's SDL pixels, and `noise`, declared first, outlives it.
        const host::Canvas picture(static_cast<uint8_t*>(noise.Sdl()->pixels), noise.Sdl()->pitch,
                                   kScreenSize, 32);
        host::Canvas frame(kShown, 32);
        // The scaler is set up once, so the figure covers drawing alone.
        host::Scaler scaler({kScreenSize, kShown});
        Time(state, [&] { scaler.Draw(frame, picture, kScreenRect); });
    });
    Add("pixels/full_screen/sdl", [](State& state) {
        // The same seed as above gives SDL the same picture to scale.
        Frame picture(1), frame(2, kShown);
        Time(state, [&] { SDL_SoftStretchLinear(picture.Sdl(), nullptr, frame.Sdl(), nullptr); });
    });
}

}  // namespace

void AddBlits() {
    // Limits are multiples of one frame's memcpy, so they carry over between machines better than
    // times would.
    AddBlend("pixels/blend", TransparencyKind::Opaque, 100, "2.5 copies");
    AddBlend("pixels/alpha", TransparencyKind::AlphaPlane, 200, "3.5 copies");
    AddStretch("pixels/bilinear", true, "10 copies");
    AddStretch("pixels/nearest", false, "3 copies");
    AddFullScreen();
}

}  // namespace miravune::bench
