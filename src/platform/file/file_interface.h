#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/file/file.h"

namespace miravune {

// The results of `IFile::Load`.
constexpr int kFileOpened = 1;
constexpr int kFileNotFound = 0;
constexpr int kFileUnreadable = -1;

// The size of a disk file that is closed or whose size cannot be had.
constexpr uint32_t kInvalidFileSize = 0xFFFFFFFF;

// A file of less than 4 GB, on disk or in an archive. One thread at a time.
class IFile {
public:
    IFile() = default;
    virtual ~IFile() = default;
    IFile(const IFile&) = delete;
    IFile& operator=(const IFile&) = delete;

    // Opens for writing. Without `truncate`, writes are appended. Saves use `host::ReplaceFile` instead.
    virtual bool Create(std::string_view path, bool truncate) = 0;
    // Opens for reading.
    virtual int Load(std::string_view path) = 0;
    virtual void Close() = 0;

    // Both return whole items. At the end of the file, the bytes of a partial item are read too.
    virtual size_t Read(void* buffer, size_t itemSize, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t itemSize, size_t count) = 0;

    virtual uint32_t GetSize() = 0;
    virtual bool Seek(int64_t offset, SeekOrigin origin) = 0;
    virtual uint32_t Tell() = 0;
    virtual bool Rewind() = 0;

protected:
    static size_t BytesToRead(size_t itemSize, size_t count, size_t bytesLeft) {
        return itemSize != 0 && count > bytesLeft / itemSize ? bytesLeft : itemSize * count;
    }
};

// `count` bytes from the position on, or nothing. It allocates only for bytes that the file has, so the
// count may come from the file itself.
std::optional<std::vector<uint8_t>> ReadBytes(IFile& file, size_t count);

// Loads the path into `file` and reads all of it. A failed read gets a line on standard error.
std::optional<std::vector<uint8_t>> ReadWholeFile(IFile& file, std::string_view path);

}  // namespace miravune
