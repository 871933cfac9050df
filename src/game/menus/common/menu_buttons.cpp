/*
 * Makes a menu's buttons and passes their events on to the sounds and functions of their roles. A
 * new button goes through _Adopt, which loads and places it, wraps it in a slot that owns it and
 * listens to it, and registers it with the control manager and the layer.
 */
#include "game/menus/common/menu_buttons.h"

#include "game/app/game_app.h"

namespace miravune {

// A button with its role.
class CMenuButtons::CSlot final : public miravune::IButtonListener {
public:
    CSlot(CGameApp& app, std::unique_ptr<CButton> button, ButtonRole role)
        : m_App(app), m_pButton(std::move(button)), m_Role(std::move(role)) {
        m_pButton->SetListener(this);
    }

    void OnButtonDown(CButton*) override {
        if (m_Role.sounds != ButtonSounds::None) m_App.PlayClickSound();
        // A role may leave an action out, and calling an empty std::function would throw.
        if (m_Role.onPress) m_Role.onPress();
    }
    void OnButtonUp(CButton*) override {
        if (m_Role.onRelease) m_Role.onRelease();
    }
    void OnButtonOver(CButton*) override {
        if (m_Role.sounds == ButtonSounds::ClickAndHover) m_App.PlayHoverSound();
    }

private:
    CGameApp& m_App;
    std::unique_ptr<CButton> m_pButton;
    ButtonRole m_Role;
};

CMenuButtons::CMenuButtons(CGameApp& app, CLayerManager& layer) : m_App(app), m_Layer(layer) {}

// Defined here, where CSlot is a complete type, because destroying the vector's unique_ptrs needs
// that.
CMenuButtons::~CMenuButtons() = default;

void CMenuButtons::Update() { Update(m_App.m_Mouse.GetPos(), m_App.IsDecidePushed()); }

void CMenuButtons::SetPresent(const CButton* button, bool present) {
    if (present) {
        Enable(button);
        Show(button);
    } else {
        Disable(button);
        Hide(button);
    }
}

void CMenuButtons::_Adopt(std::unique_ptr<CButton> button, const ButtonLayout& layout, const ButtonRole& role,
                          Grid cells) {
    CButton& added = *button;
    added.Load(std::string(layout.picture), cells.columns, cells.rows);
    added.SetPosition(layout.position);
    // The slot has given its own address to the button as listener, so it is held by pointer and
    // stays put when the vector grows. Only the pointer to the button moves, so `added` remains
    // valid.
    m_Slots.push_back(std::make_unique<CSlot>(m_App, std::move(button), role));
    Add(&added, role.grouped);
    m_Layer.AddOnTop(&added);
}

// Making a button available puts it into Normal whatever its state was, so a pressed look has to
// be set again with ShowChosen afterwards.
void SetAvailable(CButton& button, bool available) {
    button.SetStateSilently(available ? ButtonState::Normal : ButtonState::Disabled);
}

void ShowChosen(CButton& button, bool chosen) {
    if (button.GetState() == ButtonState::Disabled) return;
    button.SetStateSilently(chosen ? ButtonState::Pressed : ButtonState::Normal);
}

}  // namespace miravune
