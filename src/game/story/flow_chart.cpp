/*
 * Runs the flow script in each Update and carries out the changes of file that were asked for
 * through SetPending. Every change ends in GotoAt, which loads the file, sets the current command
 * and tells the script tool. Call keeps the path of the calling file in a row of game strings and
 * Return takes it back. A file that ends goes back to its caller; without one, the application
 * closes if the script tool is attached, and otherwise the story ends.
 */
#include "game/story/flow_chart.h"

#include <utility>

#include "game/app/game_app.h"
#include "game/app/script_tool_client.h"
#include "game/commands/command_types.h"
#include "game/story/adv_scene.h"
#include "host/trouble.h"
#include "script/adv_command_control.h"

namespace miravune {
namespace {

// Callers take the game strings from FlowCaller to the end of the store, so the store's size sets
// the greatest depth.
constexpr int kMostCallers = kGameStoreShape.stringCount - static_cast<int>(GameString::FlowCaller);

constexpr std::string_view kFilesWithReplayPoints[] = {
    "cfg\\flow\\0.txt",   "cfg\\flow\\1_1.txt", "cfg\\flow\\2_1.txt", "cfg\\flow\\2_2.txt",
    "cfg\\flow\\2_3.txt", "cfg\\flow\\2_4.txt", "cfg\\flow\\2_5.txt",
};

}  // namespace

CFlowChart::CFlowChart(CAdvScene& scene) : CGameScene(scene.GetApp()), m_Scene(scene) {}

void CFlowChart::SetPending(Action action, const std::string& file) {
    m_nPending = action;
    m_PendingFile = file;
}

int CFlowChart::Update() {
    CAdvCommandControl& flow = *m_Scene.m_pFlow;
    if (!flow.Run()) _OnFileEnded();

    // The request is taken out before it is acted on, so it is carried out once. Loading replaces
    // the list that Run walks, hence the wait until Run is back.
    const Action action = std::exchange(m_nPending, Action::None);
    if (action == Action::Goto) Goto(m_PendingFile, true);
    if (action == Action::Call) Call(m_PendingFile);

    // Stored after any change of file, so that the id belongs to the list that is now current.
    m_App.Var(GameVariable::FlowCommand) = flow.GetCurrentId();
    return 0;
}

void CFlowChart::_OnFileEnded() {
    const int depth = m_App.Var(GameVariable::FlowDepth);
    // The depth comes from the store, so its range is checked before it serves as an index; 0
    // means no caller.
    if (depth > 0 && depth <= kMostCallers) {
        Return();
    } else if (GetScriptToolInterface().IsAttached()) {
        m_App.ForceClose();
    } else {
        _EndStory();
    }
}

void CFlowChart::_EndStory() {
    m_Scene.StopAll();
    m_App.m_GameVars.Clear();
    // Both stacks are emptied so that no scene is left waiting to be returned to after the
    // restart.
    m_Scene.m_pSubSceneManager->ClearStack();
    m_App.m_pSceneManager->ClearStack();
    m_App.m_pSceneManager->RequestChange(SceneId::Restart);
    m_App.Fade(kGameFadeFrames);
}

bool CFlowChart::GotoAt(AdvCommandId id, const std::string& path, bool remember) {
    if (remember) {
        m_App.Var(GameString::FlowFile) = path;
        m_App.Var(GameVariable::FlowCommand) = id;
    }
    if (!m_Scene.m_pFlow->Load(path)) return false;
    m_Scene.m_pFlow->SetCurrent(id);
    GetScriptToolInterface().ReportFlowFile(path);
    GetScriptToolInterface().ReportFlowLine(id);
    return true;
}

bool CFlowChart::Call(const std::string& path) {
    CAdvCommandControl& flow = *m_Scene.m_pFlow;
    int32_t& depth = m_App.Var(GameVariable::FlowDepth);
    if (depth < 0 || depth >= kMostCallers) {
        host::ReportTrouble(path, "flow calls are nested too deeply");
        // The list stands on the call, and would ask for it again every frame.
        flow.SetCurrent(flow.GetNext(flow.GetCurrentId()));
        return false;
    }
    // The first call writes slot 0 and leaves the depth at 1; Return lowers it to 0 and reads that
    // slot. The path is stored before Goto loads another file over it.
    m_App.Var(GameString::FlowCaller + depth++) = flow.GetPath();
    return Goto(path, true);
}

void CFlowChart::Return() {
    int32_t& depth = m_App.Var(GameVariable::FlowDepth);
    if (depth > 0 && depth <= kMostCallers) Goto(m_App.Var(GameString::FlowCaller + --depth), true);
}

void CFlowChart::RestoreFlow() {
    // Goto stands on the start command, but without remembering it, so the stored FlowCommand is
    // still there for the next line.
    Goto(m_App.Var(GameString::FlowFile), false);
    m_Scene.m_pFlow->SetCurrent(m_App.Var(GameVariable::FlowCommand));
}

bool CFlowChart::JumpToFlowPoint(int fileIndex, int label) {
    for (const std::string_view path : kFilesWithReplayPoints) {
        // Each file is searched in a control of its own, so the running flow stays where it is
        // unless a match is found.
        CAdvCommandControl file;
        file.LoadIfPresent(path);
        for (int i = 0; i < file.GetNodeCount(); ++i) {
            const CAdvCommand& command = *file.GetNodeByIndex(i);
            if (command.m_Type == FlowCommandType::ReplayPoint && command.m_Param[0] == fileIndex &&
                command.m_Param[1] == label) {
                return GotoAt(command.m_Id, std::string(path), true);
            }
        }
    }
    return false;
}

}  // namespace miravune
