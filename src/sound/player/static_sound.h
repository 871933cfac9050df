#pragma once

#include "sound/player/buffered_sound.h"

namespace miravune {

// A short sound, decoded once into a buffer of its own size. One that has played to its end stays
// there, and `Stop` rewinds only a sound that is playing.
class CWaveSoundDS final : public CBufferedSound {
public:
    explicit CWaveSoundDS(CDirectSound* device) : CBufferedSound(device) {}

    bool Open(std::string_view path) override;
    bool OpenWithDecoder(std::string_view path, CWaveDecoder& decoder) override;
    void Close() override;
    bool Play(bool loop, int start = 0) override;
    bool Stop() override;
    bool Pause() override;
    bool Replay() override;
    bool SetPosition(int milliseconds) override;
    int GetPosition() override;
    bool IsPlaying() override;
    int GetLength() override { return m_Length; }
    bool Restore() override;

private:
    bool _Fill(std::string_view path, CWaveDecoder& decoder);
    bool _PlayBuffer();

    int m_Length = 0;
    uint32_t m_BytesPerSecond = 0;
};

}  // namespace miravune
