/*
 * Puts a host audio buffer behind the sound buffer interface, and turns a missing buffer into a
 * failed or empty answer. Play, Lock, GetStatus and Restore pass their outcome through _Result,
 * which tells a lost buffer from other failures. The primary buffer has no host buffer: its stored
 * format marks it as created, and its volume is the mixer's.
 */
#include "sound/device/sound_buffer.h"

#include "sound/device/direct_sound.h"
#include "sound/device/sound_config.h"

namespace miravune {

bool CDirectSoundBuffer::Create(const WAVEFORMATEX* format, uint32_t bytes) {
    Release();
    if (!format) return false;

    const CSoundConfig config;
    // Copied, because the shared settings may change while this buffer lives.
    m_bPanControl = config.IsPanControl();
    m_bFrequencyControl = config.IsFrequencyControl();
    m_pBuffer = host::AudioBuffer::Create(GetMixer(), *format, bytes, config.IsGlobalFocus());
    // A buffer that is lost from the start counts as a failed Create.
    if (m_pBuffer && m_pBuffer->GetStatus().lost) Release();
    return IsCreated();
}

std::optional<WAVEFORMATEX> CDirectSoundBuffer::GetFormat() const {
    return m_pBuffer ? std::optional(m_pBuffer->Format()) : std::nullopt;
}

std::optional<int> CDirectSoundBuffer::GetVolume() const {
    return m_pBuffer ? std::optional(m_pBuffer->Volume()) : std::nullopt;
}

std::optional<int> CDirectSoundBuffer::GetPan() const {
    return m_pBuffer && m_bPanControl ? std::optional(m_pBuffer->Pan()) : std::nullopt;
}

bool CDirectSoundBuffer::SetFrequency(uint32_t frequency) {
    return m_pBuffer && m_bFrequencyControl && m_pBuffer->SetFrequency(frequency);
}

std::optional<uint32_t> CDirectSoundBuffer::GetFrequency() const {
    return m_pBuffer && m_bFrequencyControl ? std::optional(m_pBuffer->Frequency()) : std::nullopt;
}

std::optional<ISoundBuffer::Cursors> CDirectSoundBuffer::GetCurrentPosition() const {
    return m_pBuffer ? std::optional(m_pBuffer->GetCursors()) : std::nullopt;
}

bool CDirectSoundBuffer::Stop() {
    if (m_pBuffer) m_pBuffer->Stop();
    return m_pBuffer != nullptr;
}

BufferResult CDirectSoundBuffer::Lock(uint32_t offset, uint32_t bytes, Regions& regions) {
    const auto locked = m_pBuffer ? m_pBuffer->Lock(offset, bytes) : std::nullopt;
    // On failure the caller's regions are emptied, so none from an earlier lock remain.
    regions = locked.value_or(Regions{});
    return _Result(locked.has_value());
}

bool CDirectSoundBuffer::Unlock() {
    if (m_pBuffer) m_pBuffer->Unlock();
    return m_pBuffer != nullptr;
}

BufferResult CDirectSoundBuffer::GetStatus(Status& status) const {
    status = m_pBuffer ? m_pBuffer->GetStatus() : Status{};
    return _Result(m_pBuffer && !status.lost);
}

std::shared_ptr<host::Mixer> CDirectSoundBuffer::GetMixer() const {
    return m_pDevice ? m_pDevice->GetDirectSound() : nullptr;
}

BufferResult CDirectSoundBuffer::_Result(bool done) const {
    if (done) return BufferResult::Done;
    // Without a buffer the answer is Failed, never Lost.
    return m_pBuffer && m_pBuffer->GetStatus().lost ? BufferResult::Lost : BufferResult::Failed;
}

bool CDirectSoundPrimaryBuffer::Create(const WAVEFORMATEX* format, uint32_t) {
    Release();
    if (GetMixer() && format && IsPlayable(*format)) m_Format = *format;
    return IsCreated();
}

bool CDirectSoundPrimaryBuffer::SetFormat(const WAVEFORMATEX& format) {
    // Tested here as well as in Create, which releases the old format first: a refused format
    // leaves the old one in place.
    return IsCreated() && IsPlayable(format) && Create(&format);
}

std::optional<int> CDirectSoundPrimaryBuffer::GetVolume() const {
    // A created primary buffer implies a mixer, since Create stores no format without one.
    return IsCreated() ? std::optional(GetMixer()->Volume()) : std::nullopt;
}

}  // namespace miravune
