/*
 * Runs the story: it owns the stage, the sound, the scripts and the windows, and passes Update and
 * Draw on to a scene manager of its own for the sub-scenes. ResetObjects builds these objects and
 * has to run before Initialize, which starts from the script tool, a replay, a saved game or the
 * beginning. The state worth saving is written to the game's variables as it changes, and
 * RestoreFromVariables rebuilds the scene from them.
 */
#include "game/story/adv_scene.h"

#include <utility>

#include "game/app/editions.h"
#include "game/app/game_app.h"
#include "game/app/script_tool_client.h"
#include "game/stage/stage.h"
#include "game/story/day_count_scene.h"
#include "game/story/flow_chart.h"
#include "game/story/select_scene.h"
#include "game/story/sound_channels.h"
#include "game/story/staff_roll_scene.h"
#include "game/story/text_play_scene.h"
#include "platform/file/file.h"
#include "script/adv_command_control.h"

namespace miravune {
namespace {

constexpr int kStopFadeMilliseconds = 500;

// The text play and the flow chart last as long as the game scene, and are only lent out.
class CAdvSceneFactory final : public ISceneFactory {
public:
    explicit CAdvSceneFactory(CAdvScene& scene) : m_Scene(scene) {}

    CSceneBase* Create(int sceneId) override {
        switch (sceneId) {
            case AdvSubSceneId::TextPlay: return m_Scene.m_pTextPlay.get();
            case AdvSubSceneId::Choice: return new CSelectScene(m_Scene);
            case AdvSubSceneId::FlowChart: return m_Scene.m_pFlowChart.get();
            case AdvSubSceneId::DayCard: return new CDayCountScene(m_Scene);
            case AdvSubSceneId::StaffRoll: return new CStaffRollScene(m_Scene);
            default: return nullptr;
        }
    }

    // Deletes only what Create made with new. The other two are held by unique_ptrs in CAdvScene
    // and would be freed twice. As they are told apart by their addresses, those pointers must not
    // be replaced while a sub-scene manager still holds the scenes.
    void Destroy(CSceneBase* scene) override {
        if (scene != m_Scene.m_pTextPlay.get() && scene != m_Scene.m_pFlowChart.get()) delete scene;
    }

private:
    CAdvScene& m_Scene;
};

// With the add-on installed, "scr\a.txt" becomes "scr_anm\a.txt" if that file can be loaded, and
// stays as it is otherwise. A name that already starts with "scr_anm\" does not match the folder
// and passes unchanged, so the path that LoadScript stores can be given to it again.
std::string ScenarioOfThisEdition(const std::string& name) {
    constexpr std::string_view kFolder = "scr\\";
    if (!name.starts_with(kFolder) || !IsAddOnInstalled()) return name;
    const std::string addOn = "scr_anm\\" + name.substr(kFolder.size());
    return CFile().Load(addOn) ? addOn : name;
}

}  // namespace

CAdvScene::CAdvScene(CGameApp& app)
    : CGameScene(app), m_SystemBar(*this), m_Backlog(*this), m_ScenarioFactory(*this), m_FlowFactory(*this) {}

// The sub-scenes go first, while all that they refer to is still there.
CAdvScene::~CAdvScene() { m_pSubSceneManager.reset(); }

void CAdvScene::ResetObjects() {
    // The old manager goes before the scenes that were lent to it are replaced below.
    m_pSubSceneManager.reset();
    // The bar is a member and outlives the objects replaced here, so a listener that goes with
    // them would be left dangling.
    m_SystemBar.SetListener(nullptr);
    m_pScenario = std::make_unique<CAdvCommandControl>(&m_ScenarioFactory);
    m_pFlow = std::make_unique<CAdvCommandControl>(&m_FlowFactory);
    m_pStage = std::make_unique<CStage>(m_App);
    m_pSoundChannels = std::make_unique<CSoundChannels>(m_App);
    m_pTextPlay = std::make_unique<CTextPlayScene>(*this);
    m_pFlowChart = std::make_unique<CFlowChart>(*this);
    m_pSubSceneManager = std::make_unique<CSceneManager>(std::make_unique<CAdvSceneFactory>(*this));
    m_pTextPlay->Relayout();
}

int CAdvScene::Initialize() {
    m_pSubSceneManager->ClearStack();
    // An attached tool comes before everything else, even a replay or a saved game.
    if (GetScriptToolInterface().IsAttached()) {
        _StartFromTool();
        return 0;
    }

    m_Backlog.Clear();
    m_nWait = 0;
    // The order of the tests counts: a replay wins over a saved game, and only without either does
    // the story begin anew.
    if (m_App.IsReplaying()) {
        _StartReplay();
    } else if (m_App.Var(GameVariable::IsSavedGame) != 0) {
        RestoreFromVariables();
    } else {
        StopAll();
        FlowGoto(m_App.Var(GameVariable::SecondStart) != 0 ? "cfg\\flow\\1_1.txt" : "cfg\\flow\\0.txt");
        ChangeSubScene(AdvSubSceneId::FlowChart);
    }
    return 0;
}

void CAdvScene::_StartFromTool() {
    CScriptToolClient& tool = GetScriptToolInterface();
    if (tool.GetRequest() != 0) {
        FlowGoto(tool.GetRequestedFlowFile());
        ChangeSubScene(AdvSubSceneId::FlowChart);
    } else {
        LoadScript(tool.GetRequestedScriptFile(), true);
        ChangeSubScene(AdvSubSceneId::TextPlay);
    }
}

void CAdvScene::_StartReplay() {
    StopAll();
    ChangeSubScene(AdvSubSceneId::FlowChart);
    if (m_pFlowChart->JumpToFlowPoint(m_App.Config(ConfigItem::ReplayTab),
                                      m_App.Config(ConfigItem::ReplayLabel)))
        return;
    // The flow that is loaded belongs to an earlier game, and must not run.
    m_App.Var(GameVariable::ReplayMode) = 0;
    m_App.m_pSceneManager->RequestReturn();
}

// Puts a loaded game in place from the variables alone. StopAll must not be called first: its
// ClearAll would wipe the picture variables that the stage is about to read.
void CAdvScene::RestoreFromVariables() {
    m_MessageWindow.Hide();
    m_nWait = 0;
    if (m_App.Var(GameVariable::WindowShown) == 0) m_SystemBar.Hide();
    m_pStage->RestoreFromSave();
    m_pSoundChannels->RestoreFromSave();

    CQuakeLayer& quake = m_pTextPlay->GetQuake();
    // The game just left may have been shaking while the loaded one is not, so the quake is
    // stopped in either case.
    quake.Stop();
    // One number holds both a running flag and the type of the quake, which the two masks take
    // apart.
    if (const int32_t shake = m_App.Var(GameVariable::Quake); shake & kQuakeRunning) {
        quake.Start(static_cast<QuakeType>(shake & kQuakeTypeMask));
    }

    m_pFlowChart->RestoreFlow();
    // A game saved before its first scenario has none.
    if (const std::string scenario = m_App.Var(GameString::ScenarioFile); !scenario.empty()) {
        // Nothing is remembered here, because that would set ScenarioCommand back to the start
        // before it is read below.
        LoadScript(scenario, false);
    } else {
        m_pScenario->Reset();
    }
    // The position is the command just run, so a loaded game shows the saved line again.
    m_pScenario->SetCurrent(m_App.Var(GameVariable::ScenarioCommand));

    const int32_t subScene = m_App.Var(GameVariable::SubScene);
    // The test relies on TextPlay being the lowest id and StaffRoll the highest. A saved number
    // outside them leads to the flow chart.
    const bool known = subScene >= AdvSubSceneId::TextPlay && subScene <= AdvSubSceneId::StaffRoll;
    ChangeSubScene(known ? static_cast<AdvSubSceneId::Value>(subScene) : AdvSubSceneId::FlowChart);
}

void CAdvScene::StopAll() {
    m_pStage->ClearAll();
    m_pStage->CloseMovie();
    m_pSoundChannels->FadeOutAll(kStopFadeMilliseconds);
    m_SystemBar.Hide();
    m_MessageWindow.Clear();
    m_Backlog.Clear();
    m_pTextPlay->CloseBacklog();
    m_pTextPlay->GetQuake().Stop();
}

// Passes a waiting request on to the application's scene manager exactly once, as the exchange
// clears the flag. Whichever of Update and Draw comes first takes it, and skips the sub-scenes for
// that call.
bool CAdvScene::_TakeReturnRequest() {
    if (!std::exchange(m_bReturnRequest, false)) return false;
    m_App.m_pSceneManager->RequestReturn();
    return true;
}

int CAdvScene::Update() { return _TakeReturnRequest() ? 0 : m_pSubSceneManager->Update(); }

int CAdvScene::Draw() { return _TakeReturnRequest() ? 0 : m_pSubSceneManager->Draw(); }

int CAdvScene::Invalidate() { return m_pSubSceneManager->Invalidate(); }

int CAdvScene::Refresh() {
    // These three belong to this scene and not to a sub-scene, so they are refreshed here, ahead
    // of the sub-scenes.
    m_pStage->Refresh();
    m_SystemBar.Refresh();
    m_MessageWindow.Refresh();
    return m_pSubSceneManager->Refresh();
}

void CAdvScene::OnReturn(int endedSceneId) { m_pTextPlay->OnReturn(endedSceneId); }

void CAdvScene::ChangeSubScene(AdvSubSceneId::Value id) {
    // Each way of changing the sub-scene notes its id in the store, where RestoreFromVariables
    // looks for the one to go back to.
    m_App.Var(GameVariable::SubScene) = id;
    m_pSubSceneManager->RequestChange(id);
}

void CAdvScene::CallSubScene(AdvSubSceneId::Value id) {
    m_App.Var(GameVariable::SubScene) = id;
    m_pSubSceneManager->RequestCall(id);
}

void CAdvScene::CallSubSceneKeep(AdvSubSceneId::Value id) {
    m_App.Var(GameVariable::SubScene) = id;
    m_pSubSceneManager->RequestCallKeep(id);
}

// The menu goes to the application's scene manager, on top of this whole scene, and not to the
// sub-scenes. The movie is left paused, and stays so until ResumeMovie is called.
void CAdvScene::CallMenu(SceneId::Value id) {
    m_pStage->PauseMovie();
    m_App.m_pSceneManager->RequestCallKeep(id);
    m_App.Fade(kMenuFadeFrames);
}

// Loads a scenario and brings the read record, the replay range and the script tool over to the
// same file. With `remember` the file and its start become the position that a saved game holds;
// without it the stored position is left alone.
bool CAdvScene::LoadScript(const std::string& name, bool remember) {
    const std::string path = ScenarioOfThisEdition(name);
    const bool loaded = m_pScenario->Load(path);
    // The record goes by the path that was really chosen, so the add-on's form of a scenario keeps
    // its own list of commands read.
    m_ReadRecord.Open(path);
    ReadReplayRange(path);
    GetScriptToolInterface().ReportScriptFile(path);
    GetScriptToolInterface().ReportScriptLine(kStartCommandId);
    if (remember) {
        m_App.Var(GameString::ScenarioFile) = path;
        m_App.Var(GameVariable::ScenarioCommand) = kStartCommandId;
    }
    // A replay begins at the start of its range instead of the first command. The search needs
    // both the loaded commands and the range read above, and if it finds nothing the position is
    // left alone.
    if (m_App.IsReplaying()) {
        if (const CAdvCommand* begin = m_ReplayRange.FindBegin(*m_pScenario))
            m_pScenario->SetCurrent(begin->m_Id);
    }
    return loaded;
}

// Marks the replay point that has been passed as seen. Reading and zeroing go together, so with
// file 3 and label 2 waiting, the first call marks (3, 2) and a second one marks nothing.
void CAdvScene::FinishReplayPoint() {
    const bool passed = std::exchange(m_App.Var(GameVariable::HasReplayPoint), 0) != 0;
    const int file = std::exchange(m_App.Var(GameVariable::ReplayPointFile), 0);
    const int label = std::exchange(m_App.Var(GameVariable::ReplayPointLabel), 0);
    if (passed) m_App.SetPlayViewSeen(file, label);
}

bool CAdvScene::FlowGoto(const std::string& name) { return m_pFlowChart->Goto(name, true); }

bool CAdvScene::FlowCall(const std::string& name) { return m_pFlowChart->Call(name); }

void CAdvScene::FlowReturn() { m_pFlowChart->Return(); }

}  // namespace miravune
