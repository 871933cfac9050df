/*
 * Turns system commands, loss of focus and pointer moves into switches between a window and full
 * screen, and into showing or hiding the bar. Each message is tried here first; what is not
 * consumed goes on to Dispatch. A minimise from full screen leaves its bit count behind, and the
 * next restore or maximise uses it up.
 */
#include "platform/window/main_window.h"

#include <utility>

#include "host/window/display.h"

namespace miravune {
namespace {

// The rows of the picture in which the pointer calls up the bar.
constexpr int kBarTriggerHeight = 2;

}  // namespace

bool CMainWindow::Create(CWindowCreateParam& param) {
    m_bEraseOnce = true;
    return CWindow::Create(param);
}

void CMainWindow::Destroy() {
    HideMenuBar();
    CWindow::Destroy();
    m_SavedBitCount = 0;
}

int32_t CMainWindow::WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (_OnMainWindowMessage(message, wParam, lParam)) return 1;
    // A maximise that was not consumed, as in full screen, still goes to the listeners but not to
    // the default procedure.
    const bool maximize = message == WM_SYSCOMMAND && SystemCommand(wParam) == SC_MAXIMIZE;
    return Dispatch(window, message, wParam, lParam, !maximize);
}

bool CMainWindow::SetFullScreen(int bitCount) {
    if (bitCount == 0) {
        if (!IsFullScreen()) return CWindow::SetFullScreen(0);
        HideMenuBar();
    }
    // After a failed mode change the base has already called this method with 0, so
    // OnScreenModeChanged has heard of the return.
    if (!CWindow::SetFullScreen(bitCount)) return false;
    if (HWND window = GetHWnd()) window->Invalidate(window->GetClientRect());
    OnScreenModeChanged(GetFullScreenBitCount());
    return true;
}

bool CMainWindow::_OnMainWindowMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ACTIVATEAPP:
            if (!IsActive() && IsFullScreen() &&
                GetDisplayChanger()->GetKind() == DisplayChangerKind::Win32Api) {
                SetFullScreen(0);
            }
            return false;
        // The first erase after Create passes on to Dispatch; later ones count as handled, so the
        // background is not painted over again.
        case WM_ERASEBKGND: return !std::exchange(m_bEraseOnce, false);
        // The command handlers use the window handle unchecked.
        case WM_SYSCOMMAND: return GetHWnd() && _OnSystemCommand(SystemCommand(wParam));
        case WM_MOUSEMOVE:
            if (!IsFullScreen()) return false;
            if (HIWORD(lParam) >= host::Window::kBarHeight) HideMenuBar();
            if (HIWORD(lParam) < kBarTriggerHeight) ShowMenuBar();
            return false;
        default: return false;
    }
}

bool CMainWindow::_OnSystemCommand(WPARAM command) {
    switch (command) {
        case SC_MINIMIZE:
            if (!IsFullScreen()) return false;
            // Taken before the switch, which sets the count to 0.
            m_SavedBitCount = GetFullScreenBitCount();
            SetFullScreen(0);
            GetHWnd()->Minimize();
            return true;
        case SC_MAXIMIZE:
            if (IsFullScreen()) return false;
            if (_ReturnToFullScreen()) return true;
            GetHWnd()->Restore();
            SetFullScreen(host::GetDesktopBitCount());
            return true;
        case SC_RESTORE:
            if (!IsFullScreen()) return _ReturnToFullScreen();
            if (IsIconic()) return false;
            SetFullScreen(0);
            return true;
        default: return false;
    }
}

bool CMainWindow::_ReturnToFullScreen() {
    if (m_SavedBitCount == 0) return false;
    GetHWnd()->Restore();
    // Minimised from 32 bits, the saved 32 is cleared before the switch, so the next restore does
    // not repeat a switch that failed.
    SetFullScreen(std::exchange(m_SavedBitCount, 0));
    return true;
}

void CMainWindow::ShowMenuBar() {
    if (HWND window = GetHWnd()) window->ShowBar(true);
}

void CMainWindow::HideMenuBar() {
    if (HWND window = GetHWnd()) window->ShowBar(false);
}

}  // namespace miravune
