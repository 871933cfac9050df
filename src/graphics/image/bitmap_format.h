#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/canvas/canvas.h"

namespace miravune {

constexpr std::string_view kBitmapSignature = "BM";
constexpr uint32_t kBitmapFileHeaderSize = 14;
constexpr uint32_t kBitmapInfoHeaderSize = 40;

// The picture as a 24-bit BMP file. An empty one gives the headers alone.
std::vector<uint8_t> EncodeBitmap(const host::Canvas& picture);

// Where a picture's alpha is kept: beside it, with the extension ".alp". That file has no header, one
// byte per pixel and, unlike the picture, its top row first.
std::string GetAlphaPath(std::string_view picturePath);

}  // namespace miravune
