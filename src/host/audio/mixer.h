#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "host/audio/wave_format.h"

namespace miravune::host {

class AudioBuffer;

// Sums the playing buffers, with saturation. It is shared by its buffers and by whoever opened the
// audio device (see audio_device.h). Any thread.
class Mixer {
public:
    static constexpr WAVEFORMATEX kFormat = MakePcmFormat(2, 44100, 16);

    // What the device takes at a time.
    static constexpr size_t kBlockFrames = 1024;

    // A sound that is cut off sinks from its last sample to silence within this many frames, 3 ms. The step
    // would be heard as a click, at every page turned in the middle of a spoken line.
    static constexpr size_t kReleaseFrames = 128;

    using Block = std::array<std::array<float, kBlockFrames>, 2>;

    // Fills `samples`, left and right in turn, and moves the play cursors on. It allocates nothing.
    void Pull(std::span<int16_t> samples);

    // Over all buffers. False outside the range of volumes.
    bool SetVolume(int volume);
    int Volume() const;

    // Out of focus, only buffers with global focus are heard; the others run on unheard.
    void SetFocused(bool focused);

    // No device here ever takes a buffer's memory away, so only tests call these. While losses last,
    // `AudioBuffer::Restore` fails and new buffers are lost from the start.
    void LoseBuffers();
    void SetLossesLast(bool last);

private:
    friend class AudioBuffer;

    void _PullBlock(std::span<int16_t> samples);
    void _Release(std::array<float, 2> lastSamples);
    void _AddRelease(size_t frames);

    mutable std::mutex m_Mutex;  // Also guards the buffers.
    std::vector<AudioBuffer*> m_Buffers;
    int m_Volume = kVolumeFull;
    bool m_bFocused = true;
    bool m_bLossesLast = false;
    std::array<float, 2> m_ReleaseSteps{};
    size_t m_ReleaseFramesLeft = 0;
    Block m_Sum;
    Block m_Voice;
};

// The factor by which a volume scales samples.
float GainOf(int volume);

}  // namespace miravune::host
