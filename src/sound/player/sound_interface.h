#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace miravune {

class CWaveDecoder;

// A sound file that can be played. Times are milliseconds, volume is -10000 to 0 and pan -10000 (left) to
// 10000, both in hundredths of a decibel. With nothing open, calls give false, 0 or an empty name.
class IWaveSound {
public:
    IWaveSound() = default;
    IWaveSound(const IWaveSound&) = delete;
    IWaveSound& operator=(const IWaveSound&) = delete;
    virtual ~IWaveSound() = default;

    // A newly opened sound is at full volume and in the middle.
    virtual bool Open(std::string_view path) = 0;
    virtual void Close() = 0;

    virtual bool Play(bool loop, int start = 0) = 0;

    // `Stop` rewinds; `Pause` keeps the place for `Replay`.
    virtual bool Stop() = 0;
    virtual bool Pause() = 0;
    virtual bool Replay() = 0;

    virtual bool SetPosition(int milliseconds) = 0;
    virtual int GetPosition() = 0;
    virtual bool SetVolume(int volume) = 0;
    virtual int GetVolume() = 0;
    virtual bool SetPan(int pan) = 0;
    virtual int GetPan() = 0;
    virtual bool SetFrequency(uint32_t hertz) = 0;
    virtual uint32_t GetFrequency() = 0;

    virtual bool IsPlaying() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsLoop() = 0;
    virtual int GetLength() = 0;
    virtual std::string GetFileName() = 0;
};

class IRestorableSound : public IWaveSound {
public:
    // Rebuilds a lost buffer, and plays on if it was playing. True also when nothing was lost.
    virtual bool Restore() = 0;
};

// A sound that owns a buffer.
class IWaveSoundDS : public IRestorableSound {
public:
    // `decoder` has the file open, at its start.
    virtual bool OpenWithDecoder(std::string_view path, CWaveDecoder& decoder) = 0;
};

}  // namespace miravune
