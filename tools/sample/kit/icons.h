#pragma once

#include "sample/kit/shape.h"

namespace miravune::sample {

enum class Icon {
    Play,
    Stop,
    Pause,
    Skip,
    Up,
    Down,
    Left,
    Right,
    Close,
    Check,
    Back,
    Gear,
    Speaker,
    Note,
    Save,
    Load,
    Pencil,
    Landscape,
    Book,
    Film,
    Sun,
    Moon,
    Star,
    Lantern,
    Lighthouse,
    Boat,
    House,
};

// To be filled. It fits a square of that side.
Shape IconShape(Icon icon, Point center, double side);

}  // namespace miravune::sample
