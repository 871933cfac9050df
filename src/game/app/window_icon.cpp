/*
 * Draws the window's icon in code, pixel by pixel: a disc supplies the alpha, and a four-pointed
 * star decides how much gold covers the night blue.
 */
#include "game/app/window_icon.h"

#include <algorithm>
#include <cmath>

namespace miravune {
namespace {

constexpr int kSide = 48;
constexpr uint32_t kNight = 0x1C2550;
constexpr uint32_t kGold = 0xFFD782;

// From 0 outside a shape to 255 inside it, by the depth in pixels.
uint32_t Coverage(double depth) { return static_cast<uint32_t>(std::clamp(depth + 0.5, 0.0, 1.0) * 255); }

}  // namespace

host::Icon MakeWindowIcon() {
    constexpr double kRadius = kSide / 2.0;
    host::Icon icon{{kSide, kSide}, {}};
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const double x = std::abs(column + 0.5 - kRadius);
            const double y = std::abs(row + 0.5 - kRadius);
            // The star is where sqrt(x) + sqrt(y) stays below sqrt(24), so its points lie on the
            // axes.
            const uint32_t star = Coverage(3 * (std::sqrt(kRadius) - std::sqrt(x) - std::sqrt(y)));
            uint32_t pixel = Coverage(kRadius - 1 - std::hypot(x, y)) << 24;
            for (const int shift : {0, 8, 16}) {
                // The weights add up to 255, so a channel cannot spill out of its byte.
                pixel |= ((kGold >> shift & 0xFF) * star + (kNight >> shift & 0xFF) * (255 - star)) / 255
                         << shift;
            }
            icon.pixels.push_back(pixel);
        }
    }
    return icon;
}

}  // namespace miravune
