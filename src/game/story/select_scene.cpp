/*
 * Offers up to four picture choices over the dimmed stage and stores the index of the one taken.
 * Initialize draws the frame and the choices into one surface, which the panel opens. Once the
 * panel is at rest, Update swaps in the bare frame with separate choice sprites and lets the
 * cursor take input. After that it looks at the hidden bar, the backlog, the cancel action and the
 * selection, in that order. Taking a choice leads back to the flow chart, as does having none.
 */
#include "game/story/select_scene.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/widgets/picture_names.h"
#include "game/widgets/sprite_pictures.h"

namespace miravune {
namespace {

constexpr POINT kPanelPosition{68, 128};
constexpr POINT kFirstChoice{158, 149};
constexpr POINT kFirstItem{156, 151};
constexpr int kRowHeight = 38;

// Row 2 of the items lies at (156, 151 + 38 * 2), which is (156, 227).
POINT InRow(POINT first, int row) { return {first.x, first.y + kRowHeight * row}; }

}  // namespace

CSelectScene::CSelectScene(CAdvScene& scene)
    : CLayerScene(scene.GetApp()), m_Scene(scene), m_BarListener(*scene.m_pTextPlay, *this) {}

CSelectScene::~CSelectScene() {
    // Initialize hands out a pointer to this scene and one to its listener; neither may outlive
    // it.
    m_App.m_pSelectScene = nullptr;
    m_Scene.m_SystemBar.SetListener(nullptr);
}

int CSelectScene::Initialize() {
    m_Count = std::min(m_App.Var(GameVariable::ChoiceCount), kMostChoices);
    // Without choices the scene answers 0 and leaves before it touches the bar, the cursor or the
    // movie.
    if (m_Count <= 0) {
        m_App.Var(GameVariable::LastChoice) = 0;
        m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
        return 0;
    }

    CStage& stage = *m_Scene.m_pStage;
    // The stage is settled first because _Relayout makes the dimmed background from it.
    stage.CommitAtOnce();
    stage.Update();
    m_Scene.m_SystemBar.ShowFrame();
    m_Scene.m_SystemBar.SetListener(&m_BarListener);
    m_App.Var(GameVariable::WindowShown) = 1;
    m_Cursor.LoadImages();
    _Relayout();

    // The smallest frame holds two choices.
    m_FrameSurface.Load(NumberedPicture("obj\\h_000_", std::max(m_Count, 2) - 1));
    // The choices come before _ComposePanel, which copies their surfaces into the panel picture.
    _LoadChoices();
    _ComposePanel();
    _ShowOnPanel(m_PanelSurface);
    m_Composed = true;
    m_Panel.Show();

    m_Layer.AddOnTop(&m_Background);
    m_Layer.AddOnTop(&m_Panel);
    m_Layer.AddOnTop(&m_Cursor);
    m_Layer.AddOnTop(&m_Scene.m_SystemBar);
    m_Layer.AddOnTop(&m_Scene.m_Backlog);
    for (CSprite& choice : m_Choices) m_Layer.AddOnTop(&choice);

    m_Scene.m_pTextPlay->_UpdateMenuStates();
    stage.PauseMovie();
    m_App.m_pSelectScene = this;
    return 0;
}

void CSelectScene::_LoadChoices() {
    for (int i = 0; i < m_Count; ++i) {
        const std::string& picture = m_App.Var(GameString::ChoicePicture + i);
        // A replay offers only the ways that the player has gone before.
        if (m_App.IsReplaying() && !m_App.m_SelectRecord.Has(m_App.Var(GameVariable::ChoiceSet), picture)) {
            // The placeholder keeps cursor indices equal to choice numbers: with choice 1 left
            // out, choice 2 is still item 2, and that index goes to _Take.
            m_Cursor.AddItem(CGlidingCursor::kOutOfReach);
            continue;
        }
        LoadAt(m_Choices[i], picture, InRow(kFirstChoice, i));
        // Hidden while the panel opens, since the composed picture already shows it.
        // _FinishOpening brings it up.
        m_Choices[i].SetAlpha(0);
        m_Cursor.AddItem(InRow(kFirstItem, i));
    }
}

void CSelectScene::_ComposePanel() {
    const SIZE size = m_FrameSurface.GetSizeValue();
    if (!m_PanelSurface.Create(size.cx, size.cy)) return;
    m_PanelSurface.SetAlphaEnabled(true);
    m_PanelSurface.FillAlpha(0);
    m_PanelSurface.Blt(&m_FrameSurface, 0, 0, kAlphaOpaque);
    for (int i = 0; i < m_Count; ++i) {
        const POINT at = InRow(kFirstItem, i) - kPanelPosition;
        m_PanelSurface.Blt(m_Choices[i].GetSurface(), at.x, at.y, kAlphaOpaque);
    }
}

void CSelectScene::_ShowOnPanel(ISurface& picture) {
    m_Panel.SetSurface(&picture);
    m_Panel.SetPosition(kPanelPosition);
    m_Panel.SetAlpha(kAlphaOpaque);
}

void CSelectScene::_FinishOpening() {
    // Clearing the flag makes this run once per opening and stops Refresh from composing a picture
    // that is no longer shown.
    m_Composed = false;
    _ShowOnPanel(m_FrameSurface);
    for (CSprite& choice : m_Choices) choice.SetAlpha(kAlphaOpaque);
}

void CSelectScene::_Relayout() { ShowDimmed(m_Background, *m_Scene.m_pStage, m_App.GetClientSize()); }

int CSelectScene::Refresh() {
    if (m_Composed) _ComposePanel();
    m_Layer.Refresh();
    _Relayout();
    return 0;
}

int CSelectScene::Update() {
    // A push made while the backlog is open must not also pick a choice lying under it.
    const bool backlogWasOpen = m_Scene.m_Backlog.IsOpen();
    if (!m_Panel.IsBusy()) {
        if (m_Composed) _FinishOpening();
        m_Cursor.UpdateInput(m_App.m_Mouse.GetPos(), m_App.IsDecidePushed() && !backlogWasOpen);
    }
    m_Layer.Update();

    if (m_BarHidden) {
        // A push brings the bar and the backlog back. Each frame in this state ends here, ahead of
        // the backlog, cancel and selection checks.
        if (m_App.IsDecidePushed() || m_App.IsCancelPushed()) ShowWindow();
        return 0;
    }
    if (m_Scene.m_pTextPlay->HandleBacklogInput()) return 0;
    if (m_App.IsCancelPushed() && !m_App.m_Transition.IsActive() &&
        _HandleCancelAction(static_cast<CancelAction>(m_App.Config(ConfigItem::CancelAction)))) {
        return 0;
    }
    if (!m_Scene.m_Backlog.IsOpen() && m_Cursor.IsSelected()) _Take(m_Cursor.GetSelectedIndex());
    return 0;
}

// True when the frame ends here.
bool CSelectScene::_HandleCancelAction(CancelAction action) {
    switch (action) {
        case CancelAction::HideWindow: HideWindow(); break;
        case CancelAction::SkipWhileHeld:
        case CancelAction::LoadAndStop: break;
        case CancelAction::Configuration: m_Scene.CallMenu(SceneId::ConfigInGame); return true;
        case CancelAction::Save:
        case CancelAction::Load:
            // Neither menu opens during a replay.
            if (m_App.IsReplaying()) break;
            m_Scene.m_pTextPlay->StopVoice();
            m_Scene.CallMenu(action == CancelAction::Save ? SceneId::SaveInGame : SceneId::LoadInGame);
            break;
    }
    return false;
}

void CSelectScene::_Take(int choice) {
    // Ends the pause that Initialize put on the movie.
    m_Scene.m_pStage->ResumeMovie();
    m_App.PlayClickSound();
    // The fade starts from the picture in which the choice is marked.
    m_App.DrawFrame();
    m_App.Fade(kGameFadeFrames);
    m_App.Var(GameVariable::LastChoice) = choice;
    m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
    // The pair of choice set and picture name is what _LoadChoices looks up in a replay to decide
    // whether to offer this way.
    m_App.m_SelectRecord.Add(m_App.Var(GameVariable::ChoiceSet),
                             m_App.Var(GameString::ChoicePicture + choice));
}

void CSelectScene::_SetBarHidden(bool hidden) {
    m_BarHidden = hidden;
    SetPutAway(m_Layer, m_Scene.m_SystemBar, hidden);
    SetPutAway(m_Layer, m_Scene.m_Backlog, hidden);
}

}  // namespace miravune
