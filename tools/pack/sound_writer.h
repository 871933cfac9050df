#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "host/audio/wave_format.h"

// The images of sound files. The same input always gives the same bytes.
namespace miravune::pack {

// A RIFF WAVE file with the usual header of 44 bytes. The format is written as it stands.
std::vector<uint8_t> EncodeWave(const WAVEFORMATEX& format, std::span<const uint8_t> data);

// Samples are interleaved.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int channels, uint32_t rate);

// Quality goes from -0.1 to 1. Empty when the encoder has no mode for the channels and rate.
std::vector<uint8_t> EncodeOggVorbis(std::span<const int16_t> samples, int channels, uint32_t rate,
                                     float quality = 0.4f);

struct OggLink {
    std::span<const int16_t> samples;
    int channels;
    uint32_t rate;
};

// Streams one after another in one file, each with channels and a rate of its own. Empty when the encoder has
// no mode for one of them.
std::vector<uint8_t> EncodeChainedOggVorbis(std::initializer_list<OggLink> links, float quality = 0.4f);

}  // namespace miravune::pack
