/*
 * Turns a place and an hour into a finished picture, and stores pictures for the stage together
 * with a reduced copy. AddPaintings does this for a whole list in parallel, relying on the data
 * set's own lock.
 */
#include "sample/art/stage_picture.h"

#include "sample/kit/parallel.h"

namespace miravune::sample {

Picture Painted(Place place, Hour hour) {
    Picture picture(kScreen);
    place(Sheet(picture, hour));
    return picture;
}

Picture SmallTwin(const Picture& picture) {
    constexpr SIZE kSmallScreen{145, 109};
    const SIZE size = picture.Size();
    // Multiplying before dividing matters, as these are integers: 145 / 800 alone would be 0.
    // Fractions are dropped, so 400 of 800 becomes 72.
    return picture.Resized({size.cx * kSmallScreen.cx / kScreen.cx, size.cy * kSmallScreen.cy / kScreen.cy});
}

void AddStagePicture(DataSet& data, std::string_view path, const Picture& picture, Storage storage) {
    data.AddPicture(path, picture, storage);
    data.AddPicture("obj\\small\\" + std::string(path), SmallTwin(picture), storage);
}

void AddPaintings(DataSet& data, std::span<const Painting> paintings) {
    ForEachInParallel(paintings, [&](const Painting& painting) {
        AddStagePicture(data, painting.path, Painted(painting.place, painting.hour));
    });
}

}  // namespace miravune::sample
