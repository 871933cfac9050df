#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "sample/sound/tracks.h"

// The sample game's sounds, as the images of their files. Any thread may make them.
namespace miravune::sample {

std::vector<uint8_t> MakeMusic(const Track& track);

namespace se {
// These three loop.
constexpr std::string_view kWaves = "se\\waves.ogg";
constexpr std::string_view kRain = "se\\rain.ogg";
constexpr std::string_view kOars = "se\\oars.wav";

constexpr std::string_view kBell = "se\\bell.ogg";
constexpr std::string_view kThunder = "se\\thunder.ogg";
constexpr std::string_view kGulls = "se\\gulls.wav";
constexpr std::string_view kKnock = "se\\knock.wav";
constexpr std::string_view kKindle = "se\\kindle.ogg";
}  // namespace se

struct Effect {
    std::string_view file;
    std::vector<uint8_t> (*make)(std::string_view file);
};

// Those above, and the ones that the menus play.
std::span<const Effect> Effects();

struct Timbre {
    int pitch;        // Semitones, with middle C at 60.
    double throat;    // Scales the vowels' resonances: a child's lie higher.
    double syllable;  // In seconds.
};

// A murmur without words that follows the vowels and the punctuation of the line's beginning. Ogg.
std::vector<uint8_t> MakeVoice(const Timbre& timbre, std::string_view utf8Line);

}  // namespace miravune::sample
