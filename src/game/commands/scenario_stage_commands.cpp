// The scenario commands that change the picture.

#include <optional>

#include "effects/rule_image.h"
#include "game/app/game_app.h"
#include "game/commands/command_types.h"
#include "game/commands/scenario_commands.h"
#include "game/stage/stage.h"
#include "game/story/adv_scene.h"
#include "game/story/text_play_scene.h"
#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

constexpr int kFlashFrames = 3;
// Outlasts the flash by 4 frames, so the picture is seen plain again before the story goes on.
constexpr int kFlashWaitFrames = 7;

// Turns a place, counted from 0, into a stage slot, counted from 1: place 0 is slot 1, and the
// last valid place, kSlotCount - 2, is the last slot. Slot 0 can never come out. For any other
// place the result is empty, and the callers then leave the stage alone.
std::optional<int> CharacterSlot(const CAdvCommand& command) {
    const int place = command.m_Param[0];
    if (place < 0 || place >= CStage::kSlotCount - 1) return std::nullopt;
    return place + 1;
}

class CScenarioCommandBackground final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        m_Scene.m_pStage->SetPicture(CStage::kBackground, command.m_String[0]);
        // Noted when the picture is set, without waiting for the Transition that shows it.
        m_App.SetCGViewSeen(command.m_String[0]);
        return kGoOn;
    }
};

class CScenarioCommandHideBackground final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        m_Scene.m_pStage->HidePicture(CStage::kBackground);
        return kGoOn;
    }
};

using CScenarioCommandBackground2 = CScenarioCommandBackground;
using CScenarioCommandHideBackground2 = CScenarioCommandHideBackground;

class CScenarioCommandCharacter final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        const auto slot = CharacterSlot(command);
        // A bad place is passed over without costing a frame.
        if (!slot) return kGoOn;
        // p1 asks for the figure's other look, which the stage shows in the same way.
        if (command.m_Param[1] != 0) {
            // Neither branch calls SetCGViewSeen, so figures are not noted as seen the way
            // backgrounds and movies are.
            m_Scene.m_pStage->SetPicture2(*slot, command.m_String[0]);
        } else {
            m_Scene.m_pStage->SetPicture(*slot, command.m_String[0]);
        }
        return kGoOn;
    }
};

class CScenarioCommandHideCharacter final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        if (const auto slot = CharacterSlot(command)) m_Scene.m_pStage->HidePicture(*slot);
        return kGoOn;
    }
};

class CScenarioCommandHideAllCharacters final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        m_Scene.m_pStage->HideCharacters();
        return kGoOn;
    }
};

class CScenarioCommandHideAllPictures final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        // The same call that Clear makes, but here the message and the sounds are left as they
        // are.
        m_Scene.m_pStage->HideAll();
        return kGoOn;
    }
};

class CScenarioCommandMovie final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        const std::string& still = command.m_String[0];
        const std::string& movie = command.m_String[1];
        // Mind the order: the script gives the still first and the movie second, while the stage
        // takes the movie first.
        m_Scene.m_pStage->ShowMovieBackground(CStage::kBackground, movie, still, command.m_Param[0] != 0);
        // Still and movie are both noted, each by its name without the high folder; Background
        // passes its name on unchanged.
        m_App.SetCGViewSeen(WithoutHighFolder(still));
        m_App.SetCGViewSeen(WithoutHighFolder(movie));
        return kGoOn;
    }
};

class CScenarioCommandReshow final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        m_Scene.m_pStage->Reshow(CStage::kBackground, command.m_String[0]);
        m_App.SetCGViewSeen(WithoutHighFolder(command.m_String[0]));
        return kGoOn;
    }
};

class CScenarioCommandTransition final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        // With effects off or while skipping, the changed pictures appear at once and no rule
        // image is loaded. The frame still ends, as it does after a real transition, so the new
        // picture can be drawn before the script goes on.
        if (m_App.Config(ConfigItem::ScreenEffects) == 0 || m_Scene.m_pTextPlay->IsSkipping()) {
            m_Scene.m_pStage->CommitAtOnce();
            return kEndFrame;
        }
        const auto mode = static_cast<TransitionMode>(command.m_Param[0]);
        if (mode == TransitionMode::Rule) {
            // The rule image is a global that all transitions share, so it has to be loaded and
            // given its softness before Commit starts the one that uses it. Other modes leave it
            // as the last rule transition set it.
            g_TransitionRuleImage.Load(command.m_String[0]);
            g_TransitionRuleImage.SetLevel(command.m_Param[2]);
        }
        m_Scene.m_pStage->Commit(mode, m_App.MillisecondsToFrames(command.m_Param[1]));
        return kEndFrame;
    }
};

class CScenarioCommandFlash final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        // Starts the application's transition directly and not through the stage's Commit, so a
        // flash does not ask the stage to show changed pictures.
        m_App.m_Transition.Start(TransitionMode::WhiteFlash, kFlashFrames);
        m_Scene.m_nWait = kFlashWaitFrames;
        return kEndFrame;
    }
};

class CScenarioCommandQuake final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    // With screen effects off it does not even count as read.
    AdvCommandResult Execute(CAdvCommand* node) override {
        // The frame ends either way, so turning the effects off does not change the script's pace
        // at this command.
        return m_App.Config(ConfigItem::ScreenEffects) == 0 ? kEndFrame : CScenarioCommand::Execute(node);
    }

    AdvCommandResult _Run(CAdvCommand& command) override {
        // The extra bit tells a running shake of type 0, stored as 0x10000, from no shake, stored
        // as 0. Type 2 is stored as 0x10002, and kQuakeTypeMask gives back the 2.
        m_App.Var(GameVariable::Quake) = command.m_Param[0] | kQuakeRunning;
        m_Scene.m_pTextPlay->GetQuake().Start(static_cast<QuakeType>(command.m_Param[0]));
        return kEndFrame;
    }
};

class CScenarioCommandStopQuake final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand&) override {
        // Clears the type along with the running bit, so nothing of the shake stays in the store.
        m_App.Var(GameVariable::Quake) = 0;
        m_Scene.m_pTextPlay->GetQuake().RequestStop();
        return kEndFrame;
    }
};

}  // namespace

void CScenarioTranslatorFactory::_AddStageCommands() {
    _Add<CScenarioCommandBackground>(ScenarioCommandType::Background);
    // An alias of the same class: the two numbers get separate objects that behave alike and act
    // on the one background slot.
    _Add<CScenarioCommandBackground2>(ScenarioCommandType::Background2);
    _Add<CScenarioCommandHideBackground>(ScenarioCommandType::HideBackground);
    _Add<CScenarioCommandHideBackground2>(ScenarioCommandType::HideBackground2);
    _Add<CScenarioCommandCharacter>(ScenarioCommandType::Character);
    _Add<CScenarioCommandHideCharacter>(ScenarioCommandType::HideCharacter);
    _Add<CScenarioCommandHideAllCharacters>(ScenarioCommandType::HideAllCharacters);
    _Add<CScenarioCommandHideAllPictures>(ScenarioCommandType::HideAllPictures);
    _Add<CScenarioCommandMovie>(ScenarioCommandType::Movie);
    _Add<CScenarioCommandReshow>(ScenarioCommandType::Reshow);
    _Add<CScenarioCommandTransition>(ScenarioCommandType::Transition);
    _Add<CScenarioCommandFlash>(ScenarioCommandType::Flash);
    _Add<CScenarioCommandQuake>(ScenarioCommandType::Quake);
    _Add<CScenarioCommandStopQuake>(ScenarioCommandType::StopQuake);
}

}  // namespace miravune
