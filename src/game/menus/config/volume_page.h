#pragma once

#include <array>

#include "game/menus/config/config_page.h"
#include "graphics/surface/surface_handle.h"

namespace miravune {

// Seven volumes, each a gauge of ten segments between a minus and a plus button.
class CConfigVolumePage final : public CConfigPage {
public:
    static constexpr int kGaugeCount = 7;

    explicit CConfigVolumePage(CConfigScene& scene);

    void Refresh() override;

    void RefreshGauges();
    // Clamps, stores, shows and applies the value.
    void SetVolume(int gauge, int percent);

private:
    int _GetVolume(int gauge) const;
    void _AddStepButton(int gauge, std::string_view picture, int offsetX, int step);

    CSurface m_Segment;
    std::array<CSprite, kGaugeCount> m_Gauges;
};

}  // namespace miravune
