/*
 * Carries out the commands of a scenario file, which play the story itself: text, window, waits,
 * pictures and sounds. Execute does the bookkeeping that the commands share and then calls the
 * command's _Run. A command that returns kGoOn lets the next one run in the same frame, so several
 * changes can be made together, while text, waits and stops end the frame. The factory enters the
 * commands defined here and calls two further methods of its own for pictures and sounds.
 */
#include "game/commands/scenario_commands.h"

#include "game/app/game_app.h"
#include "game/app/script_tool_client.h"
#include "game/commands/command_types.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"
#include "game/story/text_play_scene.h"

namespace miravune {
namespace {

// Valid types run from 0 to 99; see Create for the rest.
constexpr int kTypeCount = 100;
constexpr int kClearFadeMilliseconds = 300;

// Runs ahead of the command, so the report and the read mark are made even if the command then
// jumps away or ends the frame.
void ScenarioCommandPreExecute(const CAdvCommand& command, CAdvScene& scene) {
    GetScriptToolInterface().ReportScriptLine(command.m_Id);
    scene.m_ReadRecord.SetRead(command.m_Id, true);
    if (scene.IsReplayEnd(command)) scene.m_pTextPlay->MarkReplayEnd();
}

// Unlike the flow's Nop this ends the frame, so a label in a scenario takes a frame too.
class CScenarioCommandNop final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override { return kEndFrame; }
};

using CScenarioCommandStop = CScenarioCommandNop;

class CScenarioCommandText final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        const std::string& name = command.m_String[0];
        const std::string& text = command.m_String[1];
        // A reference into the loaded command, not a copy: clearing it below changes the script in
        // memory.
        std::string& voice = command.m_String[2];
        const int volume = command.m_Param[0];
        const int pan = command.m_Param[1];

        m_Scene.m_SystemBar.Show();
        m_Scene.m_MessageWindow.SetMessage(name, text);
        m_Scene.m_MessageWindow.Reveal();
        m_App.Var(GameVariable::WindowShown) = 1;
        // A voice that does not open is not tried again, nor offered for replay.
        if (!voice.empty() && !m_Scene.m_pSoundChannels->PlayVoice(voice, volume, pan)) voice.clear();
        // Must come after the voice has been tried, so that the entry gets an empty name for one
        // that failed.
        m_Scene.m_Backlog.AddLog({name, text, voice, volume, pan});
        m_Scene.m_pTextPlay->_UpdateMenuStates();
        m_Scene.m_pTextPlay->SetAutoWait();
        return kEndFrame;
    }
};

class CScenarioCommandShowWindow final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        m_Scene.m_SystemBar.Show();
        // Keeps the stored state in step with the system bar; Text and HideWindow do the same.
        m_App.Var(GameVariable::WindowShown) = 1;
        return kGoOn;
    }
};

class CScenarioCommandHideWindow final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        m_Scene.m_SystemBar.Hide();
        m_App.Var(GameVariable::WindowShown) = 0;
        return kGoOn;
    }
};

class CScenarioCommandWait final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        // Replaces a wait that is still set and does not add to it.
        m_Scene.m_nWait = m_App.MillisecondsToFrames(command.m_Param[0]);
        return kEndFrame;
    }
};

class CScenarioCommandClear final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    // Leaves the system bar and WindowShown as they are.
    AdvCommandResult _Run(CAdvCommand&) override {
        m_App.Var(GameVariable::Quake) = 0;
        m_Scene.m_MessageWindow.Clear();
        m_Scene.m_pStage->HideAll();
        m_Scene.m_pSoundChannels->FadeOutAll(kClearFadeMilliseconds);
        return kEndFrame;
    }
};

class CScenarioCommandReplayJump final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        return _JumpIf(m_App.IsReplaying(), *m_Scene.m_pScenario, command);
    }
};

}  // namespace

AdvCommandResult CScenarioCommand::Execute(CAdvCommand* node) {
    ScenarioCommandPreExecute(*node, m_Scene);
    return _Run(*node);
}

CScenarioTranslatorFactory::CScenarioTranslatorFactory(CAdvScene& scene) : CTranslatorPool(scene) {
    _Add<CScenarioCommandNop>(ScenarioCommandType::Nop);
    _Add<CScenarioCommandNop>(ScenarioCommandType::Label);
    _Add<CScenarioCommandText>(ScenarioCommandType::Text);
    _Add<CScenarioCommandShowWindow>(ScenarioCommandType::ShowWindow);
    _Add<CScenarioCommandHideWindow>(ScenarioCommandType::HideWindow);
    _Add<CScenarioCommandStop>(ScenarioCommandType::Stop);
    _Add<CScenarioCommandWait>(ScenarioCommandType::Wait);
    _Add<CScenarioCommandClear>(ScenarioCommandType::Clear);
    _Add<CScenarioCommandReplayJump>(ScenarioCommandType::ReplayJump);
    // These fill the same map, where a second entry for a type would replace the first.
    _AddStageCommands();
    _AddSoundCommands();
}

// There are two ways to have no command: type 100 or -1 becomes a Nop and costs a frame, while a
// gap inside the range, such as 30, gives null and is passed over.
IAdvTranslator* CScenarioTranslatorFactory::Create(int type) {
    return CTranslatorPool::Create(type >= 0 && type < kTypeCount ? type : ScenarioCommandType::Nop);
}

}  // namespace miravune
