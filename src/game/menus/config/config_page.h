#pragma once

#include <vector>

#include "game/menus/common/menu_buttons.h"
#include "game/menus/config/panel_popup.h"

namespace miravune {

class CConfigScene;

// One panel of the configuration screen: a header picture with buttons on it. While it opens or closes, one
// picture of the whole panel stands in for them. It starts hidden. The scene owns it; application thread
// only.
class CConfigPage : public CDrawableWrapper<CLayerManager> {
public:
    enum class State { Opening, Shown, Closing, Hidden };

    void Show();
    void Hide();
    // The real parts are seen and take input only while it is Shown.
    void SetState(State state);
    // Drops the picture that stood in for them.
    void ReleasePopup();

    void Update() override;
    void Refresh() override;
    bool IsValid() const override { return m_PopupSprite.IsValid(); }

protected:
    CConfigPage(CConfigScene& scene, const std::string& header, POINT position);

    // Every button and picture of a page is added through these, so that it opens and closes with the panel.
    template <class Button = CGameButton>
    Button& AddButton(const ButtonLayout& layout, const ButtonRole& role,
                      Grid cells = {1, kButtonStateCount}) {
        Button& button = m_Controls.Make<Button>(layout, role, cells);
        _AddPart(button, button.GetSprite());
        return button;
    }
    // It ends the whole configuration screen.
    void AddCloseButton(POINT position, bool grouped);
    void AddPicture(CSprite& sprite);

    // Brings what the page shows in line with the configuration store. It runs before the panel is composed.
    virtual void _RefreshButtons() {}

    CConfigScene& m_Scene;
    CGameApp& m_App;

private:
    struct Part {
        IDrawable* drawable;
        const CSprite* picture;
    };

    void _AddPart(IDrawable& drawable, const CSprite& picture);
    void _PrepareAnimation();
    void _ComposePanel();

    CMenuButtons m_Controls;
    CSprite m_Header;
    std::vector<Part> m_Parts;  // What stands on the header.
    CSprite m_PopupSprite;
    CPanelPopup m_Popup;
    State m_State = State::Hidden;
    bool m_bFirstShow = true;
};

}  // namespace miravune
