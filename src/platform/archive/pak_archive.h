#pragma once

#include <string>

#include "platform/archive/compress_file_base.h"
#include "platform/archive/zip_buffer.h"

// The readers of ".pak" archives. A damaged archive gets one line on standard error.
namespace miravune {

constexpr std::string_view kPakMagic = "RIMOPACK";
constexpr std::string_view kFolderPakKind = "4A";
constexpr std::string_view kSinglePakKind = "4S";
constexpr size_t kPakHeaderSize = 14;
constexpr size_t kPakLocationSize = 8;  // An offset and a size.

// What an entry's offset and size are XOR-ed with.
uint32_t PakScramble(std::string_view storedName);

// Where the single-file archive of a data file lies: "scr\a116120116.pak" for "scr\a.txt".
std::string SinglePakPath(std::string_view path);

// Whether that archive exists and was made for this file. It reads no further than the stored name, so an
// archive cut short after it still answers for the file, and then fails to load.
bool ExistsSinglePak(std::string_view path);

// The archive of the nearest ancestor folder, and the name that the path would have in it.
bool FindPakArchive(std::string_view path, std::string& archivePath, std::string& entryName);
bool HasPakArchive(std::string_view path);

// A back end whose image is one compressed block of an archive.
class CZipFileBase : public CCompressFileBase {
protected:
    // Reads the scrambled offset and size from `location`, and unpacks the block they lead to.
    bool _Unpack(IFile& archive, std::string_view storedName, std::span<const uint8_t> location);

private:
    void _Release() final { m_Zip.FreeUncompressed(); }

    CZipBuffer m_Zip;
};

// Loads from the archive of the nearest ancestor folder. `kFileUnreadable` when that archive lacks the
// entry or cannot deliver it.
class CZipArchiveFile final : public CZipFileBase {
    int _Load(std::string_view path) override;
};

// Loads from a single-file archive. Every failure is `kFileNotFound`.
class CZipSingleFile final : public CZipFileBase {
    int _Load(std::string_view path) override;
};

}  // namespace miravune
