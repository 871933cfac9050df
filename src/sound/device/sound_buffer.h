#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "host/audio/audio_buffer.h"

namespace miravune {

class CDirectSound;

enum class BufferResult { Lost = -1, Failed = 0, Done = 1 };

// A ring of PCM on a sound device; `host::AudioBuffer` gives the rules. Until it is created every call
// fails. It has no lock: the sound that owns it makes one call at a time.
class ISoundBuffer {
public:
    using Cursors = host::AudioBuffer::Cursors;
    using Regions = host::AudioBuffer::Regions;
    using Status = host::AudioBuffer::Status;

    virtual ~ISoundBuffer() = default;

    virtual bool Create(const WAVEFORMATEX* format, uint32_t bytes) = 0;
    virtual void Release() = 0;

    // Only the primary buffer can change its format.
    virtual bool SetFormat(const WAVEFORMATEX& format) = 0;
    virtual std::optional<WAVEFORMATEX> GetFormat() const = 0;

    // Pan and frequency need their `CSoundConfig` flag to have been set at `Create`.
    virtual bool SetVolume(int volume) = 0;
    virtual std::optional<int> GetVolume() const = 0;
    virtual bool SetPan(int pan) = 0;
    virtual std::optional<int> GetPan() const = 0;
    virtual bool SetFrequency(uint32_t frequency) = 0;
    virtual std::optional<uint32_t> GetFrequency() const = 0;

    virtual bool SetCurrentPosition(uint32_t offset) = 0;
    virtual std::optional<Cursors> GetCurrentPosition() const = 0;
    virtual BufferResult Play(bool loop) = 0;
    virtual bool Stop() = 0;
    virtual BufferResult Lock(uint32_t offset, uint32_t bytes, Regions& regions) = 0;
    virtual bool Unlock() = 0;

    // Fills `status` for a lost buffer too.
    virtual BufferResult GetStatus(Status& status) const = 0;
    virtual BufferResult Restore() = 0;
};

class CDirectSoundBuffer : public ISoundBuffer {
public:
    explicit CDirectSoundBuffer(CDirectSound* device) : m_pDevice(device) {}

    virtual bool IsCreated() const { return m_pBuffer != nullptr; }

    bool Create(const WAVEFORMATEX* format, uint32_t bytes) override;
    void Release() override { m_pBuffer.reset(); }
    bool SetFormat(const WAVEFORMATEX&) override { return false; }
    std::optional<WAVEFORMATEX> GetFormat() const override;
    bool SetVolume(int volume) override { return m_pBuffer && m_pBuffer->SetVolume(volume); }
    std::optional<int> GetVolume() const override;
    bool SetPan(int pan) override { return m_pBuffer && m_bPanControl && m_pBuffer->SetPan(pan); }
    std::optional<int> GetPan() const override;
    bool SetFrequency(uint32_t frequency) override;
    std::optional<uint32_t> GetFrequency() const override;
    bool SetCurrentPosition(uint32_t offset) override { return m_pBuffer && m_pBuffer->SetPosition(offset); }
    std::optional<Cursors> GetCurrentPosition() const override;
    BufferResult Play(bool loop) override { return _Result(m_pBuffer && m_pBuffer->Play(loop)); }
    bool Stop() override;
    BufferResult Lock(uint32_t offset, uint32_t bytes, Regions& regions) override;
    bool Unlock() override;
    BufferResult GetStatus(Status& status) const override;
    BufferResult Restore() override { return _Result(m_pBuffer && m_pBuffer->Restore()); }

protected:
    // Null without a device.
    std::shared_ptr<host::Mixer> GetMixer() const;

private:
    BufferResult _Result(bool done) const;

    CDirectSound* m_pDevice;
    std::unique_ptr<host::AudioBuffer> m_pBuffer;
    bool m_bPanControl = false;
    bool m_bFrequencyControl = false;
};

// Stands for the device's output. It holds no samples: it has the volume over all sounds and the
// format that was asked for, though the mixer keeps to its own.
class CDirectSoundPrimaryBuffer final : public CDirectSoundBuffer {
public:
    using CDirectSoundBuffer::CDirectSoundBuffer;

    bool IsCreated() const override { return m_Format.has_value(); }

    bool Create(const WAVEFORMATEX* format, uint32_t bytes = 0) override;
    void Release() override { m_Format.reset(); }
    bool SetFormat(const WAVEFORMATEX& format) override;
    std::optional<WAVEFORMATEX> GetFormat() const override { return m_Format; }
    bool SetVolume(int volume) override { return IsCreated() && GetMixer()->SetVolume(volume); }
    std::optional<int> GetVolume() const override;

private:
    std::optional<WAVEFORMATEX> m_Format;
};

}  // namespace miravune
