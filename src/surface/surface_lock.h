#pragma once

#include "surface/surface.h"

namespace miravune {

// Holds a surface locked for a scope. It unlocks only when locking succeeded.
class CSurfaceLock {
public:
    explicit CSurfaceLock(ISurface* surface) : m_pSurface(surface), m_bLocked(surface && surface->Lock()) {}
    ~CSurfaceLock() {
        if (m_bLocked) m_pSurface->Unlock();
    }
    CSurfaceLock(const CSurfaceLock&) = delete;
    CSurfaceLock& operator=(const CSurfaceLock&) = delete;

    bool IsLocked() const { return m_bLocked; }

private:
    ISurface* m_pSurface;
    bool m_bLocked;
};

}  // namespace miravune
