#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "host/canvas/canvas.h"
#include "surface/surface.h"

// Making, comparing and looking at pictures. Colours are 0x00RRGGBB.
namespace miravune::test {

using ColorAt = std::function<uint32_t(int x, int y)>;
using AlphaAt = std::function<uint8_t(int x, int y)>;

// Writes a BMP file, with its alpha file when `alpha` is given, and creates missing folders.
void WritePicture(const std::string& path, SIZE size, const ColorAt& color, const AlphaAt& alpha = {});
void WritePicture(const std::string& path, SIZE size, uint32_t color);

// Writes every pixel of a created surface.
void PaintPicture(ISurface& surface, const ColorAt& color);

// Neighbouring pixels differ, so that a picture that is shifted or flipped does not compare equal.
uint32_t Gradient(int x, int y);

// A copy of the surface's pixels at 32 bits.
host::Canvas Snapshot(ISurface& surface);
host::Canvas Cut(const host::Canvas& picture, const RECT& area);

// Whether no channel differs by more than `tolerance`; alpha is not compared.
bool IsNear(uint32_t a, uint32_t b, int tolerance);
// Whether the sizes are equal and every pixel is near.
testing::AssertionResult SamePicture(const host::Canvas& actual, const host::Canvas& expected,
                                     int tolerance = 0);
testing::AssertionResult SamePicture(ISurface& actual, ISurface& expected, int tolerance = 0);

// Writes NAME.bmp into the folder that the environment variable MIRAVUNE_PICTURES names, for a person to
// look at. Without that variable it does nothing.
void DumpPicture(const host::Canvas& picture, const std::string& name);
void DumpPicture(ISurface& surface, const std::string& name);

}  // namespace miravune::test
