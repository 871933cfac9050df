#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace miravune::sample {

// One channel of sound, at the rate below.
using Signal = std::vector<float>;

constexpr int kSoundRate = 32000;
constexpr double kFullTurn = 6.283185307179586;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSoundRate)); }

// The value of `at` at each moment, in seconds.
Signal MakeSignal(double seconds, const std::function<double(double time)>& at);

// A stereo recording that sounds are laid on. What runs over the end of a loop comes back at its start,
// echoes included, so the loop has no seam.
class Tape {
public:
    enum class Kind { Once, Loop };

    Tape(double seconds, Kind kind) : m_Kind(kind), m_Samples(2 * SampleCount(seconds)) {}

    // The pan runs from -1, left, to 1.
    void Add(std::span<const float> sound, double start, double gain = 1, double pan = 0);
    void AddEchoes(double strength);

    // WAVE or Ogg, as the name ends. The loudest sample gets `peak` of the full scale.
    std::vector<uint8_t> Encode(std::string_view name, double peak) const;

private:
    Kind m_Kind;
    std::vector<float> m_Samples;  // Left and right by turns.
};

}  // namespace miravune::sample
