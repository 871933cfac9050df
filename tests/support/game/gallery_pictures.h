#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/geometry.h"

// Gallery pictures of one flat colour each, so that a pixel tells what is shown.
namespace miravune::test {

// The top left corners of the extras screen's buttons, and a place where nothing is.
namespace extras {
constexpr POINT TabButton(int tab) { return {240 + 52 * tab, 545}; }
constexpr POINT PageButton(int page) { return {504 + 28 * page, 560}; }
constexpr POINT kPicturesButton{576, 545};
constexpr POINT kReplaysButton{628, 545};
constexpr POINT kAnimationsButton{680, 545};
constexpr POINT kReturnButton{738, 545};
constexpr POINT kNowhere{790, 10};
}  // namespace extras

constexpr uint32_t kCellFrameColor = 0x303030;

// The cell frame, and the characters of a count.
void WriteGridPictures();
// Eleven characters from `first` on, which show as CharacterOf tells: ten digits, then a sign.
void WriteCharacters(const std::string& stem, int first, SIZE size);
// '0' to '9', `sign`, or a blank for any other colour.
char CharacterOf(uint32_t color, char sign);

// Picture n is "ev\pN.bmp", and has a small twin of the same colour.
std::string GalleryPicture(int number);
constexpr uint32_t GalleryColor(int number) { return 0x800000 + number; }
void WriteGalleryPicture(int number, SIZE size = {8, 8});

using PixelReader = std::function<uint32_t(POINT at)>;

// The picture's number, "." for a bare frame and "_" for anything else.
std::string NameOfCellColor(uint32_t color);
// A point on the thumbnail of a cell of a page at rest.
constexpr POINT CellPoint(int cell) { return {cell % 5 * 160 + 40, cell / 5 * 152 + 100}; }
// The names of the fifteen cells of a page at rest, with blanks between them.
std::string ReadCells(const PixelReader& pixel);
// "03/12", or five blanks.
std::string ReadCount(const PixelReader& pixel, int cell);

}  // namespace miravune::test
