/*
 * Makes a wordless murmur from a line of text. ReadSyllables turns the text into a short list of
 * vowels, pitches and lengths, and MakeVoice sings it with a pulse train sent through a hum filter
 * and two vowel filters. Pitch, mouth and filters carry over from one syllable to the next, so the
 * voice glides instead of jumping. The result is scaled, faded at both ends and encoded at half
 * the working rate.
 */
#include <algorithm>
#include <cmath>

#include "pack/sound_writer.h"
#include "sample/sound/filter.h"
#include "sample/sound/instruments.h"
#include "sample/sound/sounds.h"

namespace miravune::sample {
namespace {

constexpr size_t kMostSyllables = 7;

struct Vowel {
    double low;
    double high;
};

constexpr std::string_view kVowelLetters = "aeiou";
// In the order of kVowelLetters, since the index of the letter found there picks the entry.
constexpr Vowel kVowels[] = {{700, 1150}, {500, 1700}, {330, 2000}, {480, 850}, {340, 900}};

struct Syllable {
    Vowel vowel;
    double pitch;  // Semitones above the speaker's own.
    double length = 1;
};

std::vector<Syllable> ReadSyllables(std::string_view line) {
    constexpr int kLilt[] = {0, 2, -1, 4, 0, 2, -3};
    std::vector<Syllable> syllables;
    bool inVowel = false;
    unsigned tune = 0;
    for (const unsigned char byte : line) {
        // A running hash of the bytes so far picks the lilt, so the same line is murmured the same
        // way each time.
        tune = tune * 31 + byte;
        // The first byte of a Japanese character stands for a syllable.
        const bool wide = byte >= 0xE0;
        const size_t vowel =
            wide ? tune % kVowelLetters.size() : kVowelLetters.find(static_cast<char>(byte | 0x20));
        const bool isVowel = vowel != std::string_view::npos;
        // Neighbouring vowels make one syllable: "boat" has one and "hello" two. The later bytes
        // of a Japanese character match no vowel, so the next character starts afresh.
        if (isVowel && !inVowel && syllables.size() < kMostSyllables) {
            syllables.push_back({kVowels[vowel], kLilt[tune % std::size(kLilt)] - 0.25 * syllables.size()});
        }
        inVowel = isVowel;
        if ((byte == ',' || byte == '.') && !syllables.empty()) syllables.back().length = 1.6;
    }
    // MakeVoice reads the first syllable unasked, so a line such as "Hmm" still gets one.
    if (syllables.empty()) syllables.push_back({kVowels[4], 0});
    syllables.back().length = 2;
    // The ending replaces the lilt: a question rises by 5 semitones, an exclamation by 3, and the
    // rest falls by 3.
    syllables.back().pitch = line.ends_with('?') ? 5 : line.ends_with('!') ? 3 : -3;
    return syllables;
}

}  // namespace

std::vector<uint8_t> MakeVoice(const Timbre& timbre, std::string_view utf8Line) {
    const std::vector<Syllable> syllables = ReadSyllables(utf8Line);
    Vowel mouth = syllables[0].vowel;
    double frequency = Frequency(timbre.pitch + syllables[0].pitch);
    double phase = 0;
    Filter hum(1.5 * frequency, 0.8);
    Filter low(0, 4);
    Filter high(0, 6);
    Filter softener(2200, 0.7);

    Signal murmur;
    for (const Syllable& syllable : syllables) {
        // Each sample covers 1/1120 of the way that is left, so about 63% of a change is done
        // after 35 ms.
        constexpr double kGlide = 1 / (0.035 * kSoundRate);
        const double goal = Frequency(timbre.pitch + syllable.pitch);
        const size_t count = SampleCount(timbre.syllable * syllable.length);
        for (size_t i = 0; i < count; ++i) {
            frequency += kGlide * (goal - frequency);
            mouth.low += kGlide * (syllable.vowel.low - mouth.low);
            mouth.high += kGlide * (syllable.vowel.high - mouth.high);
            low.Tune(mouth.low * timbre.throat);
            high.Tune(mouth.high * timbre.throat);

            // A rounded pulse in the first part of each period, less its mean.
            constexpr double kOpenShare = 0.4;
            phase += frequency / kSoundRate;
            if (phase >= 1) phase -= 1;
            const double open = std::min(1.0, phase / kOpenShare);
            // The open part of the curve has an area of 1/12 and fills 0.4 of the period, so the
            // mean taken off is 0.4 / 12.
            const double pulse = open * open * (1 - open) - kOpenShare / 12;

            // The lips close between syllables, and only a hum comes through.
            const double share = 1.0 * i / count;
            const double lips = 4 * share * (1 - share);
            const double sound =
                0.35 * hum.LowPass(pulse) + lips * (1.5 * low.BandPass(pulse) + 1.5 * high.BandPass(pulse));
            murmur.push_back(static_cast<float>(softener.LowPass(sound)));
        }
    }

    // The voice has nothing high in it, so every second sample will do.
    constexpr double kPeak = 0.4 * 32767;
    // The deeper of the two swings sets the scale, so neither side goes over the peak.
    const auto [least, most] = std::ranges::minmax(murmur);
    const double scale = kPeak / std::max(-least, most);
    std::vector<int16_t> samples;
    for (size_t i = 0; i < murmur.size(); i += 2) {
        const double fade =
            std::min({1.0, 1.0 * i / SampleCount(0.03), 1.0 * (murmur.size() - i) / SampleCount(0.12)});
        samples.push_back(static_cast<int16_t>(murmur[i] * scale * fade));
    }
    return pack::EncodeOggVorbis(samples, 1, kSoundRate / 2);
}

}  // namespace miravune::sample
