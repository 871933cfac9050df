#include "host/desktop/shell.h"

#include <algorithm>

#include "host/code_page.h"
#include "host/desktop/process.h"
#include "host/file/folders.h"
#include "host/file/names.h"
#include "host/file/paths.h"

namespace miravune::host {
namespace {

using Arguments = std::vector<std::string>;

// Neither a blank nor a quote can be the second byte of a character.
Arguments SplitWords(std::string_view line) {
    Arguments words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char byte : line) {
        const bool separates = !inQuotes && (byte == ' ' || byte == '\t');
        if (!separates && !inWord) words.emplace_back();
        inWord = !separates;
        if (byte == '"') {
            inQuotes = !inQuotes;
        } else if (inWord) {
            words.back() += byte;
        }
    }
    return words;
}

bool IsAddress(std::string_view target) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "ftp://", "mailto:"};
    return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return target.starts_with(scheme); });
}

std::string ChooserPatterns(const FileFilter& filter) {
    std::string patterns = filter.patterns == "*.*" ? "*" : ToUtf8(filter.patterns);
    std::ranges::replace(patterns, ';', ' ');
    return patterns;
}

Arguments ZenityArguments(const PathChoice& choice, const std::string& start) {
    Arguments arguments = {"zenity", "--file-selection", "--title=" + ToUtf8(choice.title),
                           "--filename=" + start};
    if (choice.kind == ChoiceKind::FileToSave) arguments.push_back("--save");
    if (choice.kind == ChoiceKind::Folder) arguments.push_back("--directory");
    for (const FileFilter& filter : choice.filters) {
        arguments.push_back("--file-filter=" + ToUtf8(filter.description) + " | " + ChooserPatterns(filter));
    }
    return arguments;
}

Arguments KDialogArguments(const PathChoice& choice, const std::string& start) {
    const char* mode = choice.kind == ChoiceKind::Folder       ? "--getexistingdirectory"
                       : choice.kind == ChoiceKind::FileToSave ? "--getsavefilename"
                                                               : "--getopenfilename";
    Arguments arguments = {"kdialog", "--title=" + ToUtf8(choice.title), mode, "--", start};
    std::string filters;
    for (const FileFilter& filter : choice.filters) {
        if (!filters.empty()) filters += '\n';
        filters += ToUtf8(filter.description) + " (" + ChooserPatterns(filter) + ")";
    }
    if (!filters.empty()) arguments.push_back(filters);
    return arguments;
}

}  // namespace

bool RunCommandLine(std::string_view commandLine, std::string_view folder, bool wait) {
    const Arguments words = SplitWords(commandLine);
    ProcessRequest request{.folder = ToDiskPath(folder)};
    if (words.empty() || request.folder.empty() != folder.empty()) return false;
    for (const std::string& word : words) request.arguments.push_back(ToUtf8(word));

    // A bare name is looked for on the search path first, and like any other then taken as a path.
    const bool isBare = request.arguments[0].find_first_of("\\/:") == std::string::npos;
    if (isBare && StartProcess(request, wait)) return true;
    request.arguments[0] = ToDiskPath(words[0]);
    return StartProcess(request, wait);
}

bool OpenOnDesktop(std::string_view target) {
    const bool isAddress = IsAddress(target);
    if (!isAddress && !FindEntry(target)) return false;
    // A path on disk is absolute, so it cannot pass for an option.
    return StartProcess({{"xdg-open", isAddress ? ToUtf8(target) : ToDiskPath(target)}}, false);
}

std::string ChoosePath(const PathChoice& choice) {
    const std::string start =
        ToDiskPath(choice.folder.empty() ? "." : choice.folder) + '/' + ToDiskName(choice.fileName);
    for (const auto makeArguments : {ZenityArguments, KDialogArguments}) {
        auto result = CaptureProcess({makeArguments(choice, start)});
        if (!result) continue;
        if (result->output.ends_with('\n')) result->output.pop_back();
        return result->succeeded ? ToEnginePath(result->output) : "";
    }
    return {};
}

}  // namespace miravune::host
