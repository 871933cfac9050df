#pragma once

#include <string>
#include <string_view>

#include "platform/util/text_util.h"

// Functions over engine paths (see host/file/paths.h). A failure is false or an empty text.
namespace miravune {

// `ToBackslashPath`, then `CollapseBackslashes`.
[[nodiscard]] std::string NormalizePath(std::string_view path);

// A network path, or one that holds a colon. A single leading separator does not make a path absolute.
bool IsAbsolutePath(std::string_view path);

// An absolute path is only normalised; a relative one is resolved against the current folder.
std::string GetFullPath(std::string_view path);

// The normalised path without its last component. A path that has only one comes back unchanged.
std::string GetParentPath(std::string_view path);

// The file's name without folder and extension, and the extension without its dot.
void SplitPathNameExt(std::string_view path, std::string& name, std::string& extension);

// The folder without its final backslash, and the file's name with its extension.
void SplitPathDirFile(std::string_view path, std::string& folder, std::string& file);

// The root of an absolute path's drive, as in "C:\".
std::string GetPathDrive(std::string_view path);

// Both are false when the folder existed. `CreateDirectoriesFor` creates the missing ancestors and then
// `folder` itself.
bool CreateDir(std::string_view folder);
bool CreateDirectoriesFor(std::string_view folder);

bool SetCurrentDir(std::string_view folder);
std::string GetCurrentDir();

// The folder of the program's file, without a final backslash.
std::string GetModulePath();

// With a final backslash.
std::string GetTempDir();

// The folder of the operating system's own files.
std::string GetWindowsDir();

}  // namespace miravune
