/*
 * Builds the masks for reveals whose pixels are either shown or hidden, and hands them to the
 * shared loops in BlendThroughMask and MixThroughMask. A blit puts its own opacity into the mask,
 * while a transition uses the full weight. Both kinds share the same two mask classes, and a new
 * mask is built for each call.
 */
#include "effects/modes/dissolve.h"

#include "blit/pixel_blend.h"
#include "effects/modes/reveal.h"
#include "effects/progress.h"
#include "platform/util/random.h"

namespace miravune {
namespace {

// A cell shows once the progress comes within `lead` of its threshold.
struct Pattern {
    // Indexed by row, then column. Equal thresholds appear together.
    int thresholds[4][4];
    int lead;
};

// clang-format off
constexpr Pattern kDitherThresholds = {{{ 256,  640,  128,  768},
                                        { 896,  512, 1024,  384},
                                        { 128,  768,  256,  640},
                                        {1024,  384,  896,  512}}, 64};

constexpr Pattern kSpiralThresholds = {{{  64,  128,  192,  256},
                                        { 768,  832,  896,  320},
                                        { 704, 1024,  960,  384},
                                        { 640,  576,  512,  448}}, 32};
// clang-format on

class CPatternMask final : public IRevealMask {
public:
    CPatternMask(const Pattern& pattern, int progress, int opacity)
        : m_Pattern(pattern), m_Progress(ClampProgress(progress)), m_Opacity(ClampWeight(opacity)) {}

    // The pattern repeats every four pixels, so four cells are worked out and then copied along
    // the row. A row that starts at x = 5 takes columns 1, 2, 3 and 0.
    void WeighRow(POINT from, uint8_t* weights, int count) override {
        uint8_t cells[4];
        for (int i = 0; i < 4; ++i) {
            const int threshold = m_Pattern.thresholds[from.y & 3][(from.x + i) & 3];
            // A threshold of 256 with a lead of 64 shows from a progress of 192 on.
            cells[i] = m_Progress >= threshold - m_Pattern.lead ? m_Opacity : 0;
        }
        for (int i = 0; i < count; ++i) weights[i] = cells[i & 3];
    }

private:
    // Only a reference, so the pattern must outlive the mask; the two tables above last as long as
    // the program.
    const Pattern& m_Pattern;
    int m_Progress;
    uint8_t m_Opacity;
};

// Its blocks start at the corner of the clipped area.
class CRandomMask final : public IRevealMask {
public:
    CRandomMask(int progress, int opacity)
        : m_Progress(ClampProgress(progress)), m_Opacity(ClampWeight(opacity)) {}

    void WeighRow(POINT, uint8_t* weights, int count) override {
        // Every second row returns without writing, so the weights of the row above stay in the
        // buffer and the blocks become two rows high. This works only if the caller passes the
        // same buffer each time and leaves it unchanged between rows.
        const bool isLowerHalf = m_RowsDone++ % 2 != 0;
        if (isLowerHalf) return;
        for (int i = 0; i < count; i += 2) {
            const bool shown = m_Progress >= m_Random.Random(kFullProgress);
            // With an odd count the last pixel has no partner, and the minimum makes it pair with
            // itself: for a count of 5, index 4 is written twice.
            weights[i] = weights[std::min(i + 1, count - 1)] = static_cast<uint8_t>(shown * m_Opacity);
        }
    }

private:
    CRandomMT m_Random;
    uint32_t m_Progress;
    uint8_t m_Opacity;
    int m_RowsDone = 0;
};

void Reveal(const EffectCall& call, IRevealMask&& mask) {
    if (IsOpaque(call.src)) BlendThroughMask(call, mask);
}

void Dissolve(const TransitionCall& call, IRevealMask&& mask) {
    if (IsOpaque(call.a.surface)) MixThroughMask(call, mask);
}

}  // namespace

void BltDither(const EffectCall& call) {
    Reveal(call, CPatternMask(kDitherThresholds, call.param, call.alpha));
}
void BltSpiral(const EffectCall& call) {
    Reveal(call, CPatternMask(kSpiralThresholds, call.param, call.alpha));
}
void BltRandomDissolve(const EffectCall& call) { Reveal(call, CRandomMask(call.param, call.alpha)); }

void DitherDissolve(const TransitionCall& call) {
    Dissolve(call, CPatternMask(kDitherThresholds, call.progress, kFullWeight));
}

void SpiralDissolve(const TransitionCall& call) {
    Dissolve(call, CPatternMask(kSpiralThresholds, call.progress, kFullWeight));
}

void RandomDissolve(const TransitionCall& call) { Dissolve(call, CRandomMask(call.progress, kFullWeight)); }

}  // namespace miravune
