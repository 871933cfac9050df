/*
 * Changes the display mode through the host layer, puts it back, and picks which changer a window
 * gets. One flag links the calls of the Win32 changer: an attempt sets it, Reset clears it, and
 * restoring is skipped while it is clear.
 */
#include "platform/window/change_display.h"

#include <atomic>
#include <utility>

#include "host/window/display.h"

namespace miravune {
namespace {

std::atomic<DisplayChangerFactory> g_DirectDrawFactory = nullptr;

}  // namespace

bool CChangeDisplayWin32API::ChangeDisplay(int width, int height, int bitCount) {
    if (bitCount == 0) return Reset();
    m_bChanged = true;
    return host::ChangeDisplayMode({width, height}, bitCount);
}

bool CChangeDisplayWin32API::Test(int width, int height, int bitCount) {
    return bitCount == 0 || host::TestDisplayMode({width, height}, bitCount == 15 ? 16 : bitCount);
}

bool CChangeDisplayWin32API::Reset() {
    // The flag is cleared even if restoring fails, so a second Reset succeeds without touching the
    // mode.
    return !std::exchange(m_bChanged, false) || host::RestoreDisplayMode();
}

void CChangeDisplayWin32API::_Finalize() {
    if (m_bChanged) host::RestoreDisplayMode();
}

void SetDirectDrawChangerFactory(DisplayChangerFactory factory) { g_DirectDrawFactory = factory; }

std::unique_ptr<CChangeDisplay> CreateDisplayChanger(DisplayChangerChoice choice) {
    // Read once, so the pointer tested is the pointer called.
    const DisplayChangerFactory factory = g_DirectDrawFactory;
    if (choice == DisplayChangerChoice::DirectDraw && factory) return factory();
    return std::make_unique<CChangeDisplayWin32API>();
}

}  // namespace miravune
