#include "platform/util/shell_util.h"

#include <algorithm>

#include "host/desktop/shell.h"
#include "platform/file/find_file.h"
#include "platform/util/path_util.h"

namespace miravune {
namespace {

std::string TakeUpToNul(std::string_view& text) {
    const std::string_view item = text.substr(0, text.find('\0'));
    text.remove_prefix(std::min(item.size() + 1, text.size()));
    return std::string(item);
}

std::string ChooseFile(host::ChoiceKind kind, std::string_view filter, std::string_view defaultExtension,
                       std::string_view folder, std::string_view name, std::string_view title) {
    host::PathChoice choice{kind, std::string(title), std::string(folder), std::string(name)};
    while (!filter.empty() && filter[0] != '\0')
        choice.filters.push_back({TakeUpToNul(filter), TakeUpToNul(filter)});

    const std::string path = host::ChoosePath(choice);
    std::string baseName, extension;
    SplitPathNameExt(path, baseName, extension);
    const bool toOpen = kind == host::ChoiceKind::FileToOpen;
    const bool isComplete =
        path.empty() || !extension.empty() || defaultExtension.empty() || (toOpen && FileExists(path));
    const std::string complete = isComplete ? path : path + '.' + std::string(defaultExtension);
    return !toOpen || FileExists(complete) ? complete : "";
}

}  // namespace

bool RunProcess(std::string_view commandLine, bool wait, std::string_view folder) {
    return host::RunCommandLine(commandLine, folder, wait);
}

bool ShellOpen(HWND, std::string_view path, std::string_view verb) {
    constexpr std::string_view kVerbs[] = {"", "open", "explore", "edit"};
    return std::ranges::count(kVerbs, ToLowerPath(verb)) != 0 && host::OpenOnDesktop(path);
}

std::string BrowseForFolder(HWND, std::string_view initialFolder, std::string_view title) {
    return host::ChoosePath({host::ChoiceKind::Folder, std::string(title), std::string(initialFolder)});
}

std::string ShowOpenFileDialog(HWND, std::string_view filter, std::string_view defaultExtension,
                               std::string_view initialFolder, std::string_view initialName,
                               std::string_view title) {
    return ChooseFile(host::ChoiceKind::FileToOpen, filter, defaultExtension, initialFolder, initialName,
                      title);
}

std::string ShowSaveFileDialog(HWND, std::string_view filter, std::string_view defaultExtension,
                               std::string_view initialFolder, std::string_view initialName,
                               std::string_view title) {
    return ChooseFile(host::ChoiceKind::FileToSave, filter, defaultExtension, initialFolder, initialName,
                      title);
}

}  // namespace miravune
