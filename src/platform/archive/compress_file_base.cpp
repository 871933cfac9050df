/*
 * Serves reads from an image that `_Load` of the derived class unpacks. A failed load is closed
 * again, so no partial image remains.
 */
#include "platform/archive/compress_file_base.h"

#include <algorithm>

#include "platform/util/fast_copy.h"

namespace miravune {

bool CCompressFileBase::Create(std::string_view, bool) {
    Close();
    return false;
}

int CCompressFileBase::Load(std::string_view path) {
    Close();
    const int result = _Load(path);
    if (result != kFileOpened) Close();
    return result;
}

void CCompressFileBase::Close() {
    _Release();
    m_Image = {};
    m_Position = 0;
}

size_t CCompressFileBase::Read(void* buffer, size_t itemSize, size_t count) {
    // A position past the end counts as the end, or the unsigned subtraction would wrap round.
    const size_t bytes = BytesToRead(itemSize, count, GetSize() - std::min(m_Position, GetSize()));
    if (bytes == 0) return 0;
    FastCopy(buffer, &m_Image[m_Position], bytes);
    m_Position += bytes;
    return bytes / itemSize;
}

bool CCompressFileBase::Seek(int64_t offset, SeekOrigin origin) {
    // Negative steps rely on unsigned wrap-round: -4 becomes 4294967292, and from position 10 that
    // leads to 6.
    const auto step = static_cast<uint32_t>(offset);
    switch (origin) {
        case SeekOrigin::Begin: m_Position = step; return true;
        case SeekOrigin::Current: m_Position += step; return true;
        case SeekOrigin::End: m_Position = GetSize() + step; return true;
    }
    return false;
}

}  // namespace miravune
