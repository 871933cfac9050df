/*
 * Synthesises the sound effects from sines and filtered noise. The table pairs a file name with a
 * function that lays signals on a Tape, mostly adds echoes, and encodes the result at a chosen
 * peak. Filters and running phases keep state between samples, so the signal functions count on
 * being called once per sample, in order of time.
 */
#include <cmath>
#include <random>

#include "sample/sound/filter.h"
#include "sample/sound/instruments.h"
#include "sample/sound/sounds.h"

namespace miravune::sample {
namespace {

using Bytes = std::vector<uint8_t>;
using enum Tape::Kind;

class Noise {
public:
    // From -1 to 1.
    double Next() { return m_Random() / (std::mt19937::max() / 2.0) - 1; }

private:
    // Left at its standard default seed, so a new Noise repeats the same sequence. An effect owns
    // its generator and thus comes out alike whatever was made before it.
    std::mt19937 m_Random;
};

// Rises from nothing to 1 at `peakTime`, then dies away.
double Swell(double time, double peakTime) { return time / peakTime * std::exp(1 - time / peakTime); }

// Half a sine wave over the length.
double Arch(double time, double seconds) { return std::sin(kFullTurn / 2 * time / seconds); }

// `seconds` is the length of the tape and is also passed to the instrument, which may ignore it.
// In the longest chime the seventh note starts at 0.48 and, as a MusicBox note lasts 2.2, ends at
// 2.68, within the 2.8 given.
Bytes Chime(std::string_view file, Instrument instrument, std::initializer_list<int> pitches, double gap,
            double seconds, double peak) {
    Tape tape(seconds, Once);
    double start = 0;
    for (const int pitch : pitches) {
        tape.Add(instrument(pitch, seconds), start);
        start += gap;
    }
    tape.AddEchoes(0.3);
    return tape.Encode(file, peak);
}

Bytes Waves(std::string_view file) {
    constexpr double kWaveTime = 8;
    Tape tape(12, Loop);
    Noise noise;
    // The last wave runs from 7.8 to 15.8 on a tape of 12 seconds, so the join depends on how a
    // Loop tape treats what passes its end.
    for (const auto& [start, pan] : {std::pair{0.0, -0.5}, {4.3, 0.5}, {7.8, 0.0}}) {
        Filter water(300, 0.7);
        const Signal wave = MakeSignal(kWaveTime, [&](double time) {
            const double surge = Swell(time, 2) * Arch(time, kWaveTime);
            // A stronger surge is brighter as well as louder. At 2 seconds the surge is about
            // 0.71, which opens the filter to 800 Hz; at rest it stays at 250.
            water.Tune(250 + 1100 * surge * surge);
            return surge * water.LowPass(noise.Next());
        });
        tape.Add(wave, start, 1, pan);
    }
    tape.AddEchoes(0.4);
    return tape.Encode(file, 0.35);
}

Signal Drop(double frequency) {
    return MakeSignal(0.08, [=](double time) {
        // The factor on `time` makes the pitch climb: the momentary frequency is `frequency * (1 +
        // 12 * time)`, so a drop of 1500 Hz ends near 2940.
        return Swell(time, 0.007) * std::sin(kFullTurn * frequency * time * (1 + 6 * time));
    });
}

Bytes Rain(std::string_view file) {
    constexpr double kLength = 6;
    Tape tape(kLength, Loop);
    Noise noise;
    // Showers that overlap by half add up to an even one.
    for (const double pan : {-0.8, 0.8}) {
        // The overlap is even in power, since the squares of a sine and a cosine add up to 1. That
        // needs unrelated noise in the two showers, which drawing on from one generator gives.
        for (const double start : {0.0, kLength / 2}) {
            Filter hiss(1800, 0.8);
            tape.Add(
                MakeSignal(kLength,
                           [&](double time) { return Arch(time, kLength) * hiss.LowPass(noise.Next()); }),
                start, 1, pan);
        }
    }
    // The step lies between 0.01 and 0.13 seconds, so it stays positive and the loop ends.
    for (double start = 0; start < kLength; start += 0.07 + 0.06 * noise.Next()) {
        // Made ahead of the call because the order in which arguments are evaluated is not fixed,
        // and swapping the two draws would change the sound.
        const Signal drop = Drop(1500 + 700 * noise.Next());
        tape.Add(drop, start, 0.2, noise.Next());
    }
    return tape.Encode(file, 0.25);
}

Bytes Oars(std::string_view file) {
    constexpr double kStroke = 1.3;
    // Six steps of 0.36 seconds, as set in SlackWater; a new tempo there needs a new length here.
    Tape tape(2.16, Loop);  // One bar of the rowing song.
    Noise noise;
    Filter water(500, 1.2);
    const Signal stroke = MakeSignal(kStroke, [&](double time) {
        water.Tune(900 - 450 * time);
        return Swell(time, 0.25) * Arch(time, kStroke) * water.BandPass(noise.Next());
    });
    tape.Add(Marimba(48, 0), 0.02, 0.05);
    tape.Add(stroke, 0.05);
    for (const double start : {1.15, 1.33, 1.62}) tape.Add(Drop(1000 + 300 * noise.Next()), start, 0.04, 0.4);
    tape.AddEchoes(0.2);
    return tape.Encode(file, 0.3);
}

Bytes Thunder(std::string_view file) {
    Tape tape(5, Once);
    Noise noise;
    for (const auto& [start, gain] : {std::pair{0.0, 1.0}, {0.35, 0.8}, {1.1, 0.6}, {1.9, 0.35}}) {
        Filter air(100, 0.9);
        const Signal roll = MakeSignal(3, [&](double time) {
            air.Tune(110 + 700 * std::exp(-5 * time));
            // The square root stretches the dying away after a quick peak at about 0.12 seconds,
            // and the linear factor brings the roll to zero at its end.
            return Swell(std::sqrt(time), 0.35) * (1 - time / 3) * air.LowPass(noise.Next());
        });
        tape.Add(roll, start, gain, 0.6 * noise.Next());
    }
    tape.AddEchoes(0.6);
    return tape.Encode(file, 0.7);
}

Bytes Gulls(std::string_view file) {
    Tape tape(2.6, Once);
    for (const auto& [start, length] : {std::pair{0.0, 0.5}, {0.65, 0.25}, {0.98, 0.22}, {1.28, 0.2}}) {
        double phase = 0;
        const Signal cry = MakeSignal(length, [&, seconds = length](double time) {
            // Summed sample by sample because the frequency moves, from 900 Hz up to 1450 at a
            // quarter of the cry and back down.
            phase += kFullTurn * (900 + 550 * Swell(time, seconds / 4)) / kSoundRate;
            return Arch(time, seconds) *
                   (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.2 * std::sin(3 * phase));
        });
        tape.Add(cry, start, 1 - start / 3, start / 2 - 0.3);
    }
    tape.AddEchoes(0.6);
    return tape.Encode(file, 0.16);
}

Bytes Knock(std::string_view file) {
    Tape tape(0.3, Once);
    for (const double frequency : {170, 395, 720}) {
        tape.Add(MakeSignal(0.3,
                            [=](double time) {
                                // Higher tones die sooner: 170 Hz falls to a third in about 0.035
                                // seconds, 720 Hz in 0.008.
                                return std::exp(-time * frequency / 6) *
                                       std::sin(kFullTurn * frequency * time);
                            }),
                 0);
    }
    return tape.Encode(file, 0.45);
}

constexpr Effect kEffects[] = {
    {"se\\se_233.ogg", [](std::string_view file) { return Chime(file, Marimba, {81}, 0, 0.15, 0.12); }},
    {"se\\se_234.ogg",
     [](std::string_view file) {
         return Chime(file, Marimba, {74, 81}, 0.06, 0.45, 0.3);
     }},
    {"se\\se_236.ogg",
     [](std::string_view file) {
         return Chime(file, Marimba, {74, 69}, 0.08, 0.45, 0.3);
     }},
    {se::kBell, [](std::string_view file) { return Chime(file, Bell, {74}, 0, 2.4, 0.45); }},
    {se::kKindle,
     [](std::string_view file) {
         return Chime(file, MusicBox, {74, 78, 81, 86, 88, 90, 93}, 0.08, 2.8, 0.35);
     }},
    {se::kWaves, Waves},
    {se::kRain, Rain},
    {se::kOars, Oars},
    {se::kThunder, Thunder},
    {se::kGulls, Gulls},
    {se::kKnock, Knock},
};

}  // namespace

std::span<const Effect> Effects() { return kEffects; }

}  // namespace miravune::sample
