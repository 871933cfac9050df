#pragma once

#include "host/canvas/canvas.h"
#include "surface/surface_lock.h"

namespace miravune {

// The pixels of any surface as a canvas, locked for a scope. The canvas is empty when the surface is
// not created or cannot be locked. What is drawn through it is not recorded as dirty.
class CLockedCanvas {
public:
    explicit CLockedCanvas(ISurface& surface) : m_Lock(&surface) {
        if (IsLocked())
            m_Canvas = {surface.GetBits(), surface.GetPitch(), surface.GetSizeValue(), surface.GetBitCount()};
    }

    bool IsLocked() const { return m_Lock.IsLocked(); }
    host::Canvas& operator*() { return m_Canvas; }
    host::Canvas* operator->() { return &m_Canvas; }

private:
    CSurfaceLock m_Lock;
    host::Canvas m_Canvas;
};

}  // namespace miravune
