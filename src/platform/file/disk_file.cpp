/*
 * Gives disk files reads and writes that either move the whole request or put the position back.
 * `MoveAll` repeats partial transfers until the bytes run out, and the callers decide whether its
 * outcome is worth another attempt. `CDiskFile` turns these byte transfers into the item counts of
 * the file interface.
 */
#include "platform/file/disk_file.h"

#include <algorithm>

#include "host/file/replace_file.h"
#include "host/trouble.h"

namespace miravune {
namespace {

constexpr int kAttempts = 5;

enum class Outcome { Done, Stalled, Failed };

template <typename Byte, typename Transfer>
Outcome MoveAll(std::span<Byte> bytes, Transfer transfer) {
    while (!bytes.empty()) {
        const std::optional<size_t> moved = transfer(bytes);
        if (!moved) return Outcome::Failed;
        // Zero bytes moved would loop for ever, so it ends the transfer with an outcome of its
        // own.
        if (*moved == 0) return Outcome::Stalled;
        bytes = bytes.subspan(*moved);
    }
    return Outcome::Done;
}

}  // namespace

bool CWin32File::OpenRead(std::string_view path) {
    Close();
    if (m_File.OpenRead(path)) return true;
    if (!m_File.WasMissing()) host::ReportTrouble(path, "cannot be opened: " + m_File.Reason());
    return false;
}

bool CWin32File::OpenWrite(std::string_view path, bool truncate) {
    m_bWritable = m_File.OpenWrite(path, truncate, m_bWriteThrough);
    return m_bWritable;
}

void CWin32File::Close() {
    m_File.Close();
    m_bWritable = false;
}

// A size of 5 GiB gives 1 in `high` and 1073741824 as the result. On failure `high` is 0 and the
// result is `kInvalidFileSize`.
uint32_t CWin32File::GetSize(uint32_t* high) {
    const auto size = m_File.Size();
    if (high) *high = static_cast<uint32_t>(size.value_or(0) >> 32);
    return size ? static_cast<uint32_t>(*size) : kInvalidFileSize;
}

bool CWin32File::SeekEnd() { return m_bWritable ? m_File.CutAtPosition() : Seek(0, SeekOrigin::End); }

bool CWin32File::Read(void* buffer, size_t size) {
    const auto start = m_File.Tell();
    const std::span bytes(static_cast<uint8_t*>(buffer), size);
    for (int attempt = 0; start && attempt < kAttempts; ++attempt) {
        const Outcome outcome = MoveAll(bytes, [&](auto rest) { return m_File.Read(rest); });
        if (outcome == Outcome::Done) return true;
        // Each attempt fills the buffer from its beginning, so the position must return to match,
        // also after the last one.
        Seek(*start, SeekOrigin::Begin);
        // The end of the file will not move by trying again.
        if (outcome == Outcome::Stalled) break;
    }
    return false;
}

bool CWin32File::Write(const void* buffer, size_t size) {
    const auto start = m_File.Tell();
    const std::span bytes(static_cast<const uint8_t*>(buffer), size);
    for (int attempt = 0; start && attempt < kAttempts; ++attempt) {
        // Unlike in `Read`, a stalled transfer is tried again here.
        if (MoveAll(bytes, [&](auto rest) { return m_File.Write(rest); }) == Outcome::Done) return true;
        Seek(*start, SeekOrigin::Begin);
    }
    return false;
}

size_t CDiskFile::Read(void* buffer, size_t itemSize, size_t count) {
    const uint32_t size = GetSize();
    // A position beyond the end counts as nothing left: 120 in a file of 100 bytes gives 0, where
    // a plain subtraction would wrap to a huge number.
    const size_t bytes = BytesToRead(itemSize, count, size - std::min(Tell(), size));
    return bytes != 0 && m_File.Read(buffer, bytes) ? bytes / itemSize : 0;
}

size_t CDiskFile::Write(const void* buffer, size_t itemSize, size_t count) {
    // The zero test must come first, since the overflow test divides by the item size.
    if (itemSize == 0 || count > SIZE_MAX / itemSize) return 0;
    return m_File.Write(buffer, itemSize * count) ? count : 0;
}

std::optional<std::vector<uint8_t>> ReadDiskFile(std::string_view path) {
    CDiskFile file;
    return ReadWholeFile(file, path);
}

bool SaveDiskFile(std::string_view path, std::span<const uint8_t> bytes) {
    return host::ReplaceFile(path, bytes, host::MissingFolders::Make);
}

}  // namespace miravune
