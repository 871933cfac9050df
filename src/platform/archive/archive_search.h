#pragma once

#include <string>
#include <string_view>

// What the two kinds of folder archive have in common.
namespace miravune {

// Finds the nearest ancestor folder of `path` that has an archive named after it with `extension`
// appended, and gives the rest of the path as the entry's name.
bool FindFolderArchive(std::string_view path, std::string_view extension, std::string& archivePath,
                       std::string& entryName);

// How a refusal names an archive: below the current folder, from there ("scr.pak"), as the game names its
// files; anywhere else, such as on a disc, by its full path.
std::string ShownArchivePath(std::string_view archivePath);

// An entry's name as an archive may hold it: in lower case, with only backslashes or only slashes.
class CEntryName {
public:
    explicit CEntryName(std::string_view name);

    size_t Length() const { return m_WithSlashes.size(); }
    bool Is(std::string_view stored) const { return stored == m_WithBackslashes || stored == m_WithSlashes; }

private:
    std::string m_WithBackslashes;
    std::string m_WithSlashes;
};

}  // namespace miravune
