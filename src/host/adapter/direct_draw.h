#pragma once

#include <memory>
#include <optional>

#include "host/adapter/display_adapter.h"
#include "host/canvas/canvas.h"
#include "host/window_handle.h"

namespace miravune {

// Cooperative levels.
constexpr uint32_t DDSCL_NORMAL = 1 << 0;
constexpr uint32_t DDSCL_FULLSCREEN = 1 << 1;
constexpr uint32_t DDSCL_EXCLUSIVE = 1 << 2;
constexpr uint32_t DDSCL_MULTITHREADED = 1 << 3;

// Which fields of a surface description count.
constexpr uint32_t DDSD_CAPS = 1 << 0;
constexpr uint32_t DDSD_WIDTH = 1 << 1;
constexpr uint32_t DDSD_HEIGHT = 1 << 2;
constexpr uint32_t DDSD_PIXELFORMAT = 1 << 3;

// What a surface is and where it lives.
constexpr uint32_t DDSCAPS_PRIMARYSURFACE = 1 << 0;
constexpr uint32_t DDSCAPS_OFFSCREENPLAIN = 1 << 1;
constexpr uint32_t DDSCAPS_VIDEOMEMORY = 1 << 2;
constexpr uint32_t DDSCAPS_SYSTEMMEMORY = 1 << 3;

namespace host {

// The default is an off-screen surface in the best memory there is, at the desktop's depth.
struct SurfaceDescription {
    SIZE size;
    int bitCount = 0;
    uint32_t flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    uint32_t caps = DDSCAPS_OFFSCREENPLAIN;
};

// Confines a primary surface to a window.
struct DirectDrawClipper {
    HWND window = nullptr;
};

// Off-screen pixels, or the primary surface. That one is the client area of a window, in client
// coordinates; it must not outlive the window, and the window's next `Present` shows what was drawn.
// A surface may outlive its device. One thread at a time; the window's for a primary surface.
class DirectDrawSurface {
public:
    SIZE Size() const { return m_Canvas.Size(); }
    int BitCount() const { return m_Canvas.BitCount(); }

    // Null while the surface is locked or lost. The canvas also serves as the device context.
    Canvas* Lock();
    bool Unlock();

    // What keyed blits from this surface leave out, as a pixel of its own depth.
    void SetColorKey(uint32_t pixel);
    // Null takes the clipper off. Only a primary surface takes one.
    bool SetClipper(const DirectDrawClipper* clipper);
    bool HasClipper() const { return m_hClipWindow != nullptr; }

    // Stretches and converts as needed; a null rectangle is the whole surface. False when either surface
    // is locked or lost, a rectangle is empty, `from` leaves the source, or the key was never set.
    bool Blt(const RECT* to, DirectDrawSurface& source, const RECT* from, bool keyed = false);
    bool BltFast(POINT to, DirectDrawSurface& source, const RECT* from, bool keyed = false);

    // Only video memory is ever lost. Restoring does not bring the pixels back.
    bool IsLost() const { return m_VideoMemory && m_VideoMemory->IsLost(); }
    bool Restore();

private:
    friend class DirectDraw;

    DirectDrawSurface(Canvas canvas, HWND window) : m_Canvas(std::move(canvas)), m_hWindow(window) {}

    HWND _Window() const { return m_hClipWindow ? m_hClipWindow : m_hWindow; }
    Canvas& _Pixels();

    // For a primary surface, only the copy that `Lock` hands out.
    Canvas m_Canvas;
    HWND m_hWindow;
    HWND m_hClipWindow = nullptr;
    std::optional<VideoMemory> m_VideoMemory;
    std::optional<uint32_t> m_KeyColor;
    bool m_bLocked = false;
};

enum class DirectDrawDriver { Hardware, Emulation };

// A device that makes surfaces and can take over the display mode, which it gives back when it is
// destroyed. It is used on the thread of its window.
class DirectDraw {
public:
    // Null when the adapter does not have the driver. Emulation has no video memory.
    static std::unique_ptr<DirectDraw> Create(DirectDrawDriver driver);
    DirectDraw(const DirectDraw&) = delete;
    DirectDraw& operator=(const DirectDraw&) = delete;
    ~DirectDraw();

    // Either normal, or both full screen and exclusive, which needs a window.
    bool SetCooperativeLevel(HWND window, uint32_t flags);
    // Only at the exclusive level.
    bool SetDisplayMode(SIZE size, int bitCount);
    bool RestoreDisplayMode();

    // Black; null when it cannot be had. The primary surface is the window of the cooperative level.
    std::unique_ptr<DirectDrawSurface> CreateSurface(const SurfaceDescription& description);

private:
    explicit DirectDraw(DirectDrawDriver driver) : m_Driver(driver) {}

    DirectDrawDriver m_Driver;
    HWND m_hWindow = nullptr;
    bool m_bExclusive = false;
    bool m_bModeChanged = false;
};

}  // namespace host
}  // namespace miravune
