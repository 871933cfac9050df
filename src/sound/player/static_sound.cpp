/*
 * Plays a sound held whole in one buffer. Opening decodes the file into it through _Fill; after
 * that, playing, stopping and seeking work on the buffer's cursor, with m_BytesPerSecond
 * converting between milliseconds and bytes. Play, Replay and IsPlaying go through Restore, which
 * reopens the file when the buffer has been lost.
 */
#include "sound/player/static_sound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/trouble.h"
#include "sound/decoder/wave_decoder.h"

namespace miravune {
namespace {

// Converting a double outside the range of uint32_t is undefined, so it is clamped first.
uint32_t ClampToOffset(double bytes) {
    return static_cast<uint32_t>(std::clamp<double>(bytes, 0, UINT32_MAX));
}

uint32_t BufferSizeFor(CWaveDecoder& decoder, const WAVEFORMATEX& format) {
    // Rounded, since truncating the inexact product would often lose the last frame.
    if (decoder.GetType() == DecoderType::OggVorbis) {
        return ClampToOffset(std::round(decoder.GetLengthSeconds() * format.nAvgBytesPerSec));
    }
    return ClampToOffset(static_cast<double>(decoder.GetLength()) * format.nAvgBytesPerSec / 1000);
}

}  // namespace

bool CWaveSoundDS::Open(std::string_view path) {
    CWaveDecoder decoder;
    decoder.Open(path);
    return OpenWithDecoder(path, decoder);
}

bool CWaveSoundDS::OpenWithDecoder(std::string_view path, CWaveDecoder& decoder) {
    Close();
    if (!_Fill(path, decoder)) {
        // _Fill can fail after it has created the buffer, which is then released here.
        Close();
        return false;
    }
    m_FileName = path;
    m_Length = decoder.GetLength();
    m_BytesPerSecond = decoder.GetFormat()->nAvgBytesPerSec;
    return true;
}

void CWaveSoundDS::Close() {
    m_Buffer.Release();
    m_FileName.clear();
    m_Length = 0;
    m_BytesPerSecond = 0;
    m_bLoop = m_bPaused = false;
}

bool CWaveSoundDS::Play(bool loop, int start) {
    if (!Stop()) return false;
    SetPosition(start);
    m_bLoop = loop;
    return _PlayBuffer();
}

bool CWaveSoundDS::Stop() {
    m_bPaused = false;
    if (IsPlaying()) {
        m_Buffer.Stop();
        SetPosition(0);
    }
    return m_Buffer.IsCreated();
}

bool CWaveSoundDS::Pause() {
    if (m_bPaused) return false;
    m_bPaused = m_Buffer.Stop();
    return m_bPaused;
}

// Clearing the flag makes a second Replay return false. The cursor is left alone, so the sound
// goes on from where Pause stopped it.
bool CWaveSoundDS::Replay() { return std::exchange(m_bPaused, false) && _PlayBuffer(); }

bool CWaveSoundDS::SetPosition(int milliseconds) {
    const double offset = static_cast<double>(milliseconds) * m_BytesPerSecond / 1000;
    return milliseconds >= 0 && m_Buffer.SetCurrentPosition(ClampToOffset(offset));
}

int CWaveSoundDS::GetPosition() {
    const auto cursors = m_Buffer.GetCurrentPosition();
    // At 176400 bytes per second, byte 88200 is 500 ms. The product is taken in 64 bits, as 32
    // would overflow beyond about 4 MB.
    return cursors ? static_cast<int>(int64_t{cursors->play} * 1000 / m_BytesPerSecond) : 0;
}

bool CWaveSoundDS::IsPlaying() { return Restore() && GetBufferStatus().playing; }

bool CWaveSoundDS::Restore() {
    const ISoundBuffer::Status status = GetBufferStatus();
    if (!status.lost) return m_Buffer.IsCreated();

    const Settings settings = GetSettings();
    const int position = GetPosition();
    const bool loop = m_bLoop;
    const bool paused = m_bPaused;
    // Opening resets the position, settings and flags, hence the copies above. The name is copied
    // too, since Close clears m_FileName while the path is still needed.
    if (!Open(std::string(m_FileName))) return false;

    SetPosition(position);
    ApplySettings(settings);
    m_bLoop = loop;
    m_bPaused = paused;
    // Starts the buffer directly, as _PlayBuffer would call Restore again.
    if (status.playing) m_Buffer.Play(loop);
    return true;
}

bool CWaveSoundDS::_Fill(std::string_view path, CWaveDecoder& decoder) {
    const WAVEFORMATEX* format = decoder.GetFormat();
    if (!format) return false;
    const uint32_t size = BufferSizeFor(decoder, *format);
    // Sizes come from whole milliseconds, so a sound of a few frames can come to less than one.
    if (size < format->nBlockAlign) {
        host::ReportTrouble(path, decoder.GetLengthSeconds() > 0 ? "is too short to play" : "holds no sound");
        return false;
    }
    ISoundBuffer::Regions regions;
    if (!m_Buffer.Create(format, size) || m_Buffer.Lock(0, size, regions) != BufferResult::Done) return false;
    // A lock of the whole buffer from 0 does not wrap round, so the first region covers it all.
    decoder.Read(regions[0], /*loop=*/false);
    return m_Buffer.Unlock();
}

bool CWaveSoundDS::_PlayBuffer() { return Restore() && m_Buffer.Play(m_bLoop) == BufferResult::Done; }

}  // namespace miravune
