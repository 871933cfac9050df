/*
 * Wraps an SDL window and turns SDL's events, focus changes and termination signals into a queue
 * of DesktopEvent. PollEvent refills the queue only when it is empty: _FetchEvents drains SDL and
 * lets each event's own window translate it, then held-back focus changes and new signals are
 * added. For drawing, GetFrame lends out the window's surface, or a staging canvas if the surface
 * has another pixel format, and Present brings the changed areas to the screen. The window shares
 * ownership of SDL's video, which must outlast it.
 */
#include "host/window/sdl/sdl_window.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <utility>

#include "host/code_page.h"
#include "host/window/sdl/sdl_keys.h"
#include "host/window/sdl/sdl_video.h"

namespace miravune::host {
namespace {

using enum DesktopEvent::Kind;

// The constructor stores the object under this name, and _FetchEvents finds it there again.
constexpr char kOwnerKey[] = "owner";
// Posted messages and signals do not wake SDL, so a waiting box looks this often.
constexpr int kAnswerPollMilliseconds = 20;

// A count instead of a flag lets every window notice a signal by comparing with its own
// m_SignalsSeen. The handler does no more than raise it.
std::atomic<unsigned> g_SignalCount = 0;

// The handlers stay to the end, so that a second signal cannot cut the last save short.
void CatchTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { ++g_SignalCount; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);

    // Closing the terminal must not lose the stores either, unless the program was started to outlive it.
    struct sigaction hangUp {};
    // A program started with nohup finds SIGHUP ignored, and that stays so.
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

SDL_Rect ToSdl(const RECT& area) { return {area.left, area.top, area.Width(), area.Height()}; }

SDL_bool ToSdl(bool value) { return value ? SDL_TRUE : SDL_FALSE; }

bool IsOurFormat(const SDL_Surface& surface) { return surface.format->format == SDL_PIXELFORMAT_XRGB8888; }

void SetIcon(SDL_Window* window, Icon icon) {
    // Pixels that do not match the stated size would make SDL read past their end.
    if (!Canvas::IsValidSize(icon.size) || std::ssize(icon.pixels) != icon.size.cx * icon.size.cy) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.cx, icon.size.cy,
                                                              32, icon.size.cx * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) SDL_SetWindowIcon(window, surface);
    // SDL keeps its own copy of a window icon, so the surface can go at once. Freeing null does
    // nothing.
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSetup& setup, std::string& reason) {
    std::shared_ptr<SdlVideo> video = SdlVideo::Acquire(reason);
    if (!video) return nullptr;
    // The window starts hidden, so that its style and icon are in place before it is first shown.
    SDL_Window* window = SDL_CreateWindow(ToUtf8(setup.title).c_str(), setup.position.x, setup.position.y,
                                          setup.clientSize.cx, setup.clientSize.cy, SDL_WINDOW_HIDDEN);
    if (!window) {
        reason = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> opened(new SdlWindow(std::move(video), window));
    opened->SetStyle(setup.style, setup.exStyle);
    SetIcon(window, setup.icon);
    CatchTerminationSignals();
    return opened;
}

// Signals from before the window existed count as seen and are not reported to it.
SdlWindow::SdlWindow(std::shared_ptr<SdlVideo> video, SDL_Window* window)
    : m_pVideo(std::move(video)), m_pWindow(window), m_SignalsSeen(g_SignalCount) {
    SDL_SetWindowData(m_pWindow, kOwnerKey, this);
}

// This body runs before m_pVideo is released, so the window is gone before the video can shut
// down.
SdlWindow::~SdlWindow() { SDL_DestroyWindow(m_pWindow); }

std::optional<DesktopEvent> SdlWindow::PollEvent() {
    if (m_Events.empty()) {
        _FetchEvents();
        // A held-back loss falls due by time alone, without an SDL event, so it has to be looked
        // for here.
        _ReportFocus();
        // Several signals between two looks give a single Terminate.
        if (const unsigned count = g_SignalCount; std::exchange(m_SignalsSeen, count) != count) {
            m_Events.push_back({Terminate});
        }
    }
    if (m_Events.empty()) return std::nullopt;
    DesktopEvent event = std::move(m_Events.front());
    m_Events.pop_front();
    return event;
}

// With a null event SDL leaves what arrived in its queue, where the next PollEvent finds it.
void SdlWindow::AwaitAnswer(const Question&) { SDL_WaitEventTimeout(nullptr, kAnswerPollMilliseconds); }

void SdlWindow::_FetchEvents() {
    SDL_PumpEvents();
    SDL_Event event;
    // The events are pumped once, before the loop, so it ends when the queue is drained even if
    // input keeps coming.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        // Every kind of event that we translate has its window's id in the same place.
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
            // The event may belong to another window, whose own queue then receives it.
            if (void* owner = SDL_GetWindowData(window, kOwnerKey))
                static_cast<SdlWindow*>(owner)->_Translate(event);
        }
        // The receiver owns this text and must free it even if no window took the event, but not
        // before _Translate has read it.
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
}

void SdlWindow::_Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: _TranslateWindowEvent(event.window); break;
        case SDL_KEYDOWN:
            if (const int key = ToKeyCode(event.key.keysym))
                m_Events.push_back({event.key.repeat ? KeyRepeat : KeyDown, key});
            break;
        case SDL_KEYUP:
            // With both Shift keys down, only the release of the second one gives a KeyUp.
            if (const int key = ToKeyCode(event.key.keysym); key && !IsTwinKeyDown(event.key.keysym)) {
                m_Events.push_back({KeyUp, key});
            }
            break;
        case SDL_MOUSEMOTION: m_Events.push_back({PointerMove, 0, {event.motion.x, event.motion.y}}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int button = ToButtonCode(event.button.button)) {
                m_Events.push_back({event.button.state == SDL_PRESSED ? ButtonDown : ButtonUp,
                                    button,
                                    {event.button.x, event.button.y}});
            }
            break;
        case SDL_MOUSEWHEEL: m_Events.push_back({Wheel, event.wheel.y}); break;
        case SDL_TEXTEDITING: m_Events.push_back({TextEdit, event.edit.start, {}, event.edit.text}); break;
        // SDL sends this kind for compositions too long for the fixed buffer of the plain event.
        case SDL_TEXTEDITING_EXT:
            m_Events.push_back(
                {TextEdit, event.editExt.start, {}, event.editExt.text ? event.editExt.text : ""});
            break;
        case SDL_TEXTINPUT: m_Events.push_back({TextCommit, 0, {}, event.text.text}); break;
        default: break;
    }
}

void SdlWindow::_TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            m_Focus.OnFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            // Reporting at once keeps the focus change in order with the events around it.
            _ReportFocus();
            break;
        // A new size needs a full redraw, and may also have moved the window's corner under the
        // pointer.
        case SDL_WINDOWEVENT_SIZE_CHANGED: m_Events.push_back({Exposed}); [[fallthrough]];
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_ENTER: _ReportPointer(); break;
        case SDL_WINDOWEVENT_EXPOSED: m_Events.push_back({Exposed}); break;
        case SDL_WINDOWEVENT_LEAVE: m_Events.push_back({PointerLeave}); break;
        case SDL_WINDOWEVENT_MINIMIZED: m_Events.push_back({Minimized}); break;
        case SDL_WINDOWEVENT_MAXIMIZED: m_Events.push_back({Maximized}); break;
        case SDL_WINDOWEVENT_RESTORED: m_Events.push_back({Restored}); break;
        case SDL_WINDOWEVENT_CLOSE: m_Events.push_back({CloseRequest}); break;
        default: break;
    }
}

void SdlWindow::_ReportFocus() {
    // TakeChange remembers what it returned, so each change is queued once.
    if (const auto focused = m_Focus.TakeChange(SDL_GetTicks64()))
        m_Events.push_back({*focused ? FocusGained : FocusLost});
}

// No motion is reported when it is the window that moves under a resting pointer.
void SdlWindow::_ReportPointer() {
    if (SDL_GetMouseFocus() != m_pWindow) return;
    POINT pointer;
    POINT origin;
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    SDL_GetWindowPosition(m_pWindow, &origin.x, &origin.y);
    // With the pointer at (500, 300) on the screen and the window at (400, 250), this reports
    // (100, 50).
    m_Events.push_back({PointerMove, 0, pointer - origin});
}

SIZE SdlWindow::GetSize() const {
    SIZE size;
    SDL_GetWindowSize(m_pWindow, &size.cx, &size.cy);
    return size;
}

RECT SdlWindow::GetScreenRect() const {
    SDL_Rect bounds{};
    // The display index is negative on failure, and the first display is used then.
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(m_pWindow)), &bounds);
    return MakeRect({bounds.x, bounds.y}, {bounds.w, bounds.h});
}

// The canvas only borrows the pixels. SDL invalidates the surface when the window's size changes,
// so ask for a frame each time instead of keeping one. An empty canvas means there is nothing to
// draw on now.
Canvas SdlWindow::GetFrame() {
    const SDL_Surface* surface = SDL_GetWindowSurface(m_pWindow);
    if (!surface) return {};
    const SIZE size{surface->w, surface->h};
    if (IsOurFormat(*surface)) return {static_cast<uint8_t*>(surface->pixels), surface->pitch, size, 32};
    if (m_Staging.Size() != size) m_Staging = Canvas(size, 32);
    return m_Staging.IsEmpty() ? Canvas() : Canvas(m_Staging.Row(0), m_Staging.Pitch(), size, 32);
}

// Expects the areas in frame pixels and inside the frame that the preceding GetFrame returned. If
// the surface has another format, only these areas are converted from m_Staging.
void SdlWindow::Present(std::span<const RECT> areas) {
    const SDL_Surface* surface = SDL_GetWindowSurface(m_pWindow);
    if (!surface) return;
    std::vector<SDL_Rect> rects;
    for (const RECT& area : areas) {
        rects.push_back(ToSdl(area));
        if (IsOurFormat(*surface)) continue;
        // Both sides step by their own pitch and pixel size: the staging canvas has 4 bytes a
        // pixel, the surface as many as its format says.
        uint8_t* row = static_cast<uint8_t*>(surface->pixels) + ptrdiff_t{area.top} * surface->pitch;
        SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_XRGB8888,
                          m_Staging.Row(area.top) + area.left * 4, m_Staging.Pitch(), surface->format->format,
                          row + area.left * surface->format->BytesPerPixel, surface->pitch);
    }
    SDL_UpdateWindowSurfaceRects(m_pWindow, rects.data(), static_cast<int>(rects.size()));
}

// A desktop offers the maximise box only to a window that may be resized.
void SdlWindow::SetStyle(uint32_t style, uint32_t exStyle) {
    SDL_SetWindowBordered(m_pWindow, ToSdl((style & WS_CAPTION) != 0));
    SDL_SetWindowResizable(m_pWindow, ToSdl((style & WS_MAXIMIZEBOX) != 0));
    SDL_SetWindowAlwaysOnTop(m_pWindow, ToSdl((exStyle & WS_EX_TOPMOST) != 0));
}

void SdlWindow::SetPosition(POINT onScreen) { SDL_SetWindowPosition(m_pWindow, onScreen.x, onScreen.y); }

void SdlWindow::SetSize(SIZE size) { SDL_SetWindowSize(m_pWindow, size.cx, size.cy); }

void SdlWindow::SetVisible(bool visible) { visible ? SDL_ShowWindow(m_pWindow) : SDL_HideWindow(m_pWindow); }

void SdlWindow::Raise() { SDL_RaiseWindow(m_pWindow); }

void SdlWindow::Minimize() { SDL_MinimizeWindow(m_pWindow); }

void SdlWindow::Restore() {
    SDL_RestoreWindow(m_pWindow);
    Raise();
}

bool SdlWindow::SetFullScreen(bool fullScreen) {
    // The maximise box led here, and the way back must not end in a maximised window.
    if (fullScreen && (SDL_GetWindowFlags(m_pWindow) & SDL_WINDOW_MAXIMIZED)) SDL_RestoreWindow(m_pWindow);
    // This mode keeps the desktop's resolution, so the window takes the size of the screen and the
    // picture has to be scaled to it.
    const bool switched =
        SDL_SetWindowFullscreen(m_pWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    // The time is taken after the switch, which may itself be slow. If it ends at 10000, a focus
    // loss is held until 10500, and a return at 10100 means that neither is reported.
    m_Focus.OnSwitch(SDL_GetTicks64());
    m_Events.push_back({Exposed});
    return switched;
}

void SdlWindow::WarpPointer(POINT at) { SDL_WarpMouseInWindow(m_pWindow, at.x, at.y); }

void SdlWindow::ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlWindow::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

void SdlWindow::SetTextCaret(const RECT& caret) {
    const SDL_Rect rect = ToSdl(caret);
    SDL_SetTextInputRect(&rect);
}

// SDL_ClearComposition does nothing on X11, while stopping resets the input method everywhere.
void SdlWindow::CancelComposition() {
    // Text input is on afterwards, even if it was off before.
    SDL_StopTextInput();
    SDL_StartTextInput();
}

}  // namespace miravune::host
