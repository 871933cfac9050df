/*
 * Carries out the commands of a flow file, which pick the scenario to play, offer choices, branch
 * and do sums on stored items. Execute reports the line to the script tool and hands over to the
 * command's _Run, whose result steers the flow. Goto and call stay where they are and leave a
 * request with the flow chart; a scenario, a day card or an open choice ends the frame; the others
 * go on at once. What has to outlast a command is kept in the application's stores, not in the
 * command objects.
 */
#include "game/commands/flow_commands.h"

#include "game/app/game_app.h"
#include "game/app/script_tool_client.h"
#include "game/commands/command_types.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/flow_chart.h"
#include "script/adv_command_control.h"
#include "script/check_condition.h"

namespace miravune {
namespace {

// The pictures take string items 40 to 44, clear of SaveComment at 50.
constexpr int kMostStoredChoices = 5;

// Null for a constant, and for a kind that does not exist.
int32_t* FindItem(CGameApp& app, FlowOperand kind, int32_t index) {
    switch (kind) {
        case FlowOperand::Global: return app.m_GlobalVars.GetValuePtr(index);
        // Variables and flags lie in the same store and overlap: VAR[3] is item 53, and so is
        // FLG[53].
        case FlowOperand::Variable: return &app.Var(GameVariable::ScriptVariable + index);
        case FlowOperand::Flag: return &app.Var(GameVariable::Flag + index);
        default: return nullptr;
    }
}

// Execute is final, so a flow command cannot run without its line being reported; a new command
// supplies just _Run.
class CFlowCommand : public CAdvSceneCommand {
public:
    using CAdvSceneCommand::CAdvSceneCommand;

    AdvCommandResult Execute(CAdvCommand* node) final {
        GetScriptToolInterface().ReportFlowLine(node->m_Id);
        return _Run(*node);
    }

private:
    virtual AdvCommandResult _Run(const CAdvCommand& command) = 0;
};

class CFlowCommandNop final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand&) override { return kGoOn; }
};

class CFlowCommandScenario final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        // What has been unlocked so far then survives even a crash.
        m_App.m_Config.Save();
        m_App.m_GlobalVars.Save();
        m_Scene.LoadScript(command.m_String[0], true);
        m_Scene.ChangeSubScene(AdvSubSceneId::TextPlay);
        // The flow has moved past this command by the time it runs again, so it goes on after the
        // scenario instead of loading it a second time.
        return kEndFrame;
    }
};

class CFlowCommandGoto final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        m_Scene.m_pFlowChart->SetPending(CFlowChart::Action::Goto, command.m_String[0]);
        // The file is not changed here, because this command is itself a node of the flow that is
        // running. Stay keeps the commands after it from running in the meantime.
        return AdvCommandResult::Stay;
    }
};

// Differs from goto in the action alone. As the caller later starts again from its beginning, it
// comes back to this call unless a jump leads round it.
class CFlowCommandCall final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        m_Scene.m_pFlowChart->SetPending(CFlowChart::Action::Call, command.m_String[0]);
        return AdvCommandResult::Stay;
    }
};

class CFlowCommandSelect final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        int count = 0;
        int takenCount = 0;
        int taken = 0;
        // The first empty string ends the list: with s0, s1 and s3 filled but s2 empty, count is 2
        // and s3 is ignored. The limit is tested before the string is read.
        for (; count < kMostStoredChoices && !command.m_String[count].empty(); ++count) {
            m_App.Var(GameString::ChoicePicture + count) = command.m_String[count];
            // Taken choices are recorded by command and picture. If choices 0 and 2 were taken,
            // takenCount is 2 and taken is 2, the later one.
            if (m_App.m_SelectRecord.Has(command.m_Id, command.m_String[count])) {
                ++takenCount;
                taken = count;
            }
        }
        m_App.Var(GameVariable::ChoiceCount) = count;
        m_App.Var(GameVariable::ChoiceSet) = command.m_Id;

        // A replay asks only where the player has gone more than one way.
        if (count == 0 || (m_App.IsReplaying() && takenCount < 2)) {
            // A replay follows the one way that was taken, or choice 0 if none was. An empty list
            // also gives 0, so LastChoice is set even when no menu opens.
            m_App.Var(GameVariable::LastChoice) = taken;
            return kGoOn;
        }
        m_Scene.ChangeSubScene(AdvSubSceneId::Choice);
        m_App.Fade(kMenuFadeFrames);
        m_Scene.m_pStage->PauseMovie();
        return kEndFrame;
    }
};

class CFlowCommandIf final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        CCheckCondition condition;
        // Both calls pass the same store and differ in the first item: VAR[0] is item 50, FLG[0]
        // is item 0.
        condition.SetVariables(&m_App.m_GameVars, static_cast<int>(GameVariable::ScriptVariable));
        condition.SetFlags(&m_App.m_GameVars, static_cast<int>(GameVariable::Flag));
        return _JumpIf(condition.IsCondition(command.m_String[0]), *m_Scene.m_pFlow, command);
    }
};

// Computes target = source, target + source or target - source. For example, p0 to p4 of 1, 3, 2,
// 3, 1 take the constant 1 from VAR[3], which is item 53.
class CFlowCommandVariable final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        const auto sourceKind = static_cast<FlowOperand>(command.m_Param[3]);
        const int32_t* source = sourceKind == FlowOperand::Constant
                                    ? &command.m_Param[4]
                                    : FindItem(m_App, sourceKind, command.m_Param[4]);
        // A source of an unknown kind counts as 0. The 64 bits matter for the subtraction below:
        // the negative of -2147483648 does not fit in 32.
        const int64_t value = source ? *source : 0;
        int32_t* target = FindItem(m_App, static_cast<FlowOperand>(command.m_Param[0]), command.m_Param[1]);
        // A constant cannot be a target, so such a command changes nothing.
        if (!target) return kGoOn;

        // An operator outside the three cases leaves the target as it was.
        switch (static_cast<FlowOperator>(command.m_Param[2])) {
            case FlowOperator::Assign: *target = static_cast<int32_t>(value); break;
            case FlowOperator::Add: *target = WrappingSum(*target, value); break;
            case FlowOperator::Subtract: *target = WrappingSum(*target, -value); break;
        }
        return kGoOn;
    }
};

class CFlowCommandReplayPoint final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        m_App.Var(GameVariable::HasReplayPoint) = 1;
        // Despite the item's name, this is p0, the gallery tab.
        m_App.Var(GameVariable::ReplayPointFile) = command.m_Param[0];
        m_App.Var(GameVariable::ReplayPointLabel) = command.m_Param[1];
        return kGoOn;
    }
};

class CFlowCommandReplayEnd final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand&) override {
        if (m_App.IsReplaying()) {
            m_App.Var(GameVariable::ReplayMode) = 0;
            m_App.m_pSceneManager->RequestReturn();
            m_App.Fade(kMenuFadeFrames);
            m_Scene.StopAll();
        }
        // Called in normal play as well as at the end of a replay.
        m_Scene.FinishReplayPoint();
        return kGoOn;
    }
};

class CFlowCommandReplayJump final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand& command) override {
        return _JumpIf(m_App.IsReplaying(), *m_Scene.m_pFlow, command);
    }
};

class CFlowCommandDayCard final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand&) override {
        m_Scene.ChangeSubScene(AdvSubSceneId::DayCard);
        m_App.Fade(kGameFadeFrames);
        // Ending the frame keeps the next flow command from running before the card's sub-scene
        // has its turn.
        return kEndFrame;
    }
};

// The flow runs on in the same frame, so a later change of sub-scene takes the place of this one.
class CFlowCommandStaffRoll final : public CFlowCommand {
    using CFlowCommand::CFlowCommand;

    AdvCommandResult _Run(const CAdvCommand&) override {
        m_Scene.ChangeSubScene(AdvSubSceneId::StaffRoll);
        m_App.Fade(kGameFadeFrames);
        return kGoOn;
    }
};

}  // namespace

CFlowTranslatorFactory::CFlowTranslatorFactory(CAdvScene& scene) : CTranslatorPool(scene) {
    _Add<CFlowCommandNop>(FlowCommandType::Nop);
    // A label is just a place to jump to, so running over it does nothing.
    _Add<CFlowCommandNop>(FlowCommandType::Label);
    _Add<CFlowCommandScenario>(FlowCommandType::Scenario);
    _Add<CFlowCommandGoto>(FlowCommandType::Goto);
    _Add<CFlowCommandCall>(FlowCommandType::Call);
    _Add<CFlowCommandSelect>(FlowCommandType::Select);
    _Add<CFlowCommandIf>(FlowCommandType::If);
    _Add<CFlowCommandVariable>(FlowCommandType::Variable);
    _Add<CFlowCommandReplayPoint>(FlowCommandType::ReplayPoint);
    _Add<CFlowCommandReplayEnd>(FlowCommandType::ReplayEnd);
    _Add<CFlowCommandReplayJump>(FlowCommandType::ReplayJump);
    _Add<CFlowCommandDayCard>(FlowCommandType::DayCard);
    _Add<CFlowCommandStaffRoll>(FlowCommandType::StaffRoll);
}

}  // namespace miravune
