#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace miravune::pack {

// By engine path.
using Files = std::map<std::string, std::vector<uint8_t>>;

// Makes the folder hold these files and no others, apart from a player's "save" folder. Reports a failure.
bool WriteFolder(const Files& files, const std::string& folder);

}  // namespace miravune::pack
