/*
 * Opens a data file from wherever it is found and passes later calls to the back end that opened
 * it. A file on disk comes before a single-file archive, and that before the archive of a folder.
 * When none has a relative path, `Load` tries the same choice on the optical drives.
 */
#include "platform/file/file.h"

#include <algorithm>
#include <atomic>

#include "host/file/paths.h"
#include "platform/archive/pak_archive.h"
#include "platform/file/disk_file.h"
#include "platform/file/find_file.h"
#include "platform/util/path_util.h"

namespace miravune {
namespace {

// The search begins here, so that a game run from a disc finds its drive at once.
std::atomic<char> g_LastCdRomDrive = 0;

}  // namespace

bool g_CdRomFallbackEnabled = true;

bool CFile::Create(std::string_view path, bool truncate) {
    m_pBackend = std::make_unique<CDiskFile>();
    if (!m_pBackend->Create(GetFullPath(path), truncate)) Close();
    return m_pBackend != nullptr;
}

int CFile::Load(std::string_view path) {
    Close();
    if (path.empty()) return kFileNotFound;
    const int result = _LoadFullPath(GetFullPath(path));
    // `kFileUnreadable` means that a folder's archive was there but did not deliver the entry, so
    // the discs are not searched. An absolute path cannot be placed under a disc's folder.
    const bool mayBeOnDisc = result == kFileNotFound && g_CdRomFallbackEnabled && !IsAbsolutePath(path);
    if (result == kFileOpened || (mayBeOnDisc && _LoadFromCdRom(path))) return kFileOpened;
    // The last back end tried is still set; dropping it makes later reads return 0.
    Close();
    return kFileNotFound;
}

size_t CFile::Read(void* buffer, size_t itemSize, size_t count) {
    return m_pBackend ? m_pBackend->Read(buffer, itemSize, count) : 0;
}

size_t CFile::Write(const void* buffer, size_t itemSize, size_t count) {
    return m_pBackend ? m_pBackend->Write(buffer, itemSize, count) : 0;
}

bool CFile::Seek(int64_t offset, SeekOrigin origin) { return m_pBackend && m_pBackend->Seek(offset, origin); }

void CFile::_SelectBackend(std::string_view fullPath) {
    if (FileExists(fullPath)) {
        m_pBackend = std::make_unique<CDiskFile>();
    } else if (ExistsSinglePak(fullPath)) {
        m_pBackend = std::make_unique<CZipSingleFile>();
    } else {
        // Chosen without a test: its own `Load` reports whether there is an archive.
        m_pBackend = std::make_unique<CZipArchiveFile>();
    }
}

int CFile::_LoadFullPath(std::string_view fullPath) {
    _SelectBackend(fullPath);
    return m_pBackend->Load(fullPath);
}

bool CFile::_LoadFromCdRom(std::string_view path) {
    std::string drives = host::OpticalDrives();
    // With drives D, E and F and E used last, the order becomes E, F, D. The binary search relies
    // on sorted letters.
    std::ranges::rotate(drives, std::ranges::lower_bound(drives, g_LastCdRomDrive.load()));
    for (const char drive : drives) {
        g_LastCdRomDrive = drive;
        const std::string folder = drive + std::string(":\\data\\gamedata");
        if (!FileExists(folder)) continue;
        if (_LoadFullPath(NormalizePath(folder + '\\' + std::string(path))) == kFileOpened) return true;
    }
    return false;
}

std::optional<std::vector<uint8_t>> ReadDataFile(std::string_view path) {
    CFile file;
    return ReadWholeFile(file, path);
}

}  // namespace miravune
