#pragma once

#include <memory>
#include <vector>

#include "graphics/device/direct_draw.h"
#include "host/canvas/canvas_handle.h"

namespace miravune {

enum class MemoryKind : uint8_t { Video = 0, System = 1 };

// One surface of a DirectDraw object. Releasing that object empties it, and it cannot be created again
// afterwards. While it is not created, everything fails or reads as 0. One thread at a time.
class CDirectDrawSurface {
public:
    explicit CDirectDrawSurface(CDirectDraw* owner);
    CDirectDrawSurface(const CDirectDrawSurface&) = delete;
    CDirectDrawSurface& operator=(const CDirectDrawSurface&) = delete;
    virtual ~CDirectDrawSurface();

    // Off screen; in system memory when asked, or when video memory has no room. A `bitCount` of 0 is the
    // desktop's depth.
    virtual bool Create(int width, int height, int bitCount, bool systemMemory);
    // With DDSD_* flags and DDSCAPS_* caps.
    bool Create(int width, int height, int bitCount, MemoryKind memoryKind, uint32_t flags, uint32_t caps);
    void Release();

    bool IsCreated() const { return GetInterface() != nullptr; }
    host::DirectDrawSurface* GetInterface() const { return m_Held.surface.get(); }
    // As it was asked for, so 0 by 0 for the primary surface.
    SIZE GetSizeValue() const { return m_Held.size; }
    void GetSize(int* width, int* height) const;
    int GetBitDepth() const { return IsCreated() ? GetInterface()->BitCount() : 0; }
    MemoryKind GetMemoryKind() const { return m_Held.memoryKind; }

    // The key is a pixel of the surface's own depth.
    bool SetColorKey(uint32_t key);
    uint32_t GetColorKey() const { return m_Held.colorKey; }

    // A lock and a device context exclude each other, and locks do not nest.
    HDC GetDC();
    bool ReleaseDC();
    bool Lock();
    bool Unlock();
    uint8_t* GetBits() const { return m_Held.locked ? m_Held.locked->Row(0) : nullptr; }
    int GetPitch() const { return m_Held.locked ? m_Held.locked->Pitch() : 0; }

    // A null rectangle is the whole surface. `keyed` leaves out the source's key.
    bool Blt(CDirectDrawSurface* source, const RECT* destRect, const RECT* sourceRect, bool keyed);
    bool BltFast(CDirectDrawSurface* source, int x, int y, const RECT* sourceRect, bool keyed);

    bool IsLost() const;
    bool Restore() { return IsCreated() && GetInterface()->Restore(); }

protected:
    // Null once it is gone.
    CDirectDraw* _GetOwner() const { return m_pOwner.lock().get(); }

private:
    // Everything that `Release` forgets.
    struct Held {
        std::unique_ptr<host::DirectDrawSurface> surface;
        MemoryKind memoryKind = MemoryKind::Video;
        SIZE size;
        uint32_t colorKey = 0;
        host::Canvas* locked = nullptr;
        HDC dc = nullptr;
    };

    std::weak_ptr<CDirectDraw> m_pOwner;
    Held m_Held;
};

// The client area of the owner's window, in client coordinates.
class CDirectDrawPrimarySurface final : public CDirectDrawSurface {
public:
    using CDirectDrawSurface::CDirectDrawSurface;

    // The arguments are ignored. Outside full screen the surface gets the window's clipper.
    bool Create(int width = 0, int height = 0, int bitCount = 0, bool systemMemory = false) override;
};

// Every live `CDirectDrawSurface` with the object it belongs to; it owns neither. Any thread.
class CDirectDrawSurfaceList {
public:
    void Register(CDirectDrawSurface* surface, CDirectDraw* owner);
    void Unregister(CDirectDrawSurface* surface);
    void ReleaseAll(CDirectDraw* owner);
    void RestoreAll(CDirectDraw* owner);

private:
    struct Entry {
        CDirectDrawSurface* surface;
        CDirectDraw* owner;
    };

    std::vector<Entry> m_Entries;
    CCriticalSection m_Lock;
};

CDirectDrawSurfaceList& GetDirectDrawSurfaceList();

}  // namespace miravune
