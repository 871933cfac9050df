/*
 * Keeps the picture of a window in a system-memory surface and copies parts of it to a device
 * context. The presenting methods all end in `PresentToDC`, which compares depths, copies, and
 * reports `Lost` when the surface no longer fits the desktop. `Reset` answers that by building the
 * surface anew at the window's present size. The public methods lock within each other, so
 * `m_Lock` must let its own thread in again.
 */
#include "graphics/display/back_buffer.h"

#include "graphics/surface/surface_list.h"
#include "host/canvas/canvas.h"
#include "host/window/display.h"
#include "host/window/window.h"
#include "platform/app/app_manager.h"

namespace miravune {

CGdiBackBuffer::CGdiBackBuffer() : m_hWnd(CAppManager::GetHWnd()) {
    _Resize();
    CAppManager::RegisterBackBuffer(this);
}

CGdiBackBuffer::~CGdiBackBuffer() { CAppManager::UnregisterBackBuffer(this); }

// The stored handle is looked up each time, since the window may have gone before this object.
HWND CGdiBackBuffer::GetHWnd() const { return CAppManager::GetAppBase(m_hWnd) ? m_hWnd : nullptr; }

PresentResult CGdiBackBuffer::Present(RECT area) {
    CCriticalLock lock(m_Lock);
    const HWND window = GetHWnd();
    const PresentResult result = PresentToDC(window ? window->GetDC() : nullptr, area);
    if (window) window->Present();
    return result;
}

PresentResult CGdiBackBuffer::PresentAll() {
    CCriticalLock lock(m_Lock);
    return Present(m_Surface.GetBounds());
}

PresentResult CGdiBackBuffer::PresentToDC(HDC dc, RECT area) {
    CCriticalLock lock(m_Lock);
    // A desktop reports 5:5:5 as 16 bits.
    const int bitCount = m_Surface.GetBitCount() == 15 ? 16 : m_Surface.GetBitCount();
    if (bitCount != host::GetDesktopBitCount()) return PresentResult::Lost;

    // A null target ends in `Failed` before the surface's context is taken, so there is nothing to
    // give back.
    const HDC source = dc ? m_Surface.GetDC() : nullptr;
    if (!source) return PresentResult::Failed;
    const RECT covered = dc->Copy(area.TopLeft(), *source, area);
    m_Surface.ReleaseDC();

    // Only a copy into the window's own context marks the window, and only with the area that
    // `Copy` reports.
    if (const HWND window = GetHWnd(); window && dc == window->GetDC()) window->MarkChanged(covered);
    return PresentResult::Presented;
}

PresentResult CGdiBackBuffer::PresentAllToDC(HDC dc) {
    CCriticalLock lock(m_Lock);
    return PresentToDC(dc, m_Surface.GetBounds());
}

bool CGdiBackBuffer::Reset() {
    CCriticalLock lock(m_Lock);
    m_Surface.Release();
    CSurfaceList::GetInstance().RestoreAll(m_hWnd);
    _Resize();
    // Brings the new clip into force; the old one would cut the next frame of a window that has grown.
    GetDirtyRectList()->Clear();
    return m_Surface.IsCreated();
}

void CGdiBackBuffer::ReleaseSurface() {
    CCriticalLock lock(m_Lock);
    m_Surface.Release();
}

void CGdiBackBuffer::_Resize() {
    const HWND window = GetHWnd();
    const SIZE size = window ? window->GetClientSize() : SIZE{};
    m_Surface.SetUseVideoMemory(false);
    m_Surface.SetOwner(m_hWnd);
    // A depth of 0 follows the desktop, which is what `PresentToDC` checks against.
    m_Surface.Create(size.cx, size.cy, 0, true);
}

}  // namespace miravune
