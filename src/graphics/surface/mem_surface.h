#pragma once

#include "graphics/surface/pixel_surface.h"
#include "host/canvas/canvas.h"

namespace miravune {

// A surface in plain memory, without a device context. Its pixels can be reached without locking.
class CMemSurface : public CPixelSurface {
public:
    bool IsCreated() const override { return !m_Canvas.IsEmpty(); }
    SIZE GetSizeValue() const override { return m_Canvas.Size(); }
    int GetBitCount() const override { return m_Canvas.BitCount(); }

    HDC GetDC() override { return nullptr; }
    void ReleaseDC() override {}
    bool Lock() override { return true; }
    void Unlock() override {}
    uint8_t* GetBits() override { return m_Canvas.Row(0); }
    int GetPitch() const override { return m_Canvas.Pitch(); }

protected:
    bool _CreatePixels(SIZE size, int bitCount) override;
    void _ReleasePixels() override { m_Canvas = {}; }
    SurfaceKind _GetKind() const override { return SurfaceKind::Memory; }

    host::Canvas m_Canvas;
};

// A memory surface that hands out a device context, so that text and movies can be drawn into it and
// the window can be painted from it.
class CDIBSurface final : public CMemSurface {
public:
    HBITMAP GetBitmapHandle() override { return GetDC(); }
    HDC GetDC() override { return IsCreated() ? &m_Canvas : nullptr; }

private:
    SurfaceKind _GetKind() const override { return SurfaceKind::DibSection; }
};

}  // namespace miravune
