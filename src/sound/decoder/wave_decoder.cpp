/*
 * Chooses a decoder by file extension at each open, then forwards the calls to it. While none is
 * held they answer with zero, null, false or None.
 */
#include "sound/decoder/wave_decoder.h"

#include <string>

#include "platform/util/path_util.h"
#include "sound/decoder/ogg_vorbis_decoder.h"
#include "sound/decoder/wave_file_decoder.h"

namespace miravune {
namespace {

std::unique_ptr<IWaveDecoder> CreateDecoder(std::string_view path) {
    std::string name, extension;
    SplitPathNameExt(path, name, extension);
    if (ToLowerPath(extension) == "ogg") return std::make_unique<COggVorbisDecoder>();
    return std::make_unique<CWaveFileDecoder>();
}

}  // namespace

bool CWaveDecoder::Open(std::string_view path) {
    m_pDecoder = CreateDecoder(path);
    // A decoder that fails is dropped at once, so a held pointer means an opened file.
    if (!m_pDecoder->Open(path)) Close();
    return m_pDecoder != nullptr;
}

uint32_t CWaveDecoder::Read(std::span<uint8_t> buffer, bool loop, bool* ended) {
    if (ended) *ended = false;
    return m_pDecoder ? m_pDecoder->Read(buffer, loop, ended) : 0;
}

}  // namespace miravune
