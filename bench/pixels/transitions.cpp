/*
 * Registers the transition cases when AddTransitions is called: our DrawTransition for a range of
 * modes, with pixman and SDL beside it for the cross-fade and the rule. Every case goes through
 * AddCase, which builds a fresh Stage for each run and so keeps the making of the pictures out of
 * the timed lambda. The rule image is global: the Stage fills it, and WeighRule reads it to make
 * the peers' masks, so a Stage must exist before WeighRule is called.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "areas.h"
#include "effects/progress.h"
#include "effects/rule_image.h"
#include "effects/transition_mode.h"
#include "measure.h"
#include "pixels/frame.h"

namespace miravune::bench {
namespace {

constexpr int kProgress = 400;
constexpr int kRuleLevel = 140;

// The three pictures of a transition, with a rule image of noise.
struct Stage {
    Stage() {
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
    // Scaling by 256 + kRuleLevel rather than 256 lets the whole slope pass the highest rule value
    // by the end of the transition.
    constexpr int kFront = kProgress * (256 + kRuleLevel) / kFullProgress;
    std::array<uint8_t, 256> ramp;
    // The slope is kRuleLevel + 1 = 141 values wide: 1 below the front weighs 256 / 141 = 1, and
    // 140 below weighs 254. The clamp keeps negative results and 256 from wrapping in the byte.
    for (int i = 0; i < 256; ++i) ramp[i] = std::clamp(256 * (kFront - i) / (kRuleLevel + 1), 0, 255);
    const uint8_t* rule = g_TransitionRuleImage.GetBits();
#pragma GCC unroll 8
    // With a stride of 1 this fills an a8 mask, whose rows pixman pads to 4 bytes, so the screen's
    // width must be a multiple of 4.
    for (int i = 0; i < kScreenSize.cx * kScreenSize.cy; ++i) mask[i * Stride] = ramp[rule[i]];
}

void DrawWithPixman(Stage& stage, pixman_image_t* mask) {
    stage.dest.Composite(PIXMAN_OP_SRC, stage.a.Pixman(), nullptr);
    // Where the mask is 0 the copy of a stays, and where it is 255 the opaque b replaces it.
    stage.dest.Composite(PIXMAN_OP_OVER, stage.b.Pixman(), mask);
}

// Takes b as a parameter because the rule case passes a frame with its own alpha plane instead of
// the stage's b.
void DrawWithSdl(Stage& stage, SDL_Surface* b) {
    SDL_SetSurfaceBlendMode(b, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(stage.a.Sdl(), nullptr, stage.dest.Sdl(), nullptr);
    SDL_BlitSurface(b, nullptr, stage.dest.Sdl(), nullptr);
}

void AddCase(const std::string& name, std::function<void(State&, Stage&)> run,
             const std::string& limit = {}) {
    const auto onStage = [run = std::move(run)](State& state) {
        Stage stage;
        run(state, stage);
    };
    Add("pixels/" + name, onStage, limit);
}

void AddCrossFade() {
    constexpr uint8_t kOpacity = kProgress / 4;
    AddCase(
        "crossfade/ours",
        [](State& state, Stage& stage) {
            Time(state, [&] { stage.Draw(TransitionMode::CrossFade, kProgress); });
        },
        "2.5 copies");
    AddCase("crossfade/pixman", [](State& state, Stage& stage) {
        const PixmanImage mask = SolidMask(kOpacity);
        Time(state, [&] { DrawWithPixman(stage, mask.get()); });
    });
    AddCase("crossfade/sdl", [](State& state, Stage& stage) {
        // Set once, as the surface keeps it for later blits; the stage ends with the run, so no
        // other case sees it.
        SDL_SetSurfaceAlphaMod(stage.b.Sdl(), kOpacity);
        Time(state, [&] { DrawWithSdl(stage, stage.b.Sdl()); });
    });
}

void AddRule() {
    AddCase(
        "rule/ours",
        [](State& state, Stage& stage) { Time(state, [&] { stage.Draw(TransitionMode::Rule, kProgress); }); },
        "12 copies");
    AddCase("rule/pixman", [](State& state, Stage& stage) {
        const PixmanImage mask(
            pixman_image_create_bits(PIXMAN_a8, kScreenSize.cx, kScreenSize.cy, nullptr, 0));
        Time(state, [&] {
            WeighRule<1>(reinterpret_cast<uint8_t*>(pixman_image_get_data(mask.get())));
            DrawWithPixman(stage, mask.get());
        });
    });
    AddCase("rule/sdl", [](State& state, Stage& stage) {
        // Made from the same seed as the stage's b. Its own alpha is noise, which WeighRule
        // replaces before each blend.
        Frame masked(3, kScreenSize, TransparencyKind::AlphaPlane);
        Time(state, [&] {
            WeighRule<4>(static_cast<uint8_t*>(masked.Sdl()->pixels) + 3);
            DrawWithSdl(stage, masked.Sdl());
        });
    });
}

// Looks most closely near both ends, where the runs of a scatter or smear are shortest and their way of
// drawing changes with every step of the spread. Each progress keeps its quickest draw of several sweeps, so
// that a draw slowed by the rest of the machine is not taken for the worst.
int FindSlowestProgress(Stage& stage, TransitionMode mode) {
    constexpr int kEdge = 128;
    constexpr int kMiddleStep = 32;
    constexpr int kSweeps = 4;
    std::map<int, double> quickest;
    // The sweeps lie outside the loop over progress, so the draws of one progress are spread over
    // time and a short disturbance is unlikely to slow them all.
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (int progress = 0; progress <= kFullProgress;) {
            const double seconds = SecondsOf([&] { stage.Draw(mode, progress); });
            const auto [at, added] = quickest.emplace(progress, seconds);
            if (!added) at->second = std::min(at->second, seconds);
            // Goes 0, 4, ... 124, 128, then 160, 192 and so on, until the last 128 steps are fine
            // again.
            progress += progress < kEdge || progress >= kFullProgress - kEdge ? 4 : kMiddleStep;
        }
    }
    return std::ranges::max_element(quickest, {}, &std::pair<const int, double>::second)->first;
}

void AddAtSlowestProgress(int number) {
    const auto mode = static_cast<TransitionMode>(number);
    const auto slowest = std::make_shared<std::optional<int>>();
    const auto run = [=](State& state, Stage& stage) {
        // A brief run skips the search and settles for kProgress. Otherwise the first run
        // searches, and later ones reuse its result through the shared pointer.
        if (!*slowest) *slowest = g_bBrief ? kProgress : FindSlowestProgress(stage, mode);
        Time(state, [&] { stage.Draw(mode, **slowest); });
        state.counters["progress"] = **slowest;
    };
    AddCase("transition/" + std::to_string(number), run, "100 copies");
}

}  // namespace

void AddTransitions() {
    AddCrossFade();
    AddRule();
    AddAtSlowestProgress(static_cast<int>(TransitionMode::WhiteFlash));
    // Takes every number between the two modes, so a mode placed between them is timed without a
    // change here.
    for (int number = static_cast<int>(TransitionMode::Blinds);
         number <= static_cast<int>(TransitionMode::SmearCrossFade); ++number) {
        AddAtSlowestProgress(number);
    }
}

}  // namespace miravune::bench
