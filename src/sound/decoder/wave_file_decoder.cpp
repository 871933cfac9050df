/*
 * Opens a RIFF WAVE file and serves its sample bytes, looping on request. Open reads the header,
 * finds the data tag and reads the size after it, and each step starts where the one before left
 * the file. m_DataStart, nonzero once these have passed, marks the sound as open, and m_Position
 * counts from it.
 */
#include "sound/decoder/wave_file_decoder.h"

#include <algorithm>
#include <array>
#include <climits>

#include "host/trouble.h"
#include "platform/file/byte_reader.h"

namespace miravune {
namespace {

constexpr uint32_t kFormatOffset = 20;
constexpr uint32_t kHeaderSize = 36;
constexpr uint32_t kTagSize = 4;

CByteReader ReadInto(IFile& file, std::span<uint8_t> bytes) {
    // Only the bytes really read are passed on, so a short file leaves the reader short instead of
    // showing it unset array bytes.
    return CByteReader(bytes.first(file.Read(bytes.data(), 1, bytes.size())));
}

// Leaves the file just after the tag.
bool FindDataTag(IFile& file) {
    // A multiple of the tag size, so that full blocks keep the step of 4: from byte 36 the next
    // starts at 4132.
    std::array<uint8_t, 1024 * kTagSize> bytes;
    while (true) {
        const uint32_t start = file.Tell();
        CByteReader reader = ReadInto(file, bytes);
        if (reader.Remaining() < kTagSize) return false;
        while (reader.Remaining() >= kTagSize) {
            if (reader.Text(kTagSize) == "data") {
                // The block was read past the tag, so the file goes back: a tag at byte 36 leaves
                // the reader at 4 and the file at 40.
                return file.Seek(start + reader.Position(), SeekOrigin::Begin);
            }
        }
    }
}

}  // namespace

bool CWaveFileDecoder::Open(std::string_view path) {
    Close();
    if (m_File.Load(path) != kFileOpened) return false;
    if (!_ReadFormat()) {
        host::ReportTrouble(path, "damaged, or not a WAVE sound");
    } else if (!FindDataTag(m_File)) {
        // A longer "fmt " chunk, or another chunk before the data, can move the data chunk off those places.
        host::ReportTrouble(path,
                            "has no data chunk where one is looked for: at byte 36 or a multiple of 4 "
                            "bytes after it");
    } else if (!_ReadDataSize()) {
        host::ReportTrouble(path, "damaged: its data chunk is cut short");
    } else {
        return true;
    }
    Close();
    return false;
}

void CWaveFileDecoder::Close() {
    m_File.Close();
    m_Format = {};
    m_DataStart = m_DataSize = m_Position = 0;
}

// Exact, so that a sound shorter than a millisecond still has a length here.
double CWaveFileDecoder::GetLengthSeconds() {
    return m_Format.nAvgBytesPerSec == 0 ? 0 : static_cast<double>(m_DataSize) / m_Format.nAvgBytesPerSec;
}

bool CWaveFileDecoder::Seek(int milliseconds) {
    if (!_IsOpen()) return false;
    // In 64 bits, as 90000 ms at 176400 bytes a second makes 15876000000 before the division.
    const int64_t wanted = int64_t{milliseconds} * m_Format.nAvgBytesPerSec / 1000;
    const auto position = static_cast<uint32_t>(std::clamp<int64_t>(wanted, 0, m_DataSize));
    return _MoveTo(position - position % m_Format.nBlockAlign);
}

uint32_t CWaveFileDecoder::Read(std::span<uint8_t> buffer, bool loop, bool* ended) {
    size_t done = 0;
    bool atEnd = false;
    while (_IsOpen() && done < buffer.size() && !atEnd) {
        const size_t wanted = std::min<size_t>(buffer.size() - done, m_DataSize - m_Position);
        const size_t count = m_File.Read(buffer.data() + done, 1, wanted);
        m_Position += static_cast<uint32_t>(count);
        done += count;
        // An unfilled buffer means the data ran out or the read fell short. The rewind comes first
        // in the test, so it happens without looping too, and the next Read starts over. Looping
        // 100 bytes into a buffer of 250 copies 100, 100 and 50. An empty sound must stop here, or
        // the loop would never finish.
        if (done < buffer.size()) atEnd = !_MoveTo(0) || !loop || count < wanted || m_DataSize == 0;
    }
    if (ended) *ended = atEnd;
    return static_cast<uint32_t>(done);
}

bool CWaveFileDecoder::_ReadFormat() {
    std::array<uint8_t, kHeaderSize> header;
    CByteReader reader = ReadInto(m_File, header);
    if (reader.Text(kTagSize) != "RIFF") return false;
    reader.Seek(kFormatOffset);
    // Braced initialisers run in order, so the reads follow the fields from byte 20 to 36.
    m_Format = {.wFormatTag = reader.Read<uint16_t>(),
                .nChannels = reader.Read<uint16_t>(),
                .nSamplesPerSec = reader.Read<uint32_t>(),
                .nAvgBytesPerSec = reader.Read<uint32_t>(),
                .nBlockAlign = reader.Read<uint16_t>(),
                .wBitsPerSample = reader.Read<uint16_t>()};
    // Seek and _ReadDataSize divide by the frame size.
    return reader.Ok() && m_Format.nBlockAlign != 0;
}

bool CWaveFileDecoder::_ReadDataSize() {
    std::array<uint8_t, sizeof(uint32_t)> field;
    CByteReader reader = ReadInto(m_File, field);
    const auto declaredSize = reader.Read<uint32_t>();
    m_DataStart = m_File.Tell();
    m_DataSize = std::min(declaredSize, m_File.GetSize() - m_DataStart);
    // With 4-byte frames, 903 bytes left in the file become 900.
    m_DataSize -= m_DataSize % m_Format.nBlockAlign;
    return reader.Ok();
}

bool CWaveFileDecoder::_MoveTo(uint32_t position) {
    m_Position = position;
    return m_File.Seek(m_DataStart + position, SeekOrigin::Begin);
}

int CWaveFileDecoder::_ToMilliseconds(uint32_t bytes) const {
    if (m_Format.nAvgBytesPerSec == 0) return 0;
    return static_cast<int>(std::min<int64_t>(int64_t{bytes} * 1000 / m_Format.nAvgBytesPerSec, INT_MAX));
}

}  // namespace miravune
