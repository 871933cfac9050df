// The scenario commands that play sounds. Music and effects differ only in the bank that their channel
// numbers count from.

#include "game/app/game_app.h"
#include "game/commands/command_types.h"
#include "game/commands/scenario_commands.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"

namespace miravune {
namespace {

constexpr int kBgm = CSoundChannels::kFirstBgm;
constexpr int kSe = CSoundChannels::kFirstSe;

// A number beyond its bank reaches into the next.
int ChannelOf(int first, const CAdvCommand& command) { return WrappingSum(first, command.m_Param[0]); }

// Shared by music and effects, which differ in the channel and the count they pass. Volume and pan
// are set before playback begins, so the sound does not start at the levels of the one before it.
void Start(CSoundChannels& channels, int channel, const CAdvCommand& command, int count) {
    channels.Open(channel, command.m_String[0]);
    channels.SetVolume(channel, command.m_Param[1]);
    channels.SetPan(channel, command.m_Param[2]);
    // Zero or a negative time means no fade. The time is handed on in milliseconds, not turned
    // into frames as the stage commands do.
    if (const int fade = command.m_Param[3]; fade > 0) {
        channels.PlayFadeIn(channel, count, fade);
    } else {
        channels.Play(channel, count);
    }
}

// The fade is in p1 both for one channel and for a whole bank, so every stop command can share
// this.
void Stop(CSoundChannels& channels, int channel, const CAdvCommand& command) {
    if (const int fade = command.m_Param[1]; fade > 0) {
        channels.FadeOut(channel, fade);
    } else {
        channels.Stop(channel);
    }
}

class CScenarioCommandPlayBgm final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        // Music loops for ever and takes no notice of p4, which an effect uses as its count.
        Start(*m_Scene.m_pSoundChannels, ChannelOf(kBgm, command), command, CSoundChannels::kForever);
        m_App.SetSoundViewSeen(command.m_String[0]);
        return kGoOn;
    }
};

class CScenarioCommandPlaySe final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        Start(*m_Scene.m_pSoundChannels, ChannelOf(kSe, command), command, command.m_Param[4]);
        return kGoOn;
    }
};

// First is the start of the bank and p0 counts from it: p0 of 2 stops channel First + 2.
template <int First>
class CStopChannel final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        Stop(*m_Scene.m_pSoundChannels, ChannelOf(First, command), command);
        return kGoOn;
    }
};

// Stops Count channels from First on. p0 plays no part, and p1 applies to each channel alike.
// First 0 with kCount covers all the banks.
template <int First, int Count>
class CStopChannels final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        for (int i = 0; i < Count; ++i) Stop(*m_Scene.m_pSoundChannels, First + i, command);
        return kGoOn;
    }
};

// Set and Fade are pointers to methods of CSoundChannels, so one class serves volume and pan in
// both banks. The two methods must take the same leading arguments, channel and value, and Fade
// the time as well.
template <int First, auto Set, auto Fade>
class CAdjustChannel final : public CScenarioCommand {
    using CScenarioCommand::CScenarioCommand;

    AdvCommandResult _Run(CAdvCommand& command) override {
        CSoundChannels& channels = *m_Scene.m_pSoundChannels;
        // For BgmVolume with p0 1, p1 50 and p2 1000, this calls FadeVolume for channel kBgm + 1
        // with 50 and 1000. With p2 0 it calls SetVolume, and the change is immediate.
        if (const int fade = command.m_Param[2]; fade > 0) {
            (channels.*Fade)(ChannelOf(First, command), command.m_Param[1], fade);
        } else {
            (channels.*Set)(ChannelOf(First, command), command.m_Param[1]);
        }
        return kGoOn;
    }
};

using CScenarioCommandStopBgm = CStopChannel<kBgm>;
using CScenarioCommandStopSe = CStopChannel<kSe>;
using CScenarioCommandStopAllBgm = CStopChannels<kBgm, CSoundChannels::kBankSize>;
using CScenarioCommandStopAllSe = CStopChannels<kSe, CSoundChannels::kBankSize>;
using CScenarioCommandStopAllSound = CStopChannels<0, CSoundChannels::kCount>;
using CScenarioCommandBgmVolume =
    CAdjustChannel<kBgm, &CSoundChannels::SetVolume, &CSoundChannels::FadeVolume>;
using CScenarioCommandSeVolume = CAdjustChannel<kSe, &CSoundChannels::SetVolume, &CSoundChannels::FadeVolume>;
using CScenarioCommandBgmPan = CAdjustChannel<kBgm, &CSoundChannels::SetPan, &CSoundChannels::FadePan>;
using CScenarioCommandSePan = CAdjustChannel<kSe, &CSoundChannels::SetPan, &CSoundChannels::FadePan>;

}  // namespace

// All of these commands go on in the same frame, so a script can start, stop and adjust several
// channels together until some other command ends the frame.
void CScenarioTranslatorFactory::_AddSoundCommands() {
    _Add<CScenarioCommandPlayBgm>(ScenarioCommandType::PlayBgm);
    _Add<CScenarioCommandStopBgm>(ScenarioCommandType::StopBgm);
    _Add<CScenarioCommandStopAllBgm>(ScenarioCommandType::StopAllBgm);
    _Add<CScenarioCommandBgmVolume>(ScenarioCommandType::BgmVolume);
    _Add<CScenarioCommandBgmPan>(ScenarioCommandType::BgmPan);
    _Add<CScenarioCommandPlaySe>(ScenarioCommandType::PlaySe);
    _Add<CScenarioCommandStopSe>(ScenarioCommandType::StopSe);
    _Add<CScenarioCommandStopAllSe>(ScenarioCommandType::StopAllSe);
    _Add<CScenarioCommandSeVolume>(ScenarioCommandType::SeVolume);
    _Add<CScenarioCommandSePan>(ScenarioCommandType::SePan);
    _Add<CScenarioCommandStopAllSound>(ScenarioCommandType::StopAllSound);
}

}  // namespace miravune
