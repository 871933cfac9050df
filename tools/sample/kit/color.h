/*
 * Defines colours as four independent channels and the constexpr sums on them, so that the palette
 * and the shades mixed from it can be constants. Nothing is clamped: values leave 0 to 1 if the
 * arguments do.
 */
#pragma once

#include <cstdint>

namespace miravune::sample {

// Channels go from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    // Scales the alpha there is, so fading by 0.5 twice leaves a quarter.
    constexpr Color Faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

// The top byte must be zero, since red isn't masked. 0xFF8000 gives 1, about 0.5 and 0.
constexpr Color Rgb(uint32_t rgb) {
    return {(rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1};
}

constexpr double Mix(double from, double to, double share) { return from + (to - from) * share; }

// Colour isn't weighted by alpha, so mixing towards kClear also darkens: halfway from white, all
// four channels are 0.5.
constexpr Color Mix(Color from, Color to, double share) {
    return {Mix(from.red, to.red, share), Mix(from.green, to.green, share), Mix(from.blue, to.blue, share),
            Mix(from.alpha, to.alpha, share)};
}

// What a surface looks like under a coloured light.
constexpr Color operator*(Color surface, Color light) {
    return {surface.red * light.red, surface.green * light.green, surface.blue * light.blue, surface.alpha};
}

// The palette.
constexpr Color kClear{};
constexpr Color kBlack = Rgb(0x000000);
constexpr Color kWhite = Rgb(0xFFFFFF);
constexpr Color kInk = Rgb(0x0B1030);
constexpr Color kNight = Rgb(0x161F4A);
constexpr Color kIndigo = Rgb(0x2B3672);
constexpr Color kViolet = Rgb(0x6A5299);
constexpr Color kMist = Rgb(0xA9B2DA);
constexpr Color kSlate = Rgb(0x5C6490);
constexpr Color kDeepTeal = Rgb(0x1B5568);
constexpr Color kTeal = Rgb(0x3A9AA0);
constexpr Color kRose = Rgb(0xE58A8C);
constexpr Color kCoral = Rgb(0xD9594C);
constexpr Color kAmber = Rgb(0xF0973A);
constexpr Color kGold = Rgb(0xF6C667);
constexpr Color kCream = Rgb(0xFFF3DA);

}  // namespace miravune::sample
