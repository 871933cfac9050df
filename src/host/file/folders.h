#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Folders and the names in them. All paths and names are engine paths (see paths.h). Any thread.
namespace miravune::host {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
    uint64_t size = 0;
};

// What lies at the path, under the name it has on disk.
std::optional<FolderEntry> FindEntry(std::string_view path);

// Whether there is certainly nothing of that name: no link that leads nowhere, and no folder in the way that
// cannot be searched.
bool IsNameFree(std::string_view path);

// Without "." and "..", sorted by name without regard to ASCII case.
std::vector<FolderEntry> ListFolder(std::string_view path);

// False when it exists already, or its parent does not.
bool MakeFolder(std::string_view path);
bool RemoveFile(std::string_view path);
bool RemoveEmptyFolder(std::string_view path);
bool IsWritable(std::string_view path);

std::string CurrentFolder();
bool SetCurrentFolder(std::string_view path);

enum class KnownFolder { Desktop, Documents, Home, Settings, Data, Temporary, Programs, System };

// Empty when the machine has no such folder.
std::string KnownFolderPath(KnownFolder folder);

// The running program's own file.
std::string ProgramFile();

}  // namespace miravune::host
