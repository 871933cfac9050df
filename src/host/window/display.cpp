/*
 * Answers questions about the screen through the desktop in use, a replacement or else SDL's, and
 * keeps the depth of the mode in force. Setting a mode asks the calling thread's first parentless
 * window to follow it, then records the depth.
 */
#include "host/window/display.h"

#include <atomic>

#include "host/window/desktop.h"
#include "host/window/sdl/sdl_desktop.h"
#include "host/window/window.h"
#include "host/window/window_list.h"

namespace miravune::host {
namespace {

std::atomic<Desktop*> g_pReplacement = nullptr;
// 0 while no mode is in force.
std::atomic<int> g_ModeBitCount = 0;

// With no such window the depth alone changes. A window that refuses a mode leaves the earlier
// depth in force, while 0 clears it even on refusal.
bool SetMode(int bitCount) {
    const std::vector<HWND> windows = GetThreadWindows();
    const auto main =
        std::ranges::find(windows, nullptr, [](HWND window) { return window->GetSetup().parent; });
    const bool followed = main == windows.end() || (*main)->FollowDisplayMode(bitCount != 0);
    if (followed || bitCount == 0) g_ModeBitCount = bitCount;
    return followed;
}

}  // namespace

Desktop& GetDesktop() {
    // Loaded once, so that the pointer tested is the one used.
    Desktop* replacement = g_pReplacement;
    return replacement ? *replacement : GetSdlDesktop();
}

void ReplaceDesktop(Desktop* desktop) {
    g_pReplacement = desktop;
    g_ModeBitCount = 0;
}

int GetDesktopBitCount() {
    const int mode = g_ModeBitCount;
    return mode != 0 ? mode : GetDesktop().GetBitCount();
}

SIZE GetScreenSize() { return GetDesktop().GetScreenSize(); }

bool TestDisplayMode(SIZE size, int bitCount) {
    return Canvas::IsValidSize(size) && (bitCount == 16 || bitCount == 24 || bitCount == 32);
}

bool ChangeDisplayMode(SIZE size, int bitCount) {
    return TestDisplayMode(size, bitCount) && SetMode(bitCount);
}

bool RestoreDisplayMode() { return SetMode(0); }

POINT GetScreenCursorPos() { return GetDesktop().GetPointer(); }

bool SetScreenCursorPos(POINT at) { return GetDesktop().WarpPointer(at); }

}  // namespace miravune::host
