#pragma once

#include "game/commands/adv_command_base.h"

namespace miravune {

// A command of a scenario file; see ScenarioCommandType.
class CScenarioCommand : public CAdvSceneCommand {
public:
    using CAdvSceneCommand::CAdvSceneCommand;

    // Tells the script tool, the read record and the replay range of the command, and then runs it.
    AdvCommandResult Execute(CAdvCommand* node) override;

private:
    virtual AdvCommandResult _Run(CAdvCommand& command) = 0;
};

class CScenarioTranslatorFactory final : public CTranslatorPool {
public:
    explicit CScenarioTranslatorFactory(CAdvScene& scene);

    // A type outside the range of scenario commands does nothing for a frame.
    IAdvTranslator* Create(int type) override;

private:
    void _AddStageCommands();
    void _AddSoundCommands();
};

}  // namespace miravune
