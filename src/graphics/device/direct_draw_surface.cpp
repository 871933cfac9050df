/*
 * Creates the surfaces of a DirectDraw object, hands out their pixels and copies between them. A
 * surface reaches its owner through a weak pointer and is entered in a process-wide list for as
 * long as it lives. When the owner is released, it uses that list to empty its surfaces while the
 * device still exists. What a surface holds sits in one structure, so that `Release` can reset it
 * whole, after ending a lock or a device context.
 */
#include "graphics/device/direct_draw_surface.h"

#include <utility>

#include "host/canvas/pixel_format.h"

namespace miravune {

CDirectDrawSurface::CDirectDrawSurface(CDirectDraw* owner) {
    if (owner) m_pOwner = owner->GetWeakPointer();
    GetDirectDrawSurfaceList().Register(this, owner);
}

CDirectDrawSurface::~CDirectDrawSurface() {
    // Leaves the list first: the list's lock makes this wait for a `ReleaseAll` under way on
    // another thread, and afterwards none can reach the dying object.
    GetDirectDrawSurfaceList().Unregister(this);
    Release();
}

bool CDirectDrawSurface::Create(int width, int height, int bitCount, bool systemMemory) {
    const uint32_t flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | (bitCount != 0 ? DDSD_PIXELFORMAT : 0);
    const auto createIn = [&](MemoryKind kind, uint32_t caps) {
        return Create(width, height, bitCount, kind, flags, DDSCAPS_OFFSCREENPLAIN | caps);
    };
    // Video memory is tried first and system memory only if that fails; `systemMemory` skips the
    // first attempt.
    return (!systemMemory && createIn(MemoryKind::Video, DDSCAPS_VIDEOMEMORY)) ||
           createIn(MemoryKind::System, DDSCAPS_SYSTEMMEMORY);
}

bool CDirectDrawSurface::Create(int width, int height, int bitCount, MemoryKind memoryKind, uint32_t flags,
                                uint32_t caps) {
    // The old surface goes before anything is checked, so a failed call leaves this one empty, not
    // as it was.
    Release();
    const CDirectDraw* owner = _GetOwner();
    if (!owner || !owner->IsInitialized() || (bitCount != 0 && !IsPixelDepth(bitCount))) return false;
    m_Held.surface = owner->GetDirectDraw()->CreateSurface({{width, height}, bitCount, flags, caps});
    if (!IsCreated()) return false;
    m_Held.size = {width, height};
    m_Held.memoryKind = memoryKind;
    return true;
}

void CDirectDrawSurface::Release() {
    // Both go through the interface, so they must come before `m_Held` is cleared.
    Unlock();
    ReleaseDC();
    m_Held = {};
}

void CDirectDrawSurface::GetSize(int* width, int* height) const {
    *width = m_Held.size.cx;
    *height = m_Held.size.cy;
}

bool CDirectDrawSurface::SetColorKey(uint32_t key) {
    if (!IsCreated()) return false;
    m_Held.colorKey = key;
    GetInterface()->SetColorKey(key);
    return true;
}

HDC CDirectDrawSurface::GetDC() {
    // Asking again returns the context already held, so one `ReleaseDC` ends it however often it
    // was asked for.
    if (IsCreated() && !m_Held.dc) m_Held.dc = GetInterface()->Lock();
    return m_Held.dc;
}

bool CDirectDrawSurface::ReleaseDC() { return std::exchange(m_Held.dc, nullptr) && GetInterface()->Unlock(); }

bool CDirectDrawSurface::Lock() {
    if (!IsCreated() || m_Held.locked) return false;
    m_Held.locked = GetInterface()->Lock();
    return m_Held.locked != nullptr;
}

bool CDirectDrawSurface::Unlock() {
    // The exchange yields null when nothing is locked, and the interface, which may be null then,
    // is not touched.
    return std::exchange(m_Held.locked, nullptr) && GetInterface()->Unlock();
}

bool CDirectDrawSurface::Blt(CDirectDrawSurface* source, const RECT* destRect, const RECT* sourceRect,
                             bool keyed) {
    return IsCreated() && source && source->IsCreated() &&
           GetInterface()->Blt(destRect, *source->GetInterface(), sourceRect, keyed);
}

bool CDirectDrawSurface::BltFast(CDirectDrawSurface* source, int x, int y, const RECT* sourceRect,
                                 bool keyed) {
    return IsCreated() && source && source->IsCreated() &&
           GetInterface()->BltFast({x, y}, *source->GetInterface(), sourceRect, keyed);
}

bool CDirectDrawSurface::IsLost() const {
    // A surface in system memory is never reported as lost.
    return IsCreated() && m_Held.memoryKind == MemoryKind::Video && GetInterface()->IsLost();
}

bool CDirectDrawPrimarySurface::Create(int, int, int, bool) {
    if (!CDirectDrawSurface::Create(0, 0, 0, MemoryKind::Video, DDSD_CAPS, DDSCAPS_PRIMARYSURFACE))
        return false;
    // Not null here, because the base `Create` succeeds only with a live owner.
    const CDirectDraw& owner = *_GetOwner();
    // A windowed surface that cannot get its clipper is dropped, and the call returns false.
    if (!owner.IsFullScreen() && !GetInterface()->SetClipper(owner.GetClipper())) Release();
    return IsCreated();
}

void CDirectDrawSurfaceList::Register(CDirectDrawSurface* surface, CDirectDraw* owner) {
    CCriticalLock lock(m_Lock);
    m_Entries.push_back({surface, owner});
}

void CDirectDrawSurfaceList::Unregister(CDirectDrawSurface* surface) {
    CCriticalLock lock(m_Lock);
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.surface == surface; });
}

void CDirectDrawSurfaceList::ReleaseAll(CDirectDraw* owner) {
    CCriticalLock lock(m_Lock);
    // The entries stay: an emptied surface remains registered until its destructor runs. `Release`
    // does not touch the list, so the loop may call it.
    for (const Entry& entry : m_Entries) {
        if (entry.owner == owner) entry.surface->Release();
    }
}

void CDirectDrawSurfaceList::RestoreAll(CDirectDraw* owner) {
    CCriticalLock lock(m_Lock);
    for (const Entry& entry : m_Entries) {
        if (entry.owner == owner) entry.surface->Restore();
    }
}

CDirectDrawSurfaceList& GetDirectDrawSurfaceList() {
    // Never destroyed: the manager releases what is left of its objects at exit.
    static CDirectDrawSurfaceList& list = *new CDirectDrawSurfaceList;
    return list;
}

}  // namespace miravune
