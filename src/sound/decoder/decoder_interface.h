#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "host/audio/wave_format.h"

namespace miravune {

enum class DecoderType { None = 0, Wave = 1, OggVorbis = 2 };

// Turns a data file into PCM. Times are milliseconds. While closed it gives zeros and false. A damaged
// file gets a line on standard error, a missing one does not. One thread at a time.
class IWaveDecoder {
public:
    virtual ~IWaveDecoder() = default;

    virtual bool Open(std::string_view path) = 0;
    virtual void Close() = 0;
    virtual int GetLength() = 0;
    virtual double GetLengthSeconds() = 0;
    virtual const WAVEFORMATEX* GetFormat() const = 0;
    virtual int GetPosition() = 0;
    virtual bool Seek(int milliseconds) = 0;

    // Returns the bytes delivered. At the end of the data it goes on from the start with `loop`, and
    // sets `ended` without; it also does that when a loop has nothing to give.
    virtual uint32_t Read(std::span<uint8_t> buffer, bool loop, bool* ended = nullptr) = 0;

    virtual DecoderType GetType() const = 0;
};

}  // namespace miravune
