/*
 * Keeps the latest lines of the story, newest at index 0, and shows one at a time with its text
 * complete at once. Open and both steps set the position and show it through ShowEntry, while the
 * caller decides where to begin and when to close.
 */
#include "game/story/window/backlog.h"

#include <algorithm>

#include "game/story/adv_scene.h"
#include "game/story/sound_channels.h"

namespace miravune {
namespace {

constexpr size_t kCapacity = 79;

}  // namespace

CBacklog::CBacklog(CAdvScene& scene) : CSpokenLine(RGB(255, 255, 0)), m_Scene(scene) {
    m_Text.SetRevealEffect(CharSpriteKind::Instant);
    m_Text.SetRevealDuration(0);
    m_Text.SetRevealWait(0);
}

void CBacklog::AddLog(BacklogEntry entry) {
    // The 80th entry pushes out the oldest. Entries already there move up by one index, so an
    // index kept from before then names a newer line.
    m_Entries.push_front(std::move(entry));
    if (m_Entries.size() > kCapacity) m_Entries.pop_back();
}

void CBacklog::Clear() {
    Close();
    m_Entries.clear();
}

const BacklogEntry* CBacklog::GetEntry(int index) const {
    return index >= 0 && index < GetCount() ? &m_Entries[index] : nullptr;
}

void CBacklog::Open(int index) {
    m_Open = true;
    m_Position = index;
    ShowEntry(index);
}

void CBacklog::StepNewer() { Open(std::max(m_Position - 1, 0)); }

void CBacklog::StepOlder() { Open(std::min(m_Position + 1, GetCount() - 1)); }

void CBacklog::Close() {
    m_Open = false;
    m_Position = 0;
    m_NamePlate.Release();
    m_Text.Clear();
}

void CBacklog::ShowEntry(int index) {
    const BacklogEntry* entry = GetEntry(index);
    if (!entry) return;
    _SetLine(entry->name, entry->text);
    m_Text.ShowAll();
}

bool CBacklog::HasVoice(int index) const {
    const BacklogEntry* entry = GetEntry(index);
    return entry && !entry->voice.empty();
}

void CBacklog::PlayVoice(int index) {
    if (!HasVoice(index)) return;
    // HasVoice has already checked the range, so the index can be used directly.
    const BacklogEntry& entry = m_Entries[index];
    m_Scene.m_pSoundChannels->PlayVoice(entry.voice, entry.volume, entry.pan);
}

}  // namespace miravune
