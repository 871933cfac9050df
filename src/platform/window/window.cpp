/*
 * Joins a host window to its creation parameters, its listeners and its display changer. Create
 * builds the window and keeps a copy of the parameters, which the return from full screen and the
 * Apply methods go back to. Messages enter through WindowProc and pass the own handler, the
 * listeners and then the previous or default procedure, until one answers with a nonzero value.
 * Destroy leaves full screen before it drops the window; the listeners and the changer stay for
 * the next one.
 */
#include "platform/window/window.h"

#include <algorithm>

#include "host/window/window_list.h"

namespace miravune {
namespace {

// The parameters while there is no window. Fields not named keep their defaults, so the menu name
// is empty and HasMenu gives false.
CWindowCreateParam NoParam() {
    return {.className = "",
            .title = "",
            .style = 0,
            .width = 0,
            .height = 0,
            .center = false,
            .clientSize = false};
}

host::WindowSetup MakeSetup(const CWindowCreateParam& param, bool hasMenu) {
    // Without clientSize the given width and height include the frame and the menu, so both are
    // taken off to get the client area. With it they are used as they stand.
    const bool hasFrame = !param.clientSize && (param.style & WS_CAPTION);
    SIZE frame = hasFrame ? host::Window::kFrameSize : SIZE{};
    if (hasMenu && !param.clientSize) frame.cy += host::Window::kMenuHeight;
    const bool control = IsStandardControlClass(param.className);
    return {.title = param.title,
            .style = param.style,
            .exStyle = param.exStyle,
            .position = {param.x, param.y},
            .clientSize = {param.width - frame.cx, param.height - frame.cy},
            .icon = param.icon,
            .parent = control ? param.parent : nullptr,
            .childId = control ? param.childId : 0};
}

}  // namespace

bool IsStandardControlClass(std::string_view className) {
    constexpr std::string_view kClasses[] = {"BUTTON",    "COMBOBOX",  "EDIT",  "LISTBOX",
                                             "MDICLIENT", "SCROLLBAR", "STATIC"};
    return std::ranges::count(kClasses, className) != 0;
}

CWindow::CWindow() : m_Param(NoParam()) { SetDisplayChanger(DisplayChangerChoice::Win32Api); }

// The derived part is already gone, so virtual calls made from here reach the versions of this
// class.
CWindow::~CWindow() { CWindow::Destroy(); }

bool CWindow::Create(CWindowCreateParam& param) {
    // The old window goes even if the new one cannot be made.
    Destroy();
    if (param.className.empty()) return false;
    const bool control = IsStandardControlClass(param.className);
    const host::Menu menu = control ? host::Menu() : host::LoadMenu(param.menuName);
    m_pWindow = host::Window::Create(MakeSetup(param, !menu.empty()));
    if (!m_pWindow) return false;
    m_hWnd = m_pWindow.get();
    if (!menu.empty()) m_pWindow->SetMenu(menu);

    if (param.center) {
        m_pWindow->Center();
        param.x = m_pWindow->GetSetup().position.x;
        param.y = m_pWindow->GetSetup().position.y;
    }
    // Copied after centring, so the kept position is the centred one, and before messages can
    // reach WindowProc, where a mode switch may read it.
    m_Param = param;
    host::Window::Procedure previous =
        m_pWindow->SetProcedure([this](HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
            return WindowProc(window, message, wParam, lParam);
        });
    if (control) {
        // Only a control keeps the procedure it replaced; for other windows Dispatch falls back to
        // the default one.
        m_PreviousProcedure = std::move(previous);
    } else if (menu.empty()) {
        m_Param.menuName.clear();
    }

    if (param.focus) SetFocus();
    if (param.style & WS_VISIBLE) {
        Show();
        m_pWindow->SendMessage(WM_PAINT);
        m_pWindow->BringToTop();
    }
    return true;
}

void CWindow::Destroy() {
    // Done while the window still exists, because an override may use it and its style and place
    // are put back.
    SetFullScreen(0);
    m_pWindow.reset();
    m_hWnd = nullptr;
    m_PreviousProcedure = nullptr;
    m_Param = NoParam();
}

bool CWindow::Show() {
    if (m_pWindow) m_pWindow->SetVisible(true);
    return m_pWindow != nullptr;
}

bool CWindow::Hide() {
    if (m_pWindow) m_pWindow->SetVisible(false);
    return m_pWindow != nullptr;
}

bool CWindow::SetStyle(uint32_t style) {
    if (m_pWindow) m_pWindow->SetStyle(style, m_pWindow->GetSetup().exStyle);
    return m_pWindow != nullptr;
}

bool CWindow::SetExStyle(uint32_t exStyle) {
    if (m_pWindow) m_pWindow->SetStyle(m_pWindow->GetSetup().style, exStyle);
    return m_pWindow != nullptr;
}

bool CWindow::SetPos(int x, int y) {
    if (!m_pWindow) return false;
    m_pWindow->SetPosition({x, y});
    m_pWindow->BringToTop();
    return true;
}

bool CWindow::SetClientSize(int width, int height) {
    return m_pWindow && m_pWindow->SetClientSize({width, height});
}

bool CWindow::ApplyPos() {
    if (!m_pWindow) return false;
    _Place();
    m_pWindow->BringToTop();
    return true;
}

void CWindow::_Place() {
    if (m_Param.center) {
        m_pWindow->Center();
    } else {
        m_pWindow->SetPosition({m_Param.x, m_Param.y});
    }
}

SIZE CWindow::GetClientSize() const { return m_pWindow ? m_pWindow->GetClientSize() : SIZE{}; }

bool CWindow::IsActive() const { return m_pWindow && m_pWindow->IsActive(); }

bool CWindow::IsIconic() const { return m_pWindow && m_pWindow->IsIconic(); }

bool CWindow::SetFocus() {
    if (!m_pWindow) return false;
    // Asked first, because bringing the window to the top may change the answer.
    const bool hadFocus = std::ranges::any_of(host::GetThreadWindows(), &host::Window::IsActive);
    m_pWindow->BringToTop();
    return hadFocus;
}

int32_t CWindow::WindowProc(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam) {
    return Dispatch(window, message, wParam, lParam, true);
}

int32_t CWindow::Dispatch(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam, bool allowDefault) {
    if (const int32_t result = OnMessage(window, message, wParam, lParam)) return result;
    return m_Hooks.Dispatch(window, message, wParam, lParam, m_PreviousProcedure, allowDefault);
}

// The mode itself takes the window's frame away and puts it on top.
bool CWindow::SetFullScreen(int bitCount) {
    if (!m_pChanger) return false;
    m_FullScreenBitCount = bitCount;
    if (bitCount != 0) {
        if (m_pChanger->ChangeDisplay(m_Param.width, m_Param.height, bitCount)) return true;
        // A failed attempt still counts as changed, so this call takes the path below that resets
        // the mode and puts style, size and place back.
        SetFullScreen(0);
        return false;
    }
    // Goes by the changer, not by the bit count, which is already 0 here.
    if (IsFullScreen()) {
        m_pChanger->Reset();
        if (!m_pWindow) return true;
        // Not ApplyPos: a window that is here because it lost the focus must not take it back.
        m_pWindow->SetStyle(m_Param.style, m_Param.exStyle);
        ApplyClientSize();
        _Place();
    }
    return true;
}

bool CWindow::IsFullScreenAvailable(int bitCount) const {
    return m_pChanger && m_pChanger->Test(m_Param.width, m_Param.height, bitCount);
}

void CWindow::SetDisplayChanger(DisplayChangerChoice choice) {
    // The old changer goes before the new one is made; a Win32 changer with a change in force
    // restores the desktop mode as it goes.
    DeleteDisplayChanger();
    m_pChanger = CreateDisplayChanger(choice);
}

void CWindow::DeleteDisplayChanger() { m_pChanger.reset(); }

}  // namespace miravune
