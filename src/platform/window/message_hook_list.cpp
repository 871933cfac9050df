/*
 * Keeps listeners in a map keyed by a rising serial number and passes each message along it. The
 * lock is held while listeners run, so another thread's Remove waits until the pass is over. It is
 * released before the previous or default procedure is called.
 */
#include "platform/window/message_hook_list.h"

namespace miravune {

void CMessageHookList::Add(IMessageListener* listener) {
    const CCriticalLock guard(m_Lock);
    if (listener) m_Hooks.emplace(m_NextSerial++, listener);
}

void CMessageHookList::Remove(IMessageListener* listener) {
    const CCriticalLock guard(m_Lock);
    std::erase_if(m_Hooks, [&](const auto& hook) { return hook.second == listener; });
}

void CMessageHookList::Clear() {
    const CCriticalLock guard(m_Lock);
    m_Hooks.clear();
}

int32_t CMessageHookList::Dispatch(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam,
                                   const host::Window::Procedure& previous, bool allowDefault) {
    {
        const CCriticalLock guard(m_Lock);
        // The place is kept as a serial number, which stays good whatever a listener does to the list.
        const uint64_t end = m_NextSerial;
        // With serials 0, 1 and 2 the end is 3: a listener added during the pass gets 3 and is not
        // reached.
        for (auto hook = m_Hooks.begin(); hook != m_Hooks.end() && hook->first < end;) {
            // Copied, because the listener may erase its own entry and the serial is still needed
            // to find the next one.
            const auto [serial, listener] = *hook;
            if (const int32_t result = listener->OnMessage(window, message, wParam, lParam)) return result;
            hook = m_Hooks.upper_bound(serial);
        }
    }
    if (!allowDefault) return 0;
    return previous ? previous(window, message, wParam, lParam)
                    : host::Window::DefaultProcedure(window, message, wParam, lParam);
}

}  // namespace miravune
