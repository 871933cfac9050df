#pragma once

#include <string>
#include <vector>

#include "platform/archive/compress_file_base.h"

// The readers of ".dat" archives. `CFile` never picks them: a program that has such data makes one itself.
// A damaged entry gets a line on standard error and a message box over the calling thread's window.
namespace miravune {

constexpr size_t kDatNameSize = 128;
constexpr size_t kDatRecordSize = kDatNameSize + 3 * sizeof(uint32_t);

// What the numbers of a directory record are XOR-ed with.
constexpr uint32_t kDatMask = 0xA5C3961E;

// The archive of the nearest ancestor folder, and the name that the path would have in it.
bool FindDatArchive(std::string_view path, std::string& archivePath, std::string& entryName);

// A back end whose image is one LZSS stream of a file.
class CLZSSFileBase : public CCompressFileBase {
protected:
    virtual int _OpenDatFile(std::string_view path) = 0;

    // Reads the stream from the file's position on. `path` is for the message.
    bool _Unpack(IFile& file, uint32_t packedSize, uint32_t unpackedSize, std::string_view path);

private:
    int _Load(std::string_view path) final { return _OpenDatFile(path); }
    void _Release() final { m_Bytes = std::vector<uint8_t>(); }

    std::vector<uint8_t> m_Bytes;
};

// Loads from the archive of the nearest ancestor folder. `kFileUnreadable` when that archive lacks the
// entry or cannot deliver it.
class CLZSSArchiveFile final : public CLZSSFileBase {
    int _OpenDatFile(std::string_view path) override;
};

// Loads from the path with ".dat" appended. Every failure is `kFileNotFound`.
class CLZSSSingleFile final : public CLZSSFileBase {
    int _OpenDatFile(std::string_view path) override;
};

}  // namespace miravune
