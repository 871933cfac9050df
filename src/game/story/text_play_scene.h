#pragma once

#include "game/app/game_scene.h"
#include "game/app/store_items.h"
#include "game/stage/quake_layer.h"
#include "game/story/window/system_bar.h"

namespace miravune {

class CBacklog;
class CMessageWindow;

// The sub-scene in which the story is read. It takes the reader's input, and runs the scenario whenever no
// line stands and no wait is counting. The game scene owns it. Application thread only.
class CTextPlayScene : public CGameScene {
public:
    // Has the text play do what the system buttons ask for.
    class CBarListener : public ISystemBarListener {
    public:
        explicit CBarListener(CTextPlayScene& play) : m_Play(play) {}

        void OnConfigOpen() override { m_Play.StopVoice(); }
        void OnVoiceReplay() override { m_Play.PlayBacklogVoice(); }
        void OnAutoMode(bool on) override;
        void OnSkipMode(bool on) override;
        void OnBacklogBack() override { m_Play.BacklogBack(); }
        void OnBacklogForward() override { m_Play.BacklogForward(); }
        void OnHideWindow() override { m_Play.HideWindow(); }

    private:
        CTextPlayScene& m_Play;
    };

    explicit CTextPlayScene(CAdvScene& scene);

    int Initialize() override;
    int Update() override;
    int Draw() override;
    int Invalidate() override;
    int Refresh() override;
    void OnReturn(int endedSceneId) override;

    void Relayout();
    CQuakeLayer& GetQuake() { return m_Quake; }

    // Clears the view of the stage; the story stands still meanwhile.
    void HideWindow() { _SetWindowHidden(true); }
    void ShowWindow() { _SetWindowHidden(false); }
    void StopVoice();

    bool CanBacklogBack() const;
    void BacklogBack();
    void BacklogForward();
    void CloseBacklog();
    // Of the backlog entry that is shown, or else of the line that stands.
    bool HasBacklogVoice() const;
    void PlayBacklogVoice();
    // Pages or closes the backlog by this frame's wheel and clicks. True when that has used up the frame.
    bool HandleBacklogInput();

    // Brings the system buttons in line with the backlog and the modes.
    void _UpdateMenuStates();
    void ApplyTextSpeed();
    void SetAutoWait();
    bool IsAutoReady() const;
    bool IsSkipping() const;

    // The scenario has run the last command of its replay range.
    void MarkReplayEnd() { m_bReplayEnd = true; }

private:
    void _SetWindowHidden(bool hidden);
    int _FirstBacklogIndex() const;
    void _UpdateBacklogButtons();
    void _UpdateVoiceButton();
    bool _HandleCancelAction(CancelAction action);
    bool _CountDownWait(bool decide);
    void _AdvanceLine(bool advance);
    void _SkipLine();
    void _RunScenario();

    CAdvScene& m_Scene;
    CMessageWindow& m_Window;
    CBacklog& m_Backlog;
    CSystemBar& m_Bar;
    CLayerManager m_Layer;
    CQuakeLayer m_Quake;
    CBarListener m_BarListener{*this};
    bool m_bWindowHidden = false;
    int m_nAutoWait = 0;
    bool m_bReplayEnd = false;
};

// Takes a drawable out of sight and stops its clock, or undoes that.
void SetPutAway(CLayerManager& layer, IDrawable& drawable, bool putAway);

}  // namespace miravune
