/*
 * Hands volume, pan and frequency on to the sound buffer while holding m_Lock, and reads the loop
 * and pause flags under the same lock. GetSettings, ApplySettings and GetBufferStatus take no lock
 * themselves; they are the pieces with which a derived class rebuilds a lost buffer.
 */
#include "sound/player/buffered_sound.h"

namespace miravune {

bool CBufferedSound::SetVolume(int volume) {
    CCriticalLock lock(m_Lock);
    return m_Buffer.SetVolume(volume);
}

int CBufferedSound::GetVolume() {
    CCriticalLock lock(m_Lock);
    return m_Buffer.GetVolume().value_or(0);
}

bool CBufferedSound::SetPan(int pan) {
    CCriticalLock lock(m_Lock);
    return m_Buffer.SetPan(pan);
}

int CBufferedSound::GetPan() {
    CCriticalLock lock(m_Lock);
    return m_Buffer.GetPan().value_or(0);
}

bool CBufferedSound::SetFrequency(uint32_t hertz) {
    CCriticalLock lock(m_Lock);
    return m_Buffer.SetFrequency(hertz);
}

uint32_t CBufferedSound::GetFrequency() {
    CCriticalLock lock(m_Lock);
    return m_Buffer.GetFrequency().value_or(0);
}

bool CBufferedSound::IsPaused() {
    CCriticalLock lock(m_Lock);
    return m_bPaused;
}

bool CBufferedSound::IsLoop() {
    CCriticalLock lock(m_Lock);
    return m_bLoop;
}

// A value that cannot be read stays empty instead of turning into 0, which for a volume would mean
// full. ApplySettings then leaves that setting of the new buffer alone.
CBufferedSound::Settings CBufferedSound::GetSettings() const {
    return {m_Buffer.GetVolume(), m_Buffer.GetPan(), m_Buffer.GetFrequency()};
}

void CBufferedSound::ApplySettings(const Settings& settings) {
    if (settings.volume) m_Buffer.SetVolume(*settings.volume);
    if (settings.pan) m_Buffer.SetPan(*settings.pan);
    if (settings.frequency) m_Buffer.SetFrequency(*settings.frequency);
}

ISoundBuffer::Status CBufferedSound::GetBufferStatus() const {
    ISoundBuffer::Status status;
    m_Buffer.GetStatus(status);
    return status;
}

}  // namespace miravune
