#include "effects/modes/rule_blitter.h"

#include <algorithm>
#include <array>

#include "blit/pixel_blend.h"
#include "effects/modes/reveal.h"
#include "effects/progress.h"

namespace miravune {
namespace {

class CRuleMask final : public IRevealMask {
public:
    // A pixel starts to change when the front passes its mask value, and is done `level` + 1 values later.
    CRuleMask(const CRuleImage& image, int progress, int opacity) : m_Image(image) {
        const int level = image.GetLevel();
        const int front = ClampProgress(progress) * (256 + level) / kFullProgress;
        const int shortfall = kFullWeight - ClampWeight(opacity);
        for (int value = 0; value < 256; ++value) {
            m_Weights[value] =
                static_cast<uint8_t>(ClampWeight(256 * (front - value) / (level + 1) - shortfall));
        }
    }

    void WeighRow(POINT from, uint8_t* weights, int count) override {
        const uint8_t* values = m_Image.GetBits() + ptrdiff_t{from.y} * m_Image.GetPitch() + from.x;
#pragma GCC unroll 8
        for (int i = 0; i < count; ++i) weights[i] = m_Weights[values[i]];
    }

private:
    const CRuleImage& m_Image;
    std::array<uint8_t, 256> m_Weights;
};

}  // namespace

void CRuleBlitter::Blt(EffectCall call) const {
    // Far behind a hard edge the ramp outweighs any shortfall, so an invisible source would still show.
    if (!m_Image.GetBits() || call.alpha <= 0) return;
    call.srcRect = MakeRect(call.srcRect.TopLeft(), _LimitToMask(call.srcRect.Size()));
    CRuleMask mask(m_Image, call.param, call.alpha);
    BlendThroughMask(call, mask);
}

void CRuleBlitter::BltTransition(TransitionCall call) const {
    if (!m_Image.GetBits() || !IsOpaque(call.dst)) return;
    call.size = _LimitToMask(call.size);
    CRuleMask mask(m_Image, call.progress, kFullWeight);
    MixThroughMask(call, mask);
}

SIZE CRuleBlitter::_LimitToMask(SIZE size) const {
    const SIZE mask = m_Image.GetSize();
    return {std::min(size.cx, mask.cx), std::min(size.cy, mask.cy)};
}

}  // namespace miravune
