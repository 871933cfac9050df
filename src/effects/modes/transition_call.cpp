/*
 * Finds the part of a transition that can be drawn, passes whole-picture steps to the effect
 * blitter, and gives pixel modes locked rows with each picture's shift from the destination.
 */
#include "effects/modes/transition_call.h"

#include "effects/effect_blitter.h"

namespace miravune {

RECT TransitionCall::Area() const {
    return Intersection(Step(a, kAlphaOpaque).Area(), Step(b, kAlphaOpaque).Area());
}

void TransitionCall::Draw(const TransitionSource& source, int opacity, EffectMode mode, int param) const {
    CEffectBlitter().Blt(mode, dst, source.surface, dstPt, MakeRect(source.at, size), clip, opacity, param);
}

// Each lock is tried only if the one before it held, so testing B answers for all three. This
// relies on the members being declared in that order.
CTransitionRows::CTransitionRows(const TransitionCall& call)
    : m_Area(call.Area()),
      m_Dst(m_Area.IsEmpty() ? nullptr : call.dst),
      m_A(m_Dst ? call.a.surface : nullptr),
      m_B(m_A ? call.b.surface : nullptr) {
    if (!m_B) return;
    m_ToA = call.a.at - call.dstPt;
    m_ToB = call.b.at - call.dstPt;
    // A picture may be the destination itself. Shifted, it would be overwritten before it is read.
    if (m_A->bits == m_Dst->bits && m_ToA != POINT{}) m_A.Snapshot();
    if (m_B->bits == m_Dst->bits && m_ToB != POINT{}) m_B.Snapshot();
}

}  // namespace miravune
