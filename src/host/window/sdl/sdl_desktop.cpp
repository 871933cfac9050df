/*
 * Answers desktop queries through SDL and opens windows as SdlWindow objects.
 */
#include "host/window/sdl/sdl_desktop.h"

#include <SDL.h>

#include "host/window/desktop.h"
#include "host/window/sdl/sdl_video.h"
#include "host/window/sdl/sdl_window.h"

namespace miravune::host {
namespace {

// Starts the video if no window holds it. Callers keep the pointer until their SDL call is done,
// since the last holder to let go shuts the video down. The reason is dropped because they have a
// fallback.
std::shared_ptr<SdlVideo> TryVideo() {
    std::string reason;
    return SdlVideo::Acquire(reason);
}

class SdlDesktop final : public Desktop {
public:
    std::unique_ptr<DesktopWindow> OpenWindow(const WindowSetup& setup, std::string& reason) override {
        return SdlWindow::Open(setup, reason);
    }

    // Gives the first display's size, or 0 by 0 when there is none.
    SIZE GetScreenSize() override {
        SDL_Rect bounds{};
        if (const auto video = TryVideo()) SDL_GetDisplayBounds(0, &bounds);
        return {bounds.w, bounds.h};
    }

    int GetBitCount() override { return 32; }

    POINT GetPointer() override {
        POINT at;
        if (const auto video = TryVideo()) SDL_GetGlobalMouseState(&at.x, &at.y);
        return at;
    }

    bool WarpPointer(POINT onScreen) override {
        const auto video = TryVideo();
        return video && SDL_WarpMouseGlobal(onScreen.x, onScreen.y) == 0;
    }
};

}  // namespace

Desktop& GetSdlDesktop() {
    static SdlDesktop desktop;
    return desktop;
}

}  // namespace miravune::host
