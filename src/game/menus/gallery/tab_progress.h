#pragma once

#include <array>
#include <string>

#include "game/menus/common/digit_pictures.h"
#include "graphics/draw/layer_manager.h"
#include "graphics/draw/sprite.h"

namespace miravune {

// The panel under a gallery's grid: the name of the tab, and how much of it is open. It shows nothing until
// it is loaded. A gallery view owns it; application thread only.
class CTabProgress : public CDrawableWrapper<CLayerManager> {
public:
    // The caption is the picture that says what is counted.
    void Load(const std::string& caption);
    void Show(int tab, int percent);

private:
    CDigitPictures m_DigitPictures;
    CSprite m_Panel;
    CSprite m_PercentCaption;
    CSprite m_TabHeader;
    std::array<CSprite, 3> m_Digit;  // The units first.
    CSprite m_PercentSign;
};

}  // namespace miravune
