/*
 * Keeps device and sound pairs in one locked list, and closes or restores those of a device in the
 * order of registration.
 */
#include "sound/device/sound_registry.h"

#include "sound/player/sound_interface.h"

namespace miravune {

CSoundRegistry& CSoundRegistry::GetInstance() {
    static CSoundRegistry registry;
    return registry;
}

void CSoundRegistry::Register(Entry entry) {
    CCriticalLock lock(m_Lock);
    m_Entries.push_back(entry);
}

void CSoundRegistry::Unregister(IRestorableSound* sound) {
    CCriticalLock lock(m_Lock);
    std::erase_if(m_Entries, [sound](const Entry& entry) { return entry.sound == sound; });
}

void CSoundRegistry::CloseAll(CDirectSound* device) {
    CCriticalLock lock(m_Lock);
    // Close must not register or unregister a sound on this thread: a changed vector would
    // invalidate the loop's iterators.
    for (const Entry& entry : m_Entries) {
        if (entry.device == device) entry.sound->Close();
    }
}

void CSoundRegistry::RestoreAll(CDirectSound* device) {
    CCriticalLock lock(m_Lock);
    for (const Entry& entry : m_Entries) {
        if (entry.device == device) entry.sound->Restore();
    }
}

}  // namespace miravune
