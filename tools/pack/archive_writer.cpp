/*
 * Builds PAK and DAT archives in memory, as folders of entries or as single files. A PAK holds
 * blocks from CZipBuffer and a DAT holds LZSS streams. The folder writers compute the directory
 * size first, because the offsets they store count from the start of the file, then write the
 * directory while collecting the packed data in a second buffer that is appended last.
 */
#include "pack/archive_writer.h"

#include <algorithm>
#include <new>

#include "platform/archive/dat_archive.h"
#include "platform/archive/lzss_codec.h"
#include "platform/archive/pak_archive.h"
#include "platform/file/byte_writer.h"
#include "platform/util/text_util.h"

namespace miravune::pack {
namespace {

std::vector<uint8_t> MakeBlock(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        // `CZipBuffer` unpacks an empty file but does not pack one: an empty zlib stream, and the size 0.
        std::vector<uint8_t> block = {0x78, 0xDA, 0x03, 0, 0, 0, 0, 1, 0, 0, 0, 0};
        ScrambleBlock(block);
        return block;
    }
    CZipBuffer zip;
    zip.SetCompressSource(bytes);
    if (!zip.Compress(CZipBuffer::kBestLevel)) throw std::bad_alloc();
    return {zip.GetCompressedData().begin(), zip.GetCompressedData().end()};
}

std::vector<uint8_t> MakeLzssStream(std::span<const uint8_t> bytes) {
    // A result of 0 means that the encoder produced nothing, and the literal form below takes
    // over. Empty input ends as an empty stream.
    if (CLZSSEncoder encoder; encoder.Encode(bytes) != 0) {
        return {encoder.GetOutput().begin(), encoder.GetOutput().end()};
    }
    // Too short for the encoder: all literals.
    std::vector<uint8_t> stream;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A flag byte with all bits set marks the whole group that follows as literals, so a
        // single byte becomes two.
        if (i % CLZSSCodec::kItemsPerGroup == 0) stream.push_back(0xFF);
        stream.push_back(bytes[i]);
    }
    return stream;
}

// The length is the directory size in a folder archive but the length of the name in a single one.
CByteWriter BeginPak(std::string_view kind, size_t length) {
    CByteWriter file;
    file.Text(kPakMagic);
    file.Text(kind);
    file.Write<uint32_t>(length);
    return file;
}

void WriteLocation(CByteWriter& file, std::string_view name, size_t offset, size_t size) {
    // Both numbers are mixed with a value derived from the name, so they can be recovered only
    // with the same name.
    file.Write<uint32_t>(offset ^ PakScramble(name));
    file.Write<uint32_t>(size ^ PakScramble(name));
}

}  // namespace

Entry::Entry(std::string_view entryName, std::span<const uint8_t> content)
    : name(entryName), bytes(content.begin(), content.end()) {}

Entry::Entry(std::string_view entryName, std::string_view text) : Entry(entryName, AsBytes(text)) {}

std::vector<uint8_t> MakeFolderPak(const std::vector<Entry>& entries) {
    // Counts the zero that ends the directory. An entry named "a.txt" then adds 4 bytes for its
    // length, 5 + 1 for the name with its terminator, and its location.
    size_t directorySize = sizeof(uint32_t);
    for (const Entry& entry : entries) {
        directorySize += sizeof(uint32_t) + entry.name.size() + 1 + kPakLocationSize;
    }

    CByteWriter file = BeginPak(kFolderPakKind, directorySize);
    CByteWriter blocks;
    for (const Entry& entry : entries) {
        const std::vector<uint8_t> block = MakeBlock(entry.bytes);
        file.Write<uint32_t>(entry.name.size() + 1);
        file.Text(entry.name);
        file.Zeros(1);
        // The size of the collected blocks is this block's offset among them, so the location must
        // be written before the block is appended.
        WriteLocation(file, entry.name, kPakHeaderSize + directorySize + blocks.Size(), block.size());
        blocks.Bytes(block);
    }
    file.Write<uint32_t>(0);
    file.Bytes(blocks.View());
    return file.Take();
}

std::vector<uint8_t> MakeSinglePak(const Entry& entry) {
    const std::vector<uint8_t> block = MakeBlock(entry.bytes);
    CByteWriter file = BeginPak(kSinglePakKind, entry.name.size());
    file.Text(entry.name);
    // The data starts right after the location about to be written, hence its size is added to
    // what the file holds so far. Unlike in a folder, the name has no terminator.
    WriteLocation(file, entry.name, file.Size() + kPakLocationSize, block.size());
    file.Bytes(block);
    return file.Take();
}

std::optional<std::vector<uint8_t>> MakeFolderDat(const std::vector<Entry>& entries) {
    // One record more than there are entries, for the zero record that closes the directory.
    const size_t directorySize = (entries.size() + 1) * kDatRecordSize;
    CByteWriter file;
    CByteWriter streams;
    for (const Entry& entry : entries) {
        // At least one zero must fit behind the name; a single name that is too long refuses the
        // whole archive.
        if (entry.name.size() >= kDatNameSize) return std::nullopt;
        const std::vector<uint8_t> stream = MakeLzssStream(entry.bytes);
        file.Text(ToLowerPath(entry.name));
        file.Zeros(kDatNameSize - entry.name.size());
        // The order is unpacked size, packed size, offset, each masked; the closing record stays
        // plain zeros.
        for (const size_t number : {entry.bytes.size(), stream.size(), directorySize + streams.Size()}) {
            file.Write<uint32_t>(number ^ kDatMask);
        }
        streams.Bytes(stream);
    }
    file.Zeros(kDatRecordSize);
    file.Bytes(streams.View());
    return file.Take();
}

std::vector<uint8_t> MakeSingleDat(std::span<const uint8_t> bytes) {
    CByteWriter file;
    // There is no directory here: the unpacked size, unmasked, is followed directly by the stream.
    file.Write<uint32_t>(bytes.size());
    file.Bytes(MakeLzssStream(bytes));
    return file.Take();
}

}  // namespace miravune::pack
