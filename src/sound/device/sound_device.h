#pragma once

#include "platform/app/app_manager.h"
#include "platform/window/message_listener.h"

namespace miravune {

// Gives the calling thread's window a device for as long as it lives. The game object builds it before
// its players. Without an audio device every sound fails to open, and the game runs silently.
class CSoundDevice final : public ISoundDevice, private IMessageListener {
public:
    CSoundDevice();
    CSoundDevice(const CSoundDevice&) = delete;
    CSoundDevice& operator=(const CSoundDevice&) = delete;
    ~CSoundDevice() override;

private:
    int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) override;

    HWND m_Window;
};

}  // namespace miravune
