#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "surface/surface.h"
#include "surface/surface_lock.h"

namespace miravune {

// What a pixel loop needs of a locked surface, read once so that no virtual call happens per pixel.
struct SurfacePixels {
    uint8_t* bits = nullptr;
    ptrdiff_t pitch = 0;
    // Null unless `kind` is `AlphaPlane`.
    uint8_t* alpha = nullptr;
    ptrdiff_t alphaPitch = 0;
    SIZE size;
    int bitCount = 0;
    int bytesPerPixel = 0;
    TransparencyKind kind = TransparencyKind::None;
    // The colour key as a stored pixel of this depth.
    uint32_t key = 0;

    uint8_t* At(int x, int y) const { return bits + y * pitch + ptrdiff_t{x} * bytesPerPixel; }
    // Null without an alpha plane.
    uint8_t* AlphaAt(int x, int y) const { return alpha ? alpha + y * alphaPitch + x : nullptr; }
};

// Holds a surface locked for a scope and gives its pixels. It is false when the surface is missing, not
// created, of a depth that no loop handles, or cannot be locked.
class CLockedSurface {
public:
    explicit CLockedSurface(ISurface* surface);

    explicit operator bool() const { return m_Pixels.bits != nullptr; }
    const SurfacePixels& operator*() const { return m_Pixels; }
    const SurfacePixels* operator->() const { return &m_Pixels; }

    // From here on gives a copy of the pixels, which drawing onto the surface leaves unchanged.
    void Snapshot();

private:
    CSurfaceLock m_Lock;
    SurfacePixels m_Pixels;
    std::vector<uint8_t> m_Copy;
};

// Locks the destination and then the source, and unlocks them in the opposite order. It is false unless
// both are usable and of one depth. When they are the same surface, the source is a snapshot.
class CLockedPair {
public:
    CLockedPair(ISurface* dest, ISurface* source);

    explicit operator bool() const { return m_Source && m_Source->bitCount == m_Dest->bitCount; }
    const SurfacePixels& Dest() const { return *m_Dest; }
    const SurfacePixels& Source() const { return *m_Source; }

private:
    CLockedSurface m_Dest;
    CLockedSurface m_Source;
};

}  // namespace miravune
