/*
 * Turns samples into WAVE or Ogg Vorbis files in memory. A WAVE file is a fixed header and the
 * data. For Ogg Vorbis, each link gets settings and a stream of its own: the stream writes its
 * headers when it is made, takes the samples in pieces and is closed by an empty piece, and the
 * links are then joined end to end. When the library refuses the settings of one link, the whole
 * result is empty.
 */
#include "pack/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "platform/file/byte_writer.h"

namespace miravune::pack {
namespace {

// Turns samples into pages, for settings that outlive it.
class CVorbisStream {
public:
    // Links of a chain need serial numbers of their own.
    CVorbisStream(vorbis_info& settings, int serialNumber) : m_Channels(settings.channels) {
        vorbis_analysis_init(&m_Analysis, &settings);
        vorbis_block_init(&m_Analysis, &m_Block);
        ogg_stream_init(&m_Stream, serialNumber);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_Analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);

        // The sound has to begin on a page of its own.
        _WritePages(ogg_stream_flush);
    }

    // The library's structures own memory and point to one another, so a copy would share and free
    // the same blocks.
    CVorbisStream(const CVorbisStream&) = delete;
    CVorbisStream& operator=(const CVorbisStream&) = delete;

    ~CVorbisStream() {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_Analysis);
    }

    // No samples end the stream.
    void Add(std::span<const int16_t> samples) {
        const int frames = static_cast<int>(samples.size()) / m_Channels;
        float** planes = vorbis_analysis_buffer(&m_Analysis, frames);
        // Sorts interleaved samples into one plane per channel: in stereo, sample 5 goes to plane
        // 1, place 2. The division maps -32768 to -1 and keeps 32767 just below 1.
        for (int i = 0; i < frames * m_Channels; ++i) {
            planes[i % m_Channels][i / m_Channels] = samples[i] / 32768.0f;
        }
        vorbis_analysis_wrote(&m_Analysis, frames);

        // The encoder gathers samples until it has a block, so one call may bring out none or
        // several.
        while (vorbis_analysis_blockout(&m_Analysis, &m_Block) == 1) {
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_Analysis, &packet);) {
                ogg_stream_packetin(&m_Stream, &packet);
                // Gives out pages only as they fill up; the packet that ends the stream brings out
                // the rest.
                _WritePages(ogg_stream_pageout);
            }
        }
    }

    std::vector<uint8_t> Finish() {
        Add({});
        return m_File.Take();
    }

private:
    // Both functions passed here return 0 when no page is ready. A page points into the stream's
    // own memory, so it is copied before the next call.
    void _WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&m_Stream, &page);) {
            m_File.Bytes({page.header, static_cast<size_t>(page.header_len)});
            m_File.Bytes({page.body, static_cast<size_t>(page.body_len)});
        }
    }

    int m_Channels;
    vorbis_dsp_state m_Analysis;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    CByteWriter m_File;
};

}  // namespace

std::vector<uint8_t> EncodeWave(const WAVEFORMATEX& format, std::span<const uint8_t> data) {
    constexpr uint32_t kFormatSize = 16;
    // What the RIFF size covers besides the data: 4 for "WAVE", 8 + 16 for the format chunk and 8
    // for the head of the data chunk.
    constexpr uint32_t kHeaderSizeInChunk = 36;
    const auto dataSize = static_cast<uint32_t>(data.size());
    // Chunks are padded to an even length. The RIFF size counts the padding and the data size does
    // not: 5 bytes of data give 42 and 5, in a file of 50 bytes.
    const uint32_t padding = dataSize % 2;

    CByteWriter file;
    file.Text("RIFF");
    file.Write<uint32_t>(kHeaderSizeInChunk + dataSize + padding);
    file.Text("WAVEfmt ");
    file.Write<uint32_t>(kFormatSize);
    file.Write<uint16_t>(format.wFormatTag);
    file.Write<uint16_t>(format.nChannels);
    file.Write<uint32_t>(format.nSamplesPerSec);
    file.Write<uint32_t>(format.nAvgBytesPerSec);
    file.Write<uint16_t>(format.nBlockAlign);
    file.Write<uint16_t>(format.wBitsPerSample);
    file.Text("data");
    file.Write<uint32_t>(dataSize);
    file.Bytes(data);
    if (padding != 0) file.Write<uint8_t>(0);
    return file.Take();
}

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int channels, uint32_t rate) {
    return EncodeWave(MakePcmFormat(channels, rate, 16),
                      {reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()});
}

std::vector<uint8_t> EncodeOggVorbis(std::span<const int16_t> samples, int channels, uint32_t rate,
                                     float quality) {
    return EncodeChainedOggVorbis({{samples, channels, rate}}, quality);
}

std::vector<uint8_t> EncodeChainedOggVorbis(std::initializer_list<OggLink> links, float quality) {
    std::vector<uint8_t> file;
    int serialNumber = 1;
    for (const auto& [samples, channels, rate] : links) {
        vorbis_info settings;
        vorbis_info_init(&settings);
        const bool encodable = vorbis_encode_init_vbr(&settings, channels, rate, quality) == 0;
        if (encodable) {
            CVorbisStream stream(settings, serialNumber++);
            const size_t piece = 1024 * static_cast<size_t>(channels);
            // Goes on only while a whole frame is left, because a piece without one would end the
            // stream early. 5000 stereo samples go in as 2048, 2048 and 904.
            for (size_t at = 0; at + channels <= samples.size(); at += piece) {
                stream.Add(samples.subspan(at, std::min(piece, samples.size() - at)));
            }
            const std::vector<uint8_t> link = stream.Finish();
            file.insert(file.end(), link.begin(), link.end());
        }
        // Needed after a refusal as well. The stream that uses the settings is gone by now, as its
        // scope has ended.
        vorbis_info_clear(&settings);
        if (!encodable) return {};
    }
    return file;
}

}  // namespace miravune::pack
