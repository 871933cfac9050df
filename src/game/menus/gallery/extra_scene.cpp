/*
 * Connects the gallery buttons with the current view. A choice of gallery replaces the view and
 * selects the tab again, a choice of tab goes back to the first page, and a choice of page ends by
 * lighting the chosen buttons, so each level runs through the ones below it. The selection calls
 * use m_pView, which must therefore exist before them. A replaced view lives on in m_pLeavingView
 * until its slide has ended.
 */
#include "game/menus/gallery/extra_scene.h"

#include "game/app/editions.h"
#include "game/app/game_app.h"
#include "game/menus/gallery/cg_view.h"
#include "game/menus/gallery/replay_view.h"

namespace miravune {
namespace {

constexpr ButtonLayout kTabButtons[] = {
    {"obj\\e_003_000.bmp", {240, 545}}, {"obj\\e_003_001.bmp", {292, 545}},
    {"obj\\e_003_002.bmp", {344, 545}}, {"obj\\e_003_003.bmp", {396, 545}},
    {"obj\\e_003_004.bmp", {448, 545}},
};
constexpr ButtonLayout kPageButtons[] = {
    {"obj\\e_003_005.bmp", {504, 560}},
    {"obj\\e_003_006.bmp", {532, 560}},
    {"obj\\e_003_007.bmp", {560, 560}},
};
constexpr ButtonLayout kPicturesButton{"obj\\e_003_011.bmp", {576, 545}};
constexpr ButtonLayout kReplaysButton{"obj\\e_003_012.bmp", {628, 545}};
constexpr ButtonLayout kAnimationsButton{"obj\\e_007_001.bmp", {680, 545}};
constexpr ButtonLayout kReturnButton{"obj\\d_003_008.bmp", {738, 545}};

}  // namespace

CExtraScene::CExtraScene(CGameApp& app, GalleryMode firstMode) : CMenuScene(app), m_Mode(firstMode) {}

CExtraScene::~CExtraScene() = default;

int CExtraScene::Initialize() {
    AddOverlay(kAlphaOpaque, OverlayMotion::Still);
    _MakeButtons();
    _CreateView(m_Mode);
    m_Layer.AddOnTop(&m_Captions);

    // Their tables are in that archive.
    for (const GalleryMode mode : {GalleryMode::Pictures, GalleryMode::Replays})
        SetAvailable(_GetModeButton(mode), !IsCfgPakMissing());
    SelectTab(0);
    return 0;
}

int CExtraScene::Update() {
    // Skipping the buttons while the old view leaves keeps _SwitchMode from overwriting
    // m_pLeavingView while that view is still in the layer.
    if (!m_pLeavingView) {
        m_Controls.Update();
    } else if (!m_pLeavingView->IsSliding()) {
        // The layer was given a plain pointer, so the view is removed from it before it is
        // destroyed.
        m_Layer.Remove(m_pLeavingView.get());
        m_pLeavingView.reset();
    }

    // Tested before the layer is updated, so if a view enables the buttons again during that
    // update, the same press does not also leave the screen.
    if (!m_ButtonsDisabled && m_App.IsCancelPushed()) {
        Return();
    } else {
        m_Layer.Update();
    }
    return 0;
}

void CExtraScene::SelectTab(int tab) {
    m_Tab = tab;
    m_pView->SetTab(tab);
    SetPageCount(m_pView->GetPageCount());
    SelectPage(0);
}

void CExtraScene::SelectPage(int page) {
    m_Page = page;
    m_pView->ShowPage(page);
    UpdateHighlights();
}

void CExtraScene::DisableButtons() {
    m_ButtonsDisabled = true;
    m_Controls.DisableAll();
}

void CExtraScene::EnableButtons() {
    m_ButtonsDisabled = false;
    m_Controls.EnableAll();
    // EnableAll also reaches page buttons that this tab does not offer, so the page count is
    // applied again.
    SetPageCount(m_pView->GetPageCount());
    UpdateHighlights();
}

void CExtraScene::_MakeButtons() {
    for (int tab = 0; tab < kGalleryTabCount; ++tab) {
        m_TabButtons[tab] =
            &m_Controls.Make<CGameButton2>(kTabButtons[tab], {.onPress = [this, tab] { SelectTab(tab); }});
    }
    for (int page = 0; page < kPageButtonCount; ++page) {
        m_PageButtons[page] = &m_Controls.Make<CGameButton2>(kPageButtons[page],
                                                             {.onPress = [this, page] { SelectPage(page); }});
    }
    _MakeModeButton(GalleryMode::Pictures, kPicturesButton);
    _MakeModeButton(GalleryMode::Replays, kReplaysButton);
    const CButton& back =
        m_Controls.Make(kReturnButton, {.grouped = true, .onRelease = [this] { Return(); }});
    _MakeModeButton(GalleryMode::Animations, kAnimationsButton);

    // Captions are tied to existing buttons, so this has to follow the making of them.
    m_Captions.Add(_GetModeButton(GalleryMode::Animations), "obj\\e_007_002.bmp", {160, 512});
    m_Captions.Add(_GetModeButton(GalleryMode::Pictures), "obj\\e_006_000.bmp", {224, 512});
    m_Captions.Add(_GetModeButton(GalleryMode::Replays), "obj\\e_006_001.bmp", {224, 512});
    m_Captions.Add(back, "obj\\e_006_002.bmp", {290, 512});
}

void CExtraScene::_MakeModeButton(GalleryMode mode, const ButtonLayout& layout) {
    // Stored by the value of the mode, since UpdateHighlights compares the index with m_Mode.
    m_ModeButtons[static_cast<size_t>(mode)] =
        &m_Controls.Make<CGameButton2>(layout, {.onPress = [this, mode] { _SwitchMode(mode); }});
}

void CExtraScene::_CreateView(GalleryMode mode) {
    m_Mode = mode;
    switch (mode) {
        case GalleryMode::Pictures: m_pView = std::make_unique<CCGView>(m_App, *this); break;
        case GalleryMode::Replays: m_pView = std::make_unique<CPlayView>(m_App); break;
        case GalleryMode::Animations: m_pView = std::make_unique<CAnimeView>(m_App); break;
    }
    m_Layer.AddOnTop(m_pView.get());
}

void CExtraScene::_SwitchMode(GalleryMode mode) {
    m_pLeavingView = std::move(m_pView);
    m_pLeavingView->Hide();
    _CreateView(mode);
    // The tab is kept, but the page goes back to the first, since the new view can have another
    // number of pages.
    SelectTab(m_Tab);
}

void CExtraScene::SetPageCount(int count) {
    for (int page = 0; page < kPageButtonCount; ++page) {
        // With a count of 2 the third button goes; with 5 all three stay and the last two pages
        // get none.
        m_Controls.SetPresent(m_PageButtons[page], page < count);
        SetAvailable(*m_PageButtons[page], page < count);
    }
}

void CExtraScene::UpdateHighlights() {
    const auto showChoice = [](const auto& buttons, int chosen) {
        for (int index = 0; index < std::ssize(buttons); ++index)
            ShowChosen(*buttons[index], index == chosen);
    };
    showChoice(m_TabButtons, m_Tab);
    showChoice(m_PageButtons, m_Page);
    showChoice(m_ModeButtons, static_cast<int>(m_Mode));
}

}  // namespace miravune
