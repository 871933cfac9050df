/*
 * Provides surfaces for drawing, either on a canvas of their own or, for the primary surface, on a
 * window's pixels. Blits work on whichever of the two applies and tell the window what changed.
 * SetCooperativeLevel has to come first for the primary surface, which needs its window, and for a
 * mode change, which needs exclusive use. Changing or restoring the mode costs surfaces their
 * video memory, after which they need Restore.
 */
#include "host/adapter/direct_draw.h"

#include <utility>

#include "host/window/display.h"
#include "host/window/window.h"

namespace miravune::host {
namespace {

constexpr bool HasAll(uint32_t flags, uint32_t wanted) { return (flags & wanted) == wanted; }

}  // namespace

Canvas* DirectDrawSurface::Lock() {
    if (m_bLocked || IsLost()) return nullptr;
    // For a window the caller gets a copy of the pixels, and what it draws shows only once Unlock
    // has copied it back.
    if (_Window()) m_Canvas.Copy({}, _Pixels(), m_Canvas.Bounds());
    m_bLocked = true;
    return &m_Canvas;
}

bool DirectDrawSurface::Unlock() {
    // Clears the lock and at the same time refuses an Unlock that has no Lock before it.
    if (!std::exchange(m_bLocked, false)) return false;
    if (const HWND window = _Window()) window->MarkChanged(_Pixels().Copy({}, m_Canvas, m_Canvas.Bounds()));
    return true;
}

void DirectDrawSurface::SetColorKey(uint32_t pixel) {
    // Reading the raw value as a canvas of one pixel turns it into a colour by the rules of this
    // surface's own depth.
    m_KeyColor = Canvas(reinterpret_cast<uint8_t*>(&pixel), sizeof pixel, {1, 1}, BitCount()).Pixel({});
}

bool DirectDrawSurface::SetClipper(const DirectDrawClipper* clipper) {
    // Only a surface made for a window takes a clipper; null removes it from any surface.
    if (clipper && !m_hWindow) return false;
    m_hClipWindow = clipper ? clipper->window : nullptr;
    return true;
}

bool DirectDrawSurface::Blt(const RECT* to, DirectDrawSurface& source, const RECT* from, bool keyed) {
    if (m_bLocked || source.m_bLocked || IsLost() || source.IsLost() || (keyed && !source.m_KeyColor))
        return false;
    Canvas& out = _Pixels();
    const Canvas& in = source._Pixels();
    const RECT toArea = to ? *to : out.Bounds();
    const RECT fromArea = from ? *from : in.Bounds();
    // The source area has to lie wholly inside its surface: 10 by 10 from a surface of 8 by 8 is
    // refused, not cut down.
    if (toArea.IsEmpty() || fromArea.IsEmpty() || Intersection(fromArea, in.Bounds()) != fromArea)
        return false;

    // Areas of equal size are copied directly, but a keyed blit goes through Stretch even then,
    // because that takes the key.
    const RECT covered = !keyed && HaveSameSize(toArea, fromArea)
                             ? out.Copy(toArea.TopLeft(), in, fromArea)
                             : out.Stretch(toArea, in, fromArea, keyed ? source.m_KeyColor : std::nullopt);
    if (const HWND window = _Window()) window->MarkChanged(covered);
    return true;
}

bool DirectDrawSurface::BltFast(POINT to, DirectDrawSurface& source, const RECT* from, bool keyed) {
    const RECT fromArea = from ? *from : source._Pixels().Bounds();
    if (fromArea.IsEmpty()) return false;
    // Summed in 64 bits, since a place near the limit would overflow: 2147483647 plus a width of
    // 10 does not fit 32 bits.
    const int64_t right = int64_t{to.x} + (int64_t{fromArea.right} - fromArea.left);
    const int64_t bottom = int64_t{to.y} + (int64_t{fromArea.bottom} - fromArea.top);
    // Such a place is refused like any other rectangle that cannot be had.
    if (right > INT32_MAX || bottom > INT32_MAX) return false;
    const RECT toArea{to.x, to.y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
    return Blt(&toArea, source, &fromArea, keyed);
}

bool DirectDrawSurface::Restore() {
    if (!IsLost()) return true;
    if (!m_VideoMemory->Restore()) return false;
    // The earlier picture does not come back; the surface starts from zeros and has to be drawn
    // again.
    m_Canvas.Fill(m_Canvas.Bounds(), 0);
    return true;
}

Canvas& DirectDrawSurface::_Pixels() { return _Window() ? *_Window()->GetDC() : m_Canvas; }

std::unique_ptr<DirectDraw> DirectDraw::Create(DirectDrawDriver driver) {
    const DisplayAdapter adapter = GetDisplayAdapter();
    if (!adapter.hasDirectDraw || (driver == DirectDrawDriver::Hardware && !adapter.isAccelerated))
        return nullptr;
    return std::unique_ptr<DirectDraw>(new DirectDraw(driver));
}

DirectDraw::~DirectDraw() { RestoreDisplayMode(); }

bool DirectDraw::SetCooperativeLevel(HWND window, uint32_t flags) {
    const uint32_t level = flags & ~DDSCL_MULTITHREADED;
    const bool exclusive = level == (DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE);
    // Exclusive use needs both flags and a window. Otherwise just DDSCL_NORMAL passes, with or
    // without a window, so full screen alone is refused.
    if (exclusive ? !window : level != DDSCL_NORMAL) return false;
    m_hWindow = window;
    m_bExclusive = exclusive;
    return true;
}

bool DirectDraw::SetDisplayMode(SIZE size, int bitCount) {
    if (!m_bExclusive || !ChangeDisplayMode(size, bitCount)) return false;
    m_bModeChanged = true;
    LoseVideoMemory();
    return true;
}

bool DirectDraw::RestoreDisplayMode() {
    // Lets the destructor call this at any time: without a mode change nothing happens and no
    // video memory is lost.
    if (!std::exchange(m_bModeChanged, false)) return true;
    LoseVideoMemory();
    // Qualified, as the bare name would call this method again.
    return host::RestoreDisplayMode();
}

std::unique_ptr<DirectDrawSurface> DirectDraw::CreateSurface(const SurfaceDescription& description) {
    if (!HasAll(description.flags, DDSD_CAPS)) return nullptr;
    const bool primary = HasAll(description.caps, DDSCAPS_PRIMARYSURFACE);
    // The primary surface takes its size from the window; others must state both width and height.
    if (primary ? !m_hWindow : !HasAll(description.flags, DDSD_WIDTH | DDSD_HEIGHT)) return nullptr;

    const bool ownDepth = !primary && HasAll(description.flags, DDSD_PIXELFORMAT);
    Canvas canvas(primary ? m_hWindow->GetClientSize() : description.size,
                  ownDepth ? description.bitCount : GetDesktopDepth());
    if (canvas.IsEmpty()) return nullptr;
    // Worked out before the canvas is moved away below. The primary surface asks for no bytes.
    const size_t bytes = primary ? 0 : size_t(canvas.Pitch()) * canvas.Size().cy;
    std::unique_ptr<DirectDrawSurface> surface(
        new DirectDrawSurface(std::move(canvas), primary ? m_hWindow : nullptr));

    if (primary ||
        (m_Driver == DirectDrawDriver::Hardware && !HasAll(description.caps, DDSCAPS_SYSTEMMEMORY))) {
        // Without a grant the surface stays in system memory, which is refused below only if the
        // caller insisted on video memory.
        if (!surface->m_VideoMemory.emplace(bytes).IsGranted()) surface->m_VideoMemory.reset();
    }
    if (HasAll(description.caps, DDSCAPS_VIDEOMEMORY) && !surface->m_VideoMemory) return nullptr;
    return surface;
}

}  // namespace miravune::host
