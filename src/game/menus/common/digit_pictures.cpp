/*
 * Draws a number digit by digit from ten pictures that Load reads in beforehand. Both Draw
 * overloads end in GetDigit, which limits the number to what the places can show and picks the
 * picture for one of them.
 */
#include "game/menus/common/digit_pictures.h"

#include <algorithm>

#include "game/widgets/picture_names.h"

namespace miravune {
namespace {

// Ten places need 10000000000, which a 32-bit int cannot hold.
int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

void CDigitPictures::Load(std::string_view stem, int zero) {
    for (CSurface& digit : m_Digits) digit.Load(NumberedPicture(stem, zero++));
}

void CDigitPictures::Draw(ISurface& target, int number, std::initializer_list<int> columns, int y) {
    Draw(target, number, columns, y, target.GetBounds());
}

void CDigitPictures::Draw(ISurface& target, int number, std::initializer_list<int> columns, int y,
                          const RECT& clip) {
    const int placeCount = static_cast<int>(columns.size());
    int place = placeCount;
    for (const int x : columns) {
        // With three columns the places run 2, 1, 0, so the first column gets the hundreds.
        ISurface& digit = GetDigit(number, --place, placeCount);
        target.Blt(&digit, x, y, digit.GetBounds(), clip, kAlphaOpaque);
    }
}

ISurface& CDigitPictures::GetDigit(int number, int place, int placeCount) {
    // With two places, 123 becomes 99 and -5 becomes 0. For 47, place 1 gives 47 / 10 % 10 = 4.
    const int64_t shown = std::clamp<int64_t>(number, 0, PowerOfTen(placeCount) - 1);
    return m_Digits[shown / PowerOfTen(place) % 10];
}

}  // namespace miravune
