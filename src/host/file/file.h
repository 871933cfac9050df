#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace miravune {

enum class SeekOrigin { Begin, Current, End };

namespace host {

// An open disk file, named by an engine path (see paths.h). Any number of readers may have a file open,
// or one writer. One thread at a time.
class File {
public:
    File() = default;
    ~File() { Close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Both close what was open, and refuse anything that is not a plain file.
    bool OpenRead(std::string_view path);
    // Creates a missing file. The position is at the end, so what is not truncated is appended to.
    bool OpenWrite(std::string_view path, bool truncate, bool writeThrough = false);
    void Close();
    bool IsOpen() const { return m_Descriptor >= 0; }

    // One transfer, which may be short: the number of bytes moved, 0 at the end, nothing on failure.
    std::optional<size_t> Read(std::span<uint8_t> into);
    std::optional<size_t> Write(std::span<const uint8_t> bytes);

    // The new position, which may lie beyond the end but not before the start.
    std::optional<int64_t> Seek(int64_t offset, SeekOrigin origin);
    std::optional<int64_t> Tell() { return Seek(0, SeekOrigin::Current); }
    std::optional<int64_t> Size();
    bool CutAtPosition();

    // About the last call that failed.
    bool WasMissing() const;
    std::string Reason() const;

private:
    bool _Open(std::string_view path, int flags, int sharing);
    bool _Abandon(int error);
    std::optional<int64_t> _Checked(int64_t result);

    int m_Descriptor = -1;
    int m_Error = 0;
};

}  // namespace host
}  // namespace miravune
