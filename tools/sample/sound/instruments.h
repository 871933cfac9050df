#pragma once

#include "sample/sound/tape.h"

namespace miravune::sample {

// Plays a note. Pitches count semitones, with middle C at 60. A struck note rings on past `seconds`.
using Instrument = Signal (*)(int pitch, double seconds);

Signal Harp(int pitch, double seconds);
Signal Piano(int pitch, double seconds);
Signal Marimba(int pitch, double seconds);
Signal MusicBox(int pitch, double seconds);
Signal Bell(int pitch, double seconds);
Signal Bass(int pitch, double seconds);

Signal Flute(int pitch, double seconds);
Signal Concertina(int pitch, double seconds);
Signal Strings(int pitch, double seconds);

double Frequency(double pitch);

}  // namespace miravune::sample
