#pragma once

#include <cstdint>
#include <map>

#include "host/window/window.h"
#include "platform/thread/critical_section.h"
#include "platform/window/message_listener.h"

namespace miravune {

// The listeners of one window, which it does not own. Any thread may change the list, and so may a
// listener: one that is removed is not called again, one that is added hears the next message.
class CMessageHookList {
public:
    void Add(IMessageListener* listener);
    void Remove(IMessageListener* listener);
    void Clear();

    // Asks the listeners in the order of adding until one handles the message. When none does and
    // default handling is allowed, it goes to `previous`, or without one to the default procedure.
    int32_t Dispatch(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam,
                     const host::Window::Procedure& previous, bool allowDefault);

private:
    CCriticalSection m_Lock;
    std::map<uint64_t, IMessageListener*> m_Hooks;
    uint64_t m_NextSerial = 0;
};

}  // namespace miravune
