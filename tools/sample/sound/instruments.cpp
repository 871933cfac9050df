/*
 * Builds notes as plain sample buffers in two ways. Struck adds up dying sines for plucked and hit
 * instruments; Held reads a looped wave for those that sustain, once for each player. Both finish
 * in Shaped, which fades the ends so that a note neither starts nor stops with a click. The public
 * functions only choose the numbers.
 */
#include "sample/sound/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace miravune::sample {
namespace {

// Kept below half the sound rate, above which a sine would fold back as a false lower tone.
constexpr double kHighestFrequency = 0.4 * kSoundRate;

struct Partial {
    double ratio;
    double level;
    double life;  // Seconds in which it falls to about a third.
};

struct Envelope {
    double attack;
    double release;
};

// Eases from 0 to 1 with level ends, passing 0.5 halfway. Larger shares are held at 1, which Held
// needs once its vibrato has fully set in.
double Smooth(double share) { return share >= 1 ? 1 : share * share * (3 - 2 * share); }

// Both fades are cut to the note's length, so a very short note gets them on top of each other. An
// empty fade skips its loop and never divides by zero.
Signal Shaped(Signal note, Envelope envelope) {
    const size_t rise = std::min(note.size(), SampleCount(envelope.attack));
    const size_t fall = std::min(note.size(), SampleCount(envelope.release));
    for (size_t i = 0; i < rise; ++i) note[i] *= static_cast<float>(Smooth(1.0 * i / rise));
    for (size_t i = 0; i < fall; ++i) note[note.size() - 1 - i] *= static_cast<float>(Smooth(1.0 * i / fall));
    return note;
}

// The release is added to the length, so the fade begins at `seconds` and the note ends one
// release later.
Signal Struck(int pitch, double seconds, Envelope envelope, std::initializer_list<Partial> partials) {
    Signal note(SampleCount(seconds + envelope.release));
    for (const Partial& partial : partials) {
        const double frequency = Frequency(pitch) * partial.ratio;
        if (frequency > kHighestFrequency) continue;
        // Each sample of a dying sine follows from the two before it.
        const std::complex<double> step =
            std::polar(std::exp(-1 / (partial.life * kSoundRate)), kFullTurn * frequency / kSoundRate);
        // With decay r and angle a per sample, the next value is 2r cos(a) times the current one
        // minus r squared times the one before. The start values 0 and r sin(a) set the phase and
        // level.
        const double first = 2 * step.real();
        const double second = std::norm(step);
        double now = 0;
        double next = partial.level * step.imag();
        // After nine lives a partial is down to about 0.0001 of its level, so the rest is left
        // out.
        for (float& sample : std::span(note).first(std::min(note.size(), SampleCount(9 * partial.life)))) {
            sample += static_cast<float>(now);
            const double after = first * next - second * now;
            now = next;
            next = after;
        }
    }
    return Shaped(std::move(note), envelope);
}

struct Player {
    double detune;   // As a share of the frequency.
    double vibrato;  // Likewise; it sets in slowly.
    double vibratoRate;
};

Signal Held(int pitch, double seconds, Envelope envelope, std::initializer_list<double> harmonics,
            std::initializer_list<Player> players) {
    constexpr size_t kWaveSize = 512;
    // One extra entry repeats the start of the wave, so that reading `index + 1` works at the last
    // index, 511.
    std::array<float, kWaveSize + 1> wave{};
    int number = 0;
    for (const double level : harmonics) {
        ++number;
        for (size_t i = 0; i <= kWaveSize; ++i)
            wave[i] += static_cast<float>(level * std::sin(kFullTurn * number * i / kWaveSize));
    }

    // Only half the release is added, so the fade is centred on `seconds`, where the level is one
    // half. Notes played in succession thus blend into each other.
    Signal note(SampleCount(seconds + envelope.release / 2));
    for (const Player& player : players) {
        constexpr size_t kSteadySamples = 32;
        const double steadyStep = Frequency(pitch) * (1 + player.detune) * kWaveSize / kSoundRate;
        double phase = 0;
        double step = 0;
        for (size_t i = 0; i < note.size(); ++i) {
            // The vibrato moves slowly enough to be worked out once in 32 samples. The first pass
            // sets `step` before it is used.
            if (i % kSteadySamples == 0) {
                const double time = 1.0 * i / kSoundRate;
                step = steadyStep * (1 + player.vibrato * Smooth(time / 0.6) *
                                             std::sin(kFullTurn * player.vibratoRate * time));
            }
            const auto index = static_cast<size_t>(phase);
            note[i] += wave[index] + static_cast<float>(phase - index) * (wave[index + 1] - wave[index]);
            phase += step;
            // One subtraction is enough while a step is shorter than the table, that is, while the
            // frequency is below the sound rate.
            if (phase >= kWaveSize) phase -= kWaveSize;
        }
    }
    return Shaped(std::move(note), envelope);
}

}  // namespace

double Frequency(double pitch) { return 440 * std::exp2((pitch - 69) / 12); }

Signal Harp(int pitch, double) {
    return Struck(pitch, 0.7, {0.004, 0.9},
                  {{1, 1, 0.7}, {2, 0.4, 0.35}, {3, 0.16, 0.2}, {4, 0.08, 0.12}, {5, 0.04, 0.07}});
}

Signal Piano(int pitch, double seconds) {
    // The two partials near 1 drift in and out of step, at 440 Hz about once in 1.5 seconds, which
    // keeps the tone alive.
    return Struck(pitch, seconds + 0.2, {0.005, 0.6},
                  {{1, 0.7, 1.5},
                   {1.0015, 0.3, 0.9},
                   {2.002, 0.35, 0.8},
                   {3.006, 0.14, 0.45},
                   {4.014, 0.07, 0.3},
                   {5.03, 0.03, 0.15}});
}

Signal Marimba(int pitch, double) {
    return Struck(pitch, 0.6, {0.003, 0.4}, {{1, 1, 0.3}, {4, 0.22, 0.06}, {9.8, 0.04, 0.02}});
}

Signal MusicBox(int pitch, double) {
    return Struck(pitch, 1.2, {0.002, 1}, {{1, 1, 0.8}, {2, 0.12, 0.4}, {3, 0.05, 0.2}, {6.27, 0.06, 0.05}});
}

Signal Bell(int pitch, double seconds) {
    return Struck(pitch, seconds, {0.003, 1},
                  {{0.5, 0.45, 2},
                   {1, 1, 1.3},
                   {1.004, 0.3, 1.3},
                   {1.2, 0.45, 0.9},
                   {1.5, 0.2, 0.6},
                   {2, 0.55, 0.6},
                   {3, 0.2, 0.3},
                   {4.07, 0.1, 0.15}});
}

Signal Bass(int pitch, double seconds) {
    return Struck(pitch, seconds, {0.012, 0.2},
                  {{1, 1, 0.9}, {2, 0.5, 0.5}, {3, 0.18, 0.3}, {4, 0.06, 0.15}});
}

Signal Flute(int pitch, double seconds) {
    return Held(pitch, seconds, {0.06, 0.14}, {0.6, 0.12, 0.05, 0.012}, {{0, 0.004, 5}});
}

Signal Concertina(int pitch, double seconds) {
    // Two players tuned slightly apart beat against each other, about 0.7 times a second at 440
    // Hz.
    return Held(pitch, seconds, {0.09, 0.2}, {0.3, 0.11, 0.11, 0.04, 0.035, 0.012, 0.008},
                {{-0.0008, 0, 0}, {0.0008, 0.003, 4.6}});
}

Signal Strings(int pitch, double seconds) {
    return Held(pitch, seconds, {0.5, 0.9}, {0.3, 0.13, 0.06, 0.03, 0.012},
                {{-0.002, 0.002, 4.3}, {0.002, 0.003, 5.2}});
}

}  // namespace miravune::sample
