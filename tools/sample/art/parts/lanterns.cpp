/*
 * Draws paper lanterns that hang, fly or float, and a lamp for the hand. The hanging lantern and
 * the hand lamp shine as far as the sheet's light has lamps, while sky and floating lanterns glow
 * at any hour. Crowds are spread with steps of 0.618 and dice of a fixed seed, so a repeated call
 * gives the same places. The rising lanterns depend on this, as they are drawn anew for each frame
 * of a movie.
 */
#include "sample/art/parts/lanterns.h"

#include <algorithm>
#include <cmath>

#include "sample/art/parts/sea.h"
#include "sample/kit/dice.h"

namespace miravune::sample {
namespace {

constexpr Color kFlame = Rgb(0xFFF8D8);

}  // namespace

void DrawLantern(const Sheet& sheet, Point center, double radius, Color paper) {
    const double lamps = sheet.GetLight().lamps;
    const Shape body = Ellipse({}, 20, 18.5);
    // Goes from the paper in the hour's light at lamps 0 to the shining colour at 1, which the
    // hour no longer darkens.
    const auto shining = [&](Color unlit, Color lit) { return Mix(sheet.Lit(unlit), lit, lamps); };
    if (lamps > 0) sheet->Glow(center, radius * 4.2, Mix(paper, kAmber, 0.6).Faded(0.6 * lamps));
    // The body is drawn 20 wide from its middle, so `radius` is half its width.
    sheet->Placed(center, radius / 20, [&] {
        sheet->Fill(Shape("M-0.8 18 L0.8 18 0.8 25 3 37 -3 37 -0.8 25 Z"), shining(kCoral, kCoral));
        sheet->Fill(body, Outward({0, 2}, 22,
                                  {shining(Mix(paper, kCream, 0.4), kFlame),
                                   shining(Mix(paper, kCream, 0.15), Mix(paper, Rgb(0xFFE39A), 0.65)),
                                   shining(Shaded(paper, 0.15), paper)}));
        for (const double across : {5.5, 14.0}) {
            sheet->Stroke(Ellipse({}, across, 18.3), Shaded(paper, 0.5).Faded(0.35), 0.8);
        }
        sheet.Lamplit(0.6).Print(RoundBox({-8, -21, 16, 5}, 1.5) + RoundBox({-7, 16.5, 14, 4}, 1.5),
                                 kDarkWood);
    });
}

void DrawGarland(const Sheet& sheet, Point from, Point to, double sag, int count, double radius) {
    // A curve with one handle passes halfway between the handle and the middle of its ends, hence
    // twice the sag: a handle 80 below gives a string that hangs 40 low.
    const Point handle = (from + to) * 0.5 + Point{0, 2 * sag};
    sheet.Pen(Shape().MoveTo(from).BendTo(handle, to), kDarkWood, std::max(0.7, radius / 10));
    const auto paper = [&](int i) { return kLanternPapers[(i + count) % std::size(kLanternPapers)]; };
    // Pennants hang between the lanterns. With a count of 4 they are at 0.25, 0.5 and 0.75 of the
    // string, and the lanterns at 0.125, 0.375, 0.625 and 0.875.
    for (int i = 1; i < count; ++i) {
        const Point left = Along(from, handle, to, (i - 0.14) / count),
                    right = Along(from, handle, to, (i + 0.14) / count);
        sheet.Lamplit(0.6).Print(Polygon({left, right, (left + right) * 0.5 + Point{0, radius * 1.2}}),
                                 i % 2 ? kCream : kTeal);
    }
    for (int i = 0; i < count; ++i) {
        const Point knot = Along(from, handle, to, (i + 0.5) / count), center = knot + Point{0, radius * 1.4};
        // The cord runs to the lantern's centre, and the lantern drawn next covers its lower part.
        sheet.Pen(Line(knot, center), kDarkWood, radius / 12);
        DrawLantern(sheet, center, radius, paper(i));
    }
}

void DrawSkyLantern(const Sheet& sheet, Point center, double size, double opacity) {
    sheet->Glow(center, size * 3.4, kAmber.Faded(0.5 * opacity));
    // The tilt comes from the lantern's own x, so it rocks gently as it drifts, without any state
    // between frames.
    sheet->Placed(center, size / 10, std::sin(center.x / 23) * 0.02, [&] {
        sheet->Fill(
            Shape("M-5.5 10 C-8 4 -10 -5 -8 -8 C-5 -13 5 -13 8 -8 C10 -5 8 4 5.5 10 Q0 12 -5.5 10 Z"),
            Downward(-12, 10,
                     {Mix(kAmber, kCoral, 0.4).Faded(opacity), kGold.Faded(opacity), kFlame.Faded(opacity)}));
        sheet->Stroke(Ellipse({0, -0.8}, 3.8, 10.8), kCoral.Faded(0.2 * opacity), 0.4);
        sheet->Fill(Ellipse({0, 10}, 5, 1.5), kWhite.Faded(opacity));
    });
}

void DrawRisingLanterns(const Sheet& sheet, const Box& box, int trailCount, double phase) {
    constexpr int kPerTrail = 3;
    Dice dice(29);
    for (int trail = 0; trail < trailCount; ++trail) {
        const double x = box.x + box.width * std::fmod(trail * 0.618 + 0.1, 1);
        const double start = dice.Between(0, 1);
        // The size grows from about 3 to 16 with the trail's number, so that the large, near
        // lanterns are drawn last, over the small ones.
        const double size = 3 + 13 * std::pow((trail + 1.0) / trailCount, 3);
        for (int i = 0; i < kPerTrail; ++i) {
            // During one phase a lantern climbs a third of the way, to where the next of its trail
            // began, so phase 1 looks like phase 0. For this to hold, drift, size and opacity may
            // depend only on the height and on what the trail shares.
            const double height = std::fmod((i + phase) / kPerTrail + start, 1);
            const Point at{x + height * 60 + Polar(18, height * 1.3 + start).x,
                           box.Bottom() - height * box.height};
            DrawSkyLantern(sheet, at, size * (1.1 - height * 0.4),
                           std::min({1.0, height * 8, (1 - height) * 5}));
        }
    }
}

void DrawFloatingLanterns(const Sheet& sheet, const Box& box, int count) {
    Dice dice(17);
    for (int i = 0; i < count; ++i) {
        // Grows with `i`, so the far lanterns come first and the nearer ones cover them. The power
        // crowds them towards the far edge.
        const double nearness = std::pow((i + 0.5) / count, 1.6);
        const Point at{box.x + box.width * std::fmod(i * 0.618 + dice.Between(0, 0.16), 1),
                       box.y + box.height * nearness};
        // In a box 200 high the sizes go from 3 to about 14.
        const double size = 3 + box.height * nearness * 0.055;
        DrawGlitter(sheet, at, size * 2.2, size * 4.5, kGold);
        sheet->Glow(at - Point{0, size}, size * 4, kAmber.Faded(0.55));
        sheet->Placed(at, size / 10, [&] {
            sheet->Fill(RoundBox({-8, -19, 16, 18}, 2),
                        Downward(-19, 0, {kLanternPapers[i % 4], kGold, kFlame}));
            sheet->Stroke(Line({3, -18.5}, {3, -1}), kCoral.Faded(0.35), 0.8);
            sheet.Lamplit(0.6).Print(Pill({-11, -2, 22, 3.5}), kDarkWood);
        });
    }
}

// The lamp hangs below `ring`, with its glass from 30 to 72 at scale 1. With no lamps in the light
// the glow and the shine on the glass fade to nothing, and the flame is amber instead of white.
void DrawHandLamp(const Sheet& sheet, Point ring, double scale, Color metal) {
    const double lamps = sheet.GetLight().lamps;
    const Shape glass("M-19 30 L19 30 15 72 -15 72 Z");
    sheet->Placed(ring, scale, [&] {
        sheet.Pen(Circle({0, 6}, 8), metal, 2.5);
        sheet->Glow({0, 52}, 130, kAmber.Faded(0.6 * lamps));
        sheet.Cut(glass, Rgb(0xD5ECE8), 3);
        sheet->Fill(glass,
                    Outward({0, 54}, 30, {kFlame.Faded(lamps), kGold.Faded(lamps), kAmber.Faded(lamps)}));
        sheet.Print(RoundBox({-4, 59, 8, 13}, 1), kCream);
        sheet->Fill(Shape("M0 42 Q8 56 0 58 Q-8 56 0 42 Z"), lamps > 0 ? kWhite : kAmber);
        sheet.Pen(glass + Shape("M-10 30 L-8 72 M10 30 L8 72"), metal, 2);
        // Cap and base come last, to cover the ends of the glass and its bars.
        sheet.Cut(Shape("M-5 13 L5 13 Q10 24 24 28 L24 32 -24 32 -24 28 Q-10 24 -5 13 Z") +
                      RoundBox({-19, 71, 38, 7}, 2),
                  metal, 2);
    });
}

}  // namespace miravune::sample
