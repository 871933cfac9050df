#pragma once

#include <memory>

#include "sound/decoder/decoder_interface.h"

namespace miravune {

// Decodes a file whose extension is "ogg", in any case, as Ogg Vorbis, and every other as RIFF WAVE.
class CWaveDecoder final : public IWaveDecoder {
public:
    bool Open(std::string_view path) override;
    void Close() override { m_pDecoder.reset(); }
    int GetLength() override { return m_pDecoder ? m_pDecoder->GetLength() : 0; }
    double GetLengthSeconds() override { return m_pDecoder ? m_pDecoder->GetLengthSeconds() : 0; }
    const WAVEFORMATEX* GetFormat() const override { return m_pDecoder ? m_pDecoder->GetFormat() : nullptr; }
    int GetPosition() override { return m_pDecoder ? m_pDecoder->GetPosition() : 0; }
    bool Seek(int milliseconds) override { return m_pDecoder && m_pDecoder->Seek(milliseconds); }
    uint32_t Read(std::span<uint8_t> buffer, bool loop, bool* ended = nullptr) override;
    DecoderType GetType() const override { return m_pDecoder ? m_pDecoder->GetType() : DecoderType::None; }

private:
    std::unique_ptr<IWaveDecoder> m_pDecoder;
};

}  // namespace miravune
