#include "host/file/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "host/file/folder_index.h"
#include "host/file/paths.h"
#include "host/file/system_call.h"
#include "host/trouble.h"

namespace miravune::host {
namespace {

// Between them stand the writer's process number, a dash and a serial number.
constexpr std::string_view kTemporaryStart = ".miravune-";
constexpr std::string_view kTemporaryEnd = ".tmp";

bool IsLeftOver(std::string_view name) {
    if (!name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) return false;
    pid_t writer = 0;
    std::from_chars(name.data() + kTemporaryStart.size(), name.data() + name.size(), writer);
    return writer > 0 && kill(writer, 0) != 0 && errno == ESRCH;
}

void RemoveLeftOvers(const std::filesystem::path& folder) {
    for (const std::string& name : ReadDiskNames(folder)) {
        if (IsLeftOver(name)) unlink((folder / name).c_str());
    }
}

bool MakeFolders(const std::filesystem::path& folder) {
    if (folder.empty() || access(folder.c_str(), F_OK) == 0) return true;
    return MakeFolders(folder.parent_path()) && (MakeDiskFolder(folder) || errno == EEXIST);
}

// Whether the next file would fare no better.
bool StrikesEveryFile(int error, const std::filesystem::path& folder) {
    return error == ENOSPC || error == EDQUOT || error == EROFS ||
           (error == EACCES && access(folder.c_str(), W_OK) != 0);
}

// Each step is false, with `errno` set, when it fails. The destructor removes what was left half done.
class Replacement {
public:
    Replacement() = default;
    ~Replacement() {
        if (m_File >= 0) close(m_File);
        if (!m_TemporaryName.empty()) unlinkat(m_Folder, m_TemporaryName.c_str(), 0);
        if (m_Folder >= 0) close(m_Folder);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool Run(const std::filesystem::path& target, std::span<const uint8_t> bytes) {
        return _OpenFolder(target.parent_path()) && _CreateTemporary() && _KeepMode(target) &&
               _Write(bytes) && _Sync(m_File) && _CloseFile() && _RenameTo(target.filename()) &&
               _SyncFolder();
    }

private:
    bool _OpenFolder(const std::filesystem::path& folder) {
        m_Folder = SystemCall(FileCall::Open,
                              [&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        return m_Folder >= 0;
    }

    // The name is one of its own, so that two writers of one file cannot mix their bytes.
    bool _CreateTemporary() {
        static std::atomic<unsigned> serial;
        std::string name;
        do {
            name = std::string(kTemporaryStart) + std::to_string(getpid()) + "-" + std::to_string(serial++) +
                   std::string(kTemporaryEnd);
            m_File = SystemCall(FileCall::Open, [&] {
                return openat(m_Folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            });
        } while (m_File < 0 && errno == EEXIST);
        if (m_File >= 0) m_TemporaryName = std::move(name);
        return m_File >= 0;
    }

    bool _KeepMode(const std::filesystem::path& target) const {
        struct stat old {};
        if (stat(target.c_str(), &old) != 0) return true;
        // A rename would go past the write protection that a player put on a save.
        if (access(target.c_str(), W_OK) != 0) return false;
        // File systems without modes refuse this, and lose nothing by it.
        SystemCall(FileCall::SetMode, [&] { return fchmod(m_File, old.st_mode & ACCESSPERMS); });
        return true;
    }

    bool _Write(std::span<const uint8_t> bytes) const {
        while (!bytes.empty()) {
            const int64_t written = TransferCall(FileCall::Write, bytes.size(), [&](size_t size) {
                return write(m_File, bytes.data(), size);
            });
            if (written == 0) errno = ENOSPC;
            if (written <= 0) return false;
            bytes = bytes.subspan(written);
        }
        return true;
    }

    static bool _Sync(int descriptor) {
        return SystemCall(FileCall::Sync, [&] { return fsync(descriptor); }) == 0;
    }

    bool _CloseFile() {
        return SystemCall(FileCall::Close, [&] { return close(std::exchange(m_File, -1)); }) == 0;
    }

    bool _RenameTo(const std::filesystem::path& name) {
        const auto rename = [&] {
            return renameat(m_Folder, m_TemporaryName.c_str(), m_Folder, name.c_str());
        };
        if (SystemCall(FileCall::Rename, rename) != 0) return false;
        m_TemporaryName.clear();
        return true;
    }

    // Some file systems cannot sync a folder at all.
    bool _SyncFolder() const { return _Sync(m_Folder) || errno == EINVAL; }

    int m_Folder = -1;
    int m_File = -1;
    std::string m_TemporaryName;
};

}  // namespace

bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes, MissingFolders folders) {
    std::filesystem::path target = ToDiskPath(path);
    // A link stays a link: the file it leads to is the one replaced.
    std::error_code missing;
    if (auto real = std::filesystem::canonical(target, missing); !missing) target = std::move(real);

    const std::filesystem::path folder = target.parent_path();
    RemoveLeftOvers(folder);
    Replacement replacement;
    if ((folders == MissingFolders::Fail || MakeFolders(folder)) && replacement.Run(target, bytes))
        return true;
    const int error = errno;
    const auto report = StrikesEveryFile(error, folder) ? ReportCommonTrouble : ReportTrouble;
    report(path, "cannot be saved: " + ErrorText(error));
    return false;
}

}  // namespace miravune::host
