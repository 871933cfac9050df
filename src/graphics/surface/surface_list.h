#pragma once

#include <list>
#include <unordered_map>

#include "host/window_handle.h"
#include "platform/thread/critical_section.h"

namespace miravune {

class ISurface;

// The process's created surfaces by owner window, so that all of them can be rebuilt after a display
// change. It owns none of them. Any thread.
class CSurfaceList {
public:
    static CSurfaceList& GetInstance();

    // Both are ignored from within `RestoreAll` and `ReleaseAll`, where a surface keeps its place
    // although it releases and creates itself.
    void Register(ISurface* surface, HWND owner);
    void Unregister(ISurface* surface);

    // In the order of registration. A surface that cannot be restored is released.
    void RestoreAll(HWND owner);
    void ReleaseAll(HWND owner);

private:
    struct Entry {
        ISurface* surface;
        HWND owner;
    };

    void _Walk(HWND owner, bool restore);

    std::list<Entry> m_Entries;
    // Every glyph of a message is a surface, so leaving the list must not take a search.
    std::unordered_map<ISurface*, std::list<Entry>::iterator> m_Places;
    bool m_Walking = false;
    CCriticalSection m_Lock;
};

}  // namespace miravune
