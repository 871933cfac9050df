#pragma once

#include <span>

#include "sample/art/parts/sheet.h"
#include "sample/data_set.h"

namespace miravune::sample {

// Draws something that fills the screen.
using Place = void (*)(const Sheet&);

struct Painting {
    std::string_view path;
    Place place;
    Hour hour;
};

Picture Painted(Place place, Hour hour);

// As the galleries and saved games show it: the screen becomes 145 by 109.
Picture SmallTwin(const Picture& picture);

// Adds a picture that the stage can show, and its small twin.
void AddStagePicture(DataSet& data, std::string_view path, const Picture& picture,
                     Storage storage = Storage::Opaque);
void AddPaintings(DataSet& data, std::span<const Painting> paintings);

}  // namespace miravune::sample
