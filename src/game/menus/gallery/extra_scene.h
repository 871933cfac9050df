#pragma once

#include <array>
#include <memory>

#include "game/menus/common/caption_fader.h"
#include "game/menus/common/menu_scene.h"
#include "game/records/gallery_tables.h"

namespace miravune {

class CGalleryView;

enum class GalleryMode { Pictures, Replays, Animations };

// The screen around the three thumbnail galleries: the buttons that choose the tab, the page and the gallery,
// and the view of that gallery. Application thread only.
class CExtraScene : public CMenuScene {
public:
    CExtraScene(CGameApp& app, GalleryMode firstMode);
    ~CExtraScene() override;

    int Initialize() override;
    int Update() override;

    void SelectTab(int tab);
    void SelectPage(int page);
    // Offers that many page buttons, none of them lit until UpdateHighlights.
    void SetPageCount(int count);
    void UpdateHighlights();

    // For a view that takes the whole screen for a while. The cancel input is then the view's too.
    void DisableButtons();
    void EnableButtons();

private:
    // A tab with more pages has no button for the rest.
    static constexpr int kPageButtonCount = 3;

    void _MakeButtons();
    void _MakeModeButton(GalleryMode mode, const ButtonLayout& layout);
    CButton& _GetModeButton(GalleryMode mode) { return *m_ModeButtons[static_cast<size_t>(mode)]; }
    void _CreateView(GalleryMode mode);
    void _SwitchMode(GalleryMode mode);

    GalleryMode m_Mode;
    int m_Tab = 0;
    int m_Page = 0;
    bool m_ButtonsDisabled = false;

    std::array<CButton*, kGalleryTabCount> m_TabButtons{};
    std::array<CButton*, kPageButtonCount> m_PageButtons{};
    std::array<CButton*, 3> m_ModeButtons{};
    CCaptionFader m_Captions{m_Controls};

    std::unique_ptr<CGalleryView> m_pView;
    // The view before it, for as long as it slides out. The buttons take no input meanwhile.
    std::unique_ptr<CGalleryView> m_pLeavingView;
};

}  // namespace miravune
