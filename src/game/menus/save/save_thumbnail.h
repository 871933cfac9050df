#pragma once

#include "host/geometry.h"

namespace miravune {

class CSaveData;
class ISurface;

constexpr SIZE kThumbnailSize{145, 109};

// Makes `thumbnail` a picture of the stage that a game store describes, from the small twins of its pictures.
// Without a background it is black and of the usual size.
void ComposeThumbnail(ISurface& thumbnail, const CSaveData& game, bool stillsForMovies);

}  // namespace miravune
