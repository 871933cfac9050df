#include "host/file/folder_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>

#include "host/file/names.h"

namespace miravune::host {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::nanoseconds;

constexpr size_t kMostFolders = 256;

// Whatever changes the names in a folder changes its stamp.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    Time modified{};
    Time changed{};

    bool operator==(const Stamp&) const = default;
};

struct Index {
    std::optional<Stamp> validFor;
    std::unordered_map<std::string, std::string> diskNames;  // By folded name.
};

Time ToTime(const timespec& time) { return std::chrono::seconds(time.tv_sec) + Time(time.tv_nsec); }

// File times move in steps, so a change within the step of the last one would leave the stamp as it is.
// This must be the time of day that the kernel stamps files with, not the engine's clock.
bool HasSettled(const Stamp& stamp) {
    const bool wholeSeconds = stamp.modified % 1s == 0s;
    const Time step = wholeSeconds ? Time(3s) : Time(50ms);
    const Time now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::abs(now - stamp.changed) > step;
}

Index MakeIndex(const std::string& diskFolder, const Stamp& stamp) {
    Index index;
    if (HasSettled(stamp)) index.validFor = stamp;
    std::vector<std::string> names = ReadDiskNames(diskFolder);
    // Nothing may be concluded from a folder that could not be read this time.
    if (names.empty()) index.validFor.reset();
    std::ranges::sort(names);
    for (const std::string& name : names) index.diskNames.emplace(FoldedName(ToEngineName(name)), name);
    return index;
}

}  // namespace

std::vector<std::string> ReadDiskNames(const std::string& diskFolder) {
    std::vector<std::string> names;
    DIR* folder = opendir(diskFolder.c_str());
    if (!folder) return names;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(folder);
    return names;
}

std::optional<std::string> FindSimilarName(const std::string& diskFolder, std::string_view engineName) {
    struct stat status {};
    if (stat(diskFolder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    const Stamp stamp{status.st_dev, status.st_ino, ToTime(status.st_mtim), ToTime(status.st_ctim)};

    // Never destroyed: files are still saved while the program exits.
    static auto& indexes = *new std::unordered_map<std::string, Index>;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    if (indexes.size() >= kMostFolders && !indexes.contains(diskFolder)) indexes.clear();
    Index& index = indexes[diskFolder];
    if (index.validFor != stamp) index = MakeIndex(diskFolder, stamp);

    const auto found = index.diskNames.find(FoldedName(engineName));
    return found == index.diskNames.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace miravune::host
