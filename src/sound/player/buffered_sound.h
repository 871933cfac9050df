#pragma once

#include <optional>
#include <string>

#include "platform/thread/critical_section.h"
#include "sound/device/sound_buffer.h"
#include "sound/player/sound_interface.h"

namespace miravune {

// What the whole-file and the streamed sound share: a buffer, its settings and the flags. The lock
// guards them against a streaming thread; callers themselves come one at a time.
class CBufferedSound : public IWaveSoundDS {
public:
    bool SetVolume(int volume) final;
    int GetVolume() final;
    bool SetPan(int pan) final;
    int GetPan() final;
    bool SetFrequency(uint32_t hertz) final;
    uint32_t GetFrequency() final;
    bool IsPaused() final;
    bool IsLoop() final;
    std::string GetFileName() final { return m_FileName; }

protected:
    // What a rebuilt buffer takes over from the lost one.
    struct Settings {
        std::optional<int> volume;
        std::optional<int> pan;
        std::optional<uint32_t> frequency;
    };

    explicit CBufferedSound(CDirectSound* device) : m_Buffer(device) {}

    Settings GetSettings() const;
    void ApplySettings(const Settings& settings);

    // Neither playing nor lost without a buffer.
    ISoundBuffer::Status GetBufferStatus() const;

    CCriticalSection m_Lock;
    CDirectSoundBuffer m_Buffer;
    std::string m_FileName;
    bool m_bLoop = false;
    bool m_bPaused = false;
};

}  // namespace miravune
