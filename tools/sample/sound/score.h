#pragma once

#include <string_view>
#include <vector>

#include "sample/sound/instruments.h"

namespace miravune::sample {

struct Part {
    Instrument instrument;
    double gain;
    double pan;
    int octave;  // Octaves above what is written.
    std::string_view notes;
};

// A piece that loops. Time is counted in eighth notes, and "|" ends a bar.
struct Score {
    double eighth;  // In seconds.
    int eighthsPerBar;
    // Such as "G | Em7 | C D |": those of one bar share it evenly.
    std::string_view chords;
    // Such as "F#5:3 E5 r:2 |": a pitch or a rest, and its length if that is not 1.
    std::vector<Part> tunes;
    // One bar, played over each chord, such as "R:2 123:2 F:2". R and F are the root and the fifth in the
    // bass, and digits count the chord's notes upwards from the G below middle C.
    std::vector<Part> accompaniment;
    double echoes;
};

// Throws for a score that is miswritten, such as a bar of the wrong length.
Tape Perform(const Score& score);

}  // namespace miravune::sample
