#pragma once

#include <cstdint>

#include "platform/file/file.h"
#include "sound/decoder/decoder_interface.h"

namespace miravune {

// RIFF WAVE. The format is read at its usual offset and taken as it stands, and the data chunk is looked
// for at every fourth byte after it. The data is cut to the whole frames that the file really holds.
class CWaveFileDecoder final : public IWaveDecoder {
public:
    bool Open(std::string_view path) override;
    void Close() override;
    int GetLength() override { return _ToMilliseconds(m_DataSize); }
    double GetLengthSeconds() override;
    const WAVEFORMATEX* GetFormat() const override { return &m_Format; }
    int GetPosition() override { return _ToMilliseconds(m_Position); }

    // A time outside the sound goes to its nearer end.
    bool Seek(int milliseconds) override;
    uint32_t Read(std::span<uint8_t> buffer, bool loop, bool* ended = nullptr) override;
    DecoderType GetType() const override { return DecoderType::Wave; }

private:
    bool _IsOpen() const { return m_DataStart != 0; }
    bool _ReadFormat();
    // Just after the data chunk's tag.
    bool _ReadDataSize();
    bool _MoveTo(uint32_t position);
    int _ToMilliseconds(uint32_t bytes) const;

    CFile m_File;
    WAVEFORMATEX m_Format;
    uint32_t m_DataStart = 0;
    uint32_t m_DataSize = 0;
    uint32_t m_Position = 0;  // Within the data.
};

}  // namespace miravune
