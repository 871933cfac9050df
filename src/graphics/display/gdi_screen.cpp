/*
 * Brings the back buffer to the window in two ways, with the cursor drawn in just for the copy.
 * `CGdiScreen` copies the dirty rectangles in `Update`, whereas `CGdiPaintScreen` invalidates them
 * and copies when WM_PAINT arrives. In both, a paint that fails is remembered and reported by the
 * next `Update`, so that the caller draws everything again.
 */
#include "graphics/display/gdi_screen.h"

#include <utility>

#include "host/window/window.h"
#include "platform/app/app_manager.h"

namespace miravune {

CGdiScreenBase::CGdiScreenBase() { CAppManager::AddMessageListener(this); }

CGdiScreenBase::~CGdiScreenBase() { CAppManager::RemoveMessageListener(this); }

void CGdiScreenBase::Rebuild() {
    m_BackBuffer.Reset();
    GetDirtyRectList()->AddRect(GetSurface()->GetBounds());
}

PresentResult CGdiScreenBase::_Show(HWND window, std::span<const RECT> areas, POINT cursorAt) {
    PresentResult result = PresentResult::Presented;
    // The cursor is in the surface only between here and `Restore`. A failed copy therefore leaves
    // the loop and not the method, or the cursor would stay in the frame.
    m_Cursor.Draw(GetSurface(), cursorAt.x, cursorAt.y);
    for (const RECT& area : areas) {
        result = m_BackBuffer.PresentToDC(window->GetDC(), area);
        if (result != PresentResult::Presented) break;
    }
    m_Cursor.Restore(GetSurface());
    window->Present();
    return result;
}

PresentResult CGdiScreenBase::_Paint(HWND window) {
    const RECT area = window->BeginPaint();
    return _Show(window, {&area, 1}, window->GetCursorPos());
}

PresentResult CGdiScreen::Update() {
    const HWND window = GetBackBuffer()->GetHWnd();
    if (!window) return PresentResult::Failed;
    CDirtyRectList& dirty = *GetDirtyRectList();
    // The failed paint has reset the back buffer, so there is no frame worth showing. Everything
    // becomes dirty, and the flag is cleared so that the loss is reported once.
    if (std::exchange(m_bPaintFailed, false)) {
        dirty.AddRect(GetSurface()->GetBounds());
        return PresentResult::Lost;
    }

    const POINT cursorAt = window->GetCursorPos();
    const RECT cursorArea = GetCursor()->GetDrawRect(cursorAt.x, cursorAt.y);
    dirty.AddRect(cursorArea);
    // A copy, because drawing the cursor adds to the list.
    const CDirtyRectList areas = dirty;
    const PresentResult result = _Show(window, {areas.begin(), areas.end()}, cursorAt);
    dirty.Clear();
    // The next frame wipes the cursor, wherever it has gone by then.
    dirty.AddRect(cursorArea);

    // Must follow the clearing above, because it marks the whole surface dirty for the next frame.
    if (result != PresentResult::Presented) Rebuild();
    return result;
}

int32_t CGdiScreen::OnMessage(HWND window, uint32_t message, WPARAM, LPARAM) {
    // After a failure further paints are left alone until `Update` has reported it.
    if (message != WM_PAINT || m_bPaintFailed) return 0;
    if (_Paint(window) != PresentResult::Presented) {
        GetBackBuffer()->Reset();
        m_bPaintFailed = true;
    }
    return 1;
}

PresentResult CGdiPaintScreen::Update() {
    const HWND window = GetBackBuffer()->GetHWnd();
    if (!window) return PresentResult::Failed;
    if (m_LastPaint == PresentResult::Presented) {
        // The list can be cleared at once, since the window now remembers the areas until it
        // paints.
        for (const RECT& area : *GetDirtyRectList()) window->Invalidate(area);
        GetDirtyRectList()->Clear();
    } else {
        GetBackBuffer()->Reset();
        window->Invalidate(window->GetClientRect());
    }
    // The result is that of the last paint, not of the areas just invalidated, so a failure shows
    // up one call late.
    return std::exchange(m_LastPaint, PresentResult::Presented);
}

int32_t CGdiPaintScreen::OnMessage(HWND window, uint32_t message, WPARAM, LPARAM lParam) {
    if (message == WM_PAINT) {
        m_LastPaint = _Paint(window);
        return 1;
    }
    if (message == WM_MOUSEMOVE && GetCursor()->IsLoaded()) {
        // Drawing the cursor makes its area dirty, so a later paint wipes it.
        const POINT at{LOWORD(lParam), HIWORD(lParam)};
        const RECT area = GetCursor()->GetDrawRect(at.x, at.y);
        _Show(window, {&area, 1}, at);
    }
    return 0;
}

}  // namespace miravune
