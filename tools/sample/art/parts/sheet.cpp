/*
 * Turns noon colours into those of an hour and a distance, and lays shapes on a picture with them.
 * A sheet carries its own copy of the hour's light; the modifiers return an altered copy and leave
 * the original alone, so they can be chained. Cut, Print and Pen pass their colour through Lit,
 * whereas drawing through the picture itself skips it.
 */
#include "sample/art/parts/sheet.h"

namespace miravune::sample {
namespace {

// Indexed by the value of Hour, so the entries must keep the order of that enum. The first leaves
// out stars and lamps, which then stay 0.
constexpr Light kLights[] = {
    {.sky = {Rgb(0x5AA9CE), Rgb(0x86C7DA), Rgb(0xC0E3DF), Rgb(0xFBF1D5)},
     .sea = {Rgb(0x7CC8C6), Rgb(0x1F7790)},
     .cloud = Rgb(0xFFFBF0),
     .ambient = kWhite,
     .haze = Rgb(0xB4DADC)},
    {.sky = {Rgb(0x3A3578), Rgb(0x7E5A9E), Rgb(0xE58A8C), Rgb(0xFCCB86)},
     .sea = {Rgb(0xD58E96), Rgb(0x2F3574)},
     .cloud = Rgb(0xF7B4A4),
     .ambient = Rgb(0xD9A5B4),
     .haze = Rgb(0xB87C9E),
     .stars = 0.35,
     .lamps = 0.8},
    {.sky = {Rgb(0x090E2E), Rgb(0x141E4E), Rgb(0x233570), Rgb(0x3B5A92)},
     .sea = {Rgb(0x27467C), Rgb(0x0B1538)},
     .cloud = Rgb(0x3D5190),
     .ambient = Rgb(0x4A5A9C),
     .haze = Rgb(0x283C76),
     .stars = 1,
     .lamps = 0.9},
    {.sky = {Rgb(0x0D1138), Rgb(0x1F2360), Rgb(0x4A3A86), Rgb(0xA2628E)},
     .sea = {Rgb(0x4A3F84), Rgb(0x0E153C)},
     .cloud = Rgb(0x6C529A),
     .ambient = Rgb(0x7865A0),
     .haze = Rgb(0x4A3A80),
     .stars = 0.9,
     .lamps = 1},
};

constexpr Color kLamplight = Rgb(0xFFDCB0);

}  // namespace

// Keeps a pointer only: the picture must outlive the sheet and its copies.
Sheet::Sheet(Picture& picture, Hour hour)
    : m_pPicture(&picture), m_Hour(hour), m_Light(kLights[static_cast<int>(hour)]) {}

Sheet Sheet::Far(double distance) const {
    Sheet sheet = *this;
    sheet.m_Distance = distance;
    return sheet;
}

Sheet Sheet::Lamplit(double share) const {
    Sheet sheet = *this;
    // The share is scaled by the lamps: 0.35 at dusk mixes in 0.35 * 0.8 = 0.28, by day nothing.
    // WithLamps therefore has to come before this in a chain to have an effect on it.
    sheet.m_Light.ambient = Mix(m_Light.ambient, kLamplight, share * m_Light.lamps);
    return sheet;
}

Sheet Sheet::Spotlit() const {
    Sheet sheet = *this;
    sheet.m_Light.ambient = Mix(m_Light.ambient, Rgb(0xFFF6EA), Is(Hour::Day) ? 0 : 0.82);
    return sheet;
}

Sheet Sheet::WithLamps(double strength) const {
    Sheet sheet = *this;
    sheet.m_Light.lamps = strength;
    return sheet;
}

Color Sheet::Lit(Color color) const {
    // The haze takes on the colour's alpha, so a translucent piece doesn't turn solid as it moves
    // away.
    return Mix(color * m_Light.ambient, m_Light.haze.Faded(color.alpha), m_Distance);
}

void Sheet::Cut(const Shape& shape, Color color, double lift) const {
    const Box box = shape.Bounds();
    // The shadow goes down first and fades with distance, to nothing at 1. The default lift of 4
    // drops it by 1.2.
    m_pPicture->Haze(shape.Moved({0, lift * 0.3}), Rgb(0x1C1238).Faded(0.36 * (1 - m_Distance)), lift);
    // The shading spans the bounds of the whole shape, so pieces joined into one shape share one
    // gradient.
    m_pPicture->Fill(shape, Downward(box.y, box.Bottom(), {Lit(color), Lit(Shaded(color, 0.24))}));
}

void Sheet::Print(const Shape& shape, Color color) const { m_pPicture->Fill(shape, Lit(color)); }

void Sheet::Pen(const Shape& shape, Color color, double width) const {
    m_pPicture->Stroke(shape, Lit(color), width);
}

}  // namespace miravune::sample
