#pragma once

#include <array>
#include <memory>

#include "game/widgets/game_button.h"
#include "graphics/draw/control_manager.h"
#include "graphics/draw/layer_manager.h"

namespace miravune {

class CAdvScene;

// What the system buttons ask for. The sub-scene that shows the bar installs one.
class ISystemBarListener {
public:
    virtual ~ISystemBarListener() = default;

    // The bar opens the configuration itself, after this.
    virtual void OnConfigOpen() = 0;
    virtual void OnVoiceReplay() = 0;
    virtual void OnAutoMode(bool on) = 0;
    virtual void OnSkipMode(bool on) = 0;
    virtual void OnBacklogBack() = 0;
    virtual void OnBacklogForward() = 0;
    virtual void OnHideWindow() = 0;
};

enum class SystemButton { Config, Voice, Auto, Skip, BacklogForward, BacklogBack, HideWindow };

// The frame behind the message, its ring of buttons, and the caption of the button under the cursor. It
// starts hidden. The game scene owns it. Application thread only.
class CSystemBar : public CDrawableWrapper<CLayerManager> {
public:
    static constexpr size_t kButtonCount = 7;

    explicit CSystemBar(CAdvScene& scene);

    // The listener is not owned, and may be null.
    void SetListener(ISystemBarListener* listener) { m_Listener = listener; }
    ISystemBarListener* GetListener() const { return m_Listener; }

    void Show();
    void ShowFrame() { Show(); }
    void Hide();
    void HideNow() { Hide(); }
    bool IsShown() const { return m_Frame.GetAlpha() != 0; }

    // Tells no listener, and leaves alone a state that differs only in whether the cursor is over it.
    void SetButtonState(SystemButton button, ButtonState state);
    ButtonState GetButtonState(SystemButton button) const;
    bool IsCursorOverButton() const;

    void Update() override;
    void SetClipRect(const RECT&) override {}

private:
    class CSystemBarButtonListener final : public CGameButtonListener {
    public:
        CSystemBarButtonListener(CGameApp& app, CSystemBar& bar) : CGameButtonListener(app), m_Bar(bar) {}
        void OnButtonDown(CButton* button) override { m_Bar.OnButtonEvent(m_Bar._IdOf(button)); }
        void OnButtonUp(CButton* button) override { m_Bar.OnClick(m_Bar._IdOf(button)); }

    private:
        CSystemBar& m_Bar;
    };

    void _CreateButtons();
    SystemButton _IdOf(const CButton* button) const;
    void OnButtonEvent(SystemButton button);
    void OnClick(SystemButton button);
    void _StepCaptions(POINT mouse);

    CAdvScene& m_Scene;
    CControlManager m_Controls;
    CSprite m_Frame;
    std::array<std::unique_ptr<CButton>, kButtonCount> m_Buttons;
    std::array<CSprite, kButtonCount> m_Captions;
    CSystemBarButtonListener m_ButtonListener;
    ISystemBarListener* m_Listener = nullptr;
};

}  // namespace miravune
