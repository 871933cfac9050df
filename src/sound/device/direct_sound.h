#pragma once

#include <map>
#include <memory>

#include "host/audio/mixer.h"
#include "host/window_handle.h"
#include "platform/thread/critical_section.h"
#include "sound/device/sound_buffer.h"

namespace miravune {

// A window's hold on the audio device. The manager owns it; application thread.
class CDirectSound {
public:
    // Without a format the primary buffer gets the mixer's.
    CDirectSound(HWND window, const WAVEFORMATEX* format);
    CDirectSound(const CDirectSound&) = delete;
    CDirectSound& operator=(const CDirectSound&) = delete;
    ~CDirectSound();

    // Null when the machine has no device.
    const std::shared_ptr<host::Mixer>& GetDirectSound() const { return m_pMixer; }
    HWND GetHWnd() const { return m_Window; }

    // Null when the format was refused; sounds play all the same.
    CDirectSoundPrimaryBuffer* GetPrimaryBuffer() { return m_Primary.IsCreated() ? &m_Primary : nullptr; }

private:
    HWND m_Window;
    std::shared_ptr<host::Mixer> m_pMixer;
    CDirectSoundPrimaryBuffer m_Primary{this};
};

// Finds the one device of each window. Any thread.
class CDirectSoundManager {
public:
    static CDirectSoundManager& GetInstance();

    // False when the window has a device already, or the machine has none.
    bool Initialize(HWND window, const WAVEFORMATEX* format = nullptr);
    CDirectSound* Get(HWND window);

    // Closes the sounds on the window's device, and then the device.
    void Finalize(HWND window);

private:
    CCriticalSection m_Lock;
    std::map<HWND, std::unique_ptr<CDirectSound>> m_Devices;
};

}  // namespace miravune
