#pragma once

#include <cstdint>

namespace miravune {

// A colour value, 0x00BBGGRR. Fills, colour keys and text take these; pixels are 0x00RRGGBB.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16;
}

// Turns a colour value into a 0x00RRGGBB pixel, and back.
constexpr uint32_t SwapRedBlue(uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

}  // namespace miravune
