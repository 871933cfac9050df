#pragma once

#include <string>
#include <string_view>

#include "host/window_handle.h"

// Other programs and the desktop's dialogs. The dialogs are programs of their own, so the owner window only
// waits for them. They give an empty path when cancelled, and when the desktop has no such dialog.
namespace miravune {

// No shell reads the line: blanks separate and double quotes group. An empty folder is the current one.
bool RunProcess(std::string_view commandLine, bool wait, std::string_view folder);

// The verbs that a desktop knows are "open", "explore", "edit" and the empty one, and all of them open.
bool ShellOpen(HWND owner, std::string_view path, std::string_view verb);

std::string BrowseForFolder(HWND owner, std::string_view initialFolder, std::string_view title);

// The filter is pairs of a description and its patterns, each ended by a NUL. The default extension is added
// to a name that has none.
std::string ShowOpenFileDialog(HWND owner, std::string_view filter, std::string_view defaultExtension,
                               std::string_view initialFolder, std::string_view initialName,
                               std::string_view title);
std::string ShowSaveFileDialog(HWND owner, std::string_view filter, std::string_view defaultExtension,
                               std::string_view initialFolder, std::string_view initialName,
                               std::string_view title);

}  // namespace miravune
