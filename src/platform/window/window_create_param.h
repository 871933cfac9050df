#pragma once

#include <string>

#include "host/window/window_setup.h"

namespace miravune {

struct CWindowCreateParam {
    std::string className = "Application";
    host::Icon icon;
    // A name given to `host::RegisterMenu`; any other leaves the window without a menu.
    std::string menuName;
    std::string title = "Application";
    uint32_t style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    uint32_t exStyle = 0;
    int x = 0;
    int y = 0;
    int width = 800;
    int height = 600;
    HWND parent = nullptr;
    bool center = true;
    // Whether the width and height are those of the client area, without the frame.
    bool clientSize = true;
    bool focus = false;
    // Only a standard control has one.
    int childId = 0;
};

}  // namespace miravune
