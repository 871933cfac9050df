/*
 * Makes one opaque picture, three screens wide and one high, whose colours change from top to
 * bottom only.
 */
#include "sample/kit/picture.h"
#include "sample/makers.h"

namespace miravune::sample {

void MakeOverlay(DataSet& data) {
    Picture frames({3 * kScreen.cx, kScreen.cy});
    frames.Wash(Downward(0, kScreen.cy, {kInk, kNight, kIndigo, kViolet}));
    data.AddPicture("obj\\c_000_000.bmp", frames, Storage::Opaque);
}

}  // namespace miravune::sample
