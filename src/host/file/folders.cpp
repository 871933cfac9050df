#include "host/file/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "host/file/folder_index.h"
#include "host/file/names.h"
#include "host/file/paths.h"
#include "host/file/system_call.h"
#include "host/system/program.h"

namespace miravune::host {
namespace {

namespace fs = std::filesystem;

std::optional<FolderEntry> EntryAt(const fs::path& diskPath) {
    struct stat status {};
    if (stat(diskPath.c_str(), &status) != 0) return std::nullopt;
    const bool isFolder = S_ISDIR(status.st_mode);
    return FolderEntry{ToEngineName(diskPath.filename().native()), isFolder,
                       isFolder ? 0 : static_cast<uint64_t>(status.st_size)};
}

std::string FolderFromEnvironment(const char* variable, std::string fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : std::move(fallback);
}

std::string BelowHome(std::string_view tail) {
    const std::string home = FolderFromEnvironment("HOME", "");
    return home.empty() ? home : home + std::string(tail);
}

std::string SettingsFolder() { return FolderFromEnvironment("XDG_CONFIG_HOME", BelowHome("/.config")); }

// The desktop names these folders in the user's language, in lines like XDG_DESKTOP_DIR="$HOME/Desktop".
std::string UserFolder(const std::string& key, std::string_view usualName) {
    constexpr std::string_view kHome = "$HOME";
    const std::string start = key + "=\"";
    std::ifstream file(SettingsFolder() + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(start)) continue;
        const std::string value = line.substr(start.size(), line.find('"', start.size()) - start.size());
        return value.starts_with(kHome) ? BelowHome(value.substr(kHome.size())) : value;
    }
    return BelowHome(usualName);
}

std::string KnownDiskFolder(KnownFolder folder) {
    switch (folder) {
        case KnownFolder::Desktop: return UserFolder("XDG_DESKTOP_DIR", "/Desktop");
        case KnownFolder::Documents: return UserFolder("XDG_DOCUMENTS_DIR", "/Documents");
        case KnownFolder::Home: return BelowHome("");
        case KnownFolder::Settings: return SettingsFolder();
        case KnownFolder::Data: return FolderFromEnvironment("XDG_DATA_HOME", BelowHome("/.local/share"));
        case KnownFolder::Temporary: return FolderFromEnvironment("TMPDIR", "/tmp");
        case KnownFolder::Programs: return "/opt";
        case KnownFolder::System: return "/usr";
    }
    return {};
}

}  // namespace

std::optional<FolderEntry> FindEntry(std::string_view path) { return EntryAt(ToDiskPath(path)); }

bool IsNameFree(std::string_view path) {
    const std::string diskPath = ToDiskPath(path);
    struct stat status {};
    return lstat(diskPath.c_str(), &status) != 0 && errno == ENOENT;
}

std::vector<FolderEntry> ListFolder(std::string_view path) {
    const std::string folder = ToDiskPath(path);
    std::map<std::pair<std::string, std::string>, FolderEntry> sorted;
    for (const std::string& name : ReadDiskNames(folder)) {
        if (const auto entry = EntryAt(fs::path(folder) / name))
            sorted[{FoldedName(entry->name), name}] = *entry;
    }
    std::vector<FolderEntry> entries;
    for (auto& [key, entry] : sorted) entries.push_back(std::move(entry));
    return entries;
}

bool MakeDiskFolder(const std::string& diskFolder) {
    const fs::path folder = diskFolder;
    if (SystemCall(FileCall::MakeFolder, [&] { return mkdir(folder.c_str(), 0777); }) != 0) return false;
    // A file synced into the new folder is only as lasting as the folder's own entry.
    const int parent = open(folder.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent >= 0) {
        fsync(parent);
        close(parent);
    }
    return true;
}

bool MakeFolder(std::string_view path) { return MakeDiskFolder(ToDiskPath(path)); }
bool RemoveFile(std::string_view path) { return unlink(ToDiskPath(path).c_str()) == 0; }
bool RemoveEmptyFolder(std::string_view path) { return rmdir(ToDiskPath(path).c_str()) == 0; }
bool IsWritable(std::string_view path) { return access(ToDiskPath(path).c_str(), W_OK) == 0; }

std::string CurrentFolder() {
    std::error_code error;
    return ToEnginePath(fs::current_path(error).native());
}

bool SetCurrentFolder(std::string_view path) { return chdir(ToDiskPath(path).c_str()) == 0; }

std::string KnownFolderPath(KnownFolder folder) { return ToEnginePath(KnownDiskFolder(folder)); }

std::string ProgramFile() { return ToEnginePath(NativeProgramPath()); }

}  // namespace miravune::host
