/*
 * Mixes mono sounds into one interleaved stereo buffer, gives it a hall and encodes it as 16-bit
 * sound. Sounds are added first, then echoes, then the result is encoded, since the echoes are
 * worked out from what is on the tape at that moment. Left samples sit at even places and right
 * ones at odd places, and the index arithmetic keeps to that.
 */
#include "sample/sound/tape.h"

#include <algorithm>
#include <cmath>

#include "pack/sound_writer.h"

namespace miravune::sample {
namespace {

// A small hall: four damped echoes side by side, then two stages that smear them.
class Hall {
public:
    explicit Hall(size_t extraDelay) {
        for (const size_t delay : {1031, 1213, 1373, 1531}) m_Echoes.push_back({Signal(delay + extraDelay)});
        for (const size_t delay : {337, 113}) m_Smears.push_back({Signal(delay + extraDelay)});
    }

    float Next(float input) {
        // Keeps a dying echo away from the tiny numbers that a processor is slow with.
        constexpr float kFloor = 1e-12f;
        float sum = 0;
        for (Delay& echo : m_Echoes) {
            // This refers to the slot in the delay line: the old value is read from it before the
            // new one is written below.
            float& held = echo.Step();
            sum += held;
            echo.damped += 0.55f * (held - echo.damped);
            // The feedback has to stay below 1, or the echo would grow instead of dying away.
            held = input + 0.84f * echo.damped + kFloor;
        }
        for (Delay& smear : m_Smears) {
            float& held = smear.Step();
            const float fed = sum + 0.6f * held;
            sum = held - 0.6f * fed;
            held = fed;
        }
        return sum / 4;
    }

private:
    struct Delay {
        Signal line;
        size_t at = 0;
        float damped = 0;

        // Gives the slot written one full line ago, so a line of 1031 samples delays by about 32
        // ms.
        float& Step() {
            if (++at == line.size()) at = 0;
            return line[at];
        }
    };

    std::vector<Delay> m_Echoes;
    std::vector<Delay> m_Smears;
};

}  // namespace

Signal MakeSignal(double seconds, const std::function<double(double)>& at) {
    Signal signal(SampleCount(seconds));
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] = static_cast<float>(at(static_cast<double>(i) / kSoundRate));
    return signal;
}

void Tape::Add(std::span<const float> sound, double start, double gain, double pan) {
    // The squares of both sides add up to the square of the gain, so a sound keeps its power as it
    // moves. In the middle each side gets 0.707 of the gain.
    const auto left = static_cast<float>(gain * std::sqrt((1 - pan) / 2));
    const auto right = static_cast<float>(gain * std::sqrt((1 + pan) / 2));
    size_t at = 2 * SampleCount(start);
    for (const float value : sound) {
        if (at >= m_Samples.size()) {
            if (m_Kind == Kind::Once) return;
            // The size is even, so wrapping keeps left on left.
            at %= m_Samples.size();
        }
        m_Samples[at++] += left * value;
        m_Samples[at++] += right * value;
    }
}

void Tape::AddEchoes(double strength) {
    const size_t size = m_Samples.size();
    const size_t leadIn = m_Kind == Kind::Loop ? std::min(size, 2 * SampleCount(3)) : 0;
    for (size_t side = 0; side < 2; ++side) {
        Hall hall(side * 29);
        // Runs the loop's last three seconds through the hall and drops the result. The hall then
        // already rings with the end when the first sample comes. A sound played once starts with
        // a silent hall.
        for (size_t at = size - leadIn + side; at < size; at += 2) hall.Next(m_Samples[at]);
        for (size_t at = side; at < size; at += 2)
            m_Samples[at] += static_cast<float>(strength) * hall.Next(m_Samples[at]);
    }
}

std::vector<uint8_t> Tape::Encode(std::string_view name, double peak) const {
    // Not zero, so that a silent tape does not divide by zero.
    float loudest = 1e-6f;
    for (const float value : m_Samples) loudest = std::max(loudest, std::abs(value));
    const double scale = peak * 32767 / loudest;

    // A sound that is played once dies away over its last fifth.
    const size_t size = m_Samples.size();
    std::vector<int16_t> samples(size);
    for (size_t i = 0; i < size; ++i) {
        const double fade = m_Kind == Kind::Once ? std::min(1.0, 5.0 * (size - i) / size) : 1;
        samples[i] = static_cast<int16_t>(m_Samples[i] * scale * fade);
    }
    return name.ends_with(".ogg") ? pack::EncodeOggVorbis(samples, 2, kSoundRate)
                                  : pack::EncodeWave(samples, 2, kSoundRate);
}

}  // namespace miravune::sample
