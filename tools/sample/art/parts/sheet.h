#pragma once

#include <array>

#include "sample/kit/picture.h"

namespace miravune::sample {

enum class Hour { Day, Dusk, Night, Festival };

struct Light {
    std::array<Color, 4> sky;  // from the zenith down
    std::array<Color, 2> sea;  // far and near
    Color cloud;
    Color ambient;
    Color haze;
    double stars = 0;
    double lamps = 0;
};

// A picture as a place to lay cut paper on, at some hour and some distance. Colours are given as they look
// at noon and close by. It is a view: copies draw on the same picture.
class Sheet {
public:
    Sheet(Picture& picture, Hour hour);

    // For what gives light of its own, and for placing and clipping.
    Picture* operator->() const { return m_pPicture; }
    Picture& operator*() const { return *m_pPicture; }
    bool Is(Hour hour) const { return m_Hour == hour; }
    const Light& GetLight() const { return m_Light; }

    // From 0, close by, to 1, lost in the haze.
    Sheet Far(double distance) const;
    // Where lamps reach it, by that share.
    Sheet Lamplit(double share) const;
    // Bright enough for a face to be read, and still tinged by the hour.
    Sheet Spotlit() const;
    Sheet WithLamps(double strength) const;

    Color Lit(Color color) const;
    // A piece that stands off what is below it: it casts a shadow and darkens towards its foot.
    void Cut(const Shape& shape, Color color, double lift = 4) const;
    // Printed on what is below it.
    void Print(const Shape& shape, Color color) const;
    void Pen(const Shape& shape, Color color, double width) const;

private:
    Picture* m_pPicture;
    Hour m_Hour;
    Light m_Light;
    double m_Distance = 0;
};

// Papers that many things are cut from.
constexpr Color kWood = Rgb(0xA9714B);
constexpr Color kDarkWood = Rgb(0x63402F);
constexpr Color kBrass = Rgb(0xE0AA4E);
constexpr Color kIron = Rgb(0x343A5C);
constexpr Color kStone = Rgb(0xC9B7A8);
constexpr Color kGrass = Rgb(0x7DB88A);
constexpr Color kLeaf = Rgb(0x3F8F7C);

constexpr Color Shaded(Color color, double share) { return Mix(color, color * Rgb(0x86608E), share); }

}  // namespace miravune::sample
