#include "graphics/surface/surface_list.h"

#include "surface/surface.h"

namespace miravune {

CSurfaceList& CSurfaceList::GetInstance() {
    // Never destroyed: a static surface may outlive any other static.
    static CSurfaceList& list = *new CSurfaceList;
    return list;
}

void CSurfaceList::Register(ISurface* surface, HWND owner) {
    CCriticalLock lock(m_Lock);
    if (m_Walking || m_Places.contains(surface)) return;
    m_Places[surface] = m_Entries.insert(m_Entries.end(), {surface, owner});
}

void CSurfaceList::Unregister(ISurface* surface) {
    CCriticalLock lock(m_Lock);
    if (m_Walking) return;
    if (const auto place = m_Places.extract(surface)) m_Entries.erase(place.mapped());
}

void CSurfaceList::RestoreAll(HWND owner) { _Walk(owner, true); }

void CSurfaceList::ReleaseAll(HWND owner) { _Walk(owner, false); }

void CSurfaceList::_Walk(HWND owner, bool restore) {
    CCriticalLock lock(m_Lock);
    m_Walking = true;
    for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
        ISurface* surface = entry->surface;
        if (entry->owner != owner) {
            ++entry;
        } else if (restore && surface->Restore()) {
            entry++->owner = surface->GetOwner();
        } else {
            surface->Release();
            m_Places.erase(surface);
            entry = m_Entries.erase(entry);
        }
    }
    m_Walking = false;
}

}  // namespace miravune
