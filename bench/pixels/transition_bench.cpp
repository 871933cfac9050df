/*
 * Times the change from picture a to picture b, drawn into dest by our DrawTransition and, for the
 * cross-fade and the rule, by pixman and SDL too. The peers do it in two steps: they copy a, then
 * blend b over it with one weight for the picture or one for each pixel. Each run of a case builds
 * a Stage, which also refills the global rule image that WeighRule reads.
 */
#include <algorithm>
#include <array>
#include <ctime>
#include <limits>
#include <optional>

#include "effects/progress.h"
#include "effects/rule_image.h"
#include "effects/transition_mode.h"
#include "frames.h"

namespace miravune::bench {
namespace {

constexpr int kProgress = 400;
constexpr int kRuleLevel = 140;

// The three pictures of a transition, with a rule image of noise.
struct Stage {
    Stage() {
        // The noise frame is a temporary that ends with this statement; the rule image itself is
        // global and outlives the stage.
        g_TransitionRuleImage.CreateFromSurface(Frame(4).Ours());
        g_TransitionRuleImage.SetLevel(kRuleLevel);
    }

    void Draw(TransitionMode mode, int progress) {
        dest.Ours()->DrawTransition(mode, a.Ours(), b.Ours(), progress);
    }

    Frame dest{1};
    Frame a{2};
    Frame b{3};
};

// Neither peer knows rule images, so each frame first turns the rule into its mask, as ours does.
template <int Stride>
void WeighRule(uint8_t* mask) {
    // The front moves from 0 to 256 + 140 = 396. At full progress even rule value 255 gets 256 *
    // (396 - 255) / 141 = 256, clamped to 255, so b covers everything; at progress 0 every weight
    // is 0.
    constexpr int kFront = kProgress * (256 + kRuleLevel) / kFullProgress;
    std::array<uint8_t, 256> ramp;
    // Rule values at or above the front weigh 0, and those 141 or more below it weigh 255. Between
    // them the weight slopes: 70 below the front gives 256 * 70 / 141 = 127.
    for (int i = 0; i < 256; ++i) ramp[i] = std::clamp(256 * (kFront - i) / (kRuleLevel + 1), 0, 255);
    const uint8_t* rule = g_TransitionRuleImage.GetBits();
#pragma GCC unroll 8
    // One running index serves all rows, so neither the rule nor the mask may have padding at the
    // end of a row.
    for (int i = 0; i < kScreen.cx * kScreen.cy; ++i) mask[i * Stride] = ramp[rule[i]];
}

void DrawWithPixman(Stage& stage, pixman_image_t* mask) {
    // The copy must come first in every frame, since dest still holds the last blend.
    stage.dest.Composite(PIXMAN_OP_SRC, stage.a.Pixman(), nullptr);
    stage.dest.Composite(PIXMAN_OP_OVER, stage.b.Pixman(), mask);
}

void DrawWithSdl(Stage& stage, SDL_Surface* b) {
    SDL_SetSurfaceBlendMode(b, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(stage.a.Sdl(), nullptr, stage.dest.Sdl(), nullptr);
    SDL_BlitSurface(b, nullptr, stage.dest.Sdl(), nullptr);
}

void AddCase(const std::string& name, std::function<void(benchmark::State&, Stage&)> run) {
    AddPixelCase(name, [=](benchmark::State& state) {
        Stage stage;
        run(state, stage);
    });
}

void AddCrossFade() {
    // 400 / 4 = 100 of 255. A kProgress above 1020 would no longer fit in the byte.
    constexpr uint8_t kOpacity = kProgress / 4;
    AddCase("crossfade/ours", [](benchmark::State& state, Stage& stage) {
        TimeFrames(state, [&] { stage.Draw(TransitionMode::CrossFade, kProgress); });
    });
    AddCase("crossfade/pixman", [](benchmark::State& state, Stage& stage) {
        const PixmanImage mask = SolidMask(kOpacity);
        TimeFrames(state, [&] { DrawWithPixman(stage, mask.get()); });
    });
    AddCase("crossfade/sdl", [](benchmark::State& state, Stage& stage) {
        SDL_SetSurfaceAlphaMod(stage.b.Sdl(), kOpacity);
        TimeFrames(state, [&] { DrawWithSdl(stage, stage.b.Sdl()); });
    });
}

void AddRule() {
    AddCase("rule/ours", [](benchmark::State& state, Stage& stage) {
        TimeFrames(state, [&] { stage.Draw(TransitionMode::Rule, kProgress); });
    });
    AddCase("rule/pixman", [](benchmark::State& state, Stage& stage) {
        const PixmanImage mask(pixman_image_create_bits(PIXMAN_a8, kScreen.cx, kScreen.cy, nullptr, 0));
        TimeFrames(state, [&] {
            WeighRule<1>(reinterpret_cast<uint8_t*>(pixman_image_get_data(mask.get())));
            DrawWithPixman(stage, mask.get());
        });
    });
    AddCase("rule/sdl", [](benchmark::State& state, Stage& stage) {
        Frame masked(3, kScreen, TransparencyKind::AlphaPlane);
        TimeFrames(state, [&] {
            // Overwrites only the fourth byte of each pixel, its alpha, and leaves the colours
            // alone.
            WeighRule<4>(static_cast<uint8_t*>(masked.Sdl()->pixels) + 3);
            DrawWithSdl(stage, masked.Sdl());
        });
    });
}

// Looks closely near both ends, where the runs of a scatter or smear are shortest.
int FindSlowestProgress(Stage& stage, TransitionMode mode) {
    constexpr int kEdge = 64;
    std::pair<std::clock_t, int> slowest;
    for (int progress = 0; progress <= kFullProgress;) {
        std::clock_t best = std::numeric_limits<std::clock_t>::max();
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::clock_t start = std::clock();
            stage.Draw(mode, progress);
            best = std::min(best, std::clock() - start);
        }
        // Pairs compare by time first, so the progress decides only between equal times, where the
        // later one wins.
        slowest = std::max(slowest, {best, progress});
        progress += progress < kEdge || progress >= kFullProgress - kEdge ? 4 : kEdge;
    }
    return slowest.second;
}

// Adds `pixels/transition/NUMBER`, labelled with the progress at which it was timed.
void AddAtSlowestProgress(int number) {
    const auto mode = static_cast<TransitionMode>(number);
    // Shared by all copies of the lambda, so the search runs once even if the case is run several
    // times.
    const auto progress = std::make_shared<std::optional<int>>();
    AddCase("transition/" + std::to_string(number), [=](benchmark::State& state, Stage& stage) {
        if (!*progress) *progress = FindSlowestProgress(stage, mode);
        state.SetLabel("progress " + std::to_string(**progress));
        TimeFrames(state, [&] { stage.Draw(mode, **progress); });
    });
}

const bool g_bAdded = [] {
    AddCrossFade();
    AddRule();
    AddAtSlowestProgress(static_cast<int>(TransitionMode::WhiteFlash));
    for (int number = static_cast<int>(TransitionMode::Blinds);
         number <= static_cast<int>(TransitionMode::SmearCrossFade); ++number) {
        AddAtSlowestProgress(number);
    }
    return true;
}();

}  // namespace
}  // namespace miravune::bench
