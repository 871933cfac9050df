/*
 * Gathers button and wheel messages as they arrive and turns them into one steady state per frame.
 * `OnMessage` changes only the gathered part; `Update` moves that into the part the queries read.
 * Triggers and releases come from comparing two successive updates, so a second `Update` within a
 * frame would end them early.
 */
#include "platform/input/mouse.h"

#include <utility>

#include "host/window/display.h"
#include "platform/app/app_base.h"
#include "platform/app/app_manager.h"
#include "platform/window/window.h"

namespace miravune {

CMouseWin32API::CMouseWin32API() {
    if (const IAppBase* app = CAppManager::GetAppBase()) m_pWindow = app->GetWindow();
    if (m_pWindow) m_pWindow->AddMessageHook(this);
}

CMouseWin32API::~CMouseWin32API() {
    if (m_pWindow) m_pWindow->RemoveMessageHook(this);
}

bool CMouseWin32API::Update() {
    m_Lock.Update();
    if (m_pWindow && !(m_pWindow->IsActive() && MakeRect(m_pWindow->GetClientSize()).Contains(GetPos()))) {
        // The previous buttons are emptied too, so a button that was down gives no release.
        m_State = {};
        return true;
    }
    m_State.wheel = std::exchange(m_State.wheelSum, 0);
    m_State.previous = m_State.current;
    // Adding `pressed` keeps a click that began and ended between two updates: it is down for this
    // frame and released in the next.
    m_State.current = m_State.held | std::exchange(m_State.pressed, 0);
    return true;
}

bool CMouseWin32API::SetPos(POINT at) {
    HWND window = _GetHWnd();
    if (!window) return host::SetScreenCursorPos(at);
    window->SetCursorPos(at);
    return true;
}

POINT CMouseWin32API::GetPos() const {
    HWND window = _GetHWnd();
    // Without a window, the position is in screen coordinates.
    return window ? window->GetCursorPos() : host::GetScreenCursorPos();
}

void CMouseWin32API::GetPos(int& x, int& y) const {
    const POINT at = GetPos();
    x = at.x;
    y = at.y;
}

int32_t CMouseWin32API::OnMessage(HWND, uint32_t message, WPARAM wParam, LPARAM) {
    switch (message) {
        // A move carries the state of all buttons, which corrects `held` after a missed press or
        // release.
        case WM_MOUSEMOVE: m_State.held = wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON); break;
        case WM_LBUTTONDOWN: _Press(MK_LBUTTON); break;
        case WM_RBUTTONDOWN: _Press(MK_RBUTTON); break;
        case WM_MBUTTONDOWN: _Press(MK_MBUTTON); break;
        case WM_LBUTTONUP: m_State.held &= ~MK_LBUTTON; break;
        case WM_RBUTTONUP: m_State.held &= ~MK_RBUTTON; break;
        case WM_MBUTTONUP: m_State.held &= ~MK_MBUTTON; break;
        // The cast restores the sign: -240 / -120 gives 2 notches.
        case WM_MOUSEWHEEL: m_State.wheelSum += static_cast<int16_t>(HIWORD(wParam)) / -WHEEL_DELTA; break;
        default: break;
    }
    return 0;
}

HWND CMouseWin32API::_GetHWnd() const { return m_pWindow ? m_pWindow->GetHWnd() : nullptr; }

void CMouseWin32API::_Press(uint32_t button) {
    // Must precede the change to `held`, or the mask would leave no button.
    m_State.pressed |= button & ~m_State.held;
    m_State.held |= button;
}

}  // namespace miravune
