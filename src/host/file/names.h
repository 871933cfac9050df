#pragma once

#include <string>
#include <string_view>

// For the host's own use: one component of a path, as the engine and as the disk spell it.
namespace miravune::host {

// UTF-8, with escaped bytes restored. Empty when no file can have the name.
std::string ToDiskName(std::string_view engineName);

std::string ToEngineName(std::string_view diskName);

// What two engine names have in common when they differ only in ASCII case.
std::string FoldedName(std::string_view engineName);

}  // namespace miravune::host
