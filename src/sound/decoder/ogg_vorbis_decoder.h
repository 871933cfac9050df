#pragma once

#include <memory>

#include "platform/file/file.h"
#include "sound/decoder/decoder_interface.h"

struct OggVorbis_File;

namespace miravune {

// Ogg Vorbis, as 16-bit PCM with the stream's own channels and rate. Of a chain of streams it plays those
// that have the first one's channels and rate, up to the first that has not; its length is theirs.
class COggVorbisDecoder final : public IWaveDecoder {
public:
    COggVorbisDecoder();
    ~COggVorbisDecoder() override;

    bool Open(std::string_view path) override;
    void Close() override;
    int GetLength() override;
    double GetLengthSeconds() override;
    const WAVEFORMATEX* GetFormat() const override { return &m_Format; }
    int GetPosition() override;

    // Goes to the whole second at or before the time.
    bool Seek(int milliseconds) override;

    // Delivers whole frames only. A hole in the stream is passed over; any other error is its end, and so is
    // a stream in the chain that has other channels or another rate.
    uint32_t Read(std::span<uint8_t> buffer, bool loop, bool* ended = nullptr) override;
    DecoderType GetType() const override { return DecoderType::OggVorbis; }

private:
    bool _OpenStream();
    void _ReportChangeOfFormat(std::string_view path);
    void _GiveUpOnBadLink(long result);
    void _CloseStream();

    CFile m_File;
    std::unique_ptr<OggVorbis_File> m_pStream;
    WAVEFORMATEX m_Format;
    int m_PlayedLinks = 0;
};

}  // namespace miravune
