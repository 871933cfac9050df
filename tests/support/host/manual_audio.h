#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/audio/mixer.h"
#include "host/system/sync.h"
#include "host/system/thread.h"

namespace miravune::test {

// What the mixer gave.
struct Recording {
    std::vector<int16_t> left;
    std::vector<int16_t> right;
};

// Takes the place of the audio device while it lives. Build it after the ManualClock and before the
// sound device. Sounds stand still unless it is pulled, told to `Record`, or follows the clock.
class ManualAudio {
public:
    ManualAudio();
    ~ManualAudio();

    const std::shared_ptr<host::Mixer>& Mixer() const { return m_pMixer; }

    // Without time passing.
    Recording Pull(size_t frames);

    // Advances the ManualClock and pulls in step with it, a millisecond at a time.
    Recording Record(uint32_t milliseconds);

    // From now on sounds play, unrecorded, whenever time passes.
    void FollowClock();
    // The processor time that this has taken.
    double GetFollowingSeconds() const { return m_FollowingSeconds; }

private:
    void _PullInto(Recording& recording, size_t frames);
    size_t _FramesFor(uint32_t milliseconds);

    std::shared_ptr<host::Mixer> m_pMixer = std::make_shared<host::Mixer>();
    uint64_t m_Milliseconds = 0;
    std::atomic<double> m_FollowingSeconds = 0;
    host::Event m_StopFollowing;
    std::unique_ptr<host::Thread> m_pFollower;
};

// Interleaved samples of a sine that starts at 0, the same in every channel.
std::vector<int16_t> Tone(double hertz, uint32_t rate, size_t frames, int channels = 1,
                          double amplitude = 10000);

// How far, at most, the mixer's output strays from the one steady sine of that pitch that fits it best.
// A wrong pitch, a gap or a click all make it large. It needs a whole number of periods.
struct ToneFit {
    double amplitude;
    double worstError;
};
ToneFit FitTone(std::span<const int16_t> samples, double hertz);
ToneFit FitTone(std::span<const float> samples, double hertz);

}  // namespace miravune::test
