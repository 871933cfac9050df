/*
 * Keeps one entry per window in a locked list, and initialises COM with the first entry made.
 */
#include "sound/movie/com_init_list.h"

#include <algorithm>

#include "platform/thread/com.h"

namespace miravune {

CComInit::CComInit(HWND window) : m_Window(window) {
    [[maybe_unused]] static const bool initialized = ComInitialize();
}

CComInitList& CComInitList::GetInstance() {
    static CComInitList list;
    return list;
}

bool CComInitList::Register(HWND window) {
    const CCriticalLock lock(m_Lock);
    // Find takes the lock a second time, so the lock must let its holder in again.
    if (!Find(window)) m_Entries.emplace_back(window);
    return true;
}

const CComInit* CComInitList::Find(HWND window) {
    const CCriticalLock lock(m_Lock);
    const auto found = std::ranges::find(m_Entries, window, &CComInit::GetHWnd);
    // List nodes stay put, so the pointer holds until this window is unregistered.
    return found == m_Entries.end() ? nullptr : &*found;
}

void CComInitList::Unregister(HWND window) {
    const CCriticalLock lock(m_Lock);
    m_Entries.remove_if([&](const CComInit& entry) { return entry.GetHWnd() == window; });
}

}  // namespace miravune
