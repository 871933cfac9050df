/*
 * Reads an open file, or a whole one by path, into a vector that is handed over only when every
 * requested byte arrived.
 */
#include "platform/file/file_interface.h"

#include "host/trouble.h"

namespace miravune {

std::optional<std::vector<uint8_t>> ReadBytes(IFile& file, size_t count) {
    const uint32_t size = file.GetSize();
    const uint32_t position = file.Tell();
    // The position is tested first because the subtraction is unsigned: 10 - 12 would wrap and
    // admit a huge count.
    if (size == kInvalidFileSize || position > size || count > size - position) return std::nullopt;
    std::vector<uint8_t> bytes(count);
    if (file.Read(bytes.data(), 1, count) != count) return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(IFile& file, std::string_view path) {
    if (file.Load(path) != kFileOpened) return std::nullopt;
    auto bytes = ReadBytes(file, file.GetSize());
    if (!bytes) host::ReportTrouble(path, "cannot be read");
    return bytes;
}

}  // namespace miravune
