#pragma once

#include <vector>

#include "platform/thread/critical_section.h"

namespace miravune {

class CDirectSound;
class IRestorableSound;

// The live sounds of each device, so that a device can close them before it goes. It owns neither, and
// calls the sounds under its lock. Any thread.
class CSoundRegistry {
public:
    struct Entry {
        CDirectSound* device;
        IRestorableSound* sound;
    };

    static CSoundRegistry& GetInstance();

    void Register(Entry entry);
    void Unregister(IRestorableSound* sound);

    // The sounds stay registered.
    void CloseAll(CDirectSound* device);
    void RestoreAll(CDirectSound* device);

private:
    CCriticalSection m_Lock;
    std::vector<Entry> m_Entries;
};

inline void CloseAllSounds(CDirectSound* device) { CSoundRegistry::GetInstance().CloseAll(device); }
inline void RestoreAllSounds(CDirectSound* device) { CSoundRegistry::GetInstance().RestoreAll(device); }

}  // namespace miravune
