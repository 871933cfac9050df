#pragma once

#include "graphics/draw/effect_sprite.h"
#include "platform/util/tween.h"

namespace miravune {

// The frame behind the choices. It grows out of its centre, sideways first, and shrinks back into it.
class CChoicePanel : public CEffectSprite {
protected:
    void OnBeginShow() override;
    void OnEndShow() override;
    void OnBeginHide() override;
    void OnEndHide() override;
    bool StepShow() override;
    bool StepHide() override { return StepShow(); }

private:
    CQuadTween m_InsetX;
    CQuadTween m_InsetY;
    CLinearTween m_Opacity;
};

}  // namespace miravune
