/*
 * Stands in for the audio device by pulling samples from the mixer on demand, so that sound
 * advances only as the test or its clock decides. Pull takes a given number of frames, while
 * Record and the follower thread turn milliseconds into frames through one running count. Tone and
 * FitTone make a sine and measure how closely samples match one.
 */
#include "support/host/manual_audio.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "host/audio/audio_device.h"
#include "support/host/processor_time.h"

namespace miravune::test {
namespace {

constexpr uint32_t kRate = host::Mixer::kFormat.nSamplesPerSec;

std::complex<double> Phase(double hertz, uint32_t rate, size_t frame) {
    return std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate);
}

}  // namespace

ManualAudio::ManualAudio() { host::ReplaceAudioDevice(m_pMixer); }

ManualAudio::~ManualAudio() {
    m_StopFollowing.Set();
    // The follower pulls from this object's mixer, so it has to go before the device is given
    // back. Without FollowClock the pointer is null and this does nothing.
    m_pFollower.reset();
    host::ReplaceAudioDevice(std::nullopt);
}

Recording ManualAudio::Pull(size_t frames) {
    Recording recording;
    _PullInto(recording, frames);
    return recording;
}

Recording ManualAudio::Record(uint32_t milliseconds) {
    Recording recording;
    host::Sleep(0);
    for (uint32_t i = 0; i < milliseconds; ++i) {
        _PullInto(recording, _FramesFor(1));
        host::Sleep(1);
    }
    return recording;
}

void ManualAudio::FollowClock() {
    m_pFollower = host::Thread::Start([this] {
        constexpr uint32_t kPeriod = 10;
        while (!m_StopFollowing.Wait(kPeriod)) {
            Pull(_FramesFor(kPeriod));
            m_FollowingSeconds = ThreadSeconds();
        }
    });
}

void ManualAudio::_PullInto(Recording& recording, size_t frames) {
    std::vector<int16_t> samples(2 * frames);
    m_pMixer->Pull(samples);
    for (size_t i = 0; i < frames; ++i) {
        recording.left.push_back(samples[2 * i]);
        recording.right.push_back(samples[2 * i + 1]);
    }
}

size_t ManualAudio::_FramesFor(uint32_t milliseconds) {
    const uint64_t before = m_Milliseconds * kRate / 1000;
    m_Milliseconds += milliseconds;
    // Subtracting running totals keeps the fractions from being lost: at 44100 a second, nine
    // single milliseconds give 44 frames each and the tenth gives 45, together exactly 441.
    return m_Milliseconds * kRate / 1000 - before;
}

std::vector<int16_t> Tone(double hertz, uint32_t rate, size_t frames, int channels, double amplitude) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        // The imaginary part is the sine, hence the start at 0. The amplitude must fit 16 bits.
        const auto sample = static_cast<int16_t>(std::lround(amplitude * Phase(hertz, rate, i).imag()));
        samples.insert(samples.end(), channels, sample);
    }
    return samples;
}

ToneFit FitTone(std::span<const int16_t> samples, double hertz) {
    return FitTone(std::vector<float>(samples.begin(), samples.end()), hertz);
}

ToneFit FitTone(std::span<const float> samples, double hertz) {
    std::complex<double> tone;
    // Dividing by the turning phase holds the wanted pitch still so that it adds up, while over
    // whole periods the rest of a steady sine cancels out.
    for (size_t i = 0; i < samples.size(); ++i) tone += double{samples[i]} / Phase(hertz, kRate, i);
    // A sine of amplitude A sums to half of A per sample: 10000 over 441 samples gives 2205000,
    // and 2/441 of that is 10000 again. The samples must not be empty.
    tone *= 2.0 / static_cast<double>(samples.size());

    double worstError = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        worstError = std::max(worstError, std::abs(samples[i] - (tone * Phase(hertz, kRate, i)).real()));
    }
    return {std::abs(tone), worstError};
}

}  // namespace miravune::test
