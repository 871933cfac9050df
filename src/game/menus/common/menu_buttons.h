#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/widgets/game_button.h"
#include "graphics/draw/control_manager.h"
#include "graphics/draw/layer_manager.h"

namespace miravune {

// A row of a screen's table of buttons. The picture is one column of five cells.
struct ButtonLayout {
    std::string_view picture;
    POINT position;
};

// The click sounds at the press, before the action; the hover sound when the cursor arrives.
enum class ButtonSounds { None, Click, ClickAndHover };

struct ButtonRole {
    // While a grouped button is pressed, no other takes a press.
    bool grouped = false;
    ButtonSounds sounds = ButtonSounds::ClickAndHover;
    std::function<void()> onPress = {};
    // A CGameButton is released when it springs back, a CGameButton3 when it is switched off.
    std::function<void()> onRelease = {};
};

// The control manager of a menu, which also makes and owns the buttons and puts them into the menu's layer.
// Application thread only.
class CMenuButtons : public CControlManager {
public:
    CMenuButtons(CGameApp& app, CLayerManager& layer);
    ~CMenuButtons() override;

    // The button goes on top of the layer. If its picture is missing it is neither seen nor hit. Loading
    // another picture into it would cut it off from its role.
    template <class Button = CGameButton>
    Button& Make(const ButtonLayout& layout, const ButtonRole& role, Grid cells = {1, kButtonStateCount}) {
        auto button = std::make_unique<Button>();
        Button& made = *button;
        _Adopt(std::move(button), layout, role, cells);
        return made;
    }

    // Once a frame: gives the buttons the mouse and the decide input.
    void Update();
    using CControlManager::Update;

    // A button that is not present is neither seen nor pressed.
    void SetPresent(const CButton* button, bool present);

private:
    class CSlot;

    void _Adopt(std::unique_ptr<CButton> button, const ButtonLayout& layout, const ButtonRole& role,
                Grid cells);

    CGameApp& m_App;
    CLayerManager& m_Layer;
    std::vector<std::unique_ptr<CSlot>> m_Slots;
};

// A button that is not available shows its disabled look and takes no input. Nobody is told.
void SetAvailable(CButton& button, bool available);

// Of a row of choices, the chosen one looks pressed. Nobody is told, and a disabled button stays so.
void ShowChosen(CButton& button, bool chosen);

}  // namespace miravune
