#pragma once

#include <deque>
#include <string>

#include "graphics/draw/control_manager.h"
#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// Pictures that name buttons: each fades in while the cursor is over its button, and out again. It works by
// itself once it is in a layer. Application thread only.
class CCaptionFader : public CDrawableWrapper<CLayerManager> {
public:
    explicit CCaptionFader(const CControlManager& controls) : m_Controls(controls) {}

    // Where buttons overlap, the caption added first is shown.
    void Add(const CButton& button, const std::string& picture, POINT position);

    void Update() override;

private:
    struct Caption {
        const CButton* button = nullptr;
        CSprite sprite;
        int opacity = 0;  // It overshoots opaque, which delays the fade-out by a frame.
    };

    const CControlManager& m_Controls;
    std::deque<Caption> m_Captions;
};

}  // namespace miravune
