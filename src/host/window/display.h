#pragma once

#include "host/geometry.h"

// The screen and its mode. No monitor is ever switched: a mode makes the calling thread's window
// fill the screen, scaled, and sets the depth that the engine sees.
namespace miravune::host {

// The depth of the mode in force, else the desktop's own (32). Any thread; needs no display.
int GetDesktopBitCount();

// The desktop's own size, whatever the mode; zero without a display.
SIZE GetScreenSize();

// Any size will do, at 16, 24 or 32 bits.
bool TestDisplayMode(SIZE size, int bitCount);
bool ChangeDisplayMode(SIZE size, int bitCount);
bool RestoreDisplayMode();

// The pointer in screen coordinates, for callers that have no window.
POINT GetScreenCursorPos();
bool SetScreenCursorPos(POINT at);

}  // namespace miravune::host
