#pragma once

#include <list>

#include "host/window_handle.h"
#include "platform/thread/critical_section.h"

namespace miravune {

// The first one of the process initialises COM for its thread, for good.
class CComInit {
public:
    explicit CComInit(HWND window);

    HWND GetHWnd() const { return m_Window; }

private:
    HWND m_Window;
};

// The windows for which a texture movie has been made. Any thread.
class CComInitList {
public:
    static CComInitList& GetInstance();

    // Always true; a window is listed once.
    bool Register(HWND window);
    const CComInit* Find(HWND window);
    void Unregister(HWND window);

private:
    std::list<CComInit> m_Entries;
    CCriticalSection m_Lock;
};

}  // namespace miravune
