#pragma once

#include "host/window/messages.h"
#include "host/window_handle.h"

// Each thread has one queue, for the windows that it created.
namespace miravune::host {

// From any thread. False when the window is null or gone.
bool PostMessage(HWND window, uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0);

// Puts WM_QUIT into the calling thread's queue.
void PostQuitMessage();

// Dispatches the desktop's input, the posted messages and then WM_PAINT, and presents what has
// changed. Once a mouse button has changed, input that moves the pointer waits for the next call, so that
// a program that looks at the pointer once a frame sees it where the click was. It never waits, and a
// handler may call it again. False when it took a WM_QUIT.
bool PumpMessages();

}  // namespace miravune::host
