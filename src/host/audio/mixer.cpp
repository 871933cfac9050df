/*
 * Turns the registered buffers into 16-bit stereo, one block at a time. Under the mutex each block
 * sums the buffers as floats, adds the fade of sounds that were cut off, then applies the volume
 * and clamps. Buffers hand their last samples to `_Release`, and all fades share one ramp.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_buffer.h"

namespace miravune::host {

void Mixer::Pull(std::span<int16_t> samples) {
    while (samples.size() >= kFormat.nChannels) {
        // 5000 samples go out as 2048, 2048 and 904.
        const size_t count = std::min(samples.size(), kBlockFrames * kFormat.nChannels);
        _PullBlock(samples.first(count));
        samples = samples.subspan(count);
    }
}

void Mixer::_PullBlock(std::span<int16_t> samples) {
    const size_t frames = samples.size() / kFormat.nChannels;
    const std::scoped_lock lock(m_Mutex);
    for (auto& side : m_Sum) std::fill_n(side.begin(), frames, 0.0f);
    for (AudioBuffer* buffer : m_Buffers) buffer->_AddTo(m_Sum, m_Voice, frames, m_bFocused);
    // After the buffers, because any of them may have started a fade in this very block.
    _AddRelease(frames);

    const float gain = GainOf(m_Volume);
    for (size_t side = 0; side < m_Sum.size(); ++side) {
        for (size_t i = 0; i < frames; ++i) {
            const float sample = std::clamp(m_Sum[side][i] * gain, -32768.0f, 32767.0f);
            // The cast truncates, so half is added away from zero first: 2.6 gives 3 and -2.6
            // gives -3.
            samples[2 * i + side] = static_cast<int16_t>(sample + std::copysign(0.5f, sample));
        }
    }
}

void Mixer::_Release(std::array<float, 2> lastSamples) {
    for (size_t side = 0; side < lastSamples.size(); ++side) {
        // What is left of a running fade joins the new one, so the level does not jump. With 640
        // left, a last sample of 640 gives 1280, or steps of 10.
        const float stillSinking = m_ReleaseSteps[side] * static_cast<float>(m_ReleaseFramesLeft);
        m_ReleaseSteps[side] = (stillSinking + lastSamples[side]) / kReleaseFrames;
    }
    m_ReleaseFramesLeft = kReleaseFrames;
}

void Mixer::_AddRelease(size_t frames) {
    for (size_t i = 0; i < frames && m_ReleaseFramesLeft > 0; ++i) {
        const auto framesLeft = static_cast<float>(--m_ReleaseFramesLeft);
        for (size_t side = 0; side < m_Sum.size(); ++side)
            m_Sum[side][i] += m_ReleaseSteps[side] * framesLeft;
    }
}

bool Mixer::SetVolume(int volume) {
    if (volume < kVolumeSilent || volume > kVolumeFull) return false;
    const std::scoped_lock lock(m_Mutex);
    m_Volume = volume;
    return true;
}

int Mixer::Volume() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Volume;
}

void Mixer::SetFocused(bool focused) {
    const std::scoped_lock lock(m_Mutex);
    m_bFocused = focused;
}

void Mixer::LoseBuffers() {
    const std::scoped_lock lock(m_Mutex);
    // Only marks them; a sounding buffer begins its fade at the next block.
    for (AudioBuffer* buffer : m_Buffers) buffer->m_Status.lost = true;
}

void Mixer::SetLossesLast(bool last) {
    const std::scoped_lock lock(m_Mutex);
    m_bLossesLast = last;
}

// Volumes are hundredths of a decibel: 0 gives 1 and -2000 gives 0.1.
float GainOf(int volume) { return static_cast<float>(std::pow(10.0, volume / 2000.0)); }

}  // namespace miravune::host
