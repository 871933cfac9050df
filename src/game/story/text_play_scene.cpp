/*
 * Carries the reading of the story from frame to frame. Update looks at input in a fixed order:
 * backlog, hidden window, end of skip mode, cancel action. It then either skips the line or counts
 * down the wait and advances it, and runs the scenario in the same frame once the message window
 * is inactive. Window, backlog and system bar belong to the CAdvScene and are only referenced
 * here. The auto and skip modes live in game variables, so code that changes one must also keep
 * its button in step.
 */
#include "game/story/text_play_scene.h"

#include <algorithm>

#include "game/app/game_app.h"
#include "game/app/script_tool_client.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/select_scene.h"
#include "game/story/sound_channels.h"
#include "script/adv_command_control.h"

namespace miravune {
namespace {

constexpr int kMostWheelSteps = 5;

// In frames.
struct Pace {
    int revealWait;
    int revealDuration;
    int autoWaitPerByte;
    int autoWait;
    int autoWaitWithoutLine;
};

// By Speed.
constexpr Pace kPaces[] = {
    {3, 12, 2, 240, 120},
    {0, 5, 1, 60, 60},
    {kNoGlyphWait, 0, 0, 0, 0},
};

const Pace* FindPace(int32_t speed) {
    return speed >= 0 && speed < std::ssize(kPaces) ? &kPaces[speed] : nullptr;
}

ButtonState EnabledIf(bool enabled) { return enabled ? ButtonState::Normal : ButtonState::Disabled; }

ButtonState PressedIf(int32_t mode) { return mode != 0 ? ButtonState::Pressed : ButtonState::Normal; }

}  // namespace

void SetPutAway(CLayerManager& layer, IDrawable& drawable, bool putAway) {
    layer.SetPaused(&drawable, putAway);
    layer.SetHidden(&drawable, putAway);
}

void CTextPlayScene::CBarListener::OnAutoMode(bool on) { m_Play.m_App.Var(GameVariable::AutoMode) = on; }

void CTextPlayScene::CBarListener::OnSkipMode(bool on) { m_Play.m_App.Var(GameVariable::SkipMode) = on; }

CTextPlayScene::CTextPlayScene(CAdvScene& scene)
    : CGameScene(scene.GetApp()),
      m_Scene(scene),
      m_Window(scene.m_MessageWindow),
      m_Backlog(scene.m_Backlog),
      m_Bar(scene.m_SystemBar) {}

void CTextPlayScene::Relayout() {
    m_Layer.RemoveAll();
    // Added from bottom to top. The layer gets the stage's raw pointer, so a new stage object
    // needs another Relayout.
    m_Layer.AddOnTop(m_Scene.m_pStage.get());
    m_Layer.AddOnTop(&m_Bar);
    m_Layer.AddOnTop(&m_Window);
    m_Layer.AddOnTop(&m_Backlog);
    const SIZE size = m_App.GetClientSize();
    m_Quake.SetChild(&m_Layer);
    m_Quake.SetSize(size.cx, size.cy);
    m_bReplayEnd = false;
}

int CTextPlayScene::Initialize() {
    m_Bar.SetListener(&m_BarListener);
    _UpdateMenuStates();
    ApplyTextSpeed();
    Invalidate();
    CloseBacklog();
    if (m_App.Var(GameVariable::WindowShown) != 0) m_Bar.Show();
    m_bReplayEnd = false;
    return 0;
}

int CTextPlayScene::Draw() {
    m_Quake.DrawChild(m_App.m_Transition.GetDrawSurface());
    return 0;
}

int CTextPlayScene::Invalidate() {
    m_Quake.Invalidate();
    return 0;
}

int CTextPlayScene::Refresh() {
    m_Quake.Refresh();
    return 0;
}

void CTextPlayScene::OnReturn(int endedSceneId) {
    // A menu may have changed the speeds, so the wait and the reveal pace are worked out again
    // from the configuration.
    SetAutoWait();
    _UpdateMenuStates();
    ApplyTextSpeed();
    if (m_App.m_pSelectScene) m_App.m_pSelectScene->OnReturn(endedSceneId);
}

int CTextPlayScene::Update() {
    m_Scene.m_pStage->ResumeMovie();
    m_Quake.Update();
    if (!m_bWindowHidden && m_Bar.IsShown() && HandleBacklogInput()) return 0;

    const bool cancel = m_App.IsCancelPushed();
    // A click on a system button belongs to the button.
    const bool decide = m_App.IsDecidePushed() && !m_Bar.IsCursorOverButton();

    if (m_bWindowHidden) {
        // The plain decide is tested here, without the button check: the bar is hidden along with
        // the window, so a click where a button stood still counts.
        if (cancel || m_App.IsDecidePushed()) ShowWindow();
        return 0;
    }
    if (m_App.Var(GameVariable::SkipMode) != 0 && (decide || cancel) && !m_Backlog.IsOpen()) {
        // The input that ends skip mode is used up here, or it would go on to act on the line as
        // well.
        m_App.Var(GameVariable::SkipMode) = 0;
        m_Bar.SetButtonState(SystemButton::Skip, ButtonState::Normal);
        return 0;
    }
    if (cancel && !m_App.m_Transition.IsActive() &&
        _HandleCancelAction(static_cast<CancelAction>(m_App.Config(ConfigItem::CancelAction)))) {
        return 0;
    }
    if (m_Backlog.IsOpen()) return 0;

    if (IsSkipping()) {
        m_Scene.m_nWait = 0;
        _SkipLine();
    } else {
        if (_CountDownWait(decide)) return 0;
        _AdvanceLine(decide || m_App.m_Mouse.GetWheel() > 0);
    }
    if (!m_Window.IsActive()) _RunScenario();
    return 0;
}

bool CTextPlayScene::HandleBacklogInput() {
    // Negative is away from the reader, and back. Every step is shown, however fast the wheel turns.
    const int wheel = m_App.m_Mouse.GetWheel();
    if (wheel < 0 || (wheel > 0 && m_Backlog.IsOpen())) {
        for (int step = 0; step < std::min(std::abs(wheel), kMostWheelSteps); ++step) {
            if (wheel < 0) {
                BacklogBack();
            } else {
                BacklogForward();
            }
            m_App.DrawFrame();
        }
        return true;
    }
    if (m_Backlog.IsOpen() &&
        (m_App.IsCancelPushed() || (m_App.IsDecidePushed() && !m_Bar.IsCursorOverButton()))) {
        CloseBacklog();
        return true;
    }
    return false;
}

// True when the frame ends here.
bool CTextPlayScene::_HandleCancelAction(CancelAction action) {
    const auto call = [&](SceneId::Value menu) {
        StopVoice();
        m_Scene.CallMenu(menu);
    };
    switch (action) {
        case CancelAction::HideWindow: HideWindow(); break;
        case CancelAction::SkipWhileHeld: break;
        case CancelAction::Configuration: call(SceneId::ConfigInGame); break;
        case CancelAction::Save:
            if (!m_App.IsReplaying()) call(SceneId::SaveInGame);
            break;
        case CancelAction::Load:
        case CancelAction::LoadAndStop:
            if (!m_App.IsReplaying()) call(SceneId::LoadInGame);
            break;
    }
    return action == CancelAction::LoadAndStop || action == CancelAction::Configuration;
}

// True while the wait goes on.
bool CTextPlayScene::_CountDownWait(bool decide) {
    // A wait of 3 holds the story for three frames and lets the fourth through. A decide clears
    // the wait and, as Update passes it on, also acts on the line in that frame.
    if (decide) m_Scene.m_nWait = 0;
    if (m_Scene.m_nWait <= 0) return false;
    --m_Scene.m_nWait;
    return true;
}

void CTextPlayScene::_AdvanceLine(bool advance) {
    // While the line is still being revealed, a click only completes it, and another is needed to
    // dismiss it. The automatic wait counts only after the reveal.
    if (m_Window.IsRevealing()) {
        if (advance) m_Window.Show();
        return;
    }
    if (m_App.Var(GameVariable::AutoMode) != 0 && m_nAutoWait > 0) --m_nAutoWait;
    if (advance || IsAutoReady()) {
        m_Window.Hide();
        StopVoice();
        _UpdateVoiceButton();
    }
}

void CTextPlayScene::_SkipLine() {
    // The first call completes the line and draws it at once, unless the stage is busy, so that
    // even a skipped line is seen; a later call takes it away.
    if (m_Window.IsRevealing()) {
        m_Window.Show();
        if (!m_Scene.m_pStage->IsBusy()) m_App.DrawFrame();
    } else {
        m_Window.Hide();
        m_Window.Update();
        StopVoice();
    }
}

void CTextPlayScene::_RunScenario() {
    // MarkReplayEnd only sets the flag. It takes effect here, when no line stands any more, so the
    // last line of the range can still be read.
    if (m_bReplayEnd) {
        if (m_App.IsReplaying()) return m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
        m_Scene.FinishReplayPoint();
    }

    // Execute works on a copy, so ScenarioCommand moves on only when it returns true; false leads
    // to the end of the scenario below.
    AdvCommandId reached = m_App.Var(GameVariable::ScenarioCommand);
    if (m_Scene.m_pScenario->Execute(&reached)) {
        m_App.Var(GameVariable::ScenarioCommand) = reached;
        return;
    }
    // Skipping asks about the command after the line, which for the last line is none.
    m_Scene.m_ReadRecord.SetRead(kNoCommandId, true);
    CScriptToolClient& tool = GetScriptToolInterface();
    if (tool.IsAttached() && tool.GetRequest() == 0) return m_App.ForceClose();
    m_Scene.ChangeSubScene(AdvSubSceneId::FlowChart);
}

bool CTextPlayScene::IsSkipping() const {
    // With read-only skipping, an unread command stops every kind of skip, the held Control key
    // included.
    if (m_App.Config(ConfigItem::SkipReadOnly) == 1 &&
        !m_Scene.m_ReadRecord.IsRead(m_Scene.m_pScenario->GetCurrentId())) {
        return false;
    }
    if (m_App.m_Transition.IsActive()) return false;
    const auto action = static_cast<CancelAction>(m_App.Config(ConfigItem::CancelAction));
    return m_App.m_Keyboard.IsDown(VK_CONTROL) || m_App.Var(GameVariable::SkipMode) != 0 ||
           (action == CancelAction::SkipWhileHeld && m_App.m_Mouse.IsRightDown());
}

bool CTextPlayScene::IsAutoReady() const {
    // All four must hold, so a voice that outlasts the count keeps its line standing until it has
    // ended.
    return m_App.Var(GameVariable::AutoMode) != 0 && m_Window.IsActive() && m_nAutoWait == 0 &&
           !m_Scene.m_pSoundChannels->IsPlaying(CSoundChannels::kFirstVoice);
}

void CTextPlayScene::SetAutoWait() {
    const Pace* pace = FindPace(m_App.Config(ConfigItem::AutoSpeed));
    const auto bytes = static_cast<int>(m_Window.GetMessage().size());
    // At speed 0 a line of 40 bytes waits 2 * 40 + 240 = 320 frames, at speed 1 only 40 + 60 =
    // 100. A speed outside the table gives 0, which IsAutoReady takes as a wait that has run out.
    m_nAutoWait = !pace                 ? 0
                  : m_Window.IsActive() ? pace->autoWaitPerByte * bytes + pace->autoWait
                                        : pace->autoWaitWithoutLine;
}

void CTextPlayScene::ApplyTextSpeed() {
    if (const Pace* pace = FindPace(m_App.Config(ConfigItem::TextSpeed))) {
        m_Window.SetRevealWait(pace->revealWait);
        m_Window.SetRevealDuration(pace->revealDuration);
    }
}

void CTextPlayScene::_SetWindowHidden(bool hidden) {
    if (m_bWindowHidden == hidden) return;
    m_bWindowHidden = hidden;
    SetPutAway(m_Layer, m_Bar, hidden);
    // Only the one in sight is switched. While the backlog is open the message window is already
    // put away, and bringing it back here would show both at once.
    SetPutAway(m_Layer, m_Backlog.IsOpen() ? static_cast<IDrawable&>(m_Backlog) : m_Window, hidden);
}

void CTextPlayScene::StopVoice() { m_Scene.m_pSoundChannels->StopVoice(); }

// The line that stands is the newest entry, so the backlog begins behind it.
int CTextPlayScene::_FirstBacklogIndex() const { return m_Window.IsActive() ? 1 : 0; }

bool CTextPlayScene::CanBacklogBack() const {
    // With five entries and a line standing, a closed backlog can open, as 5 > 1, and position 4
    // is the last, as 5 > 5 fails. If the standing line is the only entry, 1 > 1 fails and there
    // is nothing to page back to.
    return m_Backlog.GetCount() > (m_Backlog.IsOpen() ? m_Backlog.GetPosition() + 1 : _FirstBacklogIndex());
}

void CTextPlayScene::BacklogBack() {
    if (!CanBacklogBack()) return;
    StopVoice();
    if (m_Backlog.IsOpen()) {
        m_Backlog.StepOlder();
    } else {
        SetPutAway(m_Layer, m_Window, true);
        m_Backlog.Open(_FirstBacklogIndex());
    }
    _UpdateBacklogButtons();
}

void CTextPlayScene::BacklogForward() {
    if (!m_Backlog.IsOpen()) return;
    // With a line standing, steps from position 3 lead to 2 and 1, and the next one closes the
    // backlog, since index 0 is the line itself.
    if (m_Backlog.GetPosition() <= _FirstBacklogIndex()) return CloseBacklog();
    StopVoice();
    m_Backlog.StepNewer();
    _UpdateBacklogButtons();
}

void CTextPlayScene::CloseBacklog() {
    StopVoice();
    // Undoes what BacklogBack did to the window. The buttons come last because they read whether
    // the backlog is open.
    SetPutAway(m_Layer, m_Window, false);
    m_Backlog.Close();
    _UpdateBacklogButtons();
}

// A closed backlog stands on its newest entry.
bool CTextPlayScene::HasBacklogVoice() const {
    return (m_Backlog.IsOpen() || m_Window.IsActive()) && m_Backlog.CurrentHasVoice();
}

void CTextPlayScene::PlayBacklogVoice() {
    if (HasBacklogVoice()) m_Backlog.PlayCurrentVoice();
}

void CTextPlayScene::_UpdateMenuStates() {
    _UpdateBacklogButtons();
    m_Bar.SetButtonState(SystemButton::Auto, PressedIf(m_App.Var(GameVariable::AutoMode)));
    m_Bar.SetButtonState(SystemButton::Skip, PressedIf(m_App.Var(GameVariable::SkipMode)));
}

void CTextPlayScene::_UpdateBacklogButtons() {
    m_Bar.SetButtonState(SystemButton::BacklogBack, EnabledIf(CanBacklogBack()));
    // Enabled even on the newest page, where stepping forward closes the backlog.
    m_Bar.SetButtonState(SystemButton::BacklogForward, EnabledIf(m_Backlog.IsOpen()));
    _UpdateVoiceButton();
}

void CTextPlayScene::_UpdateVoiceButton() {
    m_Bar.SetButtonState(SystemButton::Voice, EnabledIf(HasBacklogVoice()));
}

}  // namespace miravune
