#pragma once

#include <string>
#include <string_view>

// What the two kinds of folder archive have in common.
namespace miravune {

// Finds the nearest ancestor folder of `path` that has an archive named after it with `extension`
// appended, and gives the rest of the path as the entry's name.
bool FindFolderArchive(std::string_view path, std::string_view extension, std::string& archivePath,
                       std::string& entryName);

// One line on standard error about a damaged archive. One below the current folder is named from there
// ("scr.pak"), as the game names its files; one anywhere else, such as on a disc, by its full path.
void ReportArchiveDamage(std::string_view archivePath, std::string_view reason);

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
