/*
 * Declares the SDL-backed DesktopWindow, which takes window commands, hands out a canvas to draw
 * in and gives desktop events back one at a time through PollEvent. SDL events are translated into
 * DesktopEvent values, and m_Events can hold several between polls.
 */
#pragma once

#include <deque>

#include "host/window/desktop.h"
#include "host/window/sdl/focus_filter.h"

// Forward declarations are enough here, since the class uses these types just through pointers and
// references, so including this header does not pull in SDL's own.
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace miravune::host {

class SdlVideo;

class SdlWindow final : public DesktopWindow {
public:
    static std::unique_ptr<SdlWindow> Open(const WindowSetup& setup, std::string& reason);
    ~SdlWindow() override;

    std::optional<DesktopEvent> PollEvent() override;
    void AwaitAnswer(const Question&) override;

    SIZE GetSize() const override;
    RECT GetScreenRect() const override;
    Canvas GetFrame() override;
    void Present(std::span<const RECT> areas) override;

    void SetStyle(uint32_t style, uint32_t exStyle) override;
    void SetPosition(POINT onScreen) override;
    void SetSize(SIZE size) override;
    void SetVisible(bool visible) override;
    void Raise() override;
    void Minimize() override;
    void Restore() override;
    bool SetFullScreen(bool fullScreen) override;

    void WarpPointer(POINT at) override;
    void ShowPointer(bool shown) override;
    void SetTextInput(bool on) override;
    void SetTextCaret(const RECT& caret) override;
    void CancelComposition() override;

private:
    SdlWindow(std::shared_ptr<SdlVideo> video, SDL_Window* window);

    // Static, because SDL keeps one event queue for the whole process, not one for each window.
    static void _FetchEvents();
    void _Translate(const SDL_Event& event);
    void _TranslateWindowEvent(const SDL_WindowEvent& event);
    void _ReportFocus();
    void _ReportPointer();

    // Shared ownership keeps the video object alive at least as long as this window holds it.
    std::shared_ptr<SdlVideo> m_pVideo;
    SDL_Window* m_pWindow;
    // Stands in for the window's own pixels where those are in another format.
    Canvas m_Staging;
    std::deque<DesktopEvent> m_Events;
    FocusFilter m_Focus;
    unsigned m_SignalsSeen;
};

}  // namespace miravune::host
