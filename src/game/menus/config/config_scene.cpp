/*
 * Runs the configuration menu as a small state machine that Update advances. It waits for the
 * screen transition, slides the tabs in, stays idle while pages are chosen, and slides the tabs
 * out before the scene returns. A slide goes from Begin through Move to End, and the tabs are
 * enabled only once the slide in has ended. Pages are made on first choice, kept in their tab and
 * handed to the layer as plain pointers, so later visits only show and hide them.
 */
#include "game/menus/config/config_scene.h"

#include "game/app/game_app.h"
#include "game/menus/config/action_pages.h"
#include "game/menus/config/choice_pages.h"
#include "game/menus/config/volume_page.h"
#include "game/story/adv_scene.h"
#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

constexpr std::array<POINT, kConfigTabCount> kTabPositions{
    {{26, 6}, {138, 3}, {253, 10}, {366, 6}, {476, 8}, {585, 5}, {700, 6}}};
constexpr int kCloseTab = static_cast<int>(ConfigTab::Close);
constexpr ButtonLayout kEndReplayButton{"obj\\i_009_000.bmp", {718, 403}};

constexpr int kSlideInFrames = 30;
constexpr int kSlideOutFrames = 24;
constexpr int kGapToWindow = 4;  // of a tab that has slid out

std::unique_ptr<CConfigPage> MakePage(CConfigScene& scene, ConfigTab tab) {
    switch (tab) {
        case ConfigTab::Exit: return std::make_unique<CConfigExitPage>(scene);
        case ConfigTab::Mouse: return std::make_unique<CConfigMousePage>(scene);
        case ConfigTab::Volume: return std::make_unique<CConfigVolumePage>(scene);
        case ConfigTab::Text: return std::make_unique<CConfigTextPage>(scene);
        case ConfigTab::Screen: return std::make_unique<CConfigScreenPage>(scene);
        case ConfigTab::SaveLoad: return std::make_unique<CConfigSaveLoadPage>(scene);
        case ConfigTab::Close: break;
    }
    return nullptr;
}

}  // namespace

POINT GetConfigTabPosition(int index) {
    return index >= 0 && index < kConfigTabCount ? kTabPositions[index] : POINT{};
}

CConfigScene::CConfigScene(CGameApp& app, bool fromTitle) : CMenuScene(app), m_bFromTitle(fromTitle) {}

// Defined here because the header only declares CConfigPage, and destroying the unique_ptr in each
// tab needs the complete type.
CConfigScene::~CConfigScene() = default;

int CConfigScene::Initialize() {
    AddDimmedBackground(m_bFromTitle);
    for (int index = 0; index < kConfigTabCount; ++index) _AddTab(index);
    if (m_App.IsReplaying() && !m_bFromTitle) {
        m_Controls.Make(
            kEndReplayButton,
            {.grouped = true, .sounds = ButtonSounds::None, .onRelease = [this] { _EndReplay(); }});
    }
    return 0;
}

void CConfigScene::_AddTab(int index) {
    const std::string picture = NumberedPicture("obj\\i_000_", index);
    const ButtonLayout layout{picture, GetConfigTabPosition(index)};
    const auto select = [this, index] { SelectPage(index); };
    Tab& tab = m_Tabs[index];
    // Closing takes two steps: the press hides the open page through SelectPage, and the release
    // starts the slide out.
    if (index == kCloseTab) {
        tab.button = &m_Controls.Make(
            layout, {.sounds = ButtonSounds::Click, .onPress = select, .onRelease = [this] { Close(); }});
    } else {
        tab.button =
            &m_Controls.Make<CGameButton2>(layout, {.sounds = ButtonSounds::None, .onPress = select});
    }
    if (ISurface* surface = tab.button->GetSprite().GetSurface()) surface->SetSmoothStretch(true);
    // Invisible until the first slide step has put it outside the window; otherwise it could be
    // seen before the slide begins.
    tab.button->SetAlpha(0);
    m_Controls.Disable(tab.button);

    // A tab 100 wide starts at x = -104, so its right edge stops 4 pixels short of the window.
    const int outside = -(tab.button->GetSizeValue().cx + kGapToWindow);
    tab.slideIn.Set(outside, layout.position.x, -kSlideInFrames);
    tab.slideOut.Set(layout.position.x, outside, kSlideOutFrames);
}

int CConfigScene::Update() {
    if (m_Phase == Phase::FadingIn && !m_App.m_Transition.IsActive()) BeginOpen();
    if (m_Phase == Phase::Idle && m_App.IsCancelPushed()) Close();
    m_Controls.Update();
    m_Layer.Update();
    if (m_Phase == Phase::SlidingIn || m_Phase == Phase::SlidingOut) _StepTabs();
    return 0;
}

void CConfigScene::CreatePage(int index) {
    std::unique_ptr<CConfigPage>& page = m_Tabs[index].page;
    if (page || index == kCloseTab) return;
    page = MakePage(*this, static_cast<ConfigTab>(index));
    m_Layer.AddOnTop(page.get());
}

void CConfigScene::SelectPage(int index) {
    if (index == kCloseTab) return _HidePages();
    // The page must exist before chosen.page is used below.
    CreatePage(index);
    Tab& chosen = m_Tabs[index];
    for (Tab& tab : m_Tabs) {
        tab.button->BeginState(&tab == &chosen ? ButtonState::Pressed : ButtonState::Normal);
        if (tab.page && &tab != &chosen) tab.page->Hide();
    }
    chosen.page->Show();
}

void CConfigScene::_HidePages() {
    for (Tab& tab : m_Tabs) {
        if (tab.page) tab.page->Hide();
    }
}

void CConfigScene::Close() {
    // A second call would set the slide back to Begin and make the tabs jump to their resting
    // places.
    if (m_Phase == Phase::SlidingOut) return;
    BeginClose();
    _HidePages();
    // BeginClose has disabled the tabs only; this also covers the button that ends a replay.
    m_Controls.DisableAll();
}

void CConfigScene::_EndReplay() {
    m_App.Var(GameVariable::ReplayMode) = 0;
    // The story scene may be absent. If it is there, it is asked to return and stopped before this
    // scene returns, which happens without a slide out.
    if (CAdvScene* game = m_App.m_pAdvScene.get()) {
        game->m_bReturnRequest = true;
        game->StopAll();
    }
    Return();
}

void CConfigScene::_BeginSlide(Phase phase) {
    for (const Tab& tab : m_Tabs) m_Controls.Disable(tab.button);
    m_Phase = phase;
    m_SlideStep = SlideStep::Begin;
}

void CConfigScene::_StepTabs() {
    // The end is handled one update after arrival, so the tabs stand at their final place for a
    // frame before they are enabled or the scene returns.
    if (m_SlideStep == SlideStep::End) return _EndSlide();

    bool arrived = false;
    for (Tab& tab : m_Tabs) {
        CTween& slide = m_Phase == Phase::SlidingIn ? static_cast<CTween&>(tab.slideIn) : tab.slideOut;
        slide.SetPos(m_SlideStep == SlideStep::Begin ? 0 : slide.GetPos() + 1);
        tab.button->SetPosition({slide.GetValue(), tab.button->GetPositionValue().y});
        tab.button->SetAlpha(kAlphaOpaque);
        // The last tab decides for all: they start together and have the same number of frames, so
        // they arrive together.
        arrived = slide.IsAtEnd();
    }
    m_SlideStep = arrived ? SlideStep::End : SlideStep::Move;
}

void CConfigScene::_EndSlide() {
    if (m_Phase == Phase::SlidingIn) {
        for (const Tab& tab : m_Tabs) m_Controls.Enable(tab.button);
    } else {
        Return();
    }
    m_Phase = Phase::Idle;
}

}  // namespace miravune
