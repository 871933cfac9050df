#pragma once

#include "graphics/device/direct_draw_surface.h"
#include "graphics/surface/pixel_surface.h"

namespace miravune {

// A surface whose pixels are a DirectDraw surface in system memory, reached only while it is locked.
// Once its DirectDraw object is gone it still counts as created, but is 0 by 0, and locking, creating,
// loading and restoring all fail.
class CDDSurface final : public CPixelSurface {
public:
    explicit CDDSurface(CDirectDraw* directDraw) : m_Wrapped(directDraw) {}

    bool IsCreated() const override { return m_bCreated; }
    SIZE GetSizeValue() const override { return m_Wrapped.GetSizeValue(); }
    int GetBitCount() const override { return m_Wrapped.GetBitDepth(); }
    void SetColorKey(COLORREF color) override;

    HDC GetDC() override { return m_Wrapped.GetDC(); }
    void ReleaseDC() override { m_Wrapped.ReleaseDC(); }
    bool Lock() override { return m_Wrapped.Lock(); }
    void Unlock() override { m_Wrapped.Unlock(); }
    uint8_t* GetBits() override { return m_Wrapped.GetBits(); }
    int GetPitch() const override { return m_Wrapped.GetPitch(); }

    // Null when not created.
    CDirectDrawSurface* GetDirectDrawSurface() { return m_bCreated ? &m_Wrapped : nullptr; }

    // Blits by the device, without alpha. They leave out the source's key when this surface, the
    // destination, has its key enabled.
    bool BltHardware(CDDSurface* source, RECT destRect, RECT sourceRect);
    bool BltFastHardware(CDDSurface* source, int x, int y, RECT sourceRect);

private:
    bool _CreatePixels(SIZE size, int bitCount) override;
    void _ReleasePixels() override;
    SurfaceKind _GetKind() const override { return SurfaceKind::DirectDrawSystem; }

    CDirectDrawSurface m_Wrapped;
    bool m_bCreated = false;
};

}  // namespace miravune
