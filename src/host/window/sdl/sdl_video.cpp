#include "host/window/sdl/sdl_video.h"

#include <SDL.h>

#include <mutex>
#include <string_view>

#include "host/system/thread.h"

namespace miravune::host {
namespace {

std::recursive_mutex g_Lock;
std::weak_ptr<SdlVideo> g_Running;
uint32_t g_Thread = 0;

void SetHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

}  // namespace

std::shared_ptr<SdlVideo> SdlVideo::Acquire(std::string& reason) {
    const std::scoped_lock guard(g_Lock);
    if (g_Thread == GetCurrentThreadId()) return g_Running.lock();
    if (g_Thread != 0) {
        reason = "the display belongs to another thread";
        return nullptr;
    }

    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::shared_ptr<SdlVideo> video(new SdlVideo);
    // SDL falls back to these without a word, and their windows never get the focus.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        reason = "no display";
        return nullptr;
    }
    // Shared memory is ten times as quick as a texture here, but only X11 offers it.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();

    g_Running = video;
    g_Thread = GetCurrentThreadId();
    return video;
}

SdlVideo::~SdlVideo() {
    const std::scoped_lock guard(g_Lock);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL frees what it keeps for a thread only on threads that it started itself.
    SDL_TLSCleanup();
    g_Thread = 0;
}

}  // namespace miravune::host
