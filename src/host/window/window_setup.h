#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/geometry.h"
#include "host/window_handle.h"

namespace miravune {

constexpr uint32_t WS_POPUP = 0x80000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_CAPTION = 0x00C00000;
constexpr uint32_t WS_SYSMENU = 0x00080000;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
constexpr uint32_t WS_EX_TOPMOST = 0x00000008;

namespace host {

// Rows of 0xAARRGGBB pixels. Without pixels the desktop shows its own icon.
struct Icon {
    SIZE size;
    std::vector<uint32_t> pixels;
};

struct WindowSetup {
    std::string title;
    uint32_t style = WS_CAPTION;
    uint32_t exStyle = 0;
    POINT position;
    SIZE clientSize;
    Icon icon;
    // A child has a picture and takes messages, but has no place of its own on the desktop.
    HWND parent = nullptr;
    int childId = 0;
};

}  // namespace host
}  // namespace miravune
