// What the game object does with the configuration store: defaults, volumes and gallery unlocks.

#include <algorithm>
#include <span>

#include "game/app/game_app.h"
#include "game/records/gallery_tables.h"
#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"

namespace miravune {
namespace {

// The index is added to ConfigItem::SpeakerVolume, so the order must match that of the volume
// items there.
constexpr std::string_view kSpeakers[] = {"atu", "kon", "ser", "rui"};

// The file index fills the upper 32 bits and the label the lower: file 2, label 5 gives 2 *
// 4294967296 + 5 = 8589934597. The casts keep a negative label from spreading its sign into the
// upper half.
uint64_t ReplayKey(int fileIndex, int label) {
    return uint64_t{static_cast<uint32_t>(fileIndex)} << 32 | static_cast<uint32_t>(label);
}

// The item is flags + number and must stay inside the store: with 300 values and flags at 100,
// numbers 0 to 199 would pass.
bool HasOwnItem(ConfigItem flags, int number) {
    return number >= 0 && number < kConfigStoreShape.valueCount - static_cast<int>(flags);
}

}  // namespace

int GetVoiceCharacter(std::string_view voiceFile) {
    constexpr std::string_view kFolder = "voice\\";
    // With or without the folder, a name that begins with "kon" gives 1.
    if (voiceFile.starts_with(kFolder)) voiceFile.remove_prefix(kFolder.size());
    for (int speaker = 0; speaker < std::ssize(kSpeakers); ++speaker) {
        if (voiceFile.starts_with(kSpeakers[speaker])) return speaker;
    }
    return -1;
}

void CGameApp::SetDefaultConfig() {
    Config(ConfigItem::ScreenMode) = 0;
    Config(ConfigItem::ScreenEffects) = 1;
    Config(ConfigItem::Confirmations) = 1;
    Config(ConfigItem::TextSpeed) = static_cast<int>(Speed::Normal);
    Config(ConfigItem::AutoSpeed) = static_cast<int>(Speed::Normal);
    Config(ConfigItem::SkipReadOnly) = 0;
    Config(ConfigItem::MusicVolume) = 80;
    // Covers each item numbered from EffectVolume to SpareVolume, so one added between them also
    // starts at 100.
    for (auto item = ConfigItem::EffectVolume; item <= ConfigItem::SpareVolume; item = item + 1) {
        Config(item) = 100;
    }
    Config(ConfigItem::CancelAction) = static_cast<int>(CancelAction::HideWindow);
    Config(ConfigItem::StillsForMovies) = 0;
}

void CGameApp::ApplyConfig() {
    // Say the store holds a depth of 16 that cannot be used, and the game is in a window:
    // SetFullScreen(0) then changes nothing, OnScreenModeChanged does not run, and the last line
    // here replaces the 16 with 0.
    if (const int mode = Config(ConfigItem::ScreenMode); mode != GetFullScreenBitCount()) {
        SetFullScreen(IsBitCountUsable(mode) ? mode : 0);
        // A window that stays a window reports no change.
        Config(ConfigItem::ScreenMode) = GetFullScreenBitCount();
    }

    // Setting a volume ends a fade, so a player whose volume stays is left alone.
    auto lastVolume = m_LastVolume.begin();
    // The three calls below share one iterator over m_LastVolume: music takes slots 0 to 2,
    // effects 3 to 8 and voices 9 to 11. Their order has to stay fixed, and another player needs a
    // longer array.
    const auto apply = [&](std::span<CFadeSound> players, ConfigItem item) {
        for (CFadeSound& player : players) {
            const int percent = Config(item);
            if (std::exchange(*lastVolume++, percent) != percent)
                player.SetVolumeScale(PercentToScale(percent));
        }
    };
    apply(m_Bgm, ConfigItem::MusicVolume);
    apply(m_Se, ConfigItem::EffectVolume);
    apply(m_Voice, ConfigItem::VoiceVolume);

    CSoundChannels& channels = *m_pAdvScene->m_pSoundChannels;
    channels.SetBgmBankVolume(Config(ConfigItem::MusicVolume));
    channels.SetSeBankVolume(Config(ConfigItem::EffectVolume));
    channels.SetVoiceBankVolume(Config(ConfigItem::VoiceVolume));
}

int CGameApp::GetVoiceVolume(std::string_view voiceFile) {
    const int volume = Config(ConfigItem::VoiceVolume);
    const int speaker = GetVoiceCharacter(voiceFile);
    // A speaker of -1 must not reach the sum, which would name the item before the first
    // speaker's.
    return speaker < 0 ? volume : PercentOf(volume, Config(ConfigItem::SpeakerVolume + speaker));
}

void CGameApp::_ReadViewTables() {
    for (int tab = 0; tab < kGalleryTabCount; ++tab) {
        for (const CgGroup& group : ReadCgTable(tab)) {
            for (const CIdName& picture : group) m_CgTable.emplace(picture.name, picture.number);
        }
        // The tab number takes the place of the file index, so SetPlayViewSeen has to be given the
        // same number to find the row.
        for (const CViewEntry& row : ReadReplayTable(tab))
            m_ReplayTable.emplace(ReplayKey(tab, row.label), row.number);
    }
    for (const MusicRow& row : ReadMusicTable()) m_SoundTable.emplace(row.file, row.number);
}

void CGameApp::SetCGViewSeen(const std::string& picture) {
    if (const auto row = m_CgTable.find(picture); row != m_CgTable.end()) {
        _Unlock(ConfigItem::PictureSeen, row->second);
    }
}

void CGameApp::SetSoundViewSeen(const std::string& music) {
    if (const auto row = m_SoundTable.find(music); row != m_SoundTable.end()) {
        _Unlock(ConfigItem::MusicHeard, row->second);
    }
}

void CGameApp::SetPlayViewSeen(int fileIndex, int label) {
    if (const auto row = m_ReplayTable.find(ReplayKey(fileIndex, label)); row != m_ReplayTable.end()) {
        _Unlock(ConfigItem::ReplaySeen, row->second);
    }
}

void CGameApp::_Unlock(ConfigItem flags, int number) {
    if (HasOwnItem(flags, number)) Config(flags + number) = 1;
}

bool CGameApp::IsUnlocked(ConfigItem flags, int number) {
    // The range test comes first, so the dummy behind a number outside the store is not read.
    return HasOwnItem(flags, number) && Config(flags + number) != 0;
}

}  // namespace miravune
