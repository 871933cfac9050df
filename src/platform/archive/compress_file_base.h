#pragma once

#include <span>

#include "platform/file/file_interface.h"

namespace miravune {

// The base of the read-only back ends that unpack a whole file into memory when it is loaded.
class CCompressFileBase : public IFile {
public:
    bool Create(std::string_view path, bool truncate) final;
    int Load(std::string_view path) final;
    void Close() final;

    size_t Read(void* buffer, size_t itemSize, size_t count) final;
    size_t Write(const void*, size_t, size_t) final { return 0; }
    uint32_t GetSize() final { return static_cast<uint32_t>(m_Image.size()); }
    // The position is not bounded; outside the image nothing is read.
    bool Seek(int64_t offset, SeekOrigin origin) final;
    uint32_t Tell() final { return m_Position; }
    bool Rewind() final { return Seek(0, SeekOrigin::Begin); }

protected:
    // Sets `m_Image` to bytes that the derived class owns until `_Release`.
    virtual int _Load(std::string_view path) = 0;
    virtual void _Release() = 0;

    std::span<const uint8_t> m_Image;

private:
    uint32_t m_Position = 0;
};

}  // namespace miravune
