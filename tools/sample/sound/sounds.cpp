/*
 * Makes the music of each track and the sound of each effect in parallel loops, and adds them
 * under their file names.
 */
#include "sample/sound/sounds.h"

#include "sample/kit/parallel.h"
#include "sample/makers.h"

namespace miravune::sample {

void MakeSounds(DataSet& data) {
    ForEachInParallel(kTracks, [&](const Track& track) { data.Add(track.file, MakeMusic(track)); });
    ForEachInParallel(Effects(),
                      [&](const Effect& effect) { data.Add(effect.file, effect.make(effect.file)); });
}

}  // namespace miravune::sample
