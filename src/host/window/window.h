#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/canvas/canvas_handle.h"
#include "host/window/keys.h"
#include "host/window/menu.h"
#include "host/window/messages.h"
#include "host/window/text_entry.h"
#include "host/window/window_setup.h"

namespace miravune::host {

class DesktopWindow;
class InputRouter;
class MenuBar;
class Overlay;
class Presenter;

// A window with a client area of a fixed size, however large the desktop shows it. It keeps its last
// picture, so uncovering it needs no repaint. Positions are client coordinates unless said otherwise.
// It belongs to the thread that created it; other threads may only post to it.
class Window {
public:
    using Procedure = std::function<int32_t(HWND, uint32_t message, WPARAM, LPARAM)>;

    static constexpr int kBarHeight = 26;
    static constexpr int kMenuHeight = 24;
    // What a caption and a border are taken to add; the desktop does not tell before it shows them.
    static constexpr SIZE kFrameSize{2, 26};

    // Hidden at first. Null, after a line on standard error, when there is no display.
    static std::unique_ptr<Window> Create(const WindowSetup& setup);
    // Sends WM_DESTROY.
    ~Window();

    // Returns the procedure that it replaces, at first DefaultProcedure.
    Procedure SetProcedure(Procedure procedure);
    int32_t SendMessage(uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Carries out system commands, erases to black, hides the window on WM_CLOSE and answers
    // WM_ENDSESSION with WM_QUIT.
    static int32_t DefaultProcedure(HWND window, uint32_t message, WPARAM wParam, LPARAM lParam);

    // The title, styles, screen position and size as they were last set.
    const WindowSetup& GetSetup() const { return m_Setup; }
    SIZE GetClientSize() const { return m_Setup.clientSize; }
    RECT GetClientRect() const { return MakeRect(m_Setup.clientSize); }
    void SetStyle(uint32_t style, uint32_t exStyle);
    void SetPosition(POINT onScreen);
    // In the middle of the monitor that it is on.
    void Center();
    bool SetClientSize(SIZE size);

    void SetVisible(bool visible);
    // Also asks for the focus.
    void BringToTop();
    void Minimize();
    void Restore();
    bool IsIconic() const { return m_bIconic; }
    bool IsActive() const { return m_bFocused && !m_bIconic; }
    // Follows the display mode; see display.h.
    bool IsFullScreen() const { return m_bFullScreen; }

    // The bar lies over the top of the picture, and its buttons post WM_SYSCOMMAND.
    void ShowBar(bool shown);
    // A menu lies above the client area and makes the window taller. In full screen it comes and goes with
    // the bar, below it. An empty menu is none.
    void SetMenu(Menu menu);

    // The kept picture, at 32 bits. Draw into it, say where, and present once the frame is whole.
    HDC GetDC();
    void MarkChanged(const RECT& area);
    // Shows what was marked; nothing marked costs nothing. PumpMessages also does it.
    void Present();

    // Asks for a WM_PAINT, whose handler learns from BeginPaint what to draw.
    void Invalidate(const RECT& area, bool erase = false);
    RECT BeginPaint();

    // Outside the client area once the pointer has left the window. In full screen the black borders
    // count as the nearest edge.
    POINT GetCursorPos() const;
    void SetCursorPos(POINT at);
    void ShowCursor(bool shown);

    // Keys and mouse buttons, to be read once a frame. Each reading takes one step of a key, so a
    // tap between two readings is down in one and up in the next.
    KeyStates PollKeys();

    TextEntry& GetTextEntry() { return m_TextEntry; }

    // For the other files of this folder.
    DesktopWindow& GetDesktopWindow() const { return *m_pDesktopWindow; }
    Presenter& GetPresenter() const { return *m_pPresenter; }
    InputRouter& GetInput() const { return *m_pInput; }
    Overlay* GetBar() const { return m_pBar.get(); }
    MenuBar* GetMenuBar() const { return m_pMenuBar.get(); }
    bool NeedsPaint() const { return !m_Invalid.IsEmpty(); }
    bool FollowDisplayMode(bool fullScreen);

private:
    friend class InputRouter;

    Window(const WindowSetup& setup, std::unique_ptr<DesktopWindow> desktopWindow);

    void _PlaceMenuBar();

    WindowSetup m_Setup;
    Procedure m_Procedure = DefaultProcedure;
    std::unique_ptr<DesktopWindow> m_pDesktopWindow;
    std::unique_ptr<Presenter> m_pPresenter;
    std::unique_ptr<InputRouter> m_pInput;
    std::unique_ptr<Overlay> m_pBar;
    Menu m_Menu;
    std::unique_ptr<MenuBar> m_pMenuBar;
    TextEntry m_TextEntry{*this};
    RECT m_Invalid;
    bool m_bErase = false;
    bool m_bFocused = false;
    bool m_bIconic = false;
    bool m_bFullScreen = false;
};

}  // namespace miravune::host
