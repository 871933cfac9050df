#pragma once

#include "game/app/scene_id.h"
#include "game/menus/config/config_page.h"

// The configuration pages that lead elsewhere rather than change a setting.
namespace miravune {

// Back to the title, or out of the program.
class CConfigExitPage final : public CConfigPage {
public:
    explicit CConfigExitPage(CConfigScene& scene);

private:
    void _BackToTitle();
};

class CConfigSaveLoadPage final : public CConfigPage {
public:
    explicit CConfigSaveLoadPage(CConfigScene& scene);

private:
    void _AddCallButton(const ButtonLayout& layout, SceneId::Value scene, bool available);
};

}  // namespace miravune
