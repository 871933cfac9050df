#pragma once

#include "host/window/messages.h"
#include "host/window_handle.h"

namespace miravune {

// Hears a window's messages, on the window's thread; see CAppManager::AddMessageListener.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;

    // Not zero when the message is handled, and nobody else is to see it.
    virtual int32_t OnMessage(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) = 0;
};

}  // namespace miravune
