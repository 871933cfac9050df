#include "host/file/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/file/paths.h"
#include "host/file/system_call.h"

namespace miravune::host {

bool File::OpenRead(std::string_view path) {
    if (!_Open(path, O_RDONLY, LOCK_SH)) return false;
    posix_fadvise(m_Descriptor, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

bool File::OpenWrite(std::string_view path, bool truncate, bool writeThrough) {
    // Not O_TRUNC, which would empty a file that turns out to be in use.
    if (!_Open(path, O_RDWR | O_CREAT | (writeThrough ? O_DSYNC : 0), LOCK_EX)) return false;
    return (truncate ? CutAtPosition() : Seek(0, SeekOrigin::End).has_value()) || _Abandon(m_Error);
}

void File::Close() {
    if (IsOpen()) close(m_Descriptor);
    m_Descriptor = -1;
}

std::optional<size_t> File::Read(std::span<uint8_t> into) {
    return _Checked(TransferCall(FileCall::Read, into.size(),
                                 [&](size_t size) { return read(m_Descriptor, into.data(), size); }));
}

std::optional<size_t> File::Write(std::span<const uint8_t> bytes) {
    return _Checked(TransferCall(FileCall::Write, bytes.size(),
                                 [&](size_t size) { return write(m_Descriptor, bytes.data(), size); }));
}

std::optional<int64_t> File::Seek(int64_t offset, SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Begin: return _Checked(lseek(m_Descriptor, offset, SEEK_SET));
        case SeekOrigin::Current: return _Checked(lseek(m_Descriptor, offset, SEEK_CUR));
        case SeekOrigin::End: return _Checked(lseek(m_Descriptor, offset, SEEK_END));
    }
    m_Error = EINVAL;
    return std::nullopt;
}

std::optional<int64_t> File::Size() {
    struct stat status {};
    return _Checked(fstat(m_Descriptor, &status) == 0 ? status.st_size : -1);
}

bool File::CutAtPosition() {
    const auto position = Tell();
    return position && _Checked(ftruncate(m_Descriptor, *position));
}

bool File::WasMissing() const { return m_Error == ENOENT || m_Error == ENOTDIR || m_Error == ENAMETOOLONG; }

std::string File::Reason() const {
    return m_Error == EWOULDBLOCK ? "the file is in use" : ErrorText(m_Error);
}

bool File::_Open(std::string_view path, int flags, int sharing) {
    Close();
    const std::string diskPath = ToDiskPath(path);
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    m_Descriptor = SystemCall(FileCall::Open,
                              [&] { return open(diskPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666); });
    struct stat status {};
    if (!IsOpen() || fstat(m_Descriptor, &status) != 0) return _Abandon(errno);
    if (!S_ISREG(status.st_mode)) return _Abandon(S_ISDIR(status.st_mode) ? EISDIR : ENODEV);
    // A file system without locks is no reason to refuse.
    if (flock(m_Descriptor, sharing | LOCK_NB) != 0 && errno == EWOULDBLOCK) return _Abandon(errno);
    return true;
}

bool File::_Abandon(int error) {
    Close();
    m_Error = error;
    return false;
}

std::optional<int64_t> File::_Checked(int64_t result) {
    if (result >= 0) return result;
    m_Error = errno;
    return std::nullopt;
}

}  // namespace miravune::host
