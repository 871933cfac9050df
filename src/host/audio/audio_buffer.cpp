/*
 * Holds a sound as a ring of PCM and feeds it block by block to the mixer it registers with. The
 * owner's thread changes gains, position and status, the mixer's thread uses them in `_AddTo`, and
 * the mixer's mutex stands between the two. `_AddTo` fills a voice through `_Read`, by way of a
 * resampler when the rates differ, and adds it to the sum with a gain for each side. `_CutOff`,
 * `_AddTo`, `_Read` and `_IsLocked` expect the mutex to be held already.
 */
#include "host/audio/audio_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/audio/resampler.h"

namespace miravune::host {
namespace {

constexpr uint32_t kLargestBuffer = 0x0FFFFFFF;

// Brings 8-bit samples, whose silence is 128, to the 16-bit scale: 0 becomes -32768 and 255
// becomes 32512.
float ToFloat(uint8_t sample) { return static_cast<float>((sample - 128) * 256); }
float ToFloat(int16_t sample) { return sample; }

template <class Sample, size_t kChannels>
void SplitChannels(const uint8_t* bytes, size_t frames, Mixer::Block& block, size_t at) {
    for (size_t i = 0; i < frames; ++i) {
        for (size_t channel = 0; channel < kChannels; ++channel) {
            Sample sample;
            std::memcpy(&sample, bytes + (i * kChannels + channel) * sizeof sample, sizeof sample);
            block[channel][at + i] = ToFloat(sample);
        }
    }
}

auto SplitterFor(const WAVEFORMATEX& format) {
    const bool stereo = format.nChannels == 2;
    if (format.wBitsPerSample == 8) return stereo ? SplitChannels<uint8_t, 2> : SplitChannels<uint8_t, 1>;
    return stereo ? SplitChannels<int16_t, 2> : SplitChannels<int16_t, 1>;
}

void Silence(Mixer::Block& block, size_t at, size_t frames) {
    for (auto& channel : block) std::fill_n(channel.begin() + at, frames, 0.0f);
}

}  // namespace

std::unique_ptr<AudioBuffer> AudioBuffer::Create(std::shared_ptr<Mixer> mixer, const WAVEFORMATEX& format,
                                                 uint32_t bytes, bool globalFocus) {
    // At least one whole frame must fit, because the cursors are taken modulo `m_Frames`.
    if (!mixer || !IsPlayable(format) || bytes < format.nBlockAlign || bytes > kLargestBuffer) return nullptr;
    std::unique_ptr<AudioBuffer> buffer(new AudioBuffer(std::move(mixer), format, bytes, globalFocus));
    // `m_Frequency` starts at the mixer's rate, so a 44100 Hz format returns early without a
    // resampler, while a 22050 Hz one gets its own here.
    return buffer->SetFrequency(0) ? std::move(buffer) : nullptr;
}

AudioBuffer::AudioBuffer(std::shared_ptr<Mixer> mixer, const WAVEFORMATEX& format, uint32_t bytes,
                         bool globalFocus)
    : m_pMixer(std::move(mixer)),
      m_Format(format),
      m_bGlobalFocus(globalFocus),
      m_Ring(bytes),
      m_Frames(bytes / format.nBlockAlign) {
    _FillWithSilence();
    const auto guard = _Guard();
    m_Status.lost = m_pMixer->m_bLossesLast;
    // Comes last, since the mixer's thread may call `_AddTo` as soon as the guard is gone.
    m_pMixer->m_Buffers.push_back(this);
}

AudioBuffer::~AudioBuffer() {
    const auto guard = _Guard();
    // The mixer takes over the last sample and fades it out, which it can do after this buffer is
    // gone.
    _CutOff();
    std::erase(m_pMixer->m_Buffers, this);
}

bool AudioBuffer::SetVolume(int volume) {
    if (volume < kVolumeSilent || volume > kVolumeFull) return false;
    m_Volume = volume;
    _UpdateGains();
    return true;
}

bool AudioBuffer::SetPan(int pan) {
    if (pan < kPanLeft || pan > kPanRight) return false;
    m_Pan = pan;
    _UpdateGains();
    return true;
}

bool AudioBuffer::SetFrequency(uint32_t frequency) {
    if (frequency == 0) frequency = m_Format.nSamplesPerSec;
    if (frequency == m_Frequency) return true;
    if (!IsPlayableRate(frequency)) return false;

    // Made and freed outside the lock, so that the mixer does not wait for it.
    std::unique_ptr<Resampler> resampler;
    if (frequency != Mixer::kFormat.nSamplesPerSec) {
        resampler = Resampler::Create(m_Format.nChannels, frequency);
        if (!resampler) return false;
    }
    const auto guard = _Guard();
    // The old resampler moves into the local, which was declared before the guard and is therefore
    // destroyed after the mutex is released.
    m_pResampler.swap(resampler);
    m_Frequency = frequency;
    return true;
}

bool AudioBuffer::SetPosition(uint32_t offset) {
    if (offset >= Size()) return false;
    const auto guard = _Guard();
    m_Frame = offset / m_Format.nBlockAlign;
    m_FramesPastEnd = 0;
    // Otherwise the filter would still give out sound from the old position.
    if (m_pResampler) m_pResampler->Clear();
    return true;
}

AudioBuffer::Cursors AudioBuffer::GetCursors() const {
    // One mixer block in source frames, plus one for the rounding: 513 at 22050 Hz.
    const size_t lead = Mixer::kBlockFrames * m_Frequency / Mixer::kFormat.nSamplesPerSec + 1;
    const auto guard = _Guard();
    const size_t write = m_Status.playing ? (m_Frame + lead) % m_Frames : m_Frame;
    return {static_cast<uint32_t>(m_Frame * m_Format.nBlockAlign),
            static_cast<uint32_t>(write * m_Format.nBlockAlign)};
}

bool AudioBuffer::Play(bool loop) {
    const auto guard = _Guard();
    if (m_Status.lost) return false;
    m_Status = {.playing = true, .looping = loop};
    if (loop) {
        // A sound that ran out stands at `m_Frames`, which wraps to 0 here. Without `loop` it
        // stays at the end.
        m_Frame %= m_Frames;
        m_FramesPastEnd = 0;
    }
    return true;
}

void AudioBuffer::Stop() {
    const auto guard = _Guard();
    m_Status = {.lost = m_Status.lost};
}

AudioBuffer::Status AudioBuffer::GetStatus() const {
    const auto guard = _Guard();
    return m_Status;
}

std::optional<AudioBuffer::Regions> AudioBuffer::Lock(uint32_t offset, uint32_t bytes) {
    const auto guard = _Guard();
    if (m_Status.lost || offset >= Size() || bytes == 0 || bytes > Size()) return std::nullopt;
    // In a ring of 100 bytes, offset 80 and 30 bytes give a region of 20 at the end and one of 10
    // at the start.
    const uint32_t first = std::min(bytes, Size() - offset);
    m_Locked = {std::span(m_Ring).subspan(offset, first), std::span(m_Ring).first(bytes - first)};
    return m_Locked;
}

void AudioBuffer::Unlock() {
    const auto guard = _Guard();
    m_Locked = {};
}

bool AudioBuffer::Restore() {
    const auto guard = _Guard();
    if (!m_Status.lost) return true;
    if (m_pMixer->m_bLossesLast) return false;
    m_Status = {};
    _FillWithSilence();
    return true;
}

void AudioBuffer::_UpdateGains() {
    // Panning only lowers the far side: a pan of 1000 takes 1000 off the left volume and leaves
    // the right alone.
    const std::array gains{GainOf(m_Volume - std::max(m_Pan, 0)), GainOf(m_Volume + std::min(m_Pan, 0))};
    const auto guard = _Guard();
    m_Gains = gains;
}

void AudioBuffer::_CutOff() {
    // Clearing `m_LastHeard` in the same step makes a cut-off sound fade once, not again at every
    // block it stays stopped.
    if (m_LastHeard != std::array<float, 2>{}) m_pMixer->_Release(std::exchange(m_LastHeard, {}));
}

void AudioBuffer::_FillWithSilence() { std::ranges::fill(m_Ring, SilenceByte(m_Format)); }

void AudioBuffer::_AddTo(Mixer::Block& sum, Mixer::Block& voice, size_t frames, bool focused) {
    // Not already in Stop: a sound that is repeated at once goes on without a break.
    if (!m_Status.playing || m_Status.lost) return _CutOff();

    if (m_pResampler) {
        m_pResampler->Fill(voice, frames, [this](Mixer::Block& block, size_t count) { _Read(block, count); });
    } else {
        _Read(voice, frames);
    }
    const size_t tail = m_pResampler ? m_pResampler->TailFrames() : 0;
    // After the last frame the resampler still holds some sound, so a buffer at 22050 Hz plays on
    // until 64 frames of silence have followed it.
    if (m_Frame == m_Frames && m_FramesPastEnd >= tail) m_Status = {};

    // Tested only after reading, so that an unheard buffer still moves on and can reach its end.
    if (!focused && !m_bGlobalFocus) return _CutOff();
    for (size_t side = 0; side < sum.size(); ++side) {
        // Mono feeds both sides from its single channel.
        const auto& source = voice[m_Format.nChannels == 2 ? side : 0];
        const float gain = m_Gains[side];
        for (size_t i = 0; i < frames; ++i) sum[side][i] += source[i] * gain;
        // Where a fade would have to start if the sound were cut off now. A sound that has just
        // run out needs none.
        m_LastHeard[side] = m_Status.playing ? source[frames - 1] * gain : 0;
    }
}

void AudioBuffer::_Read(Mixer::Block& block, size_t frames) {
    size_t done = 0;
    // A looping ring shorter than the block goes round several times: 100 frames fill 1024 in ten
    // passes and 24 frames more.
    while (done < frames && m_Frame < m_Frames) {
        const size_t count = std::min(frames - done, m_Frames - m_Frame);
        const size_t offset = m_Frame * m_Format.nBlockAlign;
        // One locked byte silences the whole run, up to the end of the ring or of the block.
        if (_IsLocked(offset, count * m_Format.nBlockAlign)) {
            Silence(block, done, count);
        } else {
            SplitterFor(m_Format)(m_Ring.data() + offset, count, block, done);
        }
        done += count;
        m_Frame += count;
        if (m_Status.looping) m_Frame %= m_Frames;
    }
    // Silence past the end also pushes the resampler's remaining sound out, and `_AddTo` counts
    // these frames to know when that is done.
    Silence(block, done, frames - done);
    m_FramesPastEnd += frames - done;
}

bool AudioBuffer::_IsLocked(size_t offset, size_t bytes) const {
    const uint8_t* begin = m_Ring.data() + offset;
    return std::ranges::any_of(m_Locked, [&](std::span<uint8_t> region) {
        // Ranges that merely touch do not overlap: a lock on bytes 80 to 99 leaves a run over 60
        // to 79 audible.
        return !region.empty() && region.data() < begin + bytes && begin < region.data() + region.size();
    });
}

}  // namespace miravune::host
