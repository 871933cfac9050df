/*
 * Answers a wildcard search by listing the folder once, keeping the entries that match and handing
 * them out one at a time. Names and pattern are compared in lower case. The file lister runs one
 * such search per folder and starts another for each sub-folder it enters, while the folder lister
 * reads its folder directly.
 */
#include "platform/file/find_file.h"

#include <algorithm>

#include "platform/util/path_util.h"

namespace miravune {
namespace {

// Only the latest star is ever retried. With "abcbd" and "*bd", the first "b" fits but "c" is not
// "d", so the star swallows one more character at a time until the final "bd" fits.
bool MatchesWildcards(std::string_view name, std::string_view pattern) {
    // What to try again, one character further on, when the text after the last "*" does not match.
    std::optional<std::string_view> afterStar;
    std::string_view nameAtStar;
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            nameAtStar = name;
            continue;
        }
        const std::string_view wanted = TakeCharacter(pattern);
        const std::string_view character = TakeCharacter(name);
        if (wanted == "?" || wanted == character) continue;
        if (!afterStar) return false;
        TakeCharacter(nameAtStar);
        name = nameAtStar;
        pattern = *afterStar;
    }
    // Stars left over match nothing, so "a*" fits "a".
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

// A name without an extension counts as having an empty one, which is how "*.*" matches every name.
bool Matches(std::string_view name, std::string_view pattern) {
    const std::string lower = ToLowerPath(name);
    const bool hasExtension = lower.find('.') != std::string::npos;
    // "readme" fails "*.*" as it stands, then fits as "readme.", the second star taking nothing.
    return MatchesWildcards(lower, pattern) || (!hasExtension && MatchesWildcards(lower + '.', pattern));
}

// An empty folder adds no backslash, since "\name" would mean the root of the drive.
std::string JoinPath(std::string_view folder, std::string_view name) {
    return NormalizePath(folder.empty() ? std::string(name) : std::string(folder) + '\\' + std::string(name));
}

}  // namespace

bool CFindFile::FindFirst(std::string_view path, host::FolderEntry& found) {
    Close();
    std::string folder, pattern;
    SplitPathDirFile(path, folder, pattern);
    if (pattern.find_first_of("*?") == std::string::npos) {
        if (auto entry = host::FindEntry(path)) m_Waiting.push_back(std::move(*entry));
    } else {
        // For "data\*.txt" this lists "data\.", and for a bare "*.txt" it lists ".", the current
        // folder.
        m_Waiting = host::ListFolder(std::string(path.substr(0, path.size() - pattern.size())) + '.');
        pattern = ToLowerPath(pattern);
        std::erase_if(m_Waiting, [&](const auto& entry) { return !Matches(entry.name, pattern); });
        // `FindNext` pops from the back, so this hands out matches in the order of the listing.
        std::ranges::reverse(m_Waiting);
    }
    return FindNext(found);
}

bool CFindFile::FindNext(host::FolderEntry& found) {
    if (m_Waiting.empty()) return false;
    found = std::move(m_Waiting.back());
    m_Waiting.pop_back();
    return true;
}

bool CFindFile::Exists(std::string_view path) {
    host::FolderEntry found;
    return FindFirst(path, found);
}

bool FileExists(std::string_view path) { return CFindFile().Exists(path); }

void CFileList::Search(std::string_view folder, std::string_view pattern, bool recurse) {
    // Cleared here and not in `_Collect`, whose nested calls add to the same list.
    Clear();
    _Collect(folder, pattern, recurse);
}

void CFileList::_Collect(std::string_view folder, std::string_view pattern, bool recurse) {
    // Local to each level: a nested `FindFirst` on a shared search would discard the entries still
    // waiting.
    CFindFile search;
    host::FolderEntry entry;
    for (bool found = search.FindFirst(JoinPath(folder, pattern), entry); found;
         found = search.FindNext(entry)) {
        if (!entry.isFolder) {
            m_Items.push_back(JoinPath(folder, entry.name));
        } else if (recurse) {
            _Collect(JoinPath(folder, entry.name), pattern, recurse);
        }
    }
}

void CFolderList::List(std::string_view folder) {
    Clear();
    for (host::FolderEntry& entry : host::ListFolder(NormalizePath(std::string(folder) + '\\'))) {
        if (entry.isFolder) m_Items.push_back(std::move(entry.name));
    }
}

}  // namespace miravune
