#pragma once

#include <string>

#include "game/app/game_scene.h"
#include "script/adv_command.h"

namespace miravune {

class CAdvScene;

// The sub-scene that runs the flow list between the others; it has no picture. Its position and its call
// stack are always in the live game store. The game scene owns it.
class CFlowChart : public CGameScene {
public:
    enum class Action { None, Goto, Call };

    explicit CFlowChart(CAdvScene& scene);

    int Update() override;

    // A flow command leaves the change of file to be made once the list has stopped running.
    void SetPending(Action action, const std::string& file);

    // `remember` puts the place into the live store.
    bool Goto(const std::string& path, bool remember) { return GotoAt(kStartCommandId, path, remember); }
    bool GotoAt(AdvCommandId id, const std::string& path, bool remember);
    // Refused when the store has no room for another caller.
    bool Call(const std::string& path);
    // The caller starts again from its beginning; its own conditions decide where it goes on.
    void Return();
    void RestoreFlow();
    // Goes to the replay point with these two numbers, in whichever flow file has it.
    bool JumpToFlowPoint(int fileIndex, int label);

private:
    void _OnFileEnded();
    void _EndStory();

    CAdvScene& m_Scene;
    Action m_nPending = Action::None;
    std::string m_PendingFile;
};

}  // namespace miravune
