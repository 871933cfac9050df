#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "graphics/surface/surface_handle.h"

namespace miravune {

// The ten digits of one style, for drawing numbers. A number may be anything that a file held: one that does
// not fit its places shows as the nearest that does (00 or 99). Application thread only.
class CDigitPictures {
public:
    // The pictures are NumberedPicture(stem, zero) and the nine after it. A missing one is left out.
    void Load(std::string_view stem, int zero);

    // One digit at each of `columns`, the highest place first, with leading zeros.
    void Draw(ISurface& target, int number, std::initializer_list<int> columns, int y);
    void Draw(ISurface& target, int number, std::initializer_list<int> columns, int y, const RECT& clip);

    // For showing a digit in a sprite. Place 0 is the units of a number that has `placeCount` places.
    ISurface& GetDigit(int number, int place, int placeCount);
    SIZE GetDigitSize() const { return m_Digits[0].GetSizeValue(); }

private:
    std::array<CSurface, 10> m_Digits;
};

}  // namespace miravune
