#pragma once

#include <vector>

#include "host/window_handle.h"

// The windows that exist, each under the thread that created it. The message queue keeps the list.
namespace miravune::host {

void ListWindow(HWND window);
// Also drops the messages posted to it.
void UnlistWindow(HWND window);
bool IsWindow(HWND window);
// The calling thread's, oldest first.
std::vector<HWND> GetThreadWindows();

}  // namespace miravune::host
