#pragma once

#include "graphics/draw/button.h"
#include "platform/util/tween.h"

namespace miravune {

// A tab that slides out to the right while it is hovered or pressed. Application thread only.
class CSlideButton : public CButton {
public:
    CSlideButton();

protected:
    void OnEnterState(ButtonState state, ButtonState oldState) override;
    bool OnUpdateState(ButtonState state) override;
    void OnShowState(ButtonState state) override;

private:
    CQuadTween m_Slide;
};

}  // namespace miravune
