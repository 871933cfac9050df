#pragma once

#include <cstdint>

namespace miravune {

inline constexpr uint16_t WAVE_FORMAT_PCM = 1;

// Describes interleaved samples: 8-bit ones are unsigned, 16-bit ones signed.
struct WAVEFORMATEX {
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;  // The bytes of a frame: one sample of each channel.
    uint16_t wBitsPerSample = 0;

    bool operator==(const WAVEFORMATEX&) const = default;
};

constexpr WAVEFORMATEX MakePcmFormat(int channels, uint32_t rate, int bits) {
    const auto frameBytes = static_cast<uint16_t>(channels * bits / 8);
    return {.wFormatTag = WAVE_FORMAT_PCM,
            .nChannels = static_cast<uint16_t>(channels),
            .nSamplesPerSec = rate,
            .nAvgBytesPerSec = rate * frameBytes,
            .nBlockAlign = frameBytes,
            .wBitsPerSample = static_cast<uint16_t>(bits)};
}

constexpr uint8_t SilenceByte(const WAVEFORMATEX& format) { return format.wBitsPerSample == 8 ? 0x80 : 0; }

inline constexpr uint32_t kLowestRate = 100;
inline constexpr uint32_t kHighestRate = 200000;

constexpr bool IsPlayableRate(uint32_t rate) { return rate >= kLowestRate && rate <= kHighestRate; }

// Mono or stereo PCM of 8 or 16 bits whose fields agree with each other.
constexpr bool IsPlayable(const WAVEFORMATEX& format) {
    return (format.nChannels == 1 || format.nChannels == 2) &&
           (format.wBitsPerSample == 8 || format.wBitsPerSample == 16) &&
           IsPlayableRate(format.nSamplesPerSec) &&
           format == MakePcmFormat(format.nChannels, format.nSamplesPerSec, format.wBitsPerSample);
}

// Volume and pan are hundredths of a decibel. Pan lowers the opposite side only.
inline constexpr int kVolumeSilent = -10000;
inline constexpr int kVolumeFull = 0;
inline constexpr int kPanLeft = -10000;
inline constexpr int kPanRight = 10000;

}  // namespace miravune
