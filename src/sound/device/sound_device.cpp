/*
 * Opens the window's audio device, listens for activation messages and passes the focus to the
 * mixer. The destructor undoes the constructor's steps in reverse, so the messages stop before the
 * device goes.
 */
#include "sound/device/sound_device.h"

#include "sound/device/direct_sound.h"

namespace miravune {

CSoundDevice::CSoundDevice() : m_Window(CAppManager::GetHWnd()) {
    CDirectSoundManager::GetInstance().Initialize(m_Window);
    CAppManager::RegisterSoundDevice(this);
    CAppManager::AddMessageListener(this);
}

CSoundDevice::~CSoundDevice() {
    CAppManager::RemoveMessageListener(this);
    CAppManager::UnregisterSoundDevice(this);
    CDirectSoundManager::GetInstance().Finalize(m_Window);
}

int32_t CSoundDevice::OnMessage(HWND, uint32_t message, WPARAM wParam, LPARAM) {
    if (message != WM_ACTIVATEAPP) return 0;
    // Null when Initialize found no audio device.
    if (const CDirectSound* device = CDirectSoundManager::GetInstance().Get(m_Window)) {
        device->GetDirectSound()->SetFocused(wParam != 0);
    }
    return 0;
}

}  // namespace miravune
