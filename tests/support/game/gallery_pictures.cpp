/*
 * Writes flat-coloured pictures and turns pixels read from the screen back into numbers and
 * characters. A colour is a base plus an index, so reading subtracts the base again.
 */
#include "support/game/gallery_pictures.h"

#include "game/widgets/picture_names.h"
#include "support/graphics/pictures.h"

namespace miravune::test {
namespace {

constexpr uint32_t kZeroColor = 0x0000A0;

}  // namespace

void WriteGridPictures() {
    WritePicture("obj\\e_001_000.bmp", {160, 144}, kCellFrameColor);
    WriteCharacters("obj\\e_002_", 0, {1, 1});
}

void WriteCharacters(const std::string& stem, int first, SIZE size) {
    for (int index = 0; index <= 10; ++index)
        WritePicture(NumberedPicture(stem, first + index), size, kZeroColor + index);
}

char CharacterOf(uint32_t color, char sign) {
    // Unsigned, so a colour below the base wraps to a huge index and gives a blank.
    const uint32_t index = color - kZeroColor;
    return index < 10 ? static_cast<char>('0' + index) : index == 10 ? sign : ' ';
}

std::string GalleryPicture(int number) { return "ev\\p" + std::to_string(number) + ".bmp"; }

void WriteGalleryPicture(int number, SIZE size) {
    WritePicture(GalleryPicture(number), size, GalleryColor(number));
    WritePicture("obj\\small\\" + GalleryPicture(number), {144, 108}, GalleryColor(number));
}

std::string NameOfCellColor(uint32_t color) {
    const uint32_t number = color - GalleryColor(0);
    // Numbers from 256 on are not told apart from foreign colours.
    return number < 256 ? std::to_string(number) : color == kCellFrameColor ? "." : "_";
}

std::string ReadCells(const PixelReader& pixel) {
    std::string cells = NameOfCellColor(pixel(CellPoint(0)));
    for (int cell = 1; cell < 15; ++cell) cells += ' ' + NameOfCellColor(pixel(CellPoint(cell)));
    return cells;
}

std::string ReadCount(const PixelReader& pixel, int cell) {
    // Cells stand five to a row: cell 7 has its corner at (320, 216).
    const POINT corner{cell % 5 * 160, 64 + cell / 5 * 152};
    std::string count;
    // Two digits, the sign, two digits. The grid's characters are one pixel in size, so each point
    // must be hit exactly.
    for (const POINT at : {POINT{80, 104}, {94, 104}, {109, 99}, {124, 104}, {138, 104}})
        count += CharacterOf(pixel(corner + at), '/');
    return count;
}

}  // namespace miravune::test
