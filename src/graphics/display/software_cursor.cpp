/*
 * Draws the mouse cursor into a surface from a strip of frames, and switches the system's cursor
 * off meanwhile. `Draw` first saves the pixels it will cover and `Restore` puts them back, so the
 * two are called in pairs on the same target. Window messages decide which of the two cursors
 * shows, and while it is the system's, the rectangles are empty and `Draw` does nothing.
 */
#include "graphics/display/software_cursor.h"

#include "host/window/window.h"
#include "platform/app/app_manager.h"

namespace miravune {

CSoftwareCursor::CSoftwareCursor() { CAppManager::AddMessageListener(this); }

CSoftwareCursor::~CSoftwareCursor() {
    CAppManager::RemoveMessageListener(this);
    Release();
}

bool CSoftwareCursor::Load(const std::string& path, int frameCount) {
    // Comes first, so that a failed load leaves no picture and the system's cursor showing.
    Release();
    if (frameCount <= 0 || !m_Image.Load(path)) return false;
    const SIZE strip = m_Image.GetSizeValue();
    // As high as the shortest frame: a strip of 100 rows with 3 frames gives 33.
    if (!m_SaveUnder.Create(strip.cx, strip.cy / frameCount)) {
        Release();
        return false;
    }
    m_Image.SetColorKeyEnabled(true);
    m_FrameCount = frameCount;
    SetFrame(0);
    HideSystemCursor();
    return true;
}

void CSoftwareCursor::Release() {
    m_Image.Release();
    m_SaveUnder.Release();
    m_FrameCount = 0;
    ShowSystemCursor();
}

void CSoftwareCursor::GetSize(int* width, int* height) const {
    *width = GetSizeValue().cx;
    *height = GetSizeValue().cy;
}

void CSoftwareCursor::Draw(ISurface* target, int x, int y) {
    m_DrawnAt = {x, y};
    if (!target || !_IsVisible()) return;
    // Has to precede the drawing, or the cursor itself would be saved.
    m_SaveUnder.Blt(target, 0, 0, GetDrawRect(x, y), kAlphaOpaque);
    // In a strip that does not divide evenly some frames have a row more than was saved.
    target->Blt(&m_Image, x, y, MakeRect(GetFrameRect(m_Frame).TopLeft(), GetSizeValue()), kAlphaOpaque);
    m_bDrawn = true;
}

void CSoftwareCursor::Restore(ISurface* target) {
    if (!target || !m_bDrawn) return;
    m_bDrawn = false;
    // Frame 0 is as large as the saved picture, so its rectangle fits here whichever frame was
    // drawn.
    target->Blt(&m_SaveUnder, m_DrawnAt.x, m_DrawnAt.y, GetFrameRect(0), kAlphaOpaque);
}

int32_t CSoftwareCursor::OnMessage(HWND, uint32_t message, WPARAM wParam, LPARAM) {
    if (!IsLoaded()) return 0;
    if (message == WM_ACTIVATE) {
        m_bWindowActive = LOWORD(wParam) != WA_INACTIVE;
        _SetSystemCursorShown(!m_bWindowActive);
    } else if (message == WM_NCMOUSEMOVE) {
        // Over the window's border and title the system's cursor comes back; the next move over
        // the client area hides it if the window is active.
        ShowSystemCursor();
    } else if (message == WM_MOUSEMOVE && m_bWindowActive) {
        HideSystemCursor();
    }
    return 0;
}

RECT CSoftwareCursor::GetDrawRect(int x, int y) const {
    return _IsVisible() ? MakeRect({x, y}, GetSizeValue()) : RECT{};
}

RECT CSoftwareCursor::GetFrameRect(int index) const {
    if (!_IsVisible()) return {};
    const SIZE strip = m_Image.GetSizeValue();
    // Multiplying before dividing spreads the remainder: 100 rows in 3 frames start at 0, 33 and
    // 66, and the last ends at 100. In 64 bits the product cannot overflow.
    const auto topOf = [&](int64_t frame) { return static_cast<int>(frame * strip.cy / m_FrameCount); };
    return {0, topOf(index), strip.cx, topOf(index + int64_t{1})};
}

bool CSoftwareCursor::_IsVisible() const {
    return IsLoaded() && m_Frame != kNoFrame && m_FrameCount != 0 && !m_bSystemCursorShown;
}

void CSoftwareCursor::_SetSystemCursorShown(bool shown) {
    // Only a change is passed on, so shows and hides alternate however many mouse moves ask for
    // the same.
    if (shown == m_bSystemCursorShown) return;
    m_bSystemCursorShown = shown;
    if (const HWND window = CAppManager::GetHWnd()) window->ShowCursor(shown);
}

}  // namespace miravune
