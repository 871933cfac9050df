#include "sound/decoder/ogg_vorbis_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "host/trouble.h"

namespace miravune {
namespace {

constexpr int kSampleBytes = 2;

size_t ReadFile(void* buffer, size_t size, size_t count, void* file) {
    return static_cast<CFile*>(file)->Read(buffer, size, count);
}

int SeekFile(void* file, ogg_int64_t offset, int whence) {
    const SeekOrigin origin = whence == SEEK_SET   ? SeekOrigin::Begin
                              : whence == SEEK_CUR ? SeekOrigin::Current
                                                   : SeekOrigin::End;
    return static_cast<CFile*>(file)->Seek(offset, origin) ? 0 : -1;
}

long TellFile(void* file) { return static_cast<CFile*>(file)->Tell(); }

int ToMilliseconds(double seconds) {
    return static_cast<int>(std::clamp<double>(seconds * 1000.0, 0, INT_MAX));
}

std::string FormatText(const vorbis_info& info) {
    return std::to_string(info.rate) + " Hz with " + std::to_string(info.channels) +
           (info.channels == 1 ? " channel" : " channels");
}

}  // namespace

COggVorbisDecoder::COggVorbisDecoder() = default;

COggVorbisDecoder::~COggVorbisDecoder() { Close(); }

bool COggVorbisDecoder::Open(std::string_view path) {
    Close();
    if (m_File.Load(path) != kFileOpened) return false;
    if (_OpenStream()) {
        _ReportChangeOfFormat(path);
        return true;
    }
    host::ReportTrouble(path, "damaged, or not an Ogg Vorbis sound");
    Close();
    return false;
}

void COggVorbisDecoder::Close() {
    _CloseStream();
    m_File.Close();
    m_Format = {};
}

int COggVorbisDecoder::GetLength() { return ToMilliseconds(GetLengthSeconds()); }

// Summed as the library sums all the links, so that a sound of one format has the very same length.
double COggVorbisDecoder::GetLengthSeconds() {
    double seconds = 0;
    for (int link = 0; m_pStream && link < m_PlayedLinks; ++link) {
        seconds += ov_time_total(m_pStream.get(), link);
    }
    return seconds;
}

// Reading on to the end has decoded some of the link that is not played.
int COggVorbisDecoder::GetPosition() {
    return m_pStream ? ToMilliseconds(std::min(ov_time_tell(m_pStream.get()), GetLengthSeconds())) : 0;
}

bool COggVorbisDecoder::Seek(int milliseconds) {
    if (!m_pStream) return false;
    const int wholeSeconds = milliseconds / 1000;
    const int result = ov_time_seek(m_pStream.get(), wholeSeconds);
    _GiveUpOnBadLink(result);
    return result == 0;
}

uint32_t COggVorbisDecoder::Read(std::span<uint8_t> buffer, bool loop, bool* ended) {
    size_t done = 0;
    bool atEnd = !m_pStream;
    bool justWrapped = false;
    while (!atEnd && buffer.size() - done >= m_Format.nBlockAlign) {
        const int wanted = static_cast<int>(std::min<size_t>(buffer.size() - done, INT_MAX));
        int link = 0;
        const long count = ov_read(m_pStream.get(), reinterpret_cast<char*>(buffer.data() + done), wanted,
                                   /*bigendianp=*/0, kSampleBytes, /*sgned=*/1, &link);
        const bool played = link < m_PlayedLinks;
        if (count > 0 && played) {
            done += count;
            justWrapped = false;
        } else if (count != OV_HOLE) {
            // Samples of another format would be heard at the wrong speed, so the sound ends before them.
            if (count > 0) std::fill_n(buffer.begin() + static_cast<ptrdiff_t>(done), count, uint8_t{0});
            _GiveUpOnBadLink(count);
            atEnd = !loop || justWrapped || !Seek(0) || count < 0;
            justWrapped = true;
        }
    }
    if (ended) *ended = atEnd;
    return static_cast<uint32_t>(done);
}

bool COggVorbisDecoder::_OpenStream() {
    auto stream = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(&m_File, stream.get(), nullptr, 0, {ReadFile, SeekFile, nullptr, TellFile}) != 0) {
        return false;
    }
    m_pStream = std::move(stream);
    if (!ov_seekable(m_pStream.get())) return false;

    const vorbis_info* info = ov_info(m_pStream.get(), -1);
    m_Format = MakePcmFormat(info->channels, static_cast<uint32_t>(info->rate), 8 * kSampleBytes);
    m_PlayedLinks = 1;
    while (m_PlayedLinks < ov_streams(m_pStream.get())) {
        const vorbis_info* next = ov_info(m_pStream.get(), m_PlayedLinks);
        if (next->rate != info->rate || next->channels != info->channels) break;
        ++m_PlayedLinks;
    }
    Seek(0);
    return m_pStream != nullptr;
}

// Chained streams can change their format from one link to the next, but a sound keeps the format it has.
void COggVorbisDecoder::_ReportChangeOfFormat(std::string_view path) {
    if (m_PlayedLinks == ov_streams(m_pStream.get())) return;
    char start[32];
    std::snprintf(start, sizeof start, "%.3f s", GetLengthSeconds());
    host::ReportTrouble(path, std::string("changes its rate or channels at ") + start + " (to " +
                                  FormatText(*ov_info(m_pStream.get(), m_PlayedLinks)) + ", from " +
                                  FormatText(*ov_info(m_pStream.get(), 0)) +
                                  "), and is played only up to there");
}

// Once the library has failed to build a stream's code books, a second try runs on the half-built ones
// and divides by zero.
void COggVorbisDecoder::_GiveUpOnBadLink(long result) {
    if (result == OV_EBADLINK) _CloseStream();
}

void COggVorbisDecoder::_CloseStream() {
    if (m_pStream) ov_clear(m_pStream.get());
    m_pStream.reset();
    m_PlayedLinks = 0;
}

}  // namespace miravune
