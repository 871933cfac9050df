/*
 * Finds the archive that stands in for a folder, and prepares the names for reporting it and
 * matching its entries.
 */
#include "platform/archive/archive_search.h"

#include "host/trouble.h"
#include "platform/file/find_file.h"
#include "platform/util/path_util.h"

namespace miravune {

bool FindFolderArchive(std::string_view path, std::string_view extension, std::string& archivePath,
                       std::string& entryName) {
    const std::string full = GetFullPath(path);
    // For `C:\game\scr\a.txt` and `.pak` this tries `C:\game\scr.pak`, whose entry is `a.txt`,
    // then `C:\game.pak`. It ends where a path is its own parent.
    for (std::string current = full, folder; (folder = GetParentPath(current)) != current; current = folder) {
        std::string candidate = folder + std::string(extension);
        if (!FileExists(candidate)) continue;
        archivePath = std::move(candidate);
        entryName = full.substr(folder.size() + 1);
        return true;
    }
    return false;
}

void ReportArchiveDamage(std::string_view archivePath, std::string_view reason) {
    const std::string current = GetCurrentDir();
    // The closing backslash keeps `C:\game2` from counting as below `C:\game`.
    const std::string folder = ToLowerPath(NormalizePath(current + '\\'));
    const bool below = !current.empty() && ToLowerPath(archivePath).starts_with(folder);
    host::ReportTrouble(below ? archivePath.substr(folder.size()) : archivePath, reason);
}

// The second form is made from the first, so the declaration order of the members matters.
CEntryName::CEntryName(std::string_view name)
    : m_WithBackslashes(ToLowerPath(NormalizePath(name))), m_WithSlashes(ToSlashPath(m_WithBackslashes)) {}

}  // namespace miravune
