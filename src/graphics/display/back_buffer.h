#pragma once

#include "graphics/surface/dirty_surface.h"
#include "platform/thread/critical_section.h"

namespace miravune {

enum class PresentResult : int32_t {
    // The surface is not created, or the desktop's depth is no longer its own.
    Lost = -1,
    Failed = 0,
    Presented = 1,
};

// The surface that a frame is drawn into. A rectangle is copied to the same place on the target.
class IBackBuffer {
public:
    virtual ~IBackBuffer() = default;

    virtual PresentResult Present(RECT area) = 0;
    virtual PresentResult PresentAll() = 0;
    virtual PresentResult PresentToDC(HDC dc, RECT area) = 0;
    virtual PresentResult PresentAllToDC(HDC dc) = 0;

    // Restores all of the window's surfaces and creates this one anew, black. True when it exists again.
    virtual bool Reset() = 0;

    virtual ISurface* GetSurface() = 0;
    virtual IDirtyRectList* GetDirtyRectList() = 0;
};

// A DIB section at the desktop's depth, as large as the client area of the constructing thread's window
// was at the construction or the last `Reset`. `CAppManager` knows it as that thread's back buffer.
class CGdiBackBuffer final : public IBackBuffer {
public:
    CGdiBackBuffer();
    ~CGdiBackBuffer() override;

    PresentResult Present(RECT area) override;
    PresentResult PresentAll() override;
    // What goes to the window's own context is shown by the window's next `Present`.
    PresentResult PresentToDC(HDC dc, RECT area) override;
    PresentResult PresentAllToDC(HDC dc) override;
    bool Reset() override;

    ISurface* GetSurface() override { return &m_Surface; }
    CDirtyRectList* GetDirtyRectList() override { return m_Surface.GetDirtyRectList(); }
    void ReleaseSurface();

    // Null once the window is gone.
    HWND GetHWnd() const;

private:
    void _Resize();

    HWND m_hWnd;
    CDirtySurface m_Surface;
    CCriticalSection m_Lock;
};

}  // namespace miravune
