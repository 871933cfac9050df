#pragma once

#include <memory>
#include <string>

#include "game/app/game_scene.h"
#include "game/app/scene_id.h"
#include "game/commands/flow_commands.h"
#include "game/commands/scenario_commands.h"
#include "game/records/read_record.h"
#include "game/story/film_jitter.h"
#include "game/story/replay_range.h"
#include "game/story/window/backlog.h"
#include "game/story/window/message_window.h"
#include "game/story/window/system_bar.h"

namespace miravune {

class CAdvCommandControl;
class CFlowChart;
class CSceneManager;
class CSoundChannels;
class CStage;
class CTextPlayScene;

// The game proper. It owns the two running scripts, all that they act on, and the sub-scenes that take
// turns in showing the story. The game object keeps it for the whole run; each time it becomes current it
// starts a new story, a loaded one or a replay. Application thread only.
class CAdvScene : public CGameScene {
public:
    // ResetObjects must follow.
    explicit CAdvScene(CGameApp& app);
    ~CAdvScene() override;

    int Initialize() override;
    int Update() override;
    int Draw() override;
    int Invalidate() override;
    int Refresh() override;
    void OnReturn(int endedSceneId) override;

    CGameApp& GetApp() const { return m_App; }

    void ResetObjects();
    // Rebuilds the game from the live store.
    void RestoreFromVariables();
    // Empties the screen and fades out the sounds.
    void StopAll();

    // These record the sub-scene in the live store, too.
    void ChangeSubScene(AdvSubSceneId::Value id);
    void CallSubScene(AdvSubSceneId::Value id);
    void CallSubSceneKeep(AdvSubSceneId::Value id);
    // Opens a menu over the game, which waits for it with its movie paused.
    void CallMenu(SceneId::Value id);

    // An add-on edition's version of the file is preferred. `remember` puts the place into the live store.
    bool LoadScript(const std::string& name, bool remember);

    void ReadReplayRange(const std::string& path) { m_ReplayRange.Read(path); }
    bool IsReplayBegin(const CAdvCommand& command) const { return m_ReplayRange.IsBegin(command); }
    bool IsReplayEnd(const CAdvCommand& command) const { return m_ReplayRange.IsEnd(command); }
    bool HasBeginPoint() const { return m_ReplayRange.HasBeginPoint(); }
    bool HasEndPoint() const { return m_ReplayRange.HasEndPoint(); }
    void ClearReplayFlags() { m_ReplayRange.Clear(); }
    // Unlocks the scene of the replay point that the flow has passed, if any, and forgets the point.
    void FinishReplayPoint();

    bool FlowGoto(const std::string& name);
    bool FlowCall(const std::string& name);
    void FlowReturn();

    std::unique_ptr<CAdvCommandControl> m_pScenario;
    std::unique_ptr<CAdvCommandControl> m_pFlow;
    CReadRecord m_ReadRecord;
    std::unique_ptr<CStage> m_pStage;
    std::unique_ptr<CSoundChannels> m_pSoundChannels;
    CSystemBar m_SystemBar;
    CMessageWindow m_MessageWindow;
    CBacklog m_Backlog;
    CFilmJitter m_FilmJitter;
    std::unique_ptr<CTextPlayScene> m_pTextPlay;
    std::unique_ptr<CFlowChart> m_pFlowChart;
    std::unique_ptr<CSceneManager> m_pSubSceneManager;

    // Frames until the scenario goes on.
    int m_nWait = 0;
    // Makes the next Update or Draw return to the scene that called the game.
    bool m_bReturnRequest = false;

private:
    void _StartFromTool();
    void _StartReplay();
    bool _TakeReturnRequest();

    CScenarioTranslatorFactory m_ScenarioFactory;
    CFlowTranslatorFactory m_FlowFactory;
    CReplayRange m_ReplayRange;
};

}  // namespace miravune
