#pragma once

#include <span>

#include "platform/file/file_interface.h"

namespace miravune {

// A disk file whose reads and writes move all of their bytes or none, and are tried again when they
// fail. One thread at a time.
class CWin32File {
public:
    // A file that is there but cannot be opened gets a line on standard error; a missing one does not.
    bool OpenRead(std::string_view path);
    bool OpenWrite(std::string_view path, bool truncate);
    void Close();
    bool IsOpen() const { return m_File.IsOpen(); }

    // For the files opened for writing from now on.
    void SetWriteThrough(bool writeThrough) { m_bWriteThrough = writeThrough; }

    // The low 32 bits.
    uint32_t GetSize(uint32_t* high = nullptr);
    bool Seek(int64_t offset, SeekOrigin origin) { return m_File.Seek(offset, origin).has_value(); }
    uint32_t Tell() { return static_cast<uint32_t>(m_File.Tell().value_or(0)); }
    bool Rewind() { return Seek(0, SeekOrigin::Begin); }
    // Moves a reader to the end; for a writer, moves the end to the position.
    bool SeekEnd();

    // After a failure the position is where it was.
    bool Read(void* buffer, size_t size);
    bool Write(const void* buffer, size_t size);

private:
    host::File m_File;
    bool m_bWriteThrough = false;
    bool m_bWritable = false;
};

// A plain disk file: no archive and no optical drive is looked at.
class CDiskFile final : public IFile {
public:
    bool Create(std::string_view path, bool truncate) override { return m_File.OpenWrite(path, truncate); }
    int Load(std::string_view path) override { return m_File.OpenRead(path) ? kFileOpened : kFileNotFound; }
    void Close() override { m_File.Close(); }

    size_t Read(void* buffer, size_t itemSize, size_t count) override;
    size_t Write(const void* buffer, size_t itemSize, size_t count) override;
    uint32_t GetSize() override { return m_File.GetSize(); }
    bool Seek(int64_t offset, SeekOrigin origin) override { return m_File.Seek(offset, origin); }
    uint32_t Tell() override { return m_File.Tell(); }
    bool Rewind() override { return m_File.Rewind(); }

private:
    CWin32File m_File;
};

// All the bytes of a disk file. Only a missing file fails silently.
std::optional<std::vector<uint8_t>> ReadDiskFile(std::string_view path);

// Calls `host::ReplaceFile`, which makes the missing folders of the path: old content or new, never a
// mixture, and a line on standard error for a failure.
bool SaveDiskFile(std::string_view path, std::span<const uint8_t> bytes);

}  // namespace miravune
