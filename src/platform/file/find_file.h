#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/file/folders.h"

namespace miravune {

// Searches the disk for files and folders. The last component of a path may hold the wildcards "*" and
// "?"; "*.*" matches every name. "." and ".." are never among the matches of a wildcard.
class CFindFile {
public:
    bool FindFirst(std::string_view path, host::FolderEntry& found);
    bool FindNext(host::FolderEntry& found);
    bool Exists(std::string_view path);
    void Close() { m_Waiting.clear(); }

private:
    std::vector<host::FolderEntry> m_Waiting;  // The next match is the last.
};

// A folder counts too.
bool FileExists(std::string_view path);

// What the two listers share.
class CNameList {
public:
    size_t GetCount() const { return m_Items.size(); }
    // Throws `std::out_of_range` for an index past the end.
    std::string GetItem(size_t index) const { return m_Items.at(index); }
    void Clear() { m_Items.clear(); }

protected:
    std::vector<std::string> m_Items;
};

// The paths of the files that match a pattern.
class CFileList : public CNameList {
public:
    // Only sub-folders whose own names match the pattern are entered.
    void Search(std::string_view folder, std::string_view pattern, bool recurse);

private:
    void _Collect(std::string_view folder, std::string_view pattern, bool recurse);
};

// The bare names of a folder's sub-folders.
class CFolderList : public CNameList {
public:
    void List(std::string_view folder);
};

}  // namespace miravune
