#include "host/file/paths.h"

#include <mntent.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <optional>

#include "host/code_page.h"
#include "host/file/folder_index.h"
#include "host/file/folders.h"
#include "host/file/names.h"

namespace miravune::host {
namespace {

constexpr char kSystemDrive = 'C';
constexpr char kFirstOpticalDrive = 'D';

bool IsSeparator(char byte) { return byte == '\\' || byte == '/'; }
bool IsNetworkPath(std::string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

struct ParsedPath {
    char drive = kSystemDrive;
    std::vector<std::string> components;
};

void AppendComponents(std::string_view path, std::vector<std::string>& components) {
    while (!path.empty()) {
        size_t length = 0;
        while (length < path.size() && !IsSeparator(path[length])) {
            length += FirstCharacterLength(path.substr(length));
        }
        const std::string_view component = path.substr(0, length);
        path.remove_prefix(std::min(length + 1, path.size()));
        if (component == "..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != ".") {
            components.emplace_back(component);
        }
    }
}

std::optional<ParsedPath> Parse(std::string_view path) {
    if (path.empty() || IsNetworkPath(path)) return std::nullopt;
    ParsedPath parsed;
    const char letter = static_cast<char>(path[0] & ~0x20);
    if (path.size() >= 2 && path[1] == ':' && letter >= 'A' && letter <= 'Z') {
        parsed.drive = letter;
        path.remove_prefix(2);
    }
    if (parsed.drive == kSystemDrive && (path.empty() || !IsSeparator(path[0]))) {
        const std::string current = CurrentFolder();
        if (current.empty()) return std::nullopt;
        AppendComponents(std::string_view(current).substr(2), parsed.components);
    }
    AppendComponents(path, parsed.components);
    return parsed;
}

std::vector<std::string> MountedOpticalFolders() {
    std::vector<std::string> folders;
    FILE* mounts = setmntent("/proc/self/mounts", "re");
    if (!mounts) return folders;
    mntent mount{};
    char text[8192];
    while (getmntent_r(mounts, &mount, text, sizeof text)) {
        const std::string_view type = mount.mnt_type;
        if (type == "iso9660" || type == "udf") folders.emplace_back(mount.mnt_dir);
    }
    endmntent(mounts);
    return folders;
}

std::mutex g_OpticalMutex;
std::optional<std::vector<std::string>> g_OpticalFolders;

std::optional<std::string> DriveRoot(char drive) {
    if (drive == kSystemDrive) return "";
    const std::lock_guard lock(g_OpticalMutex);
    if (!g_OpticalFolders) g_OpticalFolders = MountedOpticalFolders();
    const size_t index = drive - kFirstOpticalDrive;
    return index < g_OpticalFolders->size() ? std::optional((*g_OpticalFolders)[index]) : std::nullopt;
}

bool ExistsOnDisk(const std::string& diskPath) {
    struct stat status {};
    return lstat(diskPath.c_str(), &status) == 0;
}

// `folder` ends with a slash.
std::string MatchName(const std::string& folder, const std::string& engineName, const std::string& diskName) {
    if (ExistsOnDisk(folder + diskName)) return diskName;
    if (engineName != diskName && ExistsOnDisk(folder + engineName)) return engineName;
    return FindSimilarName(folder, engineName).value_or(diskName);
}

}  // namespace

std::string FullPath(std::string_view path) {
    if (IsNetworkPath(path)) return std::string(path);
    const auto parsed = Parse(path);
    if (!parsed) return {};
    std::string full{parsed->drive, ':'};
    for (const std::string& component : parsed->components) full += '\\' + component;
    return parsed->components.empty() ? full + '\\' : full;
}

std::string ToDiskPath(std::string_view path) {
    const auto parsed = Parse(path);
    const auto root = parsed ? DriveRoot(parsed->drive) : std::nullopt;
    if (!root) return {};

    std::string diskPath = *root;
    std::vector<std::string> diskNames;
    for (const std::string& component : parsed->components) {
        diskNames.push_back(ToDiskName(component));
        if (diskNames.back().empty()) return {};
        diskPath += '/' + diskNames.back();
    }

    // Most paths are spelt exactly, or all but their last component: go back only as far as needed.
    size_t matched = diskNames.size();
    while (matched > 0 && !ExistsOnDisk(diskPath)) {
        diskPath.resize(diskPath.size() - diskNames[--matched].size() - 1);
    }
    for (size_t i = matched; i < diskNames.size(); ++i) {
        diskPath += '/';
        diskPath += MatchName(diskPath, parsed->components[i], diskNames[i]);
    }
    return diskPath.empty() ? "/" : diskPath;
}

std::string ToEnginePath(std::string_view diskPath) {
    if (!diskPath.starts_with('/')) return {};
    std::string path{kSystemDrive, ':'};
    for (const auto& name : std::filesystem::path(diskPath).relative_path()) {
        if (!name.empty()) path += '\\' + ToEngineName(name.native());
    }
    return path.size() == 2 ? path + '\\' : path;
}

std::string OpticalDrives() {
    std::string letters;
    for (char drive = kFirstOpticalDrive; drive <= 'Z' && DriveRoot(drive); ++drive) letters += drive;
    return letters;
}

void SetOpticalDrives(std::vector<std::string> diskFolders) {
    const std::lock_guard lock(g_OpticalMutex);
    g_OpticalFolders = std::move(diskFolders);
}

}  // namespace miravune::host
