#pragma once

#include <string>
#include <string_view>
#include <vector>

// Engine paths are code page 932, with backslashes (or slashes) and drive letters. C: is the root of the
// file system and always the current drive; the optical drives follow from D: on.
//
// A byte of a name on disk that an engine path cannot hold is spelt "|" and two hexadecimal digits, so
// every folder has an engine path, however it is named. There is no limit of 260 bytes. Any thread.
namespace miravune::host {

// The path with its drive, resolved against the current folder and without "." and "..". Empty for an
// empty path.
std::string FullPath(std::string_view path);

// Where the path lies on disk. Each component is matched exactly, then without regard to ASCII case, against
// names in UTF-8 or in raw code page 932; components that match nothing are spelt in UTF-8. Empty when the
// path cannot name anything: an unknown drive, a network path, a wildcard.
std::string ToDiskPath(std::string_view path);

// The engine path of an absolute path on disk.
std::string ToEnginePath(std::string_view diskPath);

// The letters of the mounted optical file systems, which are looked for once.
std::string OpticalDrives();

// Makes these folders on disk the optical drives D:, E: and so on.
void SetOpticalDrives(std::vector<std::string> diskFolders);

}  // namespace miravune::host
