/*
 * Keeps a window's state and forwards changes to the desktop window, the presenter and the input
 * router, which it owns. Create builds them in that order, because the presenter draws on the
 * desktop window. Messages go through a replaceable procedure, with DefaultProcedure as the first
 * one. Painting is deferred: Invalidate gathers an area, and BeginPaint hands it over and clears
 * it.
 */
#include "host/window/window.h"

#include <utility>

#include "host/trouble.h"
#include "host/window/desktop.h"
#include "host/window/input/input_router.h"
#include "host/window/message_queue.h"
#include "host/window/overlay/full_screen_bar.h"
#include "host/window/overlay/menu_bar.h"
#include "host/window/present/presenter.h"
#include "host/window/window_list.h"

namespace miravune::host {

std::unique_ptr<Window> Window::Create(const WindowSetup& setup) {
    std::string reason = "its size is not possible";
    if (Canvas::IsValidSize(setup.clientSize)) {
        // A child gets the plain DesktopWindow base object, so the desktop is not asked to open
        // anything for it.
        auto desktopWindow =
            setup.parent ? std::make_unique<DesktopWindow>() : GetDesktop().OpenWindow(setup, reason);
        if (desktopWindow) {
            std::unique_ptr<Window> window(new Window(setup, std::move(desktopWindow)));
            if (!window->GetDC()->IsEmpty()) return window;
        }
    }
    ReportTrouble("cannot open a window", reason);
    return nullptr;
}

Window::Window(const WindowSetup& setup, std::unique_ptr<DesktopWindow> desktopWindow)
    : m_Setup(setup),
      m_pDesktopWindow(std::move(desktopWindow)),
      m_pPresenter(std::make_unique<Presenter>(*m_pDesktopWindow, setup.clientSize)),
      m_pInput(std::make_unique<InputRouter>(*this)) {
    // The window starts hidden whatever the setup asks. If the bit stayed set, the first
    // SetVisible(true) would see no change and return without showing anything.
    m_Setup.style &= ~WS_VISIBLE;
    ListWindow(this);
}

Window::~Window() {
    // WM_DESTROY goes out while the window is still listed and its members still exist. Unlisting
    // comes second, so it also drops messages that the handler posted to this window.
    SendMessage(WM_DESTROY);
    UnlistWindow(this);
}

Window::Procedure Window::SetProcedure(Procedure procedure) {
    return std::exchange(m_Procedure, std::move(procedure));
}

int32_t Window::SendMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    // A copy, because the handler may replace the procedure or destroy the window.
    const Procedure procedure = m_Procedure;
    return procedure(this, message, wParam, lParam);
}

int32_t Window::DefaultProcedure(HWND window, uint32_t message, WPARAM wParam, LPARAM) {
    if (!window) return 0;
    switch (message) {
        // Taking the invalid area empties it; otherwise NeedsPaint would stay true after a paint
        // that nobody handled.
        case WM_PAINT: window->BeginPaint(); break;
        case WM_ERASEBKGND:
            window->GetDC()->Fill(window->GetClientRect(), 0);
            window->MarkChanged(window->GetClientRect());
            return 1;
        case WM_CLOSE: window->SetVisible(false); break;
        case WM_ENDSESSION: PostQuitMessage(); break;
        case WM_SYSCOMMAND:
            // Sent rather than carried out here, so that a procedure set in place of this one gets
            // to decide about WM_CLOSE.
            if (SystemCommand(wParam) == SC_CLOSE) return window->SendMessage(WM_CLOSE);
            if (SystemCommand(wParam) == SC_MINIMIZE) window->Minimize();
            if (SystemCommand(wParam) == SC_RESTORE) window->Restore();
            break;
        default: break;
    }
    return 0;
}

void Window::SetStyle(uint32_t style, uint32_t exStyle) {
    if (style == m_Setup.style && exStyle == m_Setup.exStyle) return;
    // Visibility belongs to SetVisible, so the caller's WS_VISIBLE bit is replaced by the current
    // one. Passing 0x10C00000 to a hidden window stores 0x00C00000.
    m_Setup.style = (style & ~WS_VISIBLE) | (m_Setup.style & WS_VISIBLE);
    m_Setup.exStyle = exStyle;
    m_pDesktopWindow->SetStyle(style, exStyle);
}

void Window::SetPosition(POINT onScreen) {
    m_Setup.position = onScreen;
    m_pDesktopWindow->SetPosition(onScreen);
}

void Window::Center() {
    const RECT screen = m_pDesktopWindow->GetScreenRect();
    const SIZE size = m_pPresenter->GetSheetSize();
    // On a screen 1920 wide, a sheet 640 wide starts 640 from the left edge. A sheet larger than
    // the screen gets a negative offset and sticks out equally on both sides.
    SetPosition(screen.TopLeft() + POINT{(screen.Width() - size.cx) / 2, (screen.Height() - size.cy) / 2});
}

bool Window::SetClientSize(SIZE size) {
    // A size that the presenter refuses leaves the setup, the menu and the desktop window as they
    // were.
    if (!m_pPresenter->Resize(size)) return false;
    // The same size needs no repaint, but the steps below still run: SetMenu relies on that to
    // make room for a menu without changing the client size.
    if (std::exchange(m_Setup.clientSize, size) != size) Invalidate(GetClientRect());
    _PlaceMenuBar();
    m_pDesktopWindow->SetSize(m_pPresenter->GetSheetSize());
    return true;
}

void Window::SetVisible(bool visible) {
    if (visible == ((m_Setup.style & WS_VISIBLE) != 0)) return;
    m_Setup.style ^= WS_VISIBLE;
    m_pDesktopWindow->SetVisible(visible);
    // The erase request makes the next BeginPaint send WM_ERASEBKGND before the new picture is
    // drawn.
    if (visible) Invalidate(GetClientRect(), true);
}

void Window::BringToTop() { m_pDesktopWindow->Raise(); }

void Window::Minimize() {
    if (!std::exchange(m_bIconic, true)) m_pDesktopWindow->Minimize();
}

void Window::Restore() {
    if (std::exchange(m_bIconic, false)) m_pDesktopWindow->Restore();
}

bool Window::FollowDisplayMode(bool fullScreen) {
    if (fullScreen == m_bFullScreen) return true;
    if (!m_pDesktopWindow->SetFullScreen(fullScreen)) return false;
    // Recorded only once the desktop has agreed, because _PlaceMenuBar reads this flag to choose
    // the menu's place.
    m_bFullScreen = fullScreen;
    _PlaceMenuBar();
    return true;
}

void Window::ShowBar(bool shown) {
    if (shown == (m_pBar != nullptr)) return;
    if (shown) {
        m_pBar = std::make_unique<FullScreenBar>(*this);
        // The bar learns where the pointer is before it becomes an overlay, as it has seen no
        // earlier movement.
        m_pBar->OnPointerMove(m_pInput->GetSheetPointer());
        m_pPresenter->AddOverlay(*m_pBar);
        m_pInput->Queue(WM_NCMOUSEMOVE);
    } else {
        // The presenter was given a reference to the bar, so it must let go before the bar is
        // destroyed.
        m_pPresenter->RemoveOverlay(*m_pBar);
        m_pBar.reset();
    }
    _PlaceMenuBar();
}

void Window::SetMenu(Menu menu) {
    m_Menu = std::move(menu);
    SetClientSize(GetClientSize());
}

// Rebuilds the menu bar from scratch for the present mode. In a window a menu takes 24 pixels of
// headroom and sits at 0. In full screen it takes no headroom and sits at 26, under the
// full-screen bar, or is absent while that bar is hidden. Callers change m_Menu, m_pBar or
// m_bFullScreen first and then call this.
void Window::_PlaceMenuBar() {
    if (m_pMenuBar) m_pPresenter->RemoveOverlay(*m_pMenuBar);
    m_pMenuBar.reset();
    m_pPresenter->SetHeadroom(m_Menu.empty() || m_bFullScreen ? 0 : kMenuHeight);
    if (m_Menu.empty() || (m_bFullScreen && !m_pBar)) return;
    m_pMenuBar = std::make_unique<MenuBar>(*this, m_Menu, m_bFullScreen ? kBarHeight : 0);
    m_pPresenter->AddOverlay(*m_pMenuBar);
}

HDC Window::GetDC() { return &m_pPresenter->GetPicture(); }

void Window::MarkChanged(const RECT& area) { m_pPresenter->MarkChanged(area); }

void Window::Present() { m_pPresenter->Present(); }

void Window::Invalidate(const RECT& area, bool erase) {
    // One rectangle stands for the whole area, so marking two opposite corners asks for everything
    // between them too. Parts outside the client area are cut off first.
    m_Invalid = Union(m_Invalid, Intersection(area, GetClientRect()));
    m_bErase |= erase;
}

RECT Window::BeginPaint() {
    // Both the area and the erase flag are cleared before WM_ERASEBKGND is sent. What its handler
    // invalidates is therefore kept for the next paint, and a BeginPaint inside the handler does
    // not send the message again.
    const RECT area = std::exchange(m_Invalid, {});
    if (std::exchange(m_bErase, false)) SendMessage(WM_ERASEBKGND);
    return area;
}

POINT Window::GetCursorPos() const { return m_pInput->GetPointer(); }

void Window::SetCursorPos(POINT at) { m_pInput->WarpPointer(at); }

void Window::ShowCursor(bool shown) { m_pDesktopWindow->ShowPointer(shown); }

KeyStates Window::PollKeys() { return m_pInput->PollKeys(); }

}  // namespace miravune::host
