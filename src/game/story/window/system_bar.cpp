/*
 * Draws the frame behind the message with its buttons and captions, and passes what the player
 * does with them to the installed listener. Presses arrive at OnButtonEvent and releases at
 * OnClick, both through m_ButtonListener, which turns a button's pointer into its SystemButton.
 * The layout table and the arrays share the order of that enum, so they must change together. The
 * frame's alpha doubles as the flag that IsShown reads.
 */
#include "game/story/window/system_bar.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/story/adv_scene.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

struct ButtonLayout {
    std::string_view picture;
    POINT position;
    std::string_view caption;
    POINT captionPosition;
    bool toggles = false;
};

// By SystemButton.
constexpr ButtonLayout kButtons[CSystemBar::kButtonCount] = {
    {"obj\\h_001_000.bmp", {706, 439}, "obj\\h_002_000.bmp", {684, 500}},
    {"obj\\h_001_001.bmp", {730, 484}, "obj\\h_002_001.bmp", {672, 500}},
    {"obj\\h_001_002.bmp", {706, 529}, "obj\\h_002_002.bmp", {672, 500}, true},
    {"obj\\h_001_003.bmp", {655, 529}, "obj\\h_002_003.bmp", {672, 500}, true},
    {"obj\\h_001_004.bmp", {631, 484}, "obj\\h_002_005.bmp", {680, 500}},
    {"obj\\h_001_005.bmp", {655, 439}, "obj\\h_002_004.bmp", {680, 500}},
    {"obj\\h_001_006.bmp", {755, 439}},
};

constexpr POINT kFramePosition{12, 428};
constexpr int kCaptionRise = 40;
constexpr int kCaptionFall = 25;

// The two idle states are one group, and so are the two pressed ones.
int GroupOf(ButtonState state) { return static_cast<int>(state) / 2; }

}  // namespace

CSystemBar::CSystemBar(CAdvScene& scene) : m_Scene(scene), m_ButtonListener(scene.GetApp(), *this) {
    LoadAt(m_Frame, "obj\\h_000_000.bmp", kFramePosition);
    m_Content.AddOnTop(&m_Frame);
    _CreateButtons();
    Hide();
}

void CSystemBar::_CreateButtons() {
    for (size_t i = 0; i < kButtonCount; ++i) {
        if (kButtons[i].toggles) {
            m_Buttons[i] = std::make_unique<CGameButton3>();
        } else {
            m_Buttons[i] = std::make_unique<CGameButton>();
        }
        CButton& button = *m_Buttons[i];
        button.Load(std::string(kButtons[i].picture), 1, kButtonStateCount);
        button.SetPosition(kButtons[i].position);
        button.SetPixelHitTest(true);
        button.SetListener(&m_ButtonListener);
        m_Content.AddOnTop(&button);
        m_Controls.Add(&button, false);
    }
    // A second loop, so that the captions lie above all the buttons and not just above those added
    // before them. A button without a caption picture keeps an empty sprite, which holds the
    // indices in step.
    for (size_t i = 0; i < kButtonCount; ++i) {
        if (kButtons[i].caption.empty()) continue;
        LoadAt(m_Captions[i], std::string(kButtons[i].caption), kButtons[i].captionPosition);
        m_Content.AddOnTop(&m_Captions[i]);
    }
}

void CSystemBar::Show() {
    m_Frame.SetAlpha(kAlphaOpaque);
    for (const auto& button : m_Buttons) button->SetAlpha(kAlphaOpaque);
    m_Controls.EnableAll();
}

void CSystemBar::Hide() {
    m_Frame.SetAlpha(0);
    for (const auto& button : m_Buttons) button->SetAlpha(0);
    m_Controls.DisableAll();
    // Cleared at once instead of fading. Show does not bring captions back; _StepCaptions raises
    // them when the cursor is over a button.
    for (CSprite& caption : m_Captions) caption.SetAlpha(0);
}

void CSystemBar::SetButtonState(SystemButton button, ButtonState state) {
    const auto index = static_cast<size_t>(button);
    // Pressed and PressedHover are 2 and 3, and both halve to 1, so asking for Pressed while the
    // cursor is over a pressed button changes nothing and keeps its hover look. An index past the
    // last button is ignored.
    if (index < kButtonCount && GroupOf(m_Buttons[index]->GetState()) != GroupOf(state)) {
        m_Buttons[index]->SetStateSilently(state);
    }
}

ButtonState CSystemBar::GetButtonState(SystemButton button) const {
    const auto index = static_cast<size_t>(button);
    return index < kButtonCount ? m_Buttons[index]->GetState() : ButtonState::Normal;
}

bool CSystemBar::IsCursorOverButton() const {
    return std::ranges::any_of(m_Buttons, [](const auto& button) { return button->HitTestCursor(); });
}

SystemButton CSystemBar::_IdOf(const CButton* button) const {
    // The position in m_Buttons is the id. A pointer that is not in the array would give 7, which
    // matches no SystemButton.
    const auto found = std::ranges::find(m_Buttons, button, &std::unique_ptr<CButton>::get);
    return static_cast<SystemButton>(found - m_Buttons.begin());
}

void CSystemBar::OnButtonEvent(SystemButton button) {
    // This handler stands in for the base listener's OnButtonDown, so the click sound has to be
    // played here. The voice button goes without it.
    if (button != SystemButton::Voice) m_Scene.GetApp().PlayClickSound();
    if (!m_Listener) return;
    // For the two toggles a press means on; the matching off comes through OnClick.
    if (button == SystemButton::Auto) m_Listener->OnAutoMode(true);
    if (button == SystemButton::Skip) m_Listener->OnSkipMode(true);
}

void CSystemBar::OnClick(SystemButton button) {
    // A click comes when the button springs back, frames after the press. If the story has hidden the bar
    // meanwhile, it has no buttons to click: a backlog opened now could not be closed while the bar is away.
    if (!IsShown()) return;
    if (m_Listener) {
        switch (button) {
            case SystemButton::Config: m_Listener->OnConfigOpen(); break;
            case SystemButton::Voice: m_Listener->OnVoiceReplay(); break;
            case SystemButton::Auto: m_Listener->OnAutoMode(false); break;
            case SystemButton::Skip: m_Listener->OnSkipMode(false); break;
            case SystemButton::BacklogForward: m_Listener->OnBacklogForward(); break;
            case SystemButton::BacklogBack: m_Listener->OnBacklogBack(); break;
            case SystemButton::HideWindow: m_Listener->OnHideWindow(); break;
        }
    }
    // Comes after the listener has been told, and happens even when there is none.
    if (button == SystemButton::Config) m_Scene.CallMenu(SceneId::ConfigInGame);
}

void CSystemBar::Update() {
    const CGameApp& app = m_Scene.GetApp();
    const POINT mouse = app.m_Mouse.GetPos();
    m_Controls.Update(mouse, app.IsDecidePushed());
    // Follows the controls, so the captions are judged by the button states of this frame.
    _StepCaptions(mouse);
    m_Content.Update();
}

void CSystemBar::_StepCaptions(POINT mouse) {
    const auto hit =
        std::ranges::find_if(m_Buttons, [&](const auto& button) { return button->HitTest(mouse); });
    for (size_t i = 0; i < kButtonCount; ++i) {
        const CButton& button = *m_Buttons[i];
        // Only the first button hit can match, so at most one caption rises while the others fall.
        // With no hit, the iterator is the end and matches none. The alpha test keeps captions
        // away while the bar is hidden, since hidden buttons have alpha 0.
        const bool wanted = hit == m_Buttons.begin() + i && button.GetState() != ButtonState::Disabled &&
                            button.GetAlpha() != 0;
        // A caption comes faster than it goes: five frames raise it from 0 to 200, and eight
        // frames take it from 200 back to 0. The clamp holds it at the limits afterwards.
        m_Captions[i].SetAlpha(
            ClampAlpha(m_Captions[i].GetAlpha() + (wanted ? kCaptionRise : -kCaptionFall)));
    }
}

}  // namespace miravune
