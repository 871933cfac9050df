#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the user's desktop does for a program. Texts are code page 932 and paths are engine paths.
namespace miravune::host {

// Splits at blanks outside double quotes and starts the first word as a program. Nothing else in the line
// has a meaning. An empty folder is the current one.
bool RunCommandLine(std::string_view commandLine, std::string_view folder, bool wait);

// Hands an existing file or folder, or a web or mail address, to the desktop's opener.
bool OpenOnDesktop(std::string_view target);

enum class ChoiceKind { FileToOpen, FileToSave, Folder };

struct FileFilter {
    std::string description;
    std::string patterns;  // Separated by semicolons.
};

struct PathChoice {
    ChoiceKind kind = ChoiceKind::FileToOpen;
    std::string title;
    std::string folder;  // Empty for the current one.
    std::string fileName;
    std::vector<FileFilter> filters;
};

// Waits for the user to pick a path in the desktop's chooser. Empty when cancelled or when there is none.
std::string ChoosePath(const PathChoice& choice);

}  // namespace miravune::host
