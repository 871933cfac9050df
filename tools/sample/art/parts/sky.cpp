/*
 * Paints the sky and what hangs or flies in it, mostly with light of its own and so past the
 * sheet's lighting. The amount of stars in the hour's light steers much of it: it sets how
 * strongly stars and the Milky Way show, and above 0.5 it swaps the sun for the moon and sends the
 * gulls away. Fixed seeds keep the stars in place from one call to the next.
 */
#include "sample/art/parts/sky.h"

#include <algorithm>

#include "sample/kit/dice.h"
#include "sample/kit/icons.h"

namespace miravune::sample {

void DrawSky(const Sheet& sheet, double horizon, double phase) {
    const Light& light = sheet.GetLight();
    sheet->Wash(Downward(0, horizon, {light.sky.begin(), light.sky.end()}));
    if (light.stars == 0) return;

    // Some pictures move the sky down.
    constexpr double kHeadroom = 110;
    // The seed and the number of throws per star don't depend on `phase`, so an animation changes
    // only the brightness and not the places.
    Dice dice(11);
    for (int i = 0; i < 330; ++i) {
        const Point at = dice.In({0, -kHeadroom, kScreen.cx, horizon + kHeadroom});
        const double size = dice.Between(0.5, 1.3);
        // Swings between 0.4 and 1, each star with its own offset. A full turn of `phase` ends
        // where it began, so the loop has no jump.
        const double twinkle = 0.7 + Polar(0.3, phase + dice.Between(0, 1)).x;
        // Stars pale towards the horizon: full at the top, 0.55 halfway down, 0.1 at the horizon.
        // The cap keeps those above the screen from exceeding full strength. The horizon must not
        // be 0.
        const Color color = kCream.Faded(light.stars * twinkle * std::min(1.0, 1 - at.y / horizon * 0.9));
        if (i % 16) {
            sheet->Fill(Circle(at, size), color);
        } else {
            // One star in sixteen is a sparkle, which twinkles by its size instead of its opacity.
            sheet->Fill(Sparkle(at, size * 6 * color.alpha), kCream);
        }
    }
}

void DrawOrb(const Sheet& sheet, Point center, double radius) {
    if (sheet.GetLight().stars > 0.5) {
        sheet->Glow(center, radius * 4.5, kMist.Faded(0.4));
        // Turned about the origin first and moved afterwards, so the tilt doesn't shift the moon.
        sheet->Fill(IconShape(Icon::Moon, {}, radius * 2.2).Turned(-0.02).Moved(center), kCream);
        return;
    }
    sheet->Glow(center, radius * 7, (sheet.Is(Hour::Day) ? kCream : kGold).Faded(0.7));
    // The smaller ring lies on the larger one, so the two faint layers add up towards the disc.
    for (const double ring : {2.0, 1.45}) sheet->Fill(Circle(center, radius * ring), kCream.Faded(0.17));
    sheet->Fill(Circle(center, radius), Rgb(0xFFF6D6));
}

void DrawCloud(const Sheet& sheet, Point foot, double scale) {
    const Shape puffs(
        "M-92 0 C-104 -2 -100 -18 -80 -17 C-80 -36 -56 -42 -44 -30 C-42 -66 12 -70 20 -38 "
        "C34 -50 60 -40 58 -20 C72 -26 84 -18 84 -11 C102 -12 104 0 92 0 Z");
    const Light& light = sheet.GetLight();
    const Color color = light.cloud, under = Mix(color, light.sky[1], 0.4);
    sheet->Placed(foot, scale, [&] {
        // A smaller mirrored copy, tinted further towards the sky, serves as the puffs behind.
        sheet->Fill(puffs.Scaled(-0.75, 0.75).Moved({50, -7}), Mix(color, light.sky[1], 0.5).Faded(0.85));
        sheet->Haze(puffs.Moved({0, 3}), kIndigo.Faded(0.16), 8);
        // The colour given twice keeps the upper part plain, and only the foot darkens.
        sheet->Fill(puffs, Downward(-55, 6, {color, color, under}));
    });
}

void DrawMilkyWay(const Sheet& sheet, Point from, Point handle, Point to) {
    const double strength = sheet.GetLight().stars;
    sheet->Haze(Brush(from, handle, to, 190), kViolet.Faded(0.5 * strength), 64);
    sheet->Haze(Brush(from, handle, to, 70), Rgb(0x8FB6E8).Faded(0.3 * strength), 40);
    Dice dice(5);
    for (int i = 0; i < 900; ++i) {
        const Point middle = Along(from, handle, to, dice.Between(0, 1));
        // Two throws added together crowd the stars near the middle of the band, with strays up to
        // 70 away on either axis.
        const Point at = middle + dice.In({-40, -40, 80, 80}) + dice.In({-30, -30, 60, 60});
        const double size = dice.Between(0.3, 1);
        sheet->Fill(Circle(at, size), kCream.Faded(size * 0.75 * strength));
    }
}

void DrawBrightStar(const Sheet& sheet, Point center, double radius) {
    sheet->Glow(center, radius * 2.4, kGold.Faded(0.6));
    sheet->Fill(Sparkle(center, radius), kCream);
}

void DrawMeteor(const Sheet& sheet, Point head, Point tail, double strength) {
    const Point middle = (head + tail) * 0.5;
    const auto fading = [&](Color color) {
        // Fades along the line from the head to nothing at the tail.
        return Paint(head, tail, {color.Faded(strength), color.Faded(0)});
    };
    sheet->Fill(Limb(head, middle, tail, 10, 2), fading(kGold.Faded(0.3)));
    sheet->Fill(Limb(head, middle, tail, 3.5, 0.5), fading(kCream));
    sheet->Glow(head, 30, kGold.Faded(0.8 * strength));
    sheet->Fill(Sparkle(head, 11), kWhite.Faded(strength));
}

void DrawFirework(const Sheet& sheet, Point center, double radius, Color color) {
    constexpr int kRays = 22;
    sheet->Glow(center, radius * 1.7, color.Faded(0.5));
    for (const double reach : {1.0, 0.7, 0.4}) {
        for (int i = 0; i < kRays; ++i) {
            // Shifts the rings against each other: a reach of 1 gives 5 whole steps and 0.4 gives
            // 2, but 0.7 gives 3.5, so the middle ring falls into the gaps of the others.
            const Point ray = Polar(radius * reach, (i + reach * 5) / kRays);
            // The tips sink by a tenth of their reach, as if the sparks were falling.
            const Point from = center + ray * 0.45, tip = center + ray + Point{0, radius * reach * 0.1};
            const Color bright = Mix(kCream, color, reach * 0.8);
            sheet->Fill(Limb(from, center + ray * 0.8, tip, 0.4, 1.2 + radius / 55),
                        Paint(from, tip, {color.Faded(0), bright}));
            if (reach == 1) sheet->Fill(Sparkle(tip + ray * 0.11, radius / 22), kCream);
        }
    }
}

void DrawGulls(const Sheet& sheet, Point at, double scale) {
    if (sheet.GetLight().stars > 0.5) return;
    const Shape gull("M0 0 Q-8 -13 -24 -7 Q-10 -6 -2 5 L2 5 Q10 -8 23 -12 Q6 -15 0 0 Z");
    sheet->Placed(at, scale, [&] {
        sheet.Lamplit(0.8).Cut(
            gull + gull.Scaled(0.7).Turned(0.04).Moved({52, 26}) + gull.Scaled(0.5).Moved({-38, 34}), kWhite,
            2);
    });
}

}  // namespace miravune::sample
