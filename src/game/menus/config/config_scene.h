#pragma once

#include <array>
#include <memory>

#include "game/menus/common/menu_scene.h"
#include "platform/util/tween.h"

namespace miravune {

class CConfigPage;

// The tabs of the configuration screen, from the left. All but the last open a page.
enum class ConfigTab { Exit, Mouse, Volume, Text, Screen, SaveLoad, Close };
constexpr int kConfigTabCount = 7;

// Where a tab rests; (0, 0) for an index that is none.
POINT GetConfigTabPosition(int index);

// The configuration screen: a row of tabs that slides in from the left, and the page of the chosen tab. Over
// a replay it also has a button that ends the replay.
class CConfigScene final : public CMenuScene {
public:
    CConfigScene(CGameApp& app, bool fromTitle);
    ~CConfigScene() override;

    int Initialize() override;
    int Update() override;

    // The page of that tab opens and any other closes. The last tab has none.
    void SelectPage(int index);
    // Does nothing if the page exists. It starts hidden.
    void CreatePage(int index);
    // The tabs take no input while they slide in or out.
    void BeginOpen() { _BeginSlide(Phase::SlidingIn); }
    void BeginClose() { _BeginSlide(Phase::SlidingOut); }

    // For the pages.
    CGameApp& GetApp() const { return m_App; }
    bool IsFromTitle() const { return m_bFromTitle; }
    using CMenuScene::CallKeep;
    using CMenuScene::OfferToQuit;
    // The page closes, the tabs slide out, and the scene returns.
    void Close();

private:
    enum class Phase { FadingIn, SlidingIn, Idle, SlidingOut };
    enum class SlideStep { Begin, Move, End };

    struct Tab {
        CButton* button = nullptr;
        CQuadTween slideIn;
        CSinTween slideOut;
        std::unique_ptr<CConfigPage> page;  // Made when it is first opened.
    };

    void _AddTab(int index);
    void _EndReplay();

    void _BeginSlide(Phase phase);
    void _StepTabs();
    void _EndSlide();
    void _HidePages();

    bool m_bFromTitle;
    std::array<Tab, kConfigTabCount> m_Tabs;
    Phase m_Phase = Phase::FadingIn;
    SlideStep m_SlideStep = SlideStep::Begin;
};

}  // namespace miravune
