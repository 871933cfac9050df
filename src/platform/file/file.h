#pragma once

#include <memory>

#include "platform/file/file_interface.h"

namespace miravune {

// Whether `CFile::Load` looks for a missing relative path on the optical drives. Application thread only.
extern bool g_CdRomFallbackEnabled;

// Opens every data file: from disk, else from its single-file archive, else from the archive of the
// nearest ancestor folder. A relative path found nowhere is tried below data\gamedata on each optical
// drive. A missing file is silent; a damaged one gets a line on standard error.
class CFile final : public IFile {
public:
    // Always a disk file.
    bool Create(std::string_view path, bool truncate) override;
    // 1 or 0, never -1, so the result can be tested as a truth value.
    int Load(std::string_view path) override;
    void Close() override { m_pBackend.reset(); }

    size_t Read(void* buffer, size_t itemSize, size_t count) override;
    size_t Write(const void* buffer, size_t itemSize, size_t count) override;
    uint32_t GetSize() override { return m_pBackend ? m_pBackend->GetSize() : 0; }
    bool Seek(int64_t offset, SeekOrigin origin) override;
    uint32_t Tell() override { return m_pBackend ? m_pBackend->Tell() : 0; }
    bool Rewind() override { return m_pBackend && m_pBackend->Rewind(); }

private:
    void _SelectBackend(std::string_view fullPath);
    int _LoadFullPath(std::string_view fullPath);
    bool _LoadFromCdRom(std::string_view path);

    std::unique_ptr<IFile> m_pBackend;
};

// All the bytes of the data file that `CFile` finds for the path.
std::optional<std::vector<uint8_t>> ReadDataFile(std::string_view path);

}  // namespace miravune
