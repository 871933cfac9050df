/*
 * Builds, finds and removes the devices, one to a window, in a map under one lock. A device that
 * got no mixer is thrown away instead of stored, so one that Get returns has a mixer.
 */
#include "sound/device/direct_sound.h"

#include "host/audio/audio_device.h"
#include "platform/thread/com.h"
#include "sound/device/sound_registry.h"

namespace miravune {

CDirectSound::CDirectSound(HWND window, const WAVEFORMATEX* format) : m_Window(window) {
    ComInitialize();
    // Must come before the primary buffer, whose Create asks this object for the mixer.
    m_pMixer = host::OpenAudioDevice();
    m_Primary.Create(format ? format : &host::Mixer::kFormat);
}

CDirectSound::~CDirectSound() { ComUninitialize(); }

CDirectSoundManager& CDirectSoundManager::GetInstance() {
    static CDirectSoundManager manager;
    return manager;
}

bool CDirectSoundManager::Initialize(HWND window, const WAVEFORMATEX* format) {
    CCriticalLock lock(m_Lock);
    if (m_Devices.contains(window)) return false;
    auto device = std::make_unique<CDirectSound>(window, format);
    if (!device->GetDirectSound()) return false;
    m_Devices[window] = std::move(device);
    return true;
}

CDirectSound* CDirectSoundManager::Get(HWND window) {
    CCriticalLock lock(m_Lock);
    const auto found = m_Devices.find(window);
    return found == m_Devices.end() ? nullptr : found->second.get();
}

void CDirectSoundManager::Finalize(HWND window) {
    CCriticalLock lock(m_Lock);
    // The extracted node keeps the device alive until its sounds are closed.
    const auto removed = m_Devices.extract(window);
    if (removed) CloseAllSounds(removed.mapped().get());
}

}  // namespace miravune
