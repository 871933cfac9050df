#pragma once

#include <array>
#include <string>

#include "sound/player/fade_sound.h"

namespace miravune {

class CGameApp;

// Volumes and pans come from scripts and saved files, so these two hold for any numbers.
int PercentOf(int value, int percent);
// A volume on the players' scale of thousandths; anything below nothing is silence.
int PercentToScale(int percent);
// A pan from -100, left, to 100, right, on the players' scale.
int PanToScale(int pan);

// The sounds of the story: thirty channels in three banks, each bank scaled by one of the player's volume
// settings. What is needed to bring the looping sounds back goes into the live game store at once. Volumes
// are percent, pans run from -100 to 100, and times are milliseconds. An operation on a channel that does
// not exist returns false. The game scene owns it. Application thread only.
class CSoundChannels {
public:
    static constexpr int kBankSize = 10;
    static constexpr int kFirstBgm = 0;
    static constexpr int kFirstSe = 10;
    static constexpr int kFirstVoice = 20;
    static constexpr int kCount = 30;
    // The count of a sound that loops.
    static constexpr int kForever = 0;

    explicit CSoundChannels(CGameApp& app) : m_App(app) {}
    ~CSoundChannels() { CloseAll(); }

    void SetBgmBankVolume(int percent) { _SetBankVolume(kFirstBgm, percent); }
    void SetSeBankVolume(int percent) { _SetBankVolume(kFirstSe, percent); }
    void SetVoiceBankVolume(int percent) { _SetBankVolume(kFirstVoice, percent); }

    bool Open(int channel, const std::string& path);
    bool Close(int channel);
    void CloseAllBgm() { _CloseBank(kFirstBgm); }
    void CloseAllSe() { _CloseBank(kFirstSe); }
    void CloseAllVoice() { _CloseBank(kFirstVoice); }
    void CloseAll();

    bool SetVolume(int channel, int percent);
    bool SetPan(int channel, int pan);
    bool Play(int channel, int count);
    bool PlayFadeIn(int channel, int count, int milliseconds);
    // Also closes the file.
    bool Stop(int channel) { return Close(channel); }
    bool StopAll();

    // These need an active channel.
    bool FadeOut(int channel, int milliseconds);
    bool FadeVolume(int channel, int percent, int milliseconds);
    bool FadePan(int channel, int pan, int milliseconds);
    bool FadeOutAll(int milliseconds);
    // Silences the players, and leaves the channels and the store as they are.
    bool FadeOutAllPlayers(int milliseconds);

    // Plays the voice of a line once, at its speaker's volume. False when the file does not open.
    bool PlayVoice(const std::string& path, int percent, int pan);
    void StopVoice() { Stop(kFirstVoice); }

    // From Play until Stop, FadeOut or Close, even if the sound has ended.
    bool IsActive(int channel) const { return _Exists(channel) && m_Channels[channel].active; }
    bool IsPlaying(int channel) { return IsActive(channel) && m_Channels[channel].player.IsPlaying(); }

    void RestoreFromSave();

private:
    struct Channel {
        CFadeSound player;
        int volume = 0;
        bool active = false;
    };

    static bool _Exists(int channel) { return channel >= 0 && channel < kCount; }
    void _SetBankVolume(int first, int percent);
    void _CloseBank(int first);
    void _StoreVolume(int channel, int percent);
    int _VolumeScale(int channel) const;
    int32_t& _LoopingMask(int channel);
    CFadeSound& _Activate(int channel, int count);
    void _Deactivate(int channel);

    CGameApp& m_App;
    std::array<Channel, kCount> m_Channels;
    std::array<int, kCount / kBankSize> m_BankVolumes{-1, -1, -1};
};

}  // namespace miravune
