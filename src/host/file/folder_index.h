#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// For the host's own use: a folder and the names in it, given by its path on disk. Any thread.
namespace miravune::host {

std::vector<std::string> ReadDiskNames(const std::string& diskFolder);

// False with `errno` set.
bool MakeDiskFolder(const std::string& diskFolder);

// The name on disk that equals the engine name but for ASCII case and encoding; of several, the first in
// byte order. A folder is read again only when it may have changed, so a miss costs the same in any folder.
std::optional<std::string> FindSimilarName(const std::string& diskFolder, std::string_view engineName);

}  // namespace miravune::host
