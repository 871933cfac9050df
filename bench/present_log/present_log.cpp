// Preloaded into the real program, this writes a line to standard output for each frame that the display
// server has taken: the time in seconds since 1970, and the number of pixels.

#include <SDL_video.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <span>

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto present = reinterpret_cast<decltype(&SDL_UpdateWindowSurfaceRects)>(
        dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects"));
    const int result = present(window, rects, count);
    if (result != 0) return result;

    int pixels = 0;
    for (const SDL_Rect& rect : std::span(rects, count)) pixels += rect.w * rect.h;
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%.4f %d\n", now.count(), pixels);
    std::fflush(stdout);
    return result;
}
