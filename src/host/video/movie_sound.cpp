/*
 * Keeps a one-second ring buffer filled with decoded sound. Seek rewinds the ring and refills it
 * whole, Play tops up what has been heard since the last call, and both go through _Queue, which
 * moves the write offset on. A Seek must come before the first Play, which would take the ring for
 * full.
 */
#include "host/video/movie_sound.h"

#include <algorithm>
#include <utility>

namespace miravune::host {
namespace {

constexpr WAVEFORMATEX kFormat =
    MakePcmFormat(SoundTrackDecoder::kChannels, SoundTrackDecoder::kSampleRate, 16);
// One second.
constexpr uint32_t kRingBytes = kFormat.nAvgBytesPerSec;

}  // namespace

MovieSound::MovieSound(MovieFile& movie, std::shared_ptr<Mixer> mixer)
    : m_Decoder(movie), m_pRing(AudioBuffer::Create(std::move(mixer), kFormat, kRingBytes)) {}

void MovieSound::Seek(double seconds, double rate) {
    m_pRing->Stop();
    m_pRing->SetPosition(0);
    m_WriteOffset = 0;
    m_Rate = rate;
    m_Decoder.Seek(seconds, rate);
    _Queue(kRingBytes);
}

void MovieSound::Play(double position) {
    if (m_pRing->GetStatus().lost) {
        if (!m_pRing->Restore()) return;
        Seek(position, m_Rate);
    }
    // Equal offsets count as full, so calls must come less than a second apart. With the play
    // cursor a quarter of the way round and the write offset at 0, a quarter is queued.
    _Queue((m_pRing->GetCursors().play + kRingBytes - m_WriteOffset) % kRingBytes);
    if (!m_pRing->GetStatus().playing) m_pRing->Play(true);
}

void MovieSound::Pause() { m_pRing->Stop(); }

void MovieSound::_Queue(uint32_t bytes) {
    m_Samples.resize(bytes / sizeof(int16_t));
    m_Decoder.Read(m_Samples);
    const std::optional<AudioBuffer::Regions> regions = m_pRing->Lock(m_WriteOffset, bytes);
    if (!regions) return;
    const auto* source = reinterpret_cast<const uint8_t*>(m_Samples.data());
    for (const std::span<uint8_t> region : *regions) {
        std::copy_n(source, region.size(), region.begin());
        source += region.size();
    }
    m_pRing->Unlock();
    m_WriteOffset = (m_WriteOffset + bytes) % kRingBytes;
}

}  // namespace miravune::host
