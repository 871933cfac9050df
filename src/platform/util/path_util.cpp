#include "platform/util/path_util.h"

#include "host/file/folders.h"
#include "host/file/paths.h"

namespace miravune {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// The index of the last single-byte character that is among `wanted`.
size_t FindLast(std::string_view text, std::string_view wanted) {
    size_t last = kNowhere;
    for (size_t i = 0; i < text.size(); i += host::FirstCharacterLength(text.substr(i))) {
        if (wanted.find(text[i]) != kNowhere) last = i;
    }
    return last;
}

size_t DriveLength(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && !IsSJISLeadByte(path[0]) ? 2 : 0;
}

size_t FileNameStart(std::string_view path) {
    const size_t separator = FindLast(path, "\\/");
    return separator == kNowhere ? DriveLength(path) : separator + 1;
}

std::string_view WithoutFinalBackslash(std::string_view path) {
    if (!path.empty() && FindLast(path, "\\") == path.size() - 1) path.remove_suffix(1);
    return path;
}

}  // namespace

std::string NormalizePath(std::string_view path) { return CollapseBackslashes(ToBackslashPath(path)); }

bool IsAbsolutePath(std::string_view path) {
    return path.size() >= 2 && (path.starts_with("\\\\") || FindLast(path, ":") != kNowhere);
}

std::string GetFullPath(std::string_view path) {
    return IsAbsolutePath(path) ? NormalizePath(path) : host::FullPath(path);
}

std::string GetParentPath(std::string_view path) {
    const std::string normal = NormalizePath(path);
    const size_t separator = FindLast(WithoutFinalBackslash(normal), "\\");
    const bool hasParent = separator != kNowhere && separator > normal.find_first_not_of('\\');
    return hasParent ? normal.substr(0, separator) : std::string(path);
}

void SplitPathNameExt(std::string_view path, std::string& name, std::string& extension) {
    // A copy, because `path` may be a view of either result.
    const std::string file(path.substr(FileNameStart(path)));
    const size_t dot = FindLast(file, ".");
    name = file.substr(0, dot);
    extension = dot == kNowhere ? "" : file.substr(dot + 1);
}

void SplitPathDirFile(std::string_view path, std::string& folder, std::string& file) {
    const size_t start = FileNameStart(path);
    const std::string head(path.substr(0, start));
    file = std::string(path.substr(start));
    folder = head.find_first_not_of('\\') == kNowhere ? head : WithoutFinalBackslash(head);
}

std::string GetPathDrive(std::string_view path) {
    return IsAbsolutePath(path) ? std::string(path.substr(0, DriveLength(path))) + '\\' : "";
}

bool CreateDir(std::string_view folder) { return host::MakeFolder(folder); }

bool CreateDirectoriesFor(std::string_view folder) {
    const std::string parent = GetParentPath(folder);
    if (parent != folder && !host::FindEntry(parent)) CreateDirectoriesFor(parent);
    return CreateDir(folder);
}

bool SetCurrentDir(std::string_view folder) { return host::SetCurrentFolder(folder); }
std::string GetCurrentDir() { return host::CurrentFolder(); }

std::string GetModulePath() {
    std::string folder, file;
    SplitPathDirFile(host::ProgramFile(), folder, file);
    return folder;
}

std::string GetTempDir() { return NormalizePath(host::KnownFolderPath(host::KnownFolder::Temporary) + '\\'); }
std::string GetWindowsDir() { return host::KnownFolderPath(host::KnownFolder::System); }

}  // namespace miravune
