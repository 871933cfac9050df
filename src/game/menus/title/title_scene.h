#pragma once

#include <vector>

#include "game/menus/common/menu_scene.h"
#include "game/menus/title/title_layout.h"
#include "platform/util/tween.h"

namespace miravune {

// The main menu and its two sub-menus, over a dimmed copy of the start screen. No button works while one
// menu gives way to another. The scenes it calls drop it, so it always comes back with the main menu.
class CTitleScene final : public CMenuScene {
public:
    using CMenuScene::CMenuScene;

    int Initialize() override;
    int Update() override;
    int Refresh() override;

    void OnButton(TitleAction action);

private:
    enum class Step { Prepare, Animate, Enable, Ready };

    struct Item {
        TitleButton place;
        CButton* button;
        CQuadTween y;
    };

    void _LoadEditionImages();
    void _OpenMenu(TitleMenu menu);
    void _UpdateMenu();
    // True when every button has arrived.
    bool _Animate();
    void _NewGame(bool secondStart);

    CSprite m_Logo;
    CSprite m_Strip;
    std::vector<Item> m_Items;
    TitleMenu m_Menu = TitleMenu::Main;
    Step m_Step = Step::Animate;
};

}  // namespace miravune
