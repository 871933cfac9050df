#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

namespace miravune {

// Scrambles the first bytes of a whole block, or undoes that.
void ScrambleBlock(std::span<uint8_t> block);

// Makes and unpacks the compressed blocks of save files and archives. It owns its results but not its
// sources, and its two sides are independent. Failures are not reported. One thread at a time.
class CZipBuffer {
public:
    static constexpr int kBestLevel = 9;

    // Setting a source drops that side's last result.
    void SetCompressSource(std::span<const uint8_t> bytes);
    // Fails for an empty source.
    bool Compress(int level);
    std::span<const uint8_t> GetCompressedData() const { return m_Compressed.Bytes(); }
    size_t GetCompressedSize() const { return m_Compressed.size; }
    void FreeCompressed() { SetCompressSource({}); }

    void SetUncompressSource(std::span<uint8_t> block);
    // Unscrambles the source in place.
    bool Uncompress();
    std::span<const uint8_t> GetUncompressedData() const { return m_Uncompressed.Bytes(); }
    size_t GetUncompressedSize() const { return m_Uncompressed.size; }
    void FreeUncompressed() { SetUncompressSource({}); }

    // These change a side's memory alone: its source and its size stay. New memory is one byte longer than
    // the size, is not initialised, and is empty when it cannot be had.
    std::span<uint8_t> AllocateCompressedBuffer(size_t size) { return m_Compressed.Allocate(size + 1); }
    std::span<uint8_t> AllocateUncompressedBuffer(size_t size) { return m_Uncompressed.Allocate(size + 1); }
    void FreeCompressedBuffer() { m_Compressed.Free(); }
    void FreeUncompressedBuffer() { m_Uncompressed.Free(); }

private:
    struct Buffer {
        std::unique_ptr<uint8_t[]> data;
        size_t room = 0;
        size_t size = 0;

        // The memory is not touched, so room that a damaged trailer asks for costs nothing.
        std::span<uint8_t> Allocate(size_t newRoom);
        void Free() { *this = {.size = size}; }
        std::span<uint8_t> Bytes() const { return {data.get(), std::min(size, room)}; }
    };

    std::span<const uint8_t> m_CompressSource;
    std::span<uint8_t> m_UncompressSource;
    Buffer m_Compressed;
    Buffer m_Uncompressed;
};

}  // namespace miravune
