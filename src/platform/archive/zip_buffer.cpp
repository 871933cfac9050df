/*
 * Packs bytes into a block and unpacks it: a zlib stream, then the unpacked size in four bytes,
 * with the start of the whole scrambled. Each direction builds its result in a local buffer and
 * moves it into the member on success, so a failed call leaves an empty result.
 */
#include "platform/archive/zip_buffer.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/file/byte_reader.h"

namespace miravune {
namespace {

constexpr size_t kTrailerSize = sizeof(uint32_t);
constexpr size_t kScrambledBytes = 32;
constexpr size_t kScrambleStep = 37;

// No zlib stream unpacks to more than this many times its length.
constexpr size_t kMostExpansion = 1032;

}  // namespace

void ScrambleBlock(std::span<uint8_t> block) {
    for (size_t i = 0; i < std::min(kScrambledBytes, block.size()); ++i) {
        // The key depends on the block's length, which XOR leaves alone, so a second pass restores
        // the bytes. For 100 bytes it begins 100, 137, 174.
        block[i] ^= static_cast<uint8_t>(block.size() + kScrambleStep * i);
    }
}

std::span<uint8_t> CZipBuffer::Buffer::Allocate(size_t newRoom) {
    data.reset(new (std::nothrow) uint8_t[newRoom]);
    room = data ? newRoom : 0;
    return {data.get(), room};
}

void CZipBuffer::SetCompressSource(std::span<const uint8_t> bytes) {
    m_CompressSource = bytes;
    m_Compressed = {};
}

bool CZipBuffer::Compress(int level) {
    m_Compressed = {};
    const auto sourceSize = static_cast<uint32_t>(m_CompressSource.size());
    if (sourceSize == 0 || sourceSize != m_CompressSource.size()) return false;

    uLongf length = compressBound(sourceSize);
    Buffer block;
    if (block.Allocate(length + kTrailerSize).empty()) return false;
    if (compress2(block.data.get(), &length, m_CompressSource.data(), sourceSize, level) != Z_OK)
        return false;
    std::memcpy(block.data.get() + length, &sourceSize, kTrailerSize);
    block.size = length + kTrailerSize;
    // This comes last because the key needs the final length, trailer included.
    ScrambleBlock(block.Bytes());
    m_Compressed = std::move(block);
    return true;
}

void CZipBuffer::SetUncompressSource(std::span<uint8_t> block) {
    m_UncompressSource = block;
    m_Uncompressed = {};
}

bool CZipBuffer::Uncompress() {
    m_Uncompressed = {};
    if (m_UncompressSource.size() <= kTrailerSize) return false;
    ScrambleBlock(m_UncompressSource);
    CByteReader reader(m_UncompressSource);
    const auto stream = reader.Bytes(m_UncompressSource.size() - kTrailerSize);
    // The trailer may be damaged, so the stream's length limits it: 10 bytes of stream allow at
    // most 10320.
    const size_t mostBytes = std::min<size_t>(reader.Read<uint32_t>(), stream.size() * kMostExpansion);

    // With no room at all, zlib would pass a stream of one byte as empty.
    uLongf length = mostBytes + 1;
    Buffer bytes;
    if (bytes.Allocate(length).empty()) return false;
    if (uncompress(bytes.data.get(), &length, stream.data(), stream.size()) != Z_OK) return false;
    // The spare byte was filled, so the stream holds more than the trailer says. A shorter result
    // is accepted.
    if (length > mostBytes) return false;
    bytes.size = length;
    m_Uncompressed = std::move(bytes);
    return true;
}

}  // namespace miravune
