/*
 * Makes grey masks that tell a transition when each pixel changes, and a sheet of film grain. A
 * rule is a plain function of the place, which AddRule samples once per pixel, so a new transition
 * needs only a new function and a line in MakeMasks.
 */
#include <algorithm>
#include <cmath>

#include "sample/art/catalogue.h"
#include "sample/kit/dice.h"
#include "sample/kit/picture.h"
#include "sample/makers.h"

namespace miravune::sample {
namespace {

// `when` gives, for a place measured from the middle, how late it changes: from 0 to 1.
void AddRule(DataSet& data, std::string_view path, SIZE size, double (*when)(Point)) {
    Picture mask(size);
    auto pixel = mask.Pixels().begin();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // Clamping keeps the product within one byte, which the multiplication copies into
            // red, green and blue: a share of 0.5 becomes 127, or 0xFF7F7F7F.
            const double share = std::clamp(when({x - size.cx / 2.0, y - size.cy / 2.0}), 0.0, 1.0);
            *pixel++ = 0xFF000000 | uint32_t(share * 255) * 0x010101;
        }
    }
    data.AddPicture(path, mask, Storage::Opaque);
}

double Iris(Point at) { return std::hypot(at.x, at.y) / 500; }

// The bottom changes first. On a screen 600 high the values stay between 1/650 and 646/650, so
// clamping never flattens the crests.
double Wave(Point at) { return (346 - at.y - 45 * std::abs(std::sin(at.x / 42))) / 650; }

double Mist(Point at) {
    return 0.5 + at.x / 1500 + 0.14 * std::sin(at.y / 47 + 2 * std::sin(at.x / 130)) +
           0.09 * std::sin(at.x / 61 + at.y / 83);
}

// Starts at the top with 0 and passes 0.25 on the right, 0.5 at the bottom and 0.75 on the left.
double Clockwise(Point at) { return 0.5 + std::atan2(-at.x, at.y) / kTurn; }

// Twice the screen each way, since the game shows a different quarter of it all the time.
Picture FilmGrain() {
    Picture grain({2 * kScreen.cx, 2 * kScreen.cy});
    Dice dice(2);
    for (int i = 0; i < 9000; ++i) {
        const Point at = dice.In(grain.Bounds());
        // Every hundredth speck may be twice as large.
        const double size = dice.Between(0.4, i % 100 ? 1.1 : 2.2);
        grain.Fill(Circle(at, size), (i % 3 ? kCream : kInk).Faded(0.25));
    }
    for (int i = 0; i < 14; ++i) {
        const Point at = dice.In(grain.Bounds());
        const Point half{0, dice.Between(120, 400)};
        grain.Fill(Brush(at - half, at, at + half, 1.2), kCream.Faded(0.16));
    }
    return grain;
}

}  // namespace

void MakeMasks(DataSet& data) {
    AddRule(data, rule::kIris, kScreen, Iris);
    AddRule(data, rule::kWave, kScreen, Wave);
    AddRule(data, rule::kMist, kScreen, Mist);
    AddRule(data, rule::kBeam, kScreen, Clockwise);
    // The same size as the countdown's dial, so that the sweep fits it.
    AddRule(data, "obj\\k_004_003.bmp", {296, 296}, Clockwise);
    data.AddPicture("obj\\noise2.bmp", FilmGrain());
}

}  // namespace miravune::sample
