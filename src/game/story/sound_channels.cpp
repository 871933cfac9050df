/*
 * Plays sounds on numbered channels and mirrors their file, volume, pan and looping state in the
 * live store. Channels form banks of kBankSize, and a channel's own volume is scaled by that of
 * its bank before it reaches the player. Open gives a channel its file; Play and PlayFadeIn then
 * go through _Activate, while Close and FadeOut go through _Deactivate, which also clears the
 * looping bit. RestoreFromSave builds the channels up again from the stored values.
 */
#include "game/story/sound_channels.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/app/game_app.h"

namespace miravune {
namespace {

constexpr int kRestoreFadeMilliseconds = 500;

// The remainder is taken before the shift, so channel 0 and channel kBankSize both use bit 0, each
// in the mask of its own bank.
int32_t MaskBit(int channel) { return 1 << channel % CSoundChannels::kBankSize; }

}  // namespace

int PercentOf(int value, int percent) {
    using Limits = std::numeric_limits<int>;
    // The product can leave the range of int although the result fits: 30,000,000 at 100 percent
    // passes through 3,000,000,000.
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{value} * percent / 100, Limits::min(), Limits::max()));
}

// The players read a negative scale as its size, so a volume that fell below nothing would sound again.
int PercentToScale(int percent) { return std::clamp(percent, 0, 100) * 10; }

// A pan of -50 becomes -500, and 150 is held at 1000.
int PanToScale(int pan) { return std::clamp(pan, -100, 100) * 10; }

void CSoundChannels::_SetBankVolume(int first, int percent) {
    // The exchange stores the new volume and yields the old one. If they differ, setting each
    // channel to its own volume again carries the change to the active players.
    if (std::exchange(m_BankVolumes[first / kBankSize], percent) == percent) return;
    for (int channel = first; channel < first + kBankSize; ++channel)
        SetVolume(channel, m_Channels[channel].volume);
}

int CSoundChannels::_VolumeScale(int channel) const {
    // A channel at 80 in a bank at 50 comes to 40 percent, a scale of 400.
    return PercentToScale(PercentOf(m_Channels[channel].volume, m_BankVolumes[channel / kBankSize]));
}

void CSoundChannels::_StoreVolume(int channel, int percent) {
    m_Channels[channel].volume = percent;
    m_App.Var(GameVariable::ChannelVolume + channel) = percent;
}

int32_t& CSoundChannels::_LoopingMask(int channel) {
    return m_App.Var(GameVariable::LoopingChannels + channel / kBankSize);
}

CFadeSound& CSoundChannels::_Activate(int channel, int count) {
    // Only endless playing sets the bit, by which RestoreFromSave knows what to start again.
    if (count == kForever) _LoopingMask(channel) |= MaskBit(channel);
    m_Channels[channel].active = true;
    CFadeSound& player = m_Channels[channel].player;
    player.Stop();
    // SetVolume leaves the player of an inactive channel alone, so a volume set before playing
    // reaches it here.
    player.SetVolumeScale(_VolumeScale(channel));
    return player;
}

void CSoundChannels::_Deactivate(int channel) {
    _LoopingMask(channel) &= ~MaskBit(channel);
    m_Channels[channel].active = false;
}

bool CSoundChannels::Open(int channel, const std::string& path) {
    if (!_Exists(channel)) return false;
    if (IsActive(channel)) Close(channel);
    m_App.Var(GameString::ChannelFile + channel) = path;
    return m_Channels[channel].player.Open(path);
}

bool CSoundChannels::Close(int channel) {
    if (!_Exists(channel)) return false;
    _Deactivate(channel);
    m_Channels[channel].player.Close();
    return true;
}

void CSoundChannels::_CloseBank(int first) {
    for (int channel = first; channel < first + kBankSize; ++channel) Close(channel);
}

void CSoundChannels::CloseAll() {
    CloseAllBgm();
    CloseAllSe();
    CloseAllVoice();
}

bool CSoundChannels::StopAll() {
    CloseAll();
    return true;
}

bool CSoundChannels::SetVolume(int channel, int percent) {
    if (!_Exists(channel)) return false;
    _StoreVolume(channel, percent);
    if (IsActive(channel)) m_Channels[channel].player.SetVolumeScale(_VolumeScale(channel));
    return true;
}

bool CSoundChannels::SetPan(int channel, int pan) {
    if (!_Exists(channel)) return false;
    m_App.Var(GameVariable::ChannelPan + channel) = pan;
    m_Channels[channel].player.SetPanScale(PanToScale(pan));
    return true;
}

bool CSoundChannels::Play(int channel, int count) {
    return _Exists(channel) && _Activate(channel, count).PlayTimes(count, 0);
}

bool CSoundChannels::PlayFadeIn(int channel, int count, int milliseconds) {
    return _Exists(channel) && _Activate(channel, count).PlayFadeIn(count, milliseconds, 0);
}

bool CSoundChannels::FadeOut(int channel, int milliseconds) {
    if (!IsActive(channel)) return false;
    // The channel counts as inactive while it is still fading, so its loop is already out of the
    // stored mask and a restore will not bring it back.
    _Deactivate(channel);
    return m_Channels[channel].player.FadeOutStop(milliseconds);
}

bool CSoundChannels::FadeVolume(int channel, int percent, int milliseconds) {
    if (!IsActive(channel)) return false;
    // Stored first, because _VolumeScale reads it; the store holds the target from the start of
    // the fade.
    _StoreVolume(channel, percent);
    return m_Channels[channel].player.FadeVolume(_VolumeScale(channel), milliseconds);
}

bool CSoundChannels::FadePan(int channel, int pan, int milliseconds) {
    if (!IsActive(channel)) return false;
    m_App.Var(GameVariable::ChannelPan + channel) = pan;
    return m_Channels[channel].player.FadePan(PanToScale(pan), milliseconds);
}

bool CSoundChannels::FadeOutAll(int milliseconds) {
    for (int channel = 0; channel < kCount; ++channel) FadeOut(channel, milliseconds);
    return true;
}

bool CSoundChannels::FadeOutAllPlayers(int milliseconds) {
    // This goes to the players directly and leaves the active flags and looping masks alone,
    // whereas FadeOutAll clears them for the channels it fades.
    for (Channel& channel : m_Channels) channel.player.FadeOutStop(milliseconds);
    return true;
}

bool CSoundChannels::PlayVoice(const std::string& path, int percent, int pan) {
    // The voice volume depends on the file, so the bank is set anew for each path.
    SetVoiceBankVolume(m_App.GetVoiceVolume(path));
    if (!Open(kFirstVoice, path)) return false;
    SetVolume(kFirstVoice, percent);
    SetPan(kFirstVoice, pan);
    Play(kFirstVoice, 1);
    return true;
}

void CSoundChannels::RestoreFromSave() {
    // Closing clears the masks, so they are read first.
    std::array<bool, kCount> looping{};
    for (int channel = 0; channel < kCount; ++channel)
        looping[channel] = (_LoopingMask(channel) & MaskBit(channel)) != 0;
    CloseAll();

    for (int channel = 0; channel < kCount; ++channel) {
        // Open assigns its argument to this same store entry, so it is given a copy.
        if (looping[channel]) Open(channel, std::string(m_App.Var(GameString::ChannelFile + channel)));
        // Volume and pan are put back on silent channels as well. They come before PlayFadeIn,
        // which takes its volume from the channel.
        SetVolume(channel, m_App.Var(GameVariable::ChannelVolume + channel));
        SetPan(channel, m_App.Var(GameVariable::ChannelPan + channel));
        if (looping[channel]) PlayFadeIn(channel, kForever, kRestoreFadeMilliseconds);
    }
}

}  // namespace miravune
